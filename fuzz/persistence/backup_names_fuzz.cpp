// The copy names of one logical file as a folder listing gives them: every
// line of the input is an entry's name. The names go through the id parser
// and the ring's order, its next write and its deletion order, then are laid
// out as files of a scratch folder for the listing and the sweep of stale
// temporary files. Any crash, sanitizer report or hang is a fault, and so is
// a ring that holds a path not listed, a deletion order that loses or repeats
// one, a next write outside 0..N, or a sweep that deletes anything but a
// temporary file of the logical file's copies.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/file_system.h"
#include "fuzz/common/fuzz_temp.h"
#include "sdk/persistence/storage/backups.h"

using namespace Quillfern::LocalData;

namespace {

namespace fs = std::filesystem;

bool IsStaleTemporary(std::string_view name) {
    // "save_back" + two characters + ".tmp-" + anything.
    return name.size() >= 16 && name.substr(0, 9) == "save_back" && name.substr(11, 5) == ".tmp-";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path folder = HdFuzz::TempFolder("backup_names") / "store";
    std::vector<std::string> names;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && names.size() < 64) {
        const auto end = std::min(rest.find('\n'), rest.size());
        names.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    std::vector<std::string> paths;
    for (const auto& name : names) paths.push_back((folder / name).string());

    const SortedBackups sorted(paths, nullptr);
    if (sorted.Paths().size() != sorted.Ids().size()) std::abort();
    for (const auto& path : sorted.Paths()) {
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) std::abort();
    }
    for (int kept = 1; kept <= 3; ++kept) {
        const int next = sorted.GetNextWriteIndex(kept);
        if (next < 0 || next > kept) std::abort();
    }
    const auto order = Backups::DeletionOrder(paths);
    if (std::set<std::string>(order.begin(), order.end()) != std::set<std::string>(paths.begin(), paths.end()) ||
        order.size() != std::set<std::string>(order.begin(), order.end()).size()) {
        std::abort();
    }

    // As entries of a folder: names that are one entry each (no separators, no NUL).
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    std::set<std::string> laid;
    for (const auto& name : names) {
        if (name.empty() || name == "." || name == ".." ||
            name.find_first_of(std::string("/\0", 2)) != std::string::npos || name.size() > 200) {
            continue;
        }
        std::ofstream(folder / name) << "x";
        if (fs::is_regular_file(folder / name, ec)) laid.insert(name);
    }
    const auto found = Backups::FindBackups(PathData::Create((folder / "save").string()));
    for (const auto& path : found) {
        const auto name = fs::path(path).filename().string();
        if (!laid.contains(name) || name.size() != 11 || name.substr(0, 9) != "save_back") std::abort();
    }
    Engine::FileSystem::DeleteStaleTemporaries(folder.string(), Engine::FileSystem::EscapePattern("save") + "_back??");
    for (const auto& name : laid) {
        const bool there = fs::exists(folder / name, ec);
        if (there == IsStaleTemporary(name)) std::abort();
    }
    return 0;
}
