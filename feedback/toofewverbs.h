// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// Why a test cannot start and what helps: fewer questions (or, with
// irregularOnly, clearing "Irregular verbs only") when at least the smallest
// test's 5 verbs fit, and otherwise more verbs, which count only from the
// next start, as the verb files are read when the program starts. A test
// limited to a group of Settings, "Verbs", names it and offers another
// group instead of more verbs.
QString TooFewVerbsText(std::int32_t fitting, const QString &test, std::int32_t questions, bool irregularOnly,
                        const QString &group = QString());

// The same for the list test, whose lists need listItems different verbs.
QString TooFewListVerbsText(std::int32_t listItems, std::int32_t verbs);
