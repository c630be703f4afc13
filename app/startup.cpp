// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/appicon.h"
#include "app/commandline.h"
#include "help/tfhelp.h"
#include "i18n/language.h"
#include "mainwindow/tfvokaro.h"
#include "toolkit/message.h"
#include "vlist/tflist.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

namespace {

int Tell(const CommandLine &line)
{
    std::fputs(line.output.toLocal8Bit().constData(), stdout);
    std::fputs(line.errors.toLocal8Bit().constData(), stderr);
    return line.exitCode;
}

} // namespace

Windows::Windows() = default;
Windows::~Windows() = default;

std::unique_ptr<Windows> CreateWindows()
{
    auto windows = std::make_unique<Windows>();
    windows->main = std::make_unique<TfVokaro>();
    windows->list = std::make_unique<TfList>();
    windows->help = std::make_unique<TfHelp>();
    return windows;
}

int RunVokaro(QApplication &app)
{
    const auto windows = CreateWindows();
    windows->main->show();
    return app.exec();
}

int StartVokaro(int &argc, char *argv[])
{
    CommandLine line;
    QString language;
    {
        // Nothing here needs a display: --help and a mistake are told
        // without one.
        const QCoreApplication core(argc, argv);
        language = StartLanguage();
        const Translations translations(language);
        QByteArrayList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QByteArray(argv[i]);
        line = FindDataFolder(EnterDataFolder(ParseArguments(arguments)), InstalledDataFolder());
    }
    if (line.outcome == CommandLine::Outcome::Exit) {
        Tell(line);
        const QByteArray platform = line.platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : line.platform;
        if (line.boxText.isEmpty() ||
            !CanShowMessages(platform, !qgetenv("DISPLAY").isEmpty(), !qgetenv("WAYLAND_DISPLAY").isEmpty()))
            return line.exitCode;
        const QApplication app(argc, argv);
        const Translations translations(language);
        QApplication::setWindowIcon(AppIcon());
        ShowMessage(QMessageBox::Warning, QCoreApplication::translate("StartVokaro", "Vokaro cannot start"),
                    line.boxText, "startupMistake");
        return line.exitCode;
    }
    QApplication app(argc, argv);
    const Translations translations(language);
    QApplication::setWindowIcon(AppIcon());
    return RunVokaro(app);
}
