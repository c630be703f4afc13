// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's lessons: the group of verbs a test is limited to
// (Settings, "Verbs").
#include "mainwindow/tfvokaro.h"
#include "mainwindow/verbsmenu.h"
#include "record/learnerrecord.h"
#include "record/recordkeeper.h"
#include "text/bytes.h"

#include <set>

// The verbs of the test's group, flagged; "My review" as the record has it
// now, when the test starts.
std::vector<bool> TfVokaro::GroupVerbs()
{
    std::set<std::string> inReview;
    if (verbGroup == VerbGroup::Review) {
        for (const QString &infinitive : VerbsInReview(pRecord->Read()))
            inReview.insert(ToBytes(infinitive));
    }
    return GroupMembers(aVerbs, verbGroup, inReview);
}

QString TfVokaro::GroupName() const
{
    return verbGroup == VerbGroup::All ? QString() : mSettingsVerbs->GroupName(verbGroup);
}
