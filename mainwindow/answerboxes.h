// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/answercheck.h"
#include "verbs/verb.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

class QLabel;
class QLineEdit;

// One answer box of the main window: the label that captions it (none for
// the second boxes of the alternate-forms test), its mark in a verdict and
// the forms it accepts.
struct AnswerBox {
    QLineEdit *box;
    QLabel *caption;
    Mark AlternatesVerdict::*mark;
    bool participle;

    // What the box is called where it is named: by a screen reader, in a
    // reason for its mark.
    QString Name() const;
    QStringList Accepted(const TVerb &verb) const;
};

// The four boxes, by their places in AnswerBoxes.
enum AnswerBoxIndex : std::size_t { kPastBox, kPast2Box, kParticipleBox, kParticiple2Box };

// The four boxes in the order the alternate-forms test reads them: both
// simple pasts before the participles, as the help text says to type them.
using AnswerBoxes = std::array<AnswerBox, 4>;

AnswerBoxes MakeAnswerBoxes(QLineEdit *edPast, QLineEdit *edPast2, QLineEdit *edParticiple, QLineEdit *edParticiple2,
                            QLabel *laPast, QLabel *laParticiple);

// The boxes typed into outside the alternate-forms test: the first simple
// past and the first participle.
bool IsFirstBox(const AnswerBox &box);

// Names the boxes after the infinitive asked ("Simple past of make"), so a
// screen reader says the question with the box; an empty infinitive gives
// them back their plain names.
void NameAnswerBoxes(const AnswerBoxes &boxes, const QString &infinitive);
