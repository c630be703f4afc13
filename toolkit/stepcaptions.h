// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The captions of the main buttons of the main and list windows, which are
// the state of a test: ready (or ended, on a disabled button), a question
// waits for its answer, the answer has been judged. Set and compared only
// through these, so a translation cannot make them disagree.
QString StartCaption();
QString AnswerCaption();
QString QuestionCaption();
