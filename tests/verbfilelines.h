// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of the verb files, laid out as the loader reads them.
#pragma once

#include <initializer_list>
#include <string>

namespace verbfilelines {

// Lays fields out in 25-character columns; the last field is not padded.
inline std::string Cols(std::initializer_list<std::string> fields)
{
    std::string line;
    std::size_t i = 0;
    for (const auto &field : fields) {
        line += field;
        if (++i < fields.size())
            line.resize(25 * i, ' ');
    }
    return line;
}

// A .dat line: flag, separator, proposal past in 3..27, participle from 28.
inline std::string Dat(const std::string &flag, const std::string &past, const std::string &participle)
{
    std::string line = flag + " " + past;
    line.resize(27, ' ');
    return line + participle;
}

} // namespace verbfilelines
