/*
 * A map takes the place of the save folder, and tests can fill or inspect it directly through
 * Records.
 */
#pragma once
// The saved games of a test run, kept in memory across simulated restarts.

#include <map>
#include <optional>
#include <string>

#include "game/session/core/game_save_provider.h"

namespace Harrowdeck::Session::Testing {

class MemoryGameSaveStore final : public IGameSaveStore {
public:
    Source TryGet(const std::string& key, GameSave& out) override {
        const auto it = Records.find(key);
        // A missing key leaves out untouched.
        if (it == Records.end()) return Source::None;
        out = it->second;
        return Source::File;
    }
    // No older-format save is ever offered, whatever the key.
    std::optional<GameSave> TryGetLegacy(const std::string&) override { return std::nullopt; }
    void Set(const std::string& key, const GameSave& save) override {
        // Counts calls to Set, including those that repeat the same value; deletions do not count.
        ++Writes;
        Records[key] = save;
    }
    void Delete(const std::string& key) override { Records.erase(key); }

    std::map<std::string, GameSave> Records;
    int Writes = 0;
};

}  // namespace Harrowdeck::Session::Testing
