// SPDX-License-Identifier: GPL-3.0-or-later
// The help text's decoding keeps valid UTF-8 as it is, reads anything else
// as Latin-1 (one character per byte), and the memo text holds only LF.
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

    const QString memo = WithLineFeeds(text);
    Require(!memo.contains(u'\r') && !memo.endsWith(u'\n'));
    Require(memo.size() <= text.size());
    Require(LongestWord(memo) <= memo.size());
    return 0;
}
