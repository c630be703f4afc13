// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's lessons: the group of verbs a test is limited to
// (Settings, "Verbs") and the practice of the last test's mistakes.
#include "mainwindow/tfvokaro.h"
#include "mainwindow/verbsmenu.h"
#include "record/learnerrecord.h"
#include "record/recordkeeper.h"
#include "text/bytes.h"
#include "toolkit/errorreport.h"
#include "verbs/practiseorder.h"
#include "verbs/testkind.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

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

void TfVokaro::PractiseMistakesSoon(std::vector<std::int32_t> missed)
{
    const std::uint32_t chosen = TestsChosen();
    QMetaObject::invokeMethod(
        this,
        [this, chosen, missed = std::move(missed)] {
            if (TestsChosen() == chosen)
                RunGuarded([&] { PractiseMistakes(missed); });
        },
        Qt::QueuedConnection);
}

// A conjugation test over the missed verbs, each once, that starts at once.
void TfVokaro::PractiseMistakes(const std::vector<std::int32_t> &missed)
{
    std::vector<std::int32_t> order = PractiseOrder(missed, rRandom);
    StartTest(kConjugationTest);
    iQuestions = static_cast<std::int32_t>(order.size());
    practice.Begin(std::move(order));
    stTitle->setText(MistakePractice::Title());
    memoDetails->setPlainText(MistakePractice::Description());
    cbIrreg->setEnabled(false);
    // Chosen in the end-of-test box: the keys go on here, to the first answer.
    activateWindow();
    btQuestionClick();
}
