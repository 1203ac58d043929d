#pragma once
// Deal sources that choose by win rate (high-score stages, the quest event),
// by date (daily challenge) and by suits mode (Spider).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/deals/level_data_provider.h"
#include "game/rules/deals/winrate_table.h"
#include "game/rules/model/value_store.h"

namespace Harrowdeck::Core::GameDataProvider {

// The high-score run this source serves: its stage's win rates and draw mode.
struct HighScoreRun {
    std::function<std::vector<int>()> WinratesForStage;
    Core::DrawMode DrawMode = Core::DrawMode::Draw1;
};

// The table of a win-rate text form; a text that does not parse is reported
// (as "Configs/" + `winrateName`) and gives a table without rows.
[[nodiscard]] WinrateRows ParseWinrateRows(std::string_view winrateText, IGameAnalytics* analytics,
                                           const char* winrateName = WinrateProvider::WinrateName);

class HighScoreLevelProvider : public RandomLevelsDataProvider {
public:
    // Throws std::runtime_error "Winrate parse error, winRateData is empty" when the
    // table has no rows; a table that does not parse is reported first.
    HighScoreLevelProvider(ILevelDB& store, const std::string& winrateText, HighScoreRun run,
                           IGameAnalytics* analytics = nullptr, IRandomSource* random = nullptr);
    // Over a table read before (shared, not copied); throws as above when it has no rows.
    HighScoreLevelProvider(ILevelDB& store, WinrateRows table, HighScoreRun run, IRandomSource* random = nullptr);
    void SelectRandomLevel() override;
    void Dispose() override { _table.reset(); }

    // The part of the table that may be played: first row and row count.
    struct LevelsRange {
        int First = 0;
        int Count = 0;
    };
    // The first min(rows, 10000) rows.
    [[nodiscard]] virtual LevelsRange GetLevelsRange() const;
    [[nodiscard]] std::vector<const LevelData*> GetLevelsForWinRate(int rate) const;
    int GetLevelId(const std::vector<const LevelData*>& candidates);
    // The level played when no row has a wanted win rate.
    virtual int GetRandomLevel() { return Random().Range(1, 10000); }

protected:
    // The same over the table named `winrateName` (in the report of a table that does not parse).
    HighScoreLevelProvider(ILevelDB& store, const std::string& winrateText, HighScoreRun run, const char* winrateName,
                           IGameAnalytics* analytics, IRandomSource* random);
    virtual std::vector<int> CurrentWinrates() {
        return _run.WinratesForStage ? _run.WinratesForStage() : std::vector<int>{};
    }
    // The table's rows (none once disposed).
    [[nodiscard]] const std::vector<LevelData>& Rows() const;

    WinrateRows _table;
    HighScoreRun _run;
};

// Spider levels by the player's suits mode; numbers of levels in use per mode
// (with more deals 14000, 2322 and 1281).
struct SpiderLevelCounts {
    int Suits1 = 6000;
    int Suits2 = 1822;
    int Suits4 = 781;
};

// The Spider high-score chooser over "Configs/winrate_spider": the table
// holds the one-suit levels first (14000 rows), then the two-suit (2322),
// then the four-suit levels; the player's suits mode picks the part in use,
// and the fallback level is a row of that part drawn uniformly.
class SpiderHighScoreLevelProvider final : public HighScoreLevelProvider {
public:
    static constexpr int Suits2FirstRow = 14000;
    static constexpr int Suits4FirstRow = 16322;
    SpiderHighScoreLevelProvider(ILevelDB& store, const std::string& winrateText, HighScoreRun run,
                                 std::function<SuitsMode()> suitsMode, SpiderLevelCounts counts = {},
                                 IGameAnalytics* analytics = nullptr, IRandomSource* random = nullptr)
        : HighScoreLevelProvider(store, winrateText, std::move(run), WinrateProvider::SpiderWinrateName, analytics,
                                 random),
          _suitsMode(std::move(suitsMode)),
          _counts(counts) {}
    SpiderHighScoreLevelProvider(ILevelDB& store, WinrateRows table, HighScoreRun run,
                                 std::function<SuitsMode()> suitsMode, SpiderLevelCounts counts = {},
                                 IRandomSource* random = nullptr)
        : HighScoreLevelProvider(store, std::move(table), std::move(run), random),
          _suitsMode(std::move(suitsMode)),
          _counts(counts) {}

