// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/installedset.h"

#include <system_error>

std::filesystem::path InstalledSetFolder(const std::filesystem::path &programFolder)
{
    const std::filesystem::path beside = (programFolder / VOKARO_DATA_FROM_BIN).lexically_normal();
    std::error_code ec;
    return std::filesystem::is_directory(beside, ec) ? beside : std::filesystem::path(VOKARO_INSTALLED_DATA);
}
