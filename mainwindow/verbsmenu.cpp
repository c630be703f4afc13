// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/verbsmenu.h"

#include <QAction>
#include <QActionGroup>

namespace {

QAction *GroupItem(QActionGroup *items, const char *name, const QString &caption, VerbGroup group)
{
    QAction *item = items->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(true);
    item->setData(static_cast<int>(group));
    return item;
}

} // namespace

VerbsMenu::VerbsMenu(QWidget *parent) : QMenu(tr("&Verbs"), parent)
{
    setObjectName("mSettingsVerbs");
    menuAction()->setObjectName("mSettingsVerbs");
    auto *items = new QActionGroup(this);
    items->setExclusive(true);
    // The examples in the captions tell the families apart at a glance.
    mVerbsAll = GroupItem(items, "mVerbsAll", tr("&All verbs"), VerbGroup::All);
    mVerbsNoChange = GroupItem(items, "mVerbsNoChange", tr("&No change: cut, cut, cut"), VerbGroup::NoChange);
    mVerbsPastParticiple = GroupItem(items, "mVerbsPastParticiple", tr("&Past = participle: keep, kept, kept"),
                                     VerbGroup::PastIsParticiple);
    mVerbsVowelChange =
        GroupItem(items, "mVerbsVowelChange", tr("&Vowel change i, a, u: sing, sang, sung"), VerbGroup::VowelChange);
    mVerbsParticipleN = GroupItem(items, "mVerbsParticipleN", tr("Participle in -n or -&en: break, broke, broken"),
                                  VerbGroup::ParticipleN);
    mVerbsReview = GroupItem(items, "mVerbsReview", tr("My &review"), VerbGroup::Review);
    addAction(mVerbsAll);
    addSeparator();
    addActions({mVerbsNoChange, mVerbsPastParticiple, mVerbsVowelChange, mVerbsParticipleN});
    addSeparator();
    addAction(mVerbsReview);
    mVerbsAll->setChecked(true);
}

VerbGroup VerbsMenu::Chosen() const
{
    for (const QAction *item : actions()) {
        if (item->isChecked())
            return static_cast<VerbGroup>(item->data().toInt());
    }
    return VerbGroup::All;
}

QString VerbsMenu::GroupName(VerbGroup group) const
{
    const QAction *item = ItemOf(group);
    return item ? item->text().remove('&') : QString();
}

QAction *VerbsMenu::ItemOf(VerbGroup group) const
{
    for (QAction *item : actions()) {
        if (!item->isSeparator() && static_cast<VerbGroup>(item->data().toInt()) == group)
            return item;
    }
    return nullptr;
}
