// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The folder of the installed verb sets for a program that lies in
// programFolder: the one beside it (bin/../share/vokaro) when it is there,
// else the one this build installs to. Beside the program first, as that
// follows cmake --install --prefix and DESTDIR, which the folder the build
// was configured for does not.
std::filesystem::path InstalledSetFolder(const std::filesystem::path &programFolder);
