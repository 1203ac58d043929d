/*
 * Decides whether the rate prompt is due and keeps the counts that decision rests on. Each
 * decision or registered event first rebuilds the settings from remote config over the defaults,
 * which also fits the failure history to the configured length and recomputes the quiet periods.
 * NeedShowRateUs then checks the general conditions, the quiet periods and failures, and last the
 * win count; RegisterEvent moves the counters on. All of it works on the one record in the data
 * store, filled at construction from the legacy keys when no file exists yet.
 */
#include "sdk/native/rateus/rate_us_logic_controller.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/net/network_reachability.h"
#include "sdk/core/q_time.h"
#include "sdk/native/rateus/rate_us_constants.h"
#include "sdk/native/storage/date_time_binary.h"

namespace Quillfern::RateUs {

using Reason = RateUsAnalytics::RateFailedReason;

namespace {

constexpr std::int64_t TicksPerDay = Engine::DateTime::TicksPerDay;

// Writes the default list in the form ParseImpressions reads, {3, 10} as "3,10", so defaults and
// remote text take the same path. An empty list gives empty text.
std::string Join(const std::vector<std::int32_t>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) text += ",";
        text += std::to_string(values[i]);
    }
    return text;
}

// Decimal integers separated by ","; white space around a piece and a sign
// are allowed, an empty piece is not.
std::optional<std::vector<std::int32_t>> ParseImpressions(const std::string& text) {
    // One bad piece rejects the whole text, so the caller falls back to the complete default list
    // and never uses half a list. "3, 10" gives {3, 10}; "3,,10", "3," and "3 4" give nothing.
    if (text.empty()) return std::nullopt;
    std::vector<std::int32_t> values;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        const auto piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto first = piece.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return std::nullopt;
        const auto last = piece.find_last_not_of(" \t\r\n");
        const auto trimmed = piece.substr(first, last - first + 1);
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(trimmed.c_str(), &end, 10);
        // strtol must have used the whole piece, which rules out "3x". The explicit bounds are
        // needed because long can be wider than 32 bits, where ERANGE alone would let 3000000000
        // through.
        if (end != trimmed.c_str() + trimmed.size() || errno == ERANGE || value < INT32_MIN || value > INT32_MAX ||
            trimmed == "+" || trimmed == "-") {
            return std::nullopt;
        }
        values.push_back(static_cast<std::int32_t>(value));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return values;
}

// `moment + ticks`, held inside the calendar.
Engine::DateTime AddClamped(const Engine::DateTime& moment, std::int64_t ticks) {
    // A sum below zero becomes tick 0, the start of the calendar, and the result keeps the kind of
    // `moment`.
    const auto target = std::clamp<std::int64_t>(moment.Ticks() + ticks, 0, Engine::DateTime::MaxTicks);
    return Engine::DateTime(target, moment.Kind());
}

}  // namespace

RateUsLogicController::RateUsLogicController(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                             std::shared_ptr<Native::IConfigController> config,
                                             std::shared_ptr<Interfaces::INativeRateUsProvider> native,
                                             RateUsConfig defaultConfig, std::shared_ptr<IRateUsDataStore> data)
    : Now([] { return Core::QTime::Now(); }),
      HasInternet([] { return Engine::NetworkReachability::HasInternet(); }),
      _dataProvider(std::move(dataProvider)),
      _config(std::move(config)),
      _native(std::move(native)),
      _defaultConfig(std::move(defaultConfig)),
      _data(std::move(data)) {
    // Must run before anything saves the record: once a file exists, the legacy keys are no longer
    // read.
    MigrateFromDataProvider();
    _hasFailedCounter = true;
}

