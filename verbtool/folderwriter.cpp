// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/folderwriter.h"

#include "verbs/readlimits.h"
#include "verbs/readverbs.h"
#include "verbs/safefile.h"
#include "verbtool/filetext.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSwapPrefix = ".vokaro-verbs-";
// In the temporary folder: every new file is whole and synced.
constexpr std::string_view kCompleteMarker = "complete";

bool Sync(const fs::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// The bytes on disk before the call returns, so a swap that follows never
// puts a file in place that a power cut would leave empty.
bool WriteFile(const fs::path &path, const std::string &bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

fs::path MakeTemporaryFolder(const fs::path &folder, std::error_code &ec)
{
    for (int n = 0; n < 1000; ++n) {
        const fs::path candidate = folder / (std::string(kSwapPrefix) + std::to_string(n));
        if (fs::create_directory(candidate, ec))
            return candidate;
        if (ec)
            return {};
    }
    ec = std::make_error_code(std::errc::file_exists);
    return {};
}

} // namespace

std::string WriteVerbFilesAtomically(const fs::path &folder, const std::array<std::string, 4> &contents, bool force)
{
    std::error_code ec;
    for (std::size_t i = 0; i < contents.size(); ++i)
        if (contents[i].size() > kMaxVerbFileBytes)
            return std::string(kVerbFiles[i]) + " would be larger than " + SizeText(kMaxVerbFileBytes) +
                   ", the most the program reads of a verb file; make two sets of fewer verbs";
    if (!force) {
        for (const auto name : kVerbFiles)
            if (fs::exists(folder / name, ec))
                return ShownPath(folder, name) + " exists; --force replaces it";
    }
    fs::create_directories(folder, ec);
    if (ec)
        return "cannot make " + folder.string() + ": " + ec.message();
    const fs::path temporary = MakeTemporaryFolder(folder, ec);
    if (ec)
        return "cannot make a temporary folder in " + folder.string() + ": " + ec.message();

    std::string error;
    for (std::size_t i = 0; i < contents.size() && error.empty(); ++i)
        if (!WriteFile(temporary / kVerbFiles[i], contents[i]))
            error = "cannot write " + (temporary / kVerbFiles[i]).string();
    if (error.empty() && (!WriteFile(temporary / kCompleteMarker, "") || !Sync(temporary)))
        error = "cannot write " + (temporary / kCompleteMarker).string();

    std::vector<std::string> movedAside, placed;
    for (std::size_t i = 0; i < contents.size() && error.empty(); ++i) {
        const std::string name(kVerbFiles[i]);
        const fs::path target = folder / name;
        if (fs::exists(target, ec)) {
            fs::rename(target, temporary / (name + ".old"), ec);
            if (ec) {
                error = "cannot move " + target.string() + " aside: " + ec.message();
                break;
            }
            movedAside.push_back(name);
        }
        fs::rename(temporary / name, target, ec);
        if (ec) {
            error = "cannot rename into " + target.string() + ": " + ec.message();
            break;
        }
        placed.push_back(name);
    }
    if (!error.empty()) {
        for (const auto &name : placed)
            fs::remove(folder / name, ec);
        for (const auto &name : movedAside)
            fs::rename(temporary / (name + ".old"), folder / name, ec);
    }
    Sync(folder);
    fs::remove_all(temporary, ec);
    return error;
}

std::vector<std::string> FinishInterruptedImports(const fs::path &folder)
{
    std::vector<std::string> notes;
    std::error_code ec;
    std::vector<fs::path> swaps;
    for (const auto &entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().starts_with(kSwapPrefix) && entry.is_directory(ec))
            swaps.push_back(entry.path());
    for (const fs::path &temporary : swaps) {
        const std::string shown = ShownPath(folder, temporary.filename().string());
        if (!fs::exists(temporary / kCompleteMarker, ec)) {
            // Cut short while the new files were written: nothing was
            // swapped yet.
            fs::remove_all(temporary, ec);
            notes.push_back("an import into " + folder.string() +
                            " was cut short before its files were written; the verb files are as they were, and " +
                            shown + " is removed");
            continue;
        }
        std::string error;
        for (const auto name : kVerbFiles) {
            const fs::path fresh = temporary / name, old = temporary / (std::string(name) + ".old");
            if (!fs::exists(fresh, ec))
                continue; // already in place
            if (fs::exists(folder / name, ec) && !fs::exists(old, ec))
                fs::rename(folder / name, old, ec);
            if (!ec)
                fs::rename(fresh, folder / name, ec);
            if (ec) {
                error = ec.message();
                break;
            }
        }
        Sync(folder);
        if (!error.empty()) {
            notes.push_back("an import into " + folder.string() + " was cut short and cannot be finished (" + error +
                            "); its new and old files are in " + shown);
            continue;
        }
        fs::remove_all(temporary, ec);
        notes.push_back("an import into " + folder.string() +
                        " was cut short while its files were swapped; it is finished now, the four verb files are "
                        "the new ones");
    }
    return notes;
}

std::vector<std::string> AddMissingFiles(const fs::path &folder,
                                         const std::vector<std::pair<std::string, std::string>> &files)
{
    std::vector<std::string> written;
    for (const auto &[name, bytes] : files) {
        std::error_code ec;
        const fs::path target = folder / name;
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found)
            continue;
        // Whole or not at all: a cut picture would be an error box too.
        const fs::path temporary = folder / ("." + name + ".vokaro-verbs");
        if (!WriteFile(temporary, bytes)) {
            fs::remove(temporary, ec);
            throw std::runtime_error("cannot write " + target.string());
        }
        fs::rename(temporary, target, ec);
        if (ec) {
            fs::remove(temporary, ec);
            throw std::runtime_error("cannot write " + target.string() + ": " + ec.message());
        }
        written.push_back(name);
    }
    return written;
}
