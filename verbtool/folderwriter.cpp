// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/folderwriter.h"

#include "verbs/readverbs.h"
#include "verbtool/verbfolder.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool WriteFile(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

fs::path MakeTemporaryFolder(const fs::path &folder, std::error_code &ec)
{
    for (int n = 0; n < 1000; ++n) {
        const fs::path candidate = folder / (".vokaro-verbs-" + std::to_string(n));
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
    fs::remove_all(temporary, ec);
    return error;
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
