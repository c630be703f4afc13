// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// Why a file could not be read. Cause() says it for the learner ("File not
// found", "Is a FIFO (named pipe), not a file", ...); the caller adds the
// file's name as its own report words it.
class FileReadError : public std::runtime_error {
public:
    enum class Kind { Missing, Folder, NotAFile, SymlinkLoop, TooLarge, OutOfMemory, Failed };

    FileReadError(Kind kind, const std::string &cause) : std::runtime_error(cause), m_kind(kind) {}

    Kind FailureKind() const { return m_kind; }
    std::string Cause() const { return what(); }

private:
    Kind m_kind;
};
