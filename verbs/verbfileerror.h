// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// A verb data file that is missing, cannot be read, or holds a line the
// table has no room for. file() names the file as it was opened.
class VerbFileError : public std::runtime_error {
public:
    VerbFileError(std::string file, const std::string &message) : std::runtime_error(message), m_file(std::move(file))
    {
    }

    const std::string &File() const { return m_file; }

private:
    std::string m_file;
};
