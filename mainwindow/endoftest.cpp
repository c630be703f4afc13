// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/endoftest.h"

#include "feedback/testsummary.h"
#include "mainwindow/mistakepractice.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTextEdit>

namespace {

// The box's texts stand with the feedback's for translators.
class EndBoxText {
    Q_DECLARE_TR_FUNCTIONS(AnswerFeedback)
};

} // namespace

bool ShowEndOfTest(std::int32_t answered, std::int32_t questions, std::int32_t correct, const QString &details,
                   const QString &lastVerdict, bool offerPractice, QWidget *parent, const QString &note)
{
    QMessageBox box(QMessageBox::Information, EndBoxText::tr("End of test"),
                    EndOfTestText(answered, questions, correct), QMessageBox::Ok, parent);
    box.setObjectName("endOfTest");
    // The box takes the focus at once and would cut the last verdict short.
    QStringList informative;
    if (!lastVerdict.isEmpty())
        informative << EndBoxText::tr("Last answer: %1").arg(lastVerdict);
    if (!note.isEmpty())
        informative << note;
    if (!informative.isEmpty())
        box.setInformativeText(informative.join("\n\n"));
    box.setDetailedText(details);
    // Tab reaches the details once they are shown, so they can be read.
    if (auto *detailsText = box.findChild<QTextEdit *>())
        detailsText->setFocusPolicy(Qt::StrongFocus);
    const QAbstractButton *practise = offerPractice ? MistakePractice::AddButton(box) : nullptr;
    box.exec();
    return practise && box.clickedButton() == practise;
}
