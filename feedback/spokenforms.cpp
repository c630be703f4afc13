// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/spokenforms.h"

#include "text/bytes.h"
#include "verbs/answercheck.h"

#include <QStringList>

namespace {

// Returns an empty text when no form is left to say, which FormsSpeech takes as the sign to drop
// the whole part.
QString Spoken(const std::vector<SpokenHint> &hints, const std::vector<std::string> &forms, FormRole role)
{
    QStringList spoken;
    for (const std::string &form : forms) {
        // "-" stands for a participle the verb does not have.
        if (!form.empty() && form != "-")
            spoken << FromBytes(SpokenAs(hints, form, role));
    }
    return spoken.join(", ");
}

} // namespace

QString QuestionSpeech(const TVerb &verb, const std::vector<SpokenHint> &hints)
{
    return FromBytes(SpokenAs(hints, verb.Tenses[1].Inf, FormRole::Infinitive));
}

QString FormsSpeech(const TVerb &verb, const std::vector<SpokenHint> &hints)
{
    QStringList parts{QuestionSpeech(verb, hints)};
    // The member pointers let one loop read both columns, each with its own role for the hints;
    // their order here is the order in which they are spoken.
    for (const auto &[member, role] :
         {std::pair{&TTenses::Past, FormRole::Past}, std::pair{&TTenses::Participle, FormRole::Participle}}) {
        const QString forms = Spoken(hints, AcceptedForms(verb, member), role);
        // An empty part would still be joined and leave a stray full stop after the pasts.
        if (!forms.isEmpty())
            parts << forms;
    }
    return parts.join(". ") + '.';
}