void RateUsLogicController::MigrateFromDataProvider() {
    // An existing record wins over the legacy keys, so newer counts are not overwritten by old
    // ones.
    if (_data->IsExistsOnDisk()) return;
    auto& provider = *_dataProvider;
    // The legacy count is one ahead of the number of wins, hence the default of 1: a missing key
    // gives 0 wins, and a stored 5 gives 4.
    const auto showingCount = provider.GetValue<std::int32_t>(Constants::RateShowingCount, 1);
    const auto impressionIndex = provider.GetValue<std::int32_t>(Constants::RateActualImpressionIndex, 0);
    const auto lastShow = provider.GetValue<std::int32_t>(Constants::RateLastShowIndex, 0);
    const auto failText = provider.GetValue<std::string>(Constants::RateLevelFail, std::string());
    const auto time = provider.GetValue<std::int64_t>(Constants::RateTimeAfterShowingRate, 0);
    const auto rated = provider.GetValue<std::int32_t>(Constants::RateAlreadyRated, 0);
    const auto language = provider.GetValue<std::string>(Constants::RatePreferredLanguageCode, std::string());

    // {"Array":[...]}; anything else (also text that is not JSON) is no history.
    Serializer::Array<std::int32_t> failures;
    if (!failText.empty()) {
        // Parsing with exceptions turned off returns a discarded value for bad text, which then
        // fails the is_object test.
        const auto json = nlohmann::json::parse(failText, nullptr, false);
        if (json.is_object() && json.contains("Array") && json["Array"].is_array()) {
            for (const auto& item : json["Array"]) {
                // Items that are not integers are skipped and later ones move up: [2,"x",1]
                // becomes {2, 1}.
                if (item.is_number_integer()) failures.push_back(item.get<std::int32_t>());
            }
        }
    }
    auto& record = _data->Data();
    record.SuccessCounter = showingCount - 1;
    record.ActualImpressionIndex = impressionIndex;
    record.LastShowSuccess = lastShow;
    record.RateLevelFail = std::move(failures);
    record.TimeAfterShowingRate = time;
    record.IsAlreadyRated = rated == 1;
    record.PreferredLanguageCode = language;
    // The keys may go only after the record is on disk; deleting them first would lose the history
    // if the write failed.
    if (!_data->Write()) return;  // the legacy keys stay for the next start
    provider.Delete<std::int32_t>(Constants::RateShowingCount);
    provider.Delete<std::int32_t>(Constants::RateActualImpressionIndex);
    provider.Delete<std::int32_t>(Constants::RateLastShowIndex);
    provider.Delete<std::string>(Constants::RateLevelFail);
    provider.Delete<std::string>(Constants::RateTimeAfterShowingRate);
    provider.Delete<std::string>(Constants::RatePreferredLanguageCode);
}

// Builds the settings for one decision, and also brings the stored history and the quiet periods
// into line with them. Callers rely on these side effects, so it has to run before the history or
// the quiet periods are used.
RateUsConfig RateUsLogicController::GetConfigFromNative(const RateUsConfig& defaultConfig) {
    RateUsConfig config;
    // INT32_MIN serves as the "not set" answer, so that a remote 0 can switch the prompt off even
    // when the default is on. Any other value counts as on only above zero.
    const auto enabled = _config->GetConfigValue<std::int32_t>(Constants::IsEnabled, INT32_MIN);
    config.IsEnabled = enabled == INT32_MIN ? defaultConfig.IsEnabled : enabled > 0;

    const auto impressions =
        _config->GetConfigValue<std::string>(Constants::Impressions, Join(defaultConfig.Impressions));
    auto parsed = ParseImpressions(impressions);
    config.Impressions = parsed ? *parsed : defaultConfig.Impressions;
    // ImpressionsCheck walks the list by a stored index and needs ascending values; a remote
    // "10,3" is used as {3, 10}.
    std::sort(config.Impressions.begin(), config.Impressions.end());

    config.Interval = _config->GetConfigValue(Constants::Interval, defaultConfig.Interval);
    // The lower bound of 0 matters for the history length below: a negative count would turn into
    // a huge size_t.
    config.PrevLevelCounted = std::clamp(
        _config->GetConfigValue(Constants::PrevLevelCounted, defaultConfig.PrevLevelCounted), 0, MaxPrevLevelCounted);
    config.ActualLevelError = _config->GetConfigValue(Constants::ActualLevelError, defaultConfig.ActualLevelError);
    config.PrevLevelError = _config->GetConfigValue(Constants::PrevLevelError, defaultConfig.PrevLevelError);
    config.DaysAfterRate = _config->GetConfigValue(Constants::DaysAfterRate, defaultConfig.DaysAfterRate);
    config.DaysAfterCrash = _config->GetConfigValue(Constants::DaysAfterCrash, defaultConfig.DaysAfterCrash);
    config.DaysAfterAnr = _config->GetConfigValue(Constants::DaysAfterAnr, defaultConfig.DaysAfterAnr);
    config.Mode = static_cast<RateUsConfig::RateUsMode>(
        _config->GetConfigValue(Constants::CustomUi, static_cast<std::int32_t>(defaultConfig.Mode)));
    config.NoButtonMode = static_cast<RateUsConfig::RateUsNoButtonMode>(
        _config->GetConfigValue(Constants::NoButtonMode, static_cast<std::int32_t>(defaultConfig.NoButtonMode)));
    config.CustomSortingOrder = 10;

    auto& history = _data->Data().RateLevelFail;
    // Two places more than the earlier levels counted: one for the level being played and one for
    // the level just won. PrevLevelCounted 2 gives 4 entries, and 0 still gives 2.
    const auto length = static_cast<std::size_t>(config.PrevLevelCounted) + 2;
    if (!_hasFailedCounter) {
        // After a migration that brought no failure counts, the history starts as zeros in its
        // full length.
        if (history.empty()) history.assign(length, 0);
        _hasFailedCounter = true;
    }
    ComputeQuietPeriods(config);
    // Entries are added or dropped at the oldest end: {1, 2, 3, 4} cut to length 3 becomes {1, 2,
    // 3}.
    if (history.size() != length) history.resize(length, 0);  // old entries keep their indexes
    Save();
    return config;
}

