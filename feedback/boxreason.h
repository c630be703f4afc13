// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include <utility>

// Where typed differs from one of the accepted forms only by blanks or by
// letter case, says how ("a blank at the end", "capital letters", joined by
// "and"); otherwise empty.
QString NearMissHint(const QStringList &accepted, const QString &typed);

// typed as rich text with what makes it a near miss of an accepted form
// marked (bold, underlined): the letters whose case differs, and each extra
// blank as a visible "\u2423"; empty when typed is no near miss.
QString MarkedNearMiss(const QStringList &accepted, const QString &typed);

// A near miss shown beside the answers, as rich text: "Simple past:
// <b><u>W</u></b>ent differs only by capital letters"; empty when typed is
// no near miss. box is the name of the answer box.
QString NearMissLine(const QString &box, const QStringList &accepted, const QString &typed);

// Near misses in one short line, grouped by how they differ, for where
// there is no room for a line a box: "<b><u>L</u></b>earned, l<b><u>E</u></b>arnt
// differ only by capital letters". Each near miss is its accepted forms and
// the entry; the others are left out. Empty without a near miss.
QString NearMissesInLine(const QList<std::pair<QStringList, QString>> &answers);

// The reason on a box marked as not accepted: "Accepted: ruled", with the
// near-miss hint when there is one. A "-" participle also takes an empty box.
QString BoxReason(const QStringList &accepted, const QString &typed);

// The reason on the second box of a pair marked as a repeat: the form that
// is missing, and whether the box was left empty (it then counts as the
// first form again) or holds the first form a second time.
QString RepeatReason(const QString &missing, bool leftEmpty);
