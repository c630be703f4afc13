// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/stepcaptions.h"

#include <QCoreApplication>

QString StartCaption()
{
    //: The main button before a test: starts it. About 10 letters fit.
    return QCoreApplication::translate("StepCaptions", "Start");
}

QString AnswerCaption()
{
    //: The main button while a question waits: judges the typed answer. About 10 letters fit.
    return QCoreApplication::translate("StepCaptions", "Answer");
}

QString QuestionCaption()
{
    //: The main button after a verdict: asks the next question. About 10 letters fit.
    return QCoreApplication::translate("StepCaptions", "Question");
}
