#pragma once
// An in-memory stand-in for the backed-up file storage, for tests that
// exercise routing, records and migrations without touching the disk: a ring
// of whole copies per path, newest first, two kept as the game's storage
// does. Writes can be made to fail as on a full disk.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/save/save_file_storage.h"

namespace Harrowdeck::Core::Data::Testing {

class MemorySaveFiles : public ISaveFileStorage {
public:
    explicit MemorySaveFiles(std::size_t copiesKept = 2) : _copiesKept(copiesKept) {}

    bool IsExists(const std::string& fullPath) override {
        const auto it = Files.find(fullPath);
        return it != Files.end() && !it->second.empty();
    }
    SaveFileRead Read(const std::string& fullPath) override {
        _served.erase(fullPath);
        const auto it = Files.find(fullPath);
        if (it == Files.end() || it->second.empty()) {
            return {false, {}, SaveReadFailure::FileNotFound, "no file"};
        }
        const auto& copies = it->second;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            if (!copies[i].empty()) {
                _served[fullPath] = i;
                return {true, copies[i], SaveReadFailure::None, {}};
            }
        }
        return {false, {}, SaveReadFailure::FileIsEmpty, {}};
    }
    std::vector<SaveFileRead> ReadOlderCopies(const std::string& fullPath) override {
        std::vector<SaveFileRead> out;
        const auto served = _served.find(fullPath);
        if (served == _served.end()) return out;
        const auto& copies = Files[fullPath];
        for (std::size_t i = served->second + 1; i < copies.size(); ++i) {
            if (!copies[i].empty()) out.push_back({true, copies[i], SaveReadFailure::None, {}});
        }
        return out;
    }
    SaveFileWrite Write(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) override {
        ++Writes;
        if (FailWrites) return {false, SaveWriteFailure::OutOfDiskSpace, "No space left on device"};
        auto& copies = Files[fullPath];
        copies.push_front(bytes);
        while (copies.size() > _copiesKept) copies.pop_back();
        return {true, SaveWriteFailure::None, {}};
    }
    void DeleteFileWithBackups(const std::string& fullPath) override { Files.erase(fullPath); }
    bool EnsureDirectory(const std::string&) override { return true; }

    std::map<std::string, std::deque<std::vector<std::uint8_t>>> Files;
    bool FailWrites = false;
    int Writes = 0;

private:
    std::size_t _copiesKept;
    std::map<std::string, std::size_t> _served;
};

}  // namespace Harrowdeck::Core::Data::Testing
