// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/languagemenu.h"

#include "i18n/language.h"
#include "toolkit/message.h"

#include <QAction>
#include <QActionGroup>

namespace {

// The told text, also in the language chosen.
constexpr char kContext[] = "LanguageMenu";
constexpr char kTitle[] = QT_TRANSLATE_NOOP("LanguageMenu", "Language");
constexpr char kNextStart[] = QT_TRANSLATE_NOOP("LanguageMenu", "The language changes when Vokaro is started again.");

// Each name's first letter that no earlier item has marks its key.
QString WithMnemonic(const QString &name, QString &taken)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar key = name[i].toLower();
        if (key.isLetter() && !taken.contains(key)) {
            taken += key;
            return name.left(i) + '&' + name.mid(i);
        }
    }
    return name;
}

} // namespace

LanguageMenu::LanguageMenu(const QStringList &offered, const QString &current, QWidget *parent)
    : QMenu(tr("Lan&guage"), parent), m_current(current), m_kept(current)
{
    setObjectName("mSettingsLanguage");
    menuAction()->setObjectName("mSettingsLanguage");
    auto *items = new QActionGroup(this);
    items->setExclusive(true);
    QString taken;
    for (const QString &language : QStringList{QString()} + offered) {
        QAction *item = items->addAction(WithMnemonic(LanguageName(language), taken));
        item->setObjectName(language.isEmpty() ? "mLanguage_en" : "mLanguage_" + language);
        item->setCheckable(true);
        item->setChecked(language == current);
        item->setData(language);
        connect(item, &QAction::triggered, this, [this, language] { Choose(language); });
        addAction(item);
    }
}

QAction *LanguageMenu::ItemOf(const QString &language) const
{
    for (QAction *item : actions()) {
        if (item->data().toString() == language)
            return item;
    }
    return nullptr;
}

void LanguageMenu::Choose(const QString &language)
{
    if (!KeepChosenLanguage(language.isEmpty() ? "en" : language)) {
        // The next start takes the language it would have taken.
        ItemOf(m_kept)->setChecked(true);
        return;
    }
    m_kept = language;
    if (language == m_current)
        return;
    // Over the window, not the closing menus.
    QWidget *window = parentWidget();
    while (qobject_cast<QMenu *>(window))
        window = window->parentWidget();
    ShowMessage(QMessageBox::Information, TranslateInto(language, kContext, kTitle),
                TranslateInto(language, kContext, kNextStart), "languageChosen", window);
}
