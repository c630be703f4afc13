// SPDX-License-Identifier: GPL-3.0-or-later
// The help file's bytes on their way into the help window's memo. Qt's
// decoding must agree with the program's own UTF-8 check: valid UTF-8 is kept
// as it is, anything else read as Latin-1 (one character per byte). The memo
// text has one line per line of the file, each ended by LF alone, and the
// longest word is measured within it.
#include "help/helptext.h"
#include "verbs/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Line ends of LF, CR LF or CR, each counted once.
qsizetype LineEnds(QStringView text)
{
    qsizetype ends = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++ends;
    return ends;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const QString text = DecodeHelpText(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (ValidUtf8(bytes))
        Require(text.toUtf8() == QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    else
        Require(text.size() == qsizetype(bytes.size()));

    // The end of the last line ends no memo line; a blank line before it
    // stays, so a file ending in a blank line gives a memo ending in LF.
    const QString memo = WithLineFeeds(text);
    const bool ended = text.endsWith(u'\n') || text.endsWith(u'\r');
    Require(!memo.contains(u'\r'));
    Require(memo.count(u'\n') == LineEnds(text) - (ended ? 1 : 0));
    Require(memo.size() <= text.size());
    Require(LongestWord(memo) <= memo.size());
    return 0;
}
