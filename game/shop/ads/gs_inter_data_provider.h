#pragma once
// GsInterDataProvider: the pacing settings of the interstitials shown during
// play, read once from remote config with validation when it is made. Bad
// values fall back to their defaults and are reported; a bad per-deal delay
// table ("deals_gsinter_delays", items "deal:delay" separated by ";", deal
// numbers rising strictly) turns the per-deal delays off with one report for
// the first fault found.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/model/exception_reason.h"

namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Session {
class ConfigWrapper;
}

namespace Harrowdeck::Shop {

struct DealGsInterDelay {
    std::int32_t DealNumber = 0;
    std::int32_t Delay = 0;  // seconds
    friend bool operator==(const DealGsInterDelay&, const DealGsInterDelay&) = default;
};

class GsInterDataProvider;

// Turns the raw settings into the effective ones for a platform.
class PlatformDependedGsInterData {
public:
    explicit PlatformDependedGsInterData(GsInterDataProvider& data) : _data(data) {}
    virtual ~PlatformDependedGsInterData() = default;
    [[nodiscard]] virtual bool GsInterNewDelaysEnabled() const = 0;
    [[nodiscard]] virtual std::string DefaultDealsGsInterDelays() const = 0;
    [[nodiscard]] virtual std::int32_t MinDeals() const = 0;
    [[nodiscard]] virtual std::int32_t MinSolved() const = 0;
    [[nodiscard]] virtual std::int32_t GsInterDelay() const = 0;

protected:
    GsInterDataProvider& _data;
};

class KlondikeAndroidGsInterDataProvider final : public PlatformDependedGsInterData {
public:
    using PlatformDependedGsInterData::PlatformDependedGsInterData;
    [[nodiscard]] bool GsInterNewDelaysEnabled() const override;
    [[nodiscard]] std::string DefaultDealsGsInterDelays() const override { return "1:150"; }
    // 0 while the per-deal delays are in force, else "gsinter_min_deals".
    [[nodiscard]] std::int32_t MinDeals() const override;
    [[nodiscard]] std::int32_t MinSolved() const override;
    [[nodiscard]] std::int32_t GsInterDelay() const override;
};

class GsInterDataProvider {
public:
    static constexpr std::int32_t DefaultGsInterState = 1;
    static constexpr std::int32_t DefaultGsInterDelay = 150;
    static constexpr std::int32_t DefaultGsInterMinSolved = 1;
    static constexpr std::int32_t DefaultGsInterMinDeals = 0;
    static constexpr std::int32_t DefaultGsInterNewDeals = 0;
    static constexpr const char* DealsGsInterDelaysSeparator = ";";
    static constexpr const char* DealsGsInterDelaysStageSeparator = ":";

    // Reads every setting now; reports go through the config wrapper's event manager.
    explicit GsInterDataProvider(Session::ConfigWrapper& config);
    ~GsInterDataProvider();

    [[nodiscard]] bool GsInterNewDelaysEnabled() const { return _platformDependedData->GsInterNewDelaysEnabled(); }
    [[nodiscard]] std::int32_t MinDeals() const { return _platformDependedData->MinDeals(); }
    [[nodiscard]] std::int32_t MinSolved() const { return _platformDependedData->MinSolved(); }
    [[nodiscard]] std::int32_t GsInterDelay() const { return _platformDependedData->GsInterDelay(); }
    // "gsinter_state" is 1: interstitials during play are on.
    [[nodiscard]] bool InterstitialsInProgressEnabled() const { return _gsInterState == 1; }
    [[nodiscard]] bool AreNewDelaysValid() const { return _areNewDelaysValid; }

    // With `finishedDeals` deals done: whether the table allows an
    // interstitial at all in the deal being played (at least the first
    // entry's number of deals finished)...
    [[nodiscard]] bool HasNewDelay(std::int32_t finishedDeals) const;
    // ...and the delay in seconds that applies to it (GsInterDelay when the
    // per-deal delays are not in force).
    [[nodiscard]] std::int32_t InterstitialInProgressDelay(std::int32_t finishedDeals) const;

    [[nodiscard]] const std::vector<DealGsInterDelay>& DealsGsInterDelays() const { return _dealsGsInterDelays; }

    // Raw values, for the platform data.
    [[nodiscard]] std::int32_t RawGsInterDelay() const { return _gsInterDelay; }
    [[nodiscard]] std::int32_t RawMinSolved() const { return _gsInterMinSolved; }
    [[nodiscard]] std::int32_t RawMinDeals() const { return _gsInterMinDeals; }
    [[nodiscard]] std::int32_t RawNewDelaysState() const { return _gsInterNewDelaysState; }

private:
    [[nodiscard]] bool NewDelaysInForce() const { return GsInterNewDelaysEnabled() && _areNewDelaysValid; }
    bool FillDealsGsInterDelays(const std::vector<std::string>& parts, std::size_t bufferSize);
    // Every fault of the per-deal table goes out as one handled exception of the config.
    void SendDealsGsInterDelaysGameHandledException(Core::ExceptionReason reason, const std::string& text);

    Events::EventManagerHarrowdeck* _eventManager;
    std::unique_ptr<PlatformDependedGsInterData> _platformDependedData;
    std::function<bool(std::int32_t)> _positiveNumberValidityCheck = [](std::int32_t v) { return v >= 0; };
    std::function<bool(std::int32_t)> _zeroRrOneValidityCheck = [](std::int32_t v) { return v == 0 || v == 1; };
    std::int32_t _gsInterState = DefaultGsInterState;
    std::int32_t _gsInterDelay = DefaultGsInterDelay;
    std::int32_t _gsInterMinSolved = DefaultGsInterMinSolved;
    std::int32_t _gsInterMinDeals = DefaultGsInterMinDeals;
    std::int32_t _gsInterNewDelaysState = DefaultGsInterNewDeals;
    std::string _dealsGsInterDelaysStrValue;
    std::vector<DealGsInterDelay> _dealsGsInterDelays;
    bool _areNewDelaysValid = false;
};

}  // namespace Harrowdeck::Shop
