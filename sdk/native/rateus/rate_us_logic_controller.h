#pragma once
// RateUsLogicController: whether the rate prompt may show now. It counts
// wins, failures and showings, keeps the quiet periods after a showing, a
// crash and a freeze, and saves everything in the RateUsData record. Its
// settings come from remote config over the default RateUsConfig, read
// afresh for every decision and event. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/native/config/i_config_controller.h"
#include "sdk/native/rateus/i_native_rate_us_provider.h"
#include "sdk/native/rateus/rate_us_analytics.h"
#include "sdk/native/rateus/rate_us_config.h"
#include "sdk/native/rateus/rate_us_data.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Quillfern::RateUs {

enum class RateEventType : std::int32_t { Success = 0, Failure = 1, ShowingRateUs = 2, ShowingRateUsWithoutModule = 3 };

// An older prompt's counters, adopted once.
struct RateUsMigrationData {
    std::int32_t SuccessCounter = 0;
    std::int32_t ActualImpressionIndex = 0;
    std::int32_t LastShowSuccess = 0;
    // The failure history; absent when the older prompt kept none.
    std::optional<std::vector<std::int32_t>> FailedCounter;
    std::int64_t TimeAfterShowingRate = 0;
    bool AlreadyRated = false;
};

class RateUsLogicController {
public:
    struct RateUsResponse {
        RateUsConfig Config;
        bool Result = false;
    };
    // The largest history of earlier levels kept (remote values are clamped
    // to 0..MaxPrevLevelCounted).
    static constexpr std::int32_t MaxPrevLevelCounted = 100;

    // Runs the migration from the key/value store when the record file does
    // not exist yet.
    RateUsLogicController(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                          std::shared_ptr<Native::IConfigController> config,
                          std::shared_ptr<Interfaces::INativeRateUsProvider> native, RateUsConfig defaultConfig,
                          std::shared_ptr<IRateUsDataStore> data);

    RateUsResponse NeedShowRateUs();
    // Network reachable, not rated yet, enabled by the config.
    bool CanShowRateUs(const RateUsConfig& config) const;
    // Counts the event and saves. An unknown type throws std::out_of_range ("eventType").
    void RegisterEvent(RateEventType eventType);
    RateUsConfig GetConfigFromNative(const RateUsConfig& defaultConfig);
    void SetAsRated();
    void MigrateFromCustomRate(const RateUsMigrationData* data);
    void ClearCachedResponse() { _cachedResponse.reset(); }
    bool CanUseCachedResponse(const RateUsConfig& config) const;
    [[nodiscard]] const std::vector<RateUsAnalytics::RateFailedReason>& LastFailedReasons() const {
        return _lastFailedReasons;
    }

    // The record's fields (the record is read on first access); setting does not save.
    std::int32_t SuccessCounter() { return _data->Data().SuccessCounter; }
    bool AlreadyRated() { return _data->Data().IsAlreadyRated; }
    std::int32_t ActualImpressionIndex() { return _data->Data().ActualImpressionIndex; }
    std::int32_t LastShowSuccess() { return _data->Data().LastShowSuccess; }
    [[nodiscard]] std::vector<std::int32_t> FailureHistory() {
        return {_data->Data().RateLevelFail.begin(), _data->Data().RateLevelFail.end()};
    }

    // The device's local clock and reachability; tests replace them.
    std::function<Engine::DateTime()> Now;
    std::function<bool()> HasInternet;

private:
    void MigrateFromDataProvider();
    bool ConditionsCheck(const RateUsConfig& config);
    bool ImpressionsCheck(const RateUsConfig& config);
    void ComputeQuietPeriods(const RateUsConfig& config);
    void RecordShowingTime(const RateUsConfig& config);
    void Save() { _data->Write(); }

    std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    std::shared_ptr<Native::IConfigController> _config;
    std::shared_ptr<Interfaces::INativeRateUsProvider> _native;
    RateUsConfig _defaultConfig;
    std::shared_ptr<IRateUsDataStore> _data;
    // Whether a failure counter wraps the record's list (an adoption without
    // one leaves none until the next configuration read).
    bool _hasFailedCounter = true;
    std::vector<RateUsAnalytics::RateFailedReason> _lastFailedReasons;
    std::optional<RateUsResponse> _cachedResponse;
    Engine::DateTime _timeAfterAnr;
    Engine::DateTime _timeAfterCrash;
    Engine::DateTime _timeAfterShowing;
};

}  // namespace Quillfern::RateUs
