#pragma once
// Reads, writes and deletes the saved record of each game under its save
// key, keeps the last five records in memory, and after every write tells
// the live events, live-ops or daily challenge how far their level has come.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/session/core/session_services.h"
#include "game/session/game_save.h"

namespace Harrowdeck::Session {

class HarrowdeckGame;

// Where the records live: the game's data provider.
class IGameSaveStore {
public:
    enum class Source { None, File, Preferences };
    virtual ~IGameSaveStore() = default;
    [[nodiscard]] virtual Source TryGet(const std::string& key, GameSave& out) = 0;
    // The older record form kept in the preference store under the key,
    // converted, when it carries a game name or placement.
    [[nodiscard]] virtual std::optional<GameSave> TryGetLegacy(const std::string& key) = 0;
    virtual void Set(const std::string& key, const GameSave& save) = 0;
    virtual void Delete(const std::string& key) = 0;
};

class GameSaveProvider {
public:
    static constexpr std::size_t MaxSavesInMemory = 5;

    struct Listeners {
        IEventLevels* Events = nullptr;
        ILiveOpsProgress* LiveOps = nullptr;
        IDailyChallenges* Daily = nullptr;
    };

    GameSaveProvider(IGameSaveStore& store, Listeners listeners);

    // The record under `key`, or none.
    [[nodiscard]] std::optional<GameSave> GetSave(const std::string& key);
    // Writes the game under its own key unless it is finished.
    void SaveGame(HarrowdeckGame& game);
    void SaveGame(const std::string& key, HarrowdeckGame& game);
    [[nodiscard]] static GameSave CreateSave(HarrowdeckGame& game);
    void DeleteSave(HarrowdeckGame& game);
    void ClearCache() { _cache.clear(); }
    void SetListeners(Listeners listeners) { _listeners = listeners; }
    // One listener each, once its module is started (null: none again); the other listeners stay.
    void SetEventsListener(IEventLevels* events) { _listeners.Events = events; }
    void SetLiveOpsListener(ILiveOpsProgress* liveOps) { _listeners.LiveOps = liveOps; }
    void SetDailyListener(IDailyChallenges* daily) { _listeners.Daily = daily; }
    [[nodiscard]] const Listeners& GetListeners() const { return _listeners; }

private:
    void Cache(const std::string& key, const GameSave& save);
    void ReportProgress(const GameSave& save);

    IGameSaveStore& _store;
    Listeners _listeners;
    std::vector<std::pair<std::string, GameSave>> _cache;
};

}  // namespace Harrowdeck::Session