    // Cut to the rows the table has.
    [[nodiscard]] LevelsRange GetLevelsRange() const override;
    // A table too short for the range falls back to the base choice.
    int GetRandomLevel() override;

private:
    std::function<SuitsMode()> _suitsMode;
    SpiderLevelCounts _counts;
};

// The quest event's levels, chosen by the win rates of its current level.
class BrambleLevelProvider final : public HighScoreLevelProvider {
public:
    BrambleLevelProvider(ILevelDB& store, const std::string& winrateText, std::function<std::vector<int>()> winrates,
                         Core::DrawMode draw, IGameAnalytics* analytics = nullptr, IRandomSource* random = nullptr)
        : HighScoreLevelProvider(store, winrateText, HighScoreRun{std::move(winrates), draw}, analytics, random) {}
};

// A date as the platform's ticks (100 ns since 0001-01-01).
struct DateTicks {
    std::int64_t Ticks = 0;
    // Throws std::out_of_range for a date that does not exist.
    static DateTicks FromDate(int year, int month, int day);
    // Ticks outside the calendar read as its first or last day.
    void ToDate(int& year, int& month, int& day) const;
};

class DailyGameProvider {
public:
    static constexpr const char* Key = "active_daily_date";
    void Init(IValueStore& store) { _store = &store; }
    [[nodiscard]] DateTicks LastSelectedDate() const { return {_store != nullptr ? _store->GetLong(Key, 0) : 0}; }
    void SetLastSelectedDate(DateTicks date) {
        if (_store != nullptr) _store->SetLong(Key, date.Ticks);
    }

private:
    IValueStore* _store = nullptr;
};

// The date the app takes as today, kept in memory only.
class ICurrentDateProvider {
public:
    virtual ~ICurrentDateProvider() = default;
    [[nodiscard]] virtual DateTicks CurrentDate() const = 0;
    virtual void SetCurrentDate(DateTicks date) = 0;
};

class CurrentDateProvider final : public ICurrentDateProvider {
public:
    [[nodiscard]] DateTicks CurrentDate() const override { return _currentDate; }
    void SetCurrentDate(DateTicks date) override { _currentDate = date; }

private:
    DateTicks _currentDate;
};

struct DailyLevel {
    int LevelId = 0;
    std::vector<std::uint8_t> CardBytes;
};

class IDailyLevelProvider {
public:
    virtual ~IDailyLevelProvider() = default;
    virtual DailyLevel GetLevel(DateTicks date) = 0;
};

class DailyLevelDataProvider : public LevelDataProviderBase {
public:
    DailyLevelDataProvider(const DailyGameProvider& days, IDailyLevelProvider& levels) : _days(days), _levels(levels) {}
    std::vector<CardDataModel> GetCards() override;
    // Day of the month plus a month offset (October 1 is 1, December 31 is 366).
    static int GetLevelId(int month, int day);

private:
    const DailyGameProvider& _days;
    IDailyLevelProvider& _levels;
};

// The Spider daily deal of the selected day: the same as the Klondike one over
// the Spider daily level provider (whose card bytes hold two decks).
class SpiderDailyLevelDataProvider final : public DailyLevelDataProvider {
public:
    using DailyLevelDataProvider::DailyLevelDataProvider;
};

// Levels of an endless run: a uniform level from 1 to 27334 over the Klondike
// deal store; it defines no cards of its own (GetCards throws std::logic_error).
class EndlessModeLevelDataProvider final : public LevelDataProviderBase {
public:
    explicit EndlessModeLevelDataProvider(ILevelDB& store, IRandomSource* random = nullptr)
        : LevelDataProviderBase(random), _store(store) {}
    [[nodiscard]] ILevelDB& Store() const { return _store; }

private:
    ILevelDB& _store;
};

// Spider random levels of the player's suits mode: a uniform pick among the
// mode's levels in use, numbered as the Spider package lays them out.
class SpiderRandomLevelsDataProvider : public RandomLevelsDataProvider {
public:
    SpiderRandomLevelsDataProvider(ILevelDB& store, SuitsMode mode, SpiderLevelCounts counts = {},
                                   IRandomSource* random = nullptr)
        : RandomLevelsDataProvider(store, random), _mode(mode), _counts(counts) {}
    void SelectRandomLevel() override;
    // The level number of the mode's `index`-th level (from 0). The package numbers
    // its levels from 1 in six runs: one suit 1-6000, two suits 6001-7822, four suits
    // 7823-8603, then the more-deals levels of one suit from 8604, two from 16604 and
    // four from 17104; an index past a mode's first run goes on in its second.
    static int LevelNumberOf(SuitsMode mode, int index);

private:
    SuitsMode _mode;
    SpiderLevelCounts _counts;
};

// Spider random levels whose number a debug setting may override, as the
// Klondike random source's.
class SpiderDebugRandomLevelDataProvider final : public SpiderRandomLevelsDataProvider {
public:
    SpiderDebugRandomLevelDataProvider(ILevelDB& store, SuitsMode mode, const DebugLevelData& debug,
                                       SpiderLevelCounts counts = {}, IRandomSource* random = nullptr)
        : SpiderRandomLevelsDataProvider(store, mode, counts, random), _debug(debug) {}
    [[nodiscard]] int LevelNumber() const override { return _debug.Enabled ? _debug.SelectedLevel : _levelNumber; }

private:
    const DebugLevelData& _debug;
};

}  // namespace Harrowdeck::Core::GameDataProvider
