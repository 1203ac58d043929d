#pragma once
// The saved games of a test run, kept in memory across simulated restarts.

#include <map>
#include <optional>
#include <string>

#include "game/session/core/game_save_provider.h"

namespace Harrowdeck::Session::Testing {

class MemoryGameSaveStore final : public IGameSaveStore {
public:
    Source TryGet(const std::string& key, GameSaveRecord& out) override {
        const auto it = Records.find(key);
        if (it == Records.end()) return Source::None;
        out = it->second;
        return Source::File;
    }
    std::optional<GameSaveRecord> TryGetLegacy(const std::string&) override { return std::nullopt; }
    void Set(const std::string& key, const GameSaveRecord& record) override {
        ++Writes;
        Records[key] = record;
    }
    void Delete(const std::string& key) override { Records.erase(key); }

    std::map<std::string, GameSaveRecord> Records;
    int Writes = 0;
};

}  // namespace Harrowdeck::Session::Testing
