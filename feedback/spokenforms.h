// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/spokenhints.h"
#include "verbs/verb.h"

#include <QString>

#include <vector>

// What the Speak command says, with each form as hints tell a voice to say
// it. A full stop between the infinitive, the simple pasts and the
// participles makes a voice pause there; alternatives get a comma.

// The asked infinitive: "make".
QString QuestionSpeech(const TVerb &verb, const std::vector<SpokenHint> &hints);

// The infinitive and every accepted form, as judged: "get. got. got,
// gotten." A verb without a participle ends after its pasts.
QString FormsSpeech(const TVerb &verb, const std::vector<SpokenHint> &hints);
