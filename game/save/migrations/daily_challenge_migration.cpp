/*
 * Carries daily-challenge progress from the legacy preferences into the module's old-format
 * record, and separately sets the module's first calendar month. The hand-over first merges the
 * oldest stored form into the newer record, then groups that record's dated levels into months and
 * passes them on. Both stages work on one cached record, reached through DailyProgress. Flags are
 * written after the work they stand for, so a run that stops early is tried again instead of being
 * taken as done.
 */
#include "game/save/migrations/daily_challenge_migration.h"

#include <map>

#include <nlohmann/json.hpp>

#include "game/save/data_keys.h"

namespace Harrowdeck::Migration {

using Engine::DateTime;
using Engine::DateTimeKind;
using nlohmann::json;

namespace {
// A null day of the restore form stands for a started, completed level.
const json NullDayReplacement = {
    {"isComplete", true}, {"actual", 4}, {"completeCount", 3}, {"IsComplete", true}, {"IsStarted", true}};
}  // namespace

DailyChallengeMigration::DailyChallengeMigration(IDailyChallengeModule& module,
                                                 Core::Data::DataProviderWrapper& dataProvider, std::string appVersion,
                                                 Core::Data::LazyReporter reporter)
    : _module(module),
      _dataProvider(dataProvider),
      _firstDateKey(Core::Data::DataKeys::DcfirstdatemigratedFor(appVersion)),
      _eventManager(std::move(reporter)) {}

std::string DailyChallengeMigration::GetMonthKey(const DateTime& date) {
    return std::to_string(date.Month()) + "_" + std::to_string(date.Year());
}

// Puts the date's kind into the top two bits above the ticks; an unspecified kind is 0 and leaves
// the ticks as they are.
std::int64_t DailyChallengeMigration::ToBinary(const DateTime& date) {
    switch (date.Kind()) {
        case DateTimeKind::Utc:
            return date.Ticks() | (std::int64_t{1} << 62);
        case DateTimeKind::Local:
            // Kind 2 lands on the sign bit, so the value is put together unsigned and comes out
            // negative.
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(date.ToUniversalTime().Ticks()) |
                                             (std::uint64_t{2} << 62));
        default:
            return date.Ticks();
    }
}

// Counts in months since year 0, so year borders need no special case. For 2021-03-31 and 1 month:
// 2021 * 12 + 2 - 1 = 24253, which gives year 2021, remainder 1, so February, and day 31 is cut to
// 28. A negative `months` moves forward.
DateTime DailyChallengeMigration::AddMonths(const DateTime& date, std::int32_t months) {
    int total = date.Year() * 12 + (date.Month() - 1) - months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    const int day = std::min(date.Day(), DateTime::DaysInMonth(year, month));
    // The constructor takes whole milliseconds, so the ticks below one millisecond are added back
    // afterwards.
    return DateTime(year, month, day, date.Hour(), date.Minute(), date.Second(), date.Millisecond(), date.Kind())
        .AddTicks(date.Ticks() % DateTime::TicksPerMillisecond);
}

DateTime DailyChallengeMigration::GetFirstDayOfMonth(const DateTime& date) {
    return DateTime(date.Year(), date.Month(), 1, 0, 0, 0, 0, date.Kind());
}

// The key's presence decides, not its content: an empty text still starts the hand-over.
void DailyChallengeMigration::MigrateOldDailyData() {
    if (_dataProvider.LegacyStore().Preferences().HasKey(_DcSecondProgressKey)) MigrateAndroid();
}

// Returns a pointer into the cached record, so changes made through it are seen by later callers
// but reach the preferences only through Save.
StoreDataJson* DailyChallengeMigration::DailyProgress() {
    if (_dailyProgressLoaded) return _dailyProgress ? &*_dailyProgress : nullptr;
    // Set before parsing, so a text that fails is reported once and later calls return null
    // without trying again.
    _dailyProgressLoaded = true;
    const std::string text = _dataProvider.LegacyStore().Preferences().GetString(_DcSecondProgressKey).value_or("");
    try {
        const json parsed = text.empty() ? json(nullptr) : json::parse(text);
        if (!parsed.is_null()) {
            _dailyProgress = parsed.get<StoreDataJson>();
            return &*_dailyProgress;
        }
    } catch (const std::exception& e) {
        // Kept as it is: a new record written over it would lose the days.
        _eventManager.Send("saved_data", Core::Data::ExceptionReason::converting_exception, _DcSecondProgressKey,
                           e.what());
        return nullptr;
    }
    // Reached for an empty text or a JSON null: a new record starts with today as its install date
    // and is stored at once.
    _dailyProgress = StoreDataJson(DateTime::Now().Date());
    Save(*_dailyProgress);
    return &*_dailyProgress;
}

void DailyChallengeMigration::Save(const StoreDataJson& record) {
    _dataProvider.LegacyStore().Preferences().SetString(_DcSecondProgressKey, json(record).dump());
}

