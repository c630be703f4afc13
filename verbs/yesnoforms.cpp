// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/yesnoforms.h"

#include "verbs/regularforms.h"

#include <cassert>

namespace {

// One of the correct triples Tenses[1] .. Tenses[NTenses], at random.
const TTenses &AnyTriple(const TVerb &verb, Random &random)
{
    assert(verb.NTenses >= 1 && verb.NTenses < static_cast<std::int32_t>(verb.Tenses.size()));
    return verb.Tenses[1 + random.Draw(verb.NTenses)];
}

} // namespace

YesNoForms ChooseYesNoForms(const TVerb &verb, Random &random)
{
    const bool hasProposal = !verb.Tenses[0].Inf.empty();
    YesNoForms forms;
    forms.choice = random.Draw(hasProposal ? 8 : 6);
    switch (forms.choice) {
    case 0:
    case 1:
        RegularForms(verb, forms.past, forms.participle);
        break;
    case 2:
        forms.participle = AnyTriple(verb, random).Participle;
        RegularForms(verb, forms.past, forms.participle);
        break;
    case 3:
        forms.past = AnyTriple(verb, random).Past;
        RegularForms(verb, forms.past, forms.participle);
        break;
    case 4:
    case 5:
        forms.past = AnyTriple(verb, random).Past;
        forms.participle = AnyTriple(verb, random).Participle;
        break;
    default:
        forms.past = verb.Tenses[0].Past;
        forms.participle = verb.Tenses[0].Participle;
        break;
    }
    return forms;
}
