// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helptext.h"

#include <QStringDecoder>

#include <algorithm>

QString DecodeHelpText(QByteArrayView bytes)
{
    constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(kByteOrderMark))
        bytes = bytes.sliced(kByteOrderMark.size());
    // Stateless: a sequence cut off at the end is an error, not held back.
    // A second mark is a character of the text.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString WithLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

qsizetype LongestWord(QStringView text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}
