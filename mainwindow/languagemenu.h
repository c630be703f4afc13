// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

class QAction;

// Settings, "Language": the interface language, each in its own name,
// English always there, the one in use checked. A choice is kept for the
// next start, which the learner is told in the language chosen; one that
// cannot be kept leaves the check on the one the next start takes.
class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    // offered: the languages besides English; current: the one in use,
    // empty for English.
    LanguageMenu(const QStringList &offered, const QString &current, QWidget *parent);

    // The item of the language, "" for English; null if not offered.
    QAction *ItemOf(const QString &language) const;

private:
    void Choose(const QString &language);

    QString m_current;
    // The language the next start takes, as far as this run knows.
    QString m_kept;
};
