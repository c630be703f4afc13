// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/safefile.h"

#include "verbs/readlimits.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

using Kind = FileReadError::Kind;

[[noreturn]] void Fail(Kind kind, const std::string &cause)
{
    throw FileReadError(kind, cause);
}

[[noreturn]] void FailErrno(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        Fail(Kind::Missing, "File not found");
    if (error == ELOOP)
        Fail(Kind::SymlinkLoop, "Is a loop of symbolic links");
    if (error == ENOMEM)
        Fail(Kind::OutOfMemory, "Not enough memory to read it");
    Fail(Kind::Failed, std::strerror(error));
}

// What a file that is not a regular one is, in the words of the report.
void CheckStat(const struct stat &info, std::uint64_t limit)
{
    const mode_t type = info.st_mode & S_IFMT;
    if (type == S_IFDIR)
        Fail(Kind::Folder, std::strerror(EISDIR));
    if (type == S_IFIFO)
        Fail(Kind::NotAFile, "Is a FIFO (named pipe), not a file");
    if (type == S_IFCHR || type == S_IFBLK)
        Fail(Kind::NotAFile, "Is a device, not a file");
    if (type == S_IFSOCK)
        Fail(Kind::NotAFile, "Is a socket, not a file");
    if (type != S_IFREG)
        Fail(Kind::NotAFile, "Is not a regular file");
    if (static_cast<std::uint64_t>(info.st_size) > limit)
        Fail(Kind::TooLarge, "Is larger than " + SizeText(limit) + ", the most this program reads");
}

void Stat(const std::filesystem::path &path, std::uint64_t limit)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        FailErrno(errno);
    CheckStat(info, limit);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int Get() const { return m_fd; }
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Reads up to limit + 1 bytes: a file that grows past its size (or a
// kernel file that reports none) is caught by the extra byte.
std::string ReadAll(int fd, std::uint64_t size, std::uint64_t limit)
{
    std::string bytes;
    try {
        bytes.reserve(static_cast<std::size_t>(size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                FailErrno(errno);
            if (n == 0)
                return bytes;
            if (bytes.size() + static_cast<std::size_t>(n) > limit)
                Fail(Kind::TooLarge, "Is larger than " + SizeText(limit) + ", the most this program reads");
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc &) {
        Fail(Kind::OutOfMemory, "Not enough memory to read its " + SizeText(size));
    }
}

} // namespace

std::string SizeText(std::uint64_t bytes)
{
    if (bytes >= kMiB && bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

void CheckRegularFile(const std::filesystem::path &path, std::uint64_t limit)
{
    Stat(path, limit);
}

std::string ReadRegularFile(const std::filesystem::path &path, std::uint64_t limit)
{
    Stat(path, limit);
    // O_NONBLOCK: should the name now be a FIFO, open returns at once and
    // fstat below refuses it.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0)
        FailErrno(errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        FailErrno(errno);
    CheckStat(info, limit);
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        FailErrno(errno);
    std::string bytes = ReadAll(fd.Get(), static_cast<std::uint64_t>(info.st_size), limit);
    if (::close(fd.Release()) != 0)
        FailErrno(errno);
    return bytes;
}
