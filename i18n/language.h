// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// Languages are named as the translation files name them: "de", "pt_BR".
// English, the language of the sources, is the empty name.

// The languages the program offers besides English.
QStringList OfferedLanguages();

// The interface language: the learner's choice ("en" for English) while it
// is offered, else the first of the system's UI languages ("de-AT",
// "zh-Hans-CN") that is offered, by its language when no offered one has
// its country; English when English comes first or nothing fits.
QString ChooseLanguage(const QString &chosen, const QStringList &uiLanguages, const QStringList &offered);

// The language's name in itself, with a capital: "Deutsch", "English".
QString LanguageName(const QString &language);

// The learner's choice, kept between runs: "en", "de", or empty (the
// system's). Kept in the user's configuration folder, which a FIFO, device,
// folder or oversized file in its place makes unusable: it is neither read
// nor written over, and the choice is empty.
QString ChosenLanguage();
// Whether the choice was kept.
[[nodiscard]] bool KeepChosenLanguage(const QString &language);

// The text in the language's translation, else as it is (English).
QString TranslateInto(const QString &language, const char *context, const char *text);

// The interface language in use, as InstallTranslations set it.
QString InterfaceLanguage();

// Translates the application into the language: Qt's own texts (standard
// buttons and dialogs) and ours; QLocale() then names the language. English
// loads nothing (and leaves the C locale alone). All is undone when the
// object goes.
class Translations {
public:
    explicit Translations(const QString &language);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether our translation of the language was found.
    bool Loaded() const { return m_loaded; }

private:
    QLocale m_previousLocale;
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_ours;
    bool m_loaded = false;
};

// The language the system and the learner's choice give.
QString StartLanguage();
