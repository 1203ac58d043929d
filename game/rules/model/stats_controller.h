#pragma once
// Player statistics per draw mode, updated once when a game finishes, and the
// switch that shows statistics on the game screen.

#include <cstdint>
#include <optional>
#include <string>

#include "game/records/stats_model.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/value_store.h"

namespace Harrowdeck::Scripts::Klondike::Statistics {

using Core::Data::StatsModel;

// "total games: 12 wins: 7 ..." for logs.
[[nodiscard]] std::string ToString(const StatsModel& stats);
// The record from the legacy JSON text (field names as keys, members that are
// no number ignored); empty text gives a new record, a text that is no JSON
// object none.
[[nodiscard]] std::optional<StatsModel> FromLegacyJson(const std::string& text);

// Where the records live: one per key (the game binds its data provider).
class IStatsStore {
public:
    virtual ~IStatsStore() = default;
    [[nodiscard]] virtual std::optional<StatsModel> Load(const std::string& key) const = 0;
    virtual void Save(const std::string& key, const StatsModel& stats) = 0;
    virtual void Delete(const std::string& key) = 0;
    // The legacy text stored under the key ("" when none).
    [[nodiscard]] virtual std::string LoadLegacyText(const std::string& key) const = 0;
};

class StatsController {
public:
    static constexpr const char* KeyPrefix = "klondike.stats_";
    static constexpr const char* ShowStatsKey = "show_stats_in_game";

    StatsController(IStatsStore& store, Core::IValueStore& values) : _store(store), _values(values) {}
    ~StatsController();

    void Init();
    // The games manager's current game changed.
    void OnCurrentGameChanged(Core::GameBase* game);
    [[nodiscard]] StatsModel GetStats(Core::DrawMode mode) const;
    void SetStats(Core::DrawMode mode, const StatsModel& stats);
    void DeleteStats(Core::DrawMode mode);
    [[nodiscard]] bool ShouldShowDefaultStatsInGame() const { return _showStats; }
    void SetShowDefaultStatsInGame(bool show);
    void MigrateToSerializer();
    static std::string Key(Core::DrawMode mode) { return std::string(KeyPrefix) + Core::ToString(mode); }

private:
    void OnGameStateChanged(Core::GameState state);

    IStatsStore& _store;
    Core::IValueStore& _values;
    bool _showStats = true;
    Core::GameBase* _game = nullptr;
    Quillfern::Core::Subscription _token;
};

}  // namespace Harrowdeck::Scripts::Klondike::Statistics
