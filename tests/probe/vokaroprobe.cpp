// SPDX-License-Identifier: GPL-3.0-or-later
// Test-only Qt plugin that tst_install loads into the installed program
// (QT_PLUGIN_PATH, QT_QPA_GENERIC_PLUGINS=vokaroprobe); the program itself
// has no test hook. When the main window is on the screen it asks the first
// question of the prepared test, prints what the window shows and closes
// it. A modal box before that (the start-up failure report) is printed
// instead and ends the program with status 3.
#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

void Print(const QString &key, const QString &value)
{
    std::printf("%s: %s\n", qPrintable(key), qPrintable(value));
    std::fflush(stdout);
}

class Probe : public QObject {
public:
    Probe()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &Probe::look);
        m_timer.start();
    }

private:
    QTimer m_timer;

    void look()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            Print("modal", modal->objectName() + " " + (box ? box->text() : QString()));
            std::_Exit(3);
        }
        QWidget *main = mainWindow();
        if (!main)
            return;
        m_timer.stop();
        Print("window", main->windowTitle());
        Print("icon", main->windowIcon().isNull() ? "none" : "set");
        Print("desktop file", QGuiApplication::desktopFileName());
        auto *start = main->findChild<QAbstractButton *>("btQuestion");
        Print("button", start ? start->text() + (start->isEnabled() ? " enabled" : " disabled") : "none");
        if (start && start->isEnabled()) {
            start->click();
            const auto *question = main->findChild<QLabel *>("laQuestion");
            const auto *infinitive = main->findChild<QLineEdit *>("edInf");
            Print("question", question ? question->text() : "none");
            Print("infinitive", infinitive ? infinitive->text() : "none");
        }
        main->close();
    }

    static QWidget *mainWindow()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == "fVokaro" && window->isVisible() && window->windowHandle() &&
                window->windowHandle()->isExposed())
                return window;
        return nullptr;
    }
};

} // namespace

class VokaroProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "vokaroprobe.json")

public:
    // Qt keeps the object and deletes it with the application.
    QObject *create(const QString &key, const QString &) override
    {
        return key.compare("vokaroprobe", Qt::CaseInsensitive) == 0 ? new Probe : nullptr;
    }
};

#include "vokaroprobe.moc"
