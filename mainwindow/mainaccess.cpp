// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/mainaccess.h"

#include "feedback/spokenwords.h"
#include "mainwindow/tfvokaro.h"
#include "toolkit/button.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>

#include <utility>

void NameControls(TfVokaro *w)
{
    const std::pair<QLabel *, QWidget *> buddies[] = {
        {w->laInf, w->edInf},        {w->laPast, w->edPast},    {w->laParticiple, w->edParticiple},
        {w->Label2, w->edQuestions}, {w->Label3, w->edCorrect}, {w->Label4, w->edFalse},
        {w->Label5, w->edSuccess},
    };
    for (const auto &[label, control] : buddies)
        label->setBuddy(control);
    NameAnswerBoxes(w, QString());
    w->memoDetails->setAccessibleName(TfVokaro::tr("Test description"));

    // The frame is white in every colour scheme, so its text must stay dark.
    for (QLabel *label : {w->Label1, w->Label2, w->Label3, w->Label4, w->Label5}) {
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
}

void AddWindowKeys(TfVokaro *w)
{
    auto *irregularOnly = new QShortcut(kIrregularOnlyKey, w);
    irregularOnly->setObjectName("scIrregularOnly");
    // A hidden or fixed box is not the learner's to change.
    QObject::connect(irregularOnly, &QShortcut::activated, w, [w] {
        if (w->cbIrreg->isVisible() && w->cbIrreg->isEnabled())
            w->cbIrreg->click();
    });
    //: The tooltip of the check box: its name, then its shortcut key.
    w->cbIrreg->setToolTip(
        TfVokaro::tr("Irregular verbs only: %1").arg(kIrregularOnlyKey.toString(QKeySequence::NativeText)));

    // The Help item's own, so that the menu shows it beside the item.
    w->mHelpHelp->setShortcut(kHelpKey);

    auto *menu = new QShortcut(kMenuKey, w);
    menu->setObjectName("scMenu");
    QObject::connect(menu, &QShortcut::activated, w, [w] { w->menuBar()->setActiveAction(w->mTest->menuAction()); });
}

void NameAnswerBoxes(TfVokaro *w, const QString &infinitive)
{
    const struct {
        QLineEdit *box;
        QLabel *label;
        QString name;
    } boxes[] = {
        {w->edPast, w->laPast, w->laPast->text()},
        {w->edParticiple, w->laParticiple, w->laParticiple->text()},
        {w->edPast2, nullptr, TfVokaro::tr("Second simple past")},
        {w->edParticiple2, nullptr, TfVokaro::tr("Second past participle")},

    };
    for (const auto &b : boxes) {
        const QString name = infinitive.isEmpty() ? b.name : AnswerBoxName(b.name, infinitive);
        b.box->setAccessibleName(name);
        // Readers name a box after its label, which keeps its caption on the screen.
        if (b.label)
            b.label->setAccessibleName(infinitive.isEmpty() ? QString() : name);
    }
}

void AskYesNo(TfVokaro *w, const QString &infinitive, const QString &past, const QString &participle)
{
    const QString question = infinitive.isEmpty() ? QString() : YesNoQuestionWords(infinitive, past, participle);
    w->btCorrect->setAccessibleDescription(question);
    w->btFalse->setAccessibleDescription(question);
}

void FocusAfterList(TfVokaro *w)
{
    w->activateWindow();
    if (w->btQuestion->isEnabled())
        w->btQuestion->setFocus();
    else
        w->memoDetails->setFocus();
}
