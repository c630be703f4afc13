// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/answerboxes.h"

#include "feedback/acceptedforms.h"
#include "feedback/spokenwords.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// The translator's context of the boxes' names, which the feedback's
// reasons use too.
class AnswerBoxText {
    Q_DECLARE_TR_FUNCTIONS(AnswerFeedback)
};

} // namespace

QString AnswerBox::Name() const
{
    const bool second = caption == nullptr;
    if (participle)
        return second ? AnswerBoxText::tr("Second past participle") : AnswerBoxText::tr("Past participle");
    return second ? AnswerBoxText::tr("Second simple past") : AnswerBoxText::tr("Simple past");
}

QStringList AnswerBox::Accepted(const TVerb &verb) const
{
    return participle ? AcceptedParticiples(verb) : AcceptedPasts(verb);
}

AnswerBoxes MakeAnswerBoxes(QLineEdit *edPast, QLineEdit *edPast2, QLineEdit *edParticiple, QLineEdit *edParticiple2,
                            QLabel *laPast, QLabel *laParticiple)
{
    return {{{edPast, laPast, &AlternatesVerdict::past, false},
             {edPast2, nullptr, &AlternatesVerdict::past2, false},
             {edParticiple, laParticiple, &AlternatesVerdict::participle, true},
             {edParticiple2, nullptr, &AlternatesVerdict::participle2, true}}};
}

bool IsFirstBox(const AnswerBox &box)
{
    return box.caption != nullptr;
}

void NameAnswerBoxes(const AnswerBoxes &boxes, const QString &infinitive)
{
    for (const AnswerBox &b : boxes) {
        const QString name = infinitive.isEmpty() ? b.Name() : AnswerBoxName(b.Name(), infinitive);
        b.box->setAccessibleName(name);
        // Readers name a box after its label, which keeps its caption on the screen.
        if (b.caption)
            b.caption->setAccessibleName(infinitive.isEmpty() ? QString() : name);
    }
}
