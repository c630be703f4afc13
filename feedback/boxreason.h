// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Where typed differs from one of the accepted forms only by blanks or by
// letter case, says how ("a blank at the end", "capital letters", joined by
// "and"); otherwise empty.
QString NearMissHint(const QStringList &accepted, const QString &typed);

// The reason on a box marked as not accepted: "Accepted: ruled", with the
// near-miss hint when there is one. A "-" participle also takes an empty box.
QString BoxReason(const QStringList &accepted, const QString &typed);

// The reason on the second box of a pair marked as a repeat: the form that
// is missing, and whether the box was left empty (it then counts as the
// first form again) or holds the first form a second time.
QString RepeatReason(const QString &missing, bool leftEmpty);
