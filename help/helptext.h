// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The help file's bytes as text. A leading UTF-8 byte order mark is dropped;
// the rest is read as UTF-8 when it is valid UTF-8, and as Latin-1
// otherwise, so a file saved in either encoding shows its accented letters
// right.
QString DecodeHelpText(QByteArrayView bytes);

// The text with every line end (LF, CR LF or CR) as LF and none after the
// last line, one memo line per file line.
QString WithLineFeeds(QString text);

// The length of the longest run of characters without a blank, tab or line
// end: a word that long may not fit a line of the box.
qsizetype LongestWord(QStringView text);
