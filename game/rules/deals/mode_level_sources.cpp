#include "game/rules/deals/mode_level_sources.h"

#include <stdexcept>

namespace Harrowdeck::Core::GameDataProvider {

HighScoreLevelProvider::HighScoreLevelProvider(ILevelDB& store, const std::string& winrateText, HighScoreRun run,
                                               IGameAnalytics* analytics, IRandomSource* random)
    : RandomLevelsDataProvider(store, random), _run(std::move(run)) {
    auto parsed = LevelsSequenceData::Parse(winrateText);
    if (parsed.Ok()) {
        _table = std::move(parsed.Value());
    } else if (analytics != nullptr) {
        analytics->SendGameHandledException("config", ExceptionReason::converting_exception,
                                            std::string("Configs/") + WinrateProvider::WinrateName, parsed.ErrorMessage());
    }
    if (_table.Levels.empty()) throw std::runtime_error("Winrate parse error, winRateData is empty");
}

std::vector<const LevelData*> HighScoreLevelProvider::GetLevelsForWinRate(int rate) const {
    std::vector<const LevelData*> rows;
    const std::size_t count = std::min<std::size_t>(_table.Levels.size(), WinrateProvider::WinrateCountLevel);
    for (std::size_t i = 0; i < count; ++i) {
        const LevelData& row = _table.Levels[i];
        const int value = _run.DrawMode == DrawMode::Draw1 ? row.WinrateDraw1 : row.WinrateDraw3;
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
    for (int rate : CurrentWinrates()) {
        auto rows = GetLevelsForWinRate(rate);
        candidates.insert(candidates.end(), rows.begin(), rows.end());
    }
    SetStoredLevelNumber(GetLevelId(candidates));
}

namespace {
constexpr std::int64_t TicksPerDay = 864000000000LL;
// Days from 0001-01-01 (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 306;  // 0000-03-01 based, shifted to 0001-01-01
}
}  // namespace

DateTicks DateTicks::FromDate(int year, int month, int day) {
    return {(DaysFromCivil(year, month, day) - DaysFromCivil(1, 1, 1)) * TicksPerDay};
}

void DateTicks::ToDate(int& year, int& month, int& day) const {
    std::int64_t z = Ticks / TicksPerDay + DaysFromCivil(1, 1, 1) + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp + (mp < 10 ? 3 : -9);
    year = static_cast<int>(yoe + era * 400) + (month <= 2);
}

std::vector<CardDataModel> DailyLevelDataProvider::GetCards() {
    DailyLevel level = _levels.GetLevel(_days.LastSelectedDate());
    SetLevelNumber(level.LevelId);
    return Reversed(DealEncoding::ParseCards(level.CardBytes));
}

int DailyLevelDataProvider::GetLevelId(int month, int day) {
    static constexpr int Offsets[] = {275, 306, 59, 90, 120, 151, 181, 212, 244, 0, 31, 335};
    if (month < 1 || month > 12) return day;
    if (month == 11 && day >= 29) return day + 245;
    return day + Offsets[month - 1];
}

void SpiderRandomLevelsDataProvider::SelectRandomLevel() {
    switch (_mode) {
        case SuitsMode::Suits1: SetLevelNumber(Random().Range(0, _counts.Suits1)); break;
        case SuitsMode::Suits2: SetLevelNumber(Random().Range(_counts.Suits1, _counts.Suits1 + _counts.Suits2)); break;
        case SuitsMode::Suits4:
            SetLevelNumber(Random().Range(_counts.Suits1 + _counts.Suits2, _counts.Suits1 + _counts.Suits2 + _counts.Suits4));
            break;
        default: SetStoredLevelNumber(Random().Range(1, MaxRandomLevel + 1)); break;
    }
}

}  // namespace Harrowdeck::Core::GameDataProvider
