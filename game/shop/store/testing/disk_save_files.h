/*
 * Keeps each save as a flat file in one folder, so that a new process given the same folder can
 * read what a killed one had finished writing. A write replaces its target only by the final
 * rename, so a kill before that leaves the earlier content in place.
 */
#pragma once
// A save folder on disk for tests that kill the process: one file per path
// (written aside and renamed), and an optional write number at which the
// process kills itself with SIGKILL before that write lands.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/save/save_file_storage.h"

namespace Harrowdeck::Shop::Testing {

class DiskSaveFiles final : public Core::Data::ISaveFileStorage {
public:
    // Existing files are kept, while the write count starts at 0 for each object.
    explicit DiskSaveFiles(std::filesystem::path root) : _root(std::move(root)) {
        std::filesystem::create_directories(_root);
    }

    bool IsExists(const std::string& fullPath) override { return std::filesystem::exists(PathOf(fullPath)); }
    Core::Data::SaveFileRead Read(const std::string& fullPath) override {
        std::ifstream in(PathOf(fullPath), std::ios::binary);
        if (!in) return {false, {}, Core::Data::SaveReadFailure::FileNotFound, "no file"};
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return {true, bytes, Core::Data::SaveReadFailure::None, {}};
    }
    std::vector<Core::Data::SaveFileRead> ReadOlderCopies(const std::string&) override { return {}; }
    Core::Data::SaveFileWrite Write(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) override {
        // Counted from 1 and checked before the file is touched: with KillAtWrite at 3, two writes
        // land and the third leaves no trace.
        if (++Writes == KillAtWrite) std::raise(SIGKILL);
        const auto path = PathOf(fullPath);
        const auto temp = path.string() + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        std::filesystem::rename(temp, path);
        return {true, Core::Data::SaveWriteFailure::None, {}};
    }
    void DeleteFileWithBackups(const std::string& fullPath) override { std::filesystem::remove(PathOf(fullPath)); }
    bool EnsureDirectory(const std::string&) override { return true; }

    int Writes = 0;
    int KillAtWrite = 0;  // 0: never

private:
    [[nodiscard]] std::filesystem::path PathOf(const std::string& fullPath) const {
        // Slashes become underscores, so "a/b" is stored as "a_b" and no subfolders are needed,
        // which is why EnsureDirectory has nothing to create. Paths that differ only in these two
        // characters share a file.
        std::string name = fullPath;
        for (auto& c : name) {
            if (c == '/') c = '_';
        }
        return _root / name;
    }

    std::filesystem::path _root;
};

}  // namespace Harrowdeck::Shop::Testing
