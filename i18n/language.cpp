// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include "verbs/readlimits.h"
#include "verbs/safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <optional>

namespace {

constexpr char kLanguageKey[] = "language";

QString g_interfaceLanguage;

// QSettings opens a file blocking, reads it whole and waits on its lock
// file: it is given one only when each is missing or small and regular.
bool Usable(const QString &path)
{
    try {
        CheckRegularFile(QFile::encodeName(path).toStdString(), kMaxSettingsBytes);
        return true;
    } catch (const FileReadError &error) {
        return error.FailureKind() == FileReadError::Kind::Missing;
    }
}

// A display preference kept in ~/.config/vokaro/vokaro.conf, that file
// alone (the user scope would read ~/.config/vokaro.conf too), and only
// when it is one that cannot hang or swamp the start.
std::optional<QSettings> Settings()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/vokaro/vokaro.conf";
    if (!Usable(path) || !Usable(path + ".lock"))
        return std::nullopt;
    return std::make_optional<QSettings>(path, QSettings::IniFormat);
}

QString LanguagePart(const QString &name)
{
    return name.section('_', 0, 0);
}

} // namespace

QStringList OfferedLanguages()
{
    return QString(VOKARO_SHIPPED_LANGUAGES).split(' ', Qt::SkipEmptyParts);
}

QString ChooseLanguage(const QString &chosen, const QStringList &uiLanguages, const QStringList &offered)
{
    if (chosen == "en")
        return {};
    if (offered.contains(chosen))
        return chosen;
    for (const QString &ui : uiLanguages) {
        const QLocale locale(ui);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        QString name = ui;
        name.replace('-', '_');
        if (offered.contains(name))
            return name;
        if (offered.contains(locale.name()))
            return locale.name();
        for (const QString &language : offered) {
            if (LanguagePart(language) == LanguagePart(locale.name()))
                return language;
        }
    }
    return {};
}

QString LanguageName(const QString &language)
{
    if (language.isEmpty() || language == "en")
        return "English";
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    if (language.contains('_'))
        name += " (" + locale.nativeTerritoryName() + ')';
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QString ChosenLanguage()
{
    const std::optional<QSettings> settings = Settings();
    return settings ? settings->value(kLanguageKey).toString() : QString();
}

bool KeepChosenLanguage(const QString &language)
{
    std::optional<QSettings> settings = Settings();
    if (!settings)
        return false;
    settings->setValue(kLanguageKey, language);
    settings->sync();
    return settings->status() != QSettings::AccessError;
}

QString TranslateInto(const QString &language, const char *context, const char *text)
{
    QTranslator translator;
    if (!language.isEmpty() && translator.load(":/i18n/vokaro_" + language + ".qm")) {
        const QString translated = translator.translate(context, text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

QString InterfaceLanguage()
{
    return g_interfaceLanguage;
}

QString StartLanguage()
{
    return ChooseLanguage(ChosenLanguage(), QLocale::system().uiLanguages(), OfferedLanguages());
}

Translations::Translations(const QString &language) : m_previousLocale(QLocale())
{
    g_interfaceLanguage.clear();
    if (language.isEmpty() || language == "en") {
        // Whatever reads QLocale() for the interface language reads English.
        const QLocale::Language system = QLocale::system().language();
        if (system != QLocale::C && system != QLocale::English)
            QLocale::setDefault(QLocale(QLocale::English));
        return;
    }
    m_ours = std::make_unique<QTranslator>();
    m_loaded = m_ours->load(":/i18n/vokaro_" + language + ".qm");
    if (!m_loaded)
        return;
    const QLocale locale(language);
    // Qt's own may be missing; our texts come without its buttons' then.
    m_qt = std::make_unique<QTranslator>();
    if (m_qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qt.get());
    QCoreApplication::installTranslator(m_ours.get());
    QLocale::setDefault(locale);
    g_interfaceLanguage = language;
}

Translations::~Translations()
{
    if (m_loaded) {
        QCoreApplication::removeTranslator(m_ours.get());
        QCoreApplication::removeTranslator(m_qt.get());
    }
    QLocale::setDefault(m_previousLocale);
    g_interfaceLanguage.clear();
}
