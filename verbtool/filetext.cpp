// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/filetext.h"

#include <algorithm>

bool LooksLikeUtf16(std::string_view bytes)
{
    if (bytes.starts_with("\xff\xfe") || bytes.starts_with("\xfe\xff"))
        return true;
    // Without a byte-order mark: ASCII text in UTF-16 has every other byte 0.
    const auto head = bytes.substr(0, 256);
    return head.size() >= 4 && static_cast<std::size_t>(std::ranges::count(head, '\0')) * 3 >= head.size();
}

std::string ShownPath(const std::filesystem::path &folder, std::string_view name)
{
    if (folder.empty() || folder == ".")
        return std::string(name);
    std::string shown = folder.generic_string();
    if (!shown.ends_with('/'))
        shown += '/';
    return shown + std::string(name);
}
