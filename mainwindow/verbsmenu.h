// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verbgroups.h"

#include <QMenu>

class QAction;

// Settings, "Verbs": the group of verbs the next test chosen from the Test
// menu is limited to, one checked item at a time, "All verbs" at start-up.
// Like the other settings it is not kept after the program ends.
class VerbsMenu : public QMenu {
    Q_OBJECT
public:
    explicit VerbsMenu(QWidget *parent);

    VerbGroup Chosen() const;
    // The group's item, as the learner reads it (no "&").
    QString GroupName(VerbGroup group) const;

    QAction *mVerbsAll;
    QAction *mVerbsNoChange;
    QAction *mVerbsPastParticiple;
    QAction *mVerbsVowelChange;
    QAction *mVerbsParticipleN;
    QAction *mVerbsReview;

private:
    QAction *ItemOf(VerbGroup group) const;
};