// Works out, for freeze, crash and last showing, the moment until which the prompt stays quiet.
// ConditionsCheck compares these with the current time.
void RateUsLogicController::ComputeQuietPeriods(const RateUsConfig& config) {
    const auto now = Now();
    const auto sinceAnr = _native->GetLastAnrDateTime().count();
    const auto sinceCrash = _native->GetLastCrashDateTime().count();
    const auto shownAt = _data->Data().TimeAfterShowingRate;
    std::int64_t sinceShowing = 0;
    // With no showing stored, or a stored date that cannot be read, the span stays 0 and no quiet
    // period follows.
    if (shownAt != 0) {
        if (auto shown = Native::DateTimeBinary::FromBinary(shownAt)) sinceShowing = now.Ticks() - shown->Ticks();
    }
    // A span under 0.1 s means no such event: no quiet period.
    auto moment = [&now](std::int64_t span, std::int32_t days) {
        // Tick 0 lies before any current time, so the later "now < moment" test does not hold.
        if (std::llabs(span) < Engine::DateTime::TicksPerSecond / 10) return Engine::DateTime(0, now.Kind());
        // The event happened at now - span, so this is the event plus `days`. A crash half a day
        // ago with 2 quiet days gives a moment 1.5 days from now.
        return AddClamped(now, static_cast<std::int64_t>(days) * TicksPerDay - span);
    };
    _timeAfterAnr = moment(sinceAnr, config.DaysAfterAnr);
    _timeAfterCrash = moment(sinceCrash, config.DaysAfterCrash);
    _timeAfterShowing = moment(sinceShowing, config.DaysAfterRate);
}

// The general conditions, apart from any counts. They can change while the app runs, so a cached
// yes has to pass them again.
bool RateUsLogicController::CanShowRateUs(const RateUsConfig& config) const {
    return HasInternet() && !_data->Data().IsAlreadyRated && config.IsEnabled;
}

bool RateUsLogicController::CanUseCachedResponse(const RateUsConfig& config) const {
    if (!_cachedResponse) return false;
    // A cached no stands as it is; a cached yes counts only while the general conditions still
    // hold.
    return !_cachedResponse->Result || CanShowRateUs(config);
}

// Runs through all checks without stopping at the first failure, so that _lastFailedReasons lists
// every reason that applied. The list is started afresh on each call.
bool RateUsLogicController::ConditionsCheck(const RateUsConfig& config) {
    _lastFailedReasons.clear();
    const auto now = Now();
    const auto& history = _data->Data().RateLevelFail;
    bool passed = true;
    auto fail = [&](Reason reason) {
        _lastFailedReasons.push_back(reason);
        passed = false;
    };
    // A setting below 1 day turns the check off. The moment itself is already outside the quiet
    // period, since the comparison is strict.
    if (config.DaysAfterAnr >= 1 && now < _timeAfterAnr) fail(Reason::anr);
    if (config.DaysAfterCrash >= 1 && now < _timeAfterCrash) fail(Reason::crash);
    if (config.DaysAfterRate >= 1 && now < _timeAfterShowing) fail(Reason::days_after_rate);
    // The limit itself still passes: with ActualLevelError 2, two failures on the level just won
    // are accepted and three are not.
    if (config.ActualLevelError >= 0 && history.size() > 1 && history[1] > config.ActualLevelError) {
        fail(Reason::level_failed);
    }
    if (config.PrevLevelError >= 0 && history.size() > 2) {
        // Entries from index 2 on are the earlier levels, added up as one total. The 64-bit start
        // value makes the sum 64-bit, so large counts do not overflow.
        const auto earlier = std::accumulate(history.begin() + 2, history.end(), std::int64_t{0});
        if (earlier > config.PrevLevelError) fail(Reason::previous_level_failed);
    }
    return passed;
}

// Tells whether enough levels were won. With Impressions {3, 10} and index 0 the prompt is due
// from win 3, with index 1 from win 10. Past the list the interval counts from the last showing:
// shown at win 10 with Interval 20, it is next due at win 30.
bool RateUsLogicController::ImpressionsCheck(const RateUsConfig& config) {
    const auto& data = _data->Data();
    const auto i = data.ActualImpressionIndex;
    if (i >= 0 && static_cast<std::size_t>(i) < config.Impressions.size()) {
        return data.SuccessCounter >= config.Impressions[static_cast<std::size_t>(i)];
    }
    return config.Interval >= 1 && data.SuccessCounter - data.LastShowSuccess >= config.Interval;
}

