// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <QStringList>

// Stands between a simple past and its participle: "went – gone".
inline const QString kFormsDash = QStringLiteral(" \u2013 ");

// The simple pasts a typed answer may give, each once, in table order; for
// "be", "were" counts too.
QStringList AcceptedPasts(const TVerb &verb);
// The past participles, each once, in table order ("-" stands for none).
QStringList AcceptedParticiples(const TVerb &verb);

// Every accepted simple past, then every accepted participle: "went – gone",
// "got – got, gotten". Pasts and participles are judged apart, so this is
// all there is to know.
QString AcceptedPairs(const TVerb &verb);
// The verb's first two triples as pairs: "learned – learned; learnt – learnt".
QString AcceptedTriples(const TVerb &verb);

// The accepted forms by column, each column named: "simple past: sewed ·
// past participle: sewn, sewed"; with shortNames "past: sewed · participle:
// sewn, sewed". Every test judges the columns apart, the alternate-forms
// test too, so this is what each of them accepts.
QString AcceptedColumns(const TVerb &verb, bool shortNames = false);

// What the box beside the infinitive may show after a wrong answer, the
// fullest wording first; a narrow box takes the first that fits. The last
// one is the pairs, which name no column.
QStringList AcceptedFormsTexts(const TVerb &verb);