void DailyChallengeMigration::RestoreProgress() {
    auto& prefs = _dataProvider.LegacyStore().Preferences();
    if (prefs.HasKey(_DcFirstMigrationCompleteProgressKey) || !prefs.HasKey(_DcOldProgressKey)) return;
    const std::string text = prefs.GetString(_DcOldProgressKey).value_or("");
    RestoredProgress restored;
    try {
        json parsed = json::parse(text);
        if (auto opened = parsed.find("_openedLevels"); opened != parsed.end() && opened->is_object()) {
            for (auto& [date, day] : opened->items()) {
                // Replaced before the conversion below, so that a null day is read as a won level.
                if (day.is_null()) day = NullDayReplacement;
            }
        }
        restored = parsed.get<RestoredProgress>();
    } catch (const std::exception& e) {
        _eventManager.Send("saved_data", Core::Data::ExceptionReason::converting_exception, _DcOldProgressKey,
                           e.what());
        return;  // not flagged: nothing was restored
    }
    StoreDataJson* progress = DailyProgress();
    if (progress == nullptr) return;
    progress->Restore(restored);
    Save(*progress);
    // Flagged only once the merged record is saved; stopping before this repeats the restore at
    // the next start.
    prefs.SetString(_DcFirstMigrationCompleteProgressKey, "1");
}

DateTime DailyChallengeMigration::GetEarliestMonthDate(bool useStaticEarliestDate, DateTime staticEarliestDate,
                                                       std::int32_t monthBeforeInstallDate) {
    // Needs a loaded record, as the pointer is used unchecked; MigrateAndroid returns earlier when
    // there is none.
    const DateTime first = GetFirstDayOfMonth(DailyProgress()->installDate());
    if (!useStaticEarliestDate) staticEarliestDate = AddMonths(first, monthBeforeInstallDate);
    const DateTime latestMonthDate = GetFirstDayOfMonth(DateTime::Now());
    // Never later than the current month, even if the stored install date lies in the future. An
    // install on 2021-01-15 with 1 month before gives 2020-12-01.
    return staticEarliestDate <= latestMonthDate ? staticEarliestDate : latestMonthDate;
}

void DailyChallengeMigration::MigrateAndroid() {
    // Any stored value counts as handed over, whatever the number.
    if (_dataProvider.HasKey(std::string(Core::Data::DataKeys::DailychallengeMigrationstate))) return;
    // Must precede the reading of the record below, which then includes the restored days.
    RestoreProgress();
    StoreDataJson* progress = DailyProgress();
    if (progress == nullptr) return;

    DailyChallengeCommonData legacy;
    legacy.IsTutorialShown = !progress->IsTutorialNeeded();
    legacy.InstallDateRaw = std::to_string(ToBinary(progress->installDate()));
    legacy.FirstMonthRaw =
        std::to_string(ToBinary(GetEarliestMonthDate(false, DateTime::Now(), _module.MonthBeforeInstallDate())));
    std::map<std::string, DailyChallengeMonthData> months;  // by key
    for (const auto& [date, level] : progress->AssignedLevels()) {
        const std::string key = GetMonthKey(date);
        // The first date of a month creates its entry, sized to that month's days; later dates
        // reuse it. A date without a level still creates the month but sets no day.
        auto it = months.try_emplace(key, key, DateTime::DaysInMonth(date.Year(), date.Month())).first;
        if (level) it->second.SetDay(date.Day(), level->GetProgress());
    }
    for (auto& [key, month] : months) {
        bool complete = true;
        // A single day below 1.0, or one never set, makes the month incomplete. The award follows
        // completion, so a finished month arrives with its award already received.
        for (int day = 1; day <= month.Count(); ++day) complete = complete && month.GetDay(day) >= 1.0f;
        month.IsCompletedMonth = complete;
        month.IsAwardReceived = complete;
        legacy.Months.emplace_back(key, std::move(month));
    }
    _module.SetLegacyModuleData(legacy);
    // Written after the hand-over: if the module throws, the state key stays absent and the next
    // run tries again.
    _dataProvider.SetValue<std::int32_t>(std::string(Core::Data::DataKeys::DailychallengeMigrationstate), 1);
}

void DailyChallengeMigration::AdjustFirstDateForCurrentSettings() {
    if (_dataProvider.GetValue<bool>(_firstDateKey, false)) return;
    // Widened before multiplying, since present-day Unix seconds times 1000 do not fit in 32 bits.
    const DateTime install = DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(_module.InstallDate()) * 1000);
    const DateTime first = AddMonths(install, _module.MonthBeforeInstallDate());
    _module.SetFirstMonthDate((first.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond);
    // Stores the module's data, so the first month has to be set before this call, and the version
    // flag follows both.
    _module.SetModuleData();
    _dataProvider.SetValue<bool>(_firstDateKey, true);
}

}  // namespace Harrowdeck::Migration