RateUsLogicController::RateUsResponse RateUsLogicController::NeedShowRateUs() {
    // Done even when the cached answer is returned below, so the history and the quiet periods are
    // refreshed on every call. The cached response itself keeps the settings it was made with.
    auto config = GetConfigFromNative(_defaultConfig);
    if (_cachedResponse && (!_cachedResponse->Result || CanShowRateUs(config))) return *_cachedResponse;
    RateUsResponse response{config, false};
    // ConditionsCheck comes first so that its reasons are recorded even when the win count would
    // have said no; in the other order && would skip it.
    if (CanShowRateUs(config)) response.Result = ConditionsCheck(config) && ImpressionsCheck(config);
    _cachedResponse = response;
    return response;
}

void RateUsLogicController::RecordShowingTime(const RateUsConfig& config) {
    const auto now = Now();
    // Starts the quiet period in memory together with the stored date, without waiting for the
    // next recalculation.
    _timeAfterShowing = AddClamped(now, static_cast<std::int64_t>(config.DaysAfterRate) * TicksPerDay);
    _data->Data().TimeAfterShowingRate = Native::DateTimeBinary::ToBinary(now);
    Save();
}

// Moves the record on after a win, a failure or a showing.
void RateUsLogicController::RegisterEvent(RateEventType eventType) {
    // Checked before anything is read or changed, so a bad number cast to the enum leaves the
    // record as it was.
    if (eventType < RateEventType::Success || eventType > RateEventType::ShowingRateUsWithoutModule) {
        throw std::out_of_range("eventType");
    }
    // Fits the history to its configured length first, so the cases below find their entries in
    // place.
    const auto config = GetConfigFromNative(_defaultConfig);
    auto& data = _data->Data();
    auto& history = data.RateLevelFail;
    switch (eventType) {
        case RateEventType::Success:
            ++data.SuccessCounter;
            if (!history.empty()) {
                // Rotating the reversed range by one shifts every count one place towards older.
                // The oldest lands at index 0 and is overwritten with 0 for the new level: {2, 1,
                // 0, 3} becomes {3, 2, 1, 0}, then {0, 2, 1, 0}.
                std::rotate(history.rbegin(), history.rbegin() + 1, history.rend());
                history[0] = 0;
            }
            break;
        case RateEventType::Failure:
            if (!history.empty()) ++history[0];
            break;
        case RateEventType::ShowingRateUs: {
            const auto i = data.ActualImpressionIndex;
            // The same test as ImpressionsCheck; keep the two alike. A showing registered before
            // it is due changes neither the counters nor the showing time.
            if (i >= 0 && static_cast<std::size_t>(i) < config.Impressions.size()) {
                if (data.SuccessCounter >= config.Impressions[static_cast<std::size_t>(i)]) {
                    data.LastShowSuccess = data.SuccessCounter;
                    RecordShowingTime(config);
                    // Moves on to the next win count in the list; after the last one the index
                    // equals the list's size and the interval branch takes over.
                    ++data.ActualImpressionIndex;
                }
            } else if (config.Interval >= 1 && data.SuccessCounter - data.LastShowSuccess >= config.Interval) {
                data.LastShowSuccess = data.SuccessCounter;
                RecordShowingTime(config);
            }
            break;
        }
        case RateEventType::ShowingRateUsWithoutModule:
            // Only the quiet period starts anew; the place in the impression list and the last
            // showing's win count stay.
            RecordShowingTime(config);
            break;
    }
    // Also covers changes made after the save inside RecordShowingTime, such as the raised
    // impression index.
    Save();
}

void RateUsLogicController::SetAsRated() {
    _data->Data().IsAlreadyRated = true;
    Save();
}

// Replaces the counters, the rated flag and the showing time with the given ones. Null does
// nothing, and the preferred language code is left alone.
void RateUsLogicController::MigrateFromCustomRate(const RateUsMigrationData* migration) {
    if (!migration) return;
    auto& data = _data->Data();
    data.SuccessCounter = migration->SuccessCounter;
    data.ActualImpressionIndex = migration->ActualImpressionIndex;
    data.LastShowSuccess = migration->LastShowSuccess;
    data.IsAlreadyRated = migration->AlreadyRated;
    data.TimeAfterShowingRate = migration->TimeAfterShowingRate;
    // Absent failure counts are told apart from given ones: without them GetConfigFromNative fills
    // the empty history with zeros. Given counts are taken as they are and brought to the
    // configured length on its next run.
    _hasFailedCounter = migration->FailedCounter.has_value();
    data.RateLevelFail = migration->FailedCounter ? Serializer::Array<std::int32_t>(migration->FailedCounter->begin(),
                                                                                    migration->FailedCounter->end())
                                                  : Serializer::Array<std::int32_t>();
    Save();
}

}  // namespace Quillfern::RateUs
