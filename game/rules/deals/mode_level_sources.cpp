/*
 * Chooses level numbers for the high-score, daily and Spider random modes. The high-score
 * providers gather the rows of a shared win-rate table that match the wanted rates, draw one of
 * them, and fall back to a random level when none match. The Spider variant narrows the table to
 * the rows of the current suits mode, which affects both the matching and the fallback. The daily
 * provider takes its level from the selected date, and the Spider random provider maps a drawn
 * index onto runs of level numbers.
 */
#include "game/rules/deals/mode_level_sources.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/date_time.h"

namespace Harrowdeck::Core::GameDataProvider {

WinrateRows ParseWinrateRows(std::string_view winrateText, IGameAnalytics* analytics, const char* winrateName) {
    auto parsed = LevelsSequenceData::Parse(winrateText);
    if (parsed.Ok()) return std::make_shared<const LevelsSequenceData>(std::move(parsed.Value()));
    if (analytics != nullptr) {
        analytics->SendGameHandledException("config", ExceptionReason::converting_exception,
                                            std::string("Configs/") + winrateName, parsed.ErrorMessage());
    }
    // Unreadable text gives an empty table, not null. The error is reported first, since the
    // provider built on this table throws when it has no rows.
    return std::make_shared<const LevelsSequenceData>();
}

HighScoreLevelProvider::HighScoreLevelProvider(ILevelDB& store, const std::string& winrateText, HighScoreRun run,
                                               IGameAnalytics* analytics, IRandomSource* random)
    : HighScoreLevelProvider(store, winrateText, std::move(run), WinrateProvider::WinrateName, analytics, random) {}

HighScoreLevelProvider::HighScoreLevelProvider(ILevelDB& store, const std::string& winrateText, HighScoreRun run,
                                               const char* winrateName, IGameAnalytics* analytics,
                                               IRandomSource* random)
    : HighScoreLevelProvider(store, ParseWinrateRows(winrateText, analytics, winrateName), std::move(run), random) {}

HighScoreLevelProvider::HighScoreLevelProvider(ILevelDB& store, WinrateRows table, HighScoreRun run,
                                               IRandomSource* random)
    : RandomLevelsDataProvider(store, random), _table(std::move(table)), _run(std::move(run)) {
    // This also catches a null table, because Rows() then returns its static empty list.
    if (Rows().empty()) throw std::runtime_error("Winrate parse error, winRateData is empty");
}

const std::vector<LevelData>& HighScoreLevelProvider::Rows() const {
    static const std::vector<LevelData> none;
    return _table ? _table->Levels : none;
}

HighScoreLevelProvider::LevelsRange HighScoreLevelProvider::GetLevelsRange() const {
    return {0, static_cast<int>(std::min<std::size_t>(Rows().size(), WinrateProvider::WinrateCountLevel))};
}

std::vector<const LevelData*> HighScoreLevelProvider::GetLevelsForWinRate(int rate) const {
    std::vector<const LevelData*> rows;
    const auto range = GetLevelsRange();
    const auto first = static_cast<std::size_t>(std::max(0, range.First));
    const auto& table = Rows();
    // The end is cut to the table size, so a range that starts past the last row gives an empty
    // result.
    const std::size_t end = std::min(table.size(), first + static_cast<std::size_t>(std::max(0, range.Count)));
    for (std::size_t i = first; i < end; ++i) {
        const LevelData& row = table[i];
        const int value = _run.DrawMode == DrawMode::Draw1 ? row.WinrateDraw1 : row.WinrateDraw3;
        // The level id is limited separately from the row position, since a row early in the table
        // may name a high level. The pointers stay valid while _table holds the rows.
        if (value == rate && row.LevelId <= WinrateProvider::WinrateCountLevel - 1) rows.push_back(&row);
    }
    return rows;
}

int HighScoreLevelProvider::GetLevelId(const std::vector<const LevelData*>& candidates) {
    if (candidates.empty()) return GetRandomLevel();
    return candidates[static_cast<std::size_t>(Random().Range(0, static_cast<int>(candidates.size())))]->LevelId;
}

void HighScoreLevelProvider::SelectRandomLevel() {
    std::vector<const LevelData*> candidates;
    // Matches of all rates go into one pool, so the draw is even over rows and not over rates:
    // with 30 rows at one rate and 10 at another, the first is chosen three times in four. A rate
    // listed twice counts its rows twice.
    for (int rate : CurrentWinrates()) {
        auto rows = GetLevelsForWinRate(rate);
        candidates.insert(candidates.end(), rows.begin(), rows.end());
    }
    SetStoredLevelNumber(GetLevelId(candidates));
}

SpiderHighScoreLevelProvider::LevelsRange SpiderHighScoreLevelProvider::GetLevelsRange() const {
    const int rows = static_cast<int>(Rows().size());
    LevelsRange range{0, rows};
    // Without a mode callback the one-suit range applies.
    switch (_suitsMode ? _suitsMode() : SuitsMode::Suits1) {
        case SuitsMode::Suits1:
            range = {0, _counts.Suits1};
            break;
        case SuitsMode::Suits2:
            range = {Suits2FirstRow, _counts.Suits2};
            break;
        case SuitsMode::Suits4:
            range = {Suits4FirstRow, _counts.Suits4};
            break;
    }
    // First is cut before Count, because std::clamp needs an upper bound that is not below 0. With
    // 100 rows, a start of 150 and a count of 30, the range becomes first 100, count 0.
    range.First = std::min(range.First, rows);
    range.Count = std::clamp(range.Count, 0, rows - range.First);
    return range;
}

int SpiderHighScoreLevelProvider::GetRandomLevel() {
    const auto range = GetLevelsRange();
    if (range.Count <= 0) return HighScoreLevelProvider::GetRandomLevel();
    // The draw picks a row, not a level id: first 10 and count 5 draw from rows 10 to 14, and the
    // id is then read from that row.
    const int row = Random().Range(range.First, range.First + range.Count);
    return Rows()[static_cast<std::size_t>(row)].LevelId;
}

DateTicks DateTicks::FromDate(int year, int month, int day) {
    return {Engine::DateTime(year, month, day).Ticks()};
}

void DateTicks::ToDate(int& year, int& month, int& day) const {
    // Ticks outside the calendar are pulled to its first or last moment, so the date parts can
    // always be computed.
    const Engine::DateTime date(std::clamp<std::int64_t>(Ticks, 0, Engine::DateTime::MaxTicks));
    year = date.Year();
    month = date.Month();
    day = date.Day();
}

std::vector<CardDataModel> DailyLevelDataProvider::GetCards() {
    DailyLevel level = _levels.GetLevel(_days.LastSelectedDate());
    // Fetching the cards also changes the level number. SetLevelNumber is used so that the
    // OnLevelIdSet listener learns which daily level was dealt.
    SetLevelNumber(level.LevelId);
    return Reversed(DealEncoding::ParseCards(level.CardBytes));
}

int DailyLevelDataProvider::GetLevelId(int month, int day) {
    static constexpr int Offsets[] = {275, 306, 59, 90, 120, 151, 181, 212, 244, 0, 31, 335};
    // Keeps the table index within its twelve entries; for a month out of range the day comes back
    // unchanged.
    if (month < 1 || month > 12) return day;
    // The offsets leave November only 28 numbers: 28 November gives 28 + 31 = 59, and 1 March
    // gives 1 + 59 = 60. The last two days therefore move to 274 and 275, just ahead of 1 January
    // at 276.
    if (month == 11 && day >= 29) return day + 245;
    return day + Offsets[month - 1];
}

int SpiderRandomLevelsDataProvider::LevelNumberOf(SuitsMode mode, int index) {
    struct Runs {
        int First, Count, MoreFirst;
    };
    const SpiderLevelCounts defaults;
    const Runs runs = mode == SuitsMode::Suits2   ? Runs{6001, defaults.Suits2, 16604}
                      : mode == SuitsMode::Suits4 ? Runs{7823, defaults.Suits4, 17104}
                                                  : Runs{1, defaults.Suits1, 8604};
    // Each mode owns two separate runs of level numbers, and the default count marks where the
    // first ends. For Suits2, index 0 gives 6001, an index equal to the default count gives 16604,
    // and the next one 16605.
    return index < runs.Count ? runs.First + index : runs.MoreFirst + (index - runs.Count);
}

void SpiderRandomLevelsDataProvider::SelectRandomLevel() {
    switch (_mode) {
        case SuitsMode::Suits1:
            // The draw uses the configured count while LevelNumberOf splits at the default one, so
            // the second run is reached only when the configured count is larger.
            SetLevelNumber(LevelNumberOf(_mode, Random().Range(0, _counts.Suits1)));
            break;
        case SuitsMode::Suits2:
            SetLevelNumber(LevelNumberOf(_mode, Random().Range(0, _counts.Suits2)));
            break;
        case SuitsMode::Suits4:
            SetLevelNumber(LevelNumberOf(_mode, Random().Range(0, _counts.Suits4)));
            break;
        default:
            // An unknown mode draws from the general range and, unlike the cases above, does not
            // notify the listener.
            SetStoredLevelNumber(Random().Range(1, MaxRandomLevel + 1));
            break;
    }
}

}  // namespace Harrowdeck::Core::GameDataProvider
