/*
 * Loads the interstitial pacing settings once and answers which delay applies to a deal. The
 * constructor validates the plain numbers, then splits and checks the per-deal table, which is
 * accepted whole or not at all. Getters pass through the platform object, which reads the raw
 * values back from the provider, so the two refer to each other. The table's validity and its
 * enabling switch are kept apart and combined only when a delay is asked for.
 */
#include "game/shop/ads/gs_inter_data_provider.h"

#include <fmt/format.h>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/config_wrapper.h"

namespace Harrowdeck::Shop {

using Core::ExceptionReason;

namespace {

constexpr const char* DelaysKey = "deals_gsinter_delays";

// Splits on `separator`, keeping empty parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        // The text after the last separator is also a part: "1:150;" gives "1:150" and an empty
        // string, and an empty text gives one empty part.
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

bool KlondikeAndroidGsInterDataProvider::GsInterNewDelaysEnabled() const {
    return _data.RawNewDelaysState() == 1;
}
std::int32_t KlondikeAndroidGsInterDataProvider::MinDeals() const {
    // Both conditions count: with the switch on but a rejected table, the configured minimum still
    // applies.
    return GsInterNewDelaysEnabled() && _data.AreNewDelaysValid() ? 0 : _data.RawMinDeals();
}
std::int32_t KlondikeAndroidGsInterDataProvider::MinSolved() const {
    return _data.RawMinSolved();
}
std::int32_t KlondikeAndroidGsInterDataProvider::GsInterDelay() const {
    return _data.RawGsInterDelay();
}

GsInterDataProvider::GsInterDataProvider(Session::ConfigWrapper& config)
    : _eventManager(config.EventManager()),
      _platformDependedData(std::make_unique<KlondikeAndroidGsInterDataProvider>(*this)) {
    _gsInterState =
        config.GetValue("gsinter_state", DefaultGsInterState, _zeroRrOneValidityCheck, "gsinter_state != 0 && != 1");
    _gsInterDelay =
        config.GetValue("gsinter_delay", DefaultGsInterDelay, _positiveNumberValidityCheck, "gsinter_delay < 0");
    _gsInterMinSolved = config.GetValue("gsinter_min_solved", DefaultGsInterMinSolved, _positiveNumberValidityCheck,
                                        "gsinter_min_solved < 0");
    _gsInterMinDeals = config.GetValue("gsinter_min_deals", DefaultGsInterMinDeals, _positiveNumberValidityCheck,
                                       "gsinter_min_deals < 0");
    _gsInterNewDelaysState = config.GetValue("gsinter_new_delays_enabled", DefaultGsInterNewDeals,
                                             _zeroRrOneValidityCheck, "gsinter_new_delays_enabled != 0 && != 1");
    _dealsGsInterDelaysStrValue = config.GetText(DelaysKey, _platformDependedData->DefaultDealsGsInterDelays());

    const auto& text = _dealsGsInterDelaysStrValue;
    if (text.empty()) {
        SendDealsGsInterDelaysGameHandledException(ExceptionReason::no_data, "deals_gsinter_delays is empty");
        _areNewDelaysValid = false;
        return;
    }
    const auto parts = Split(text, DealsGsInterDelaysSeparator[0]);
    if (parts.empty() || (parts.size() == 1 && parts[0].empty())) {
        SendDealsGsInterDelaysGameHandledException(ExceptionReason::converting_exception,
                                                   "value " + text + " has wrong format");
        _areNewDelaysValid = false;
        return;
    }
    // Parsed whatever the new-delays switch says, so a faulty table is reported even while the
    // switch is off.
    _areNewDelaysValid = FillDealsGsInterDelays(parts, 2);
}

GsInterDataProvider::~GsInterDataProvider() = default;

bool GsInterDataProvider::FillDealsGsInterDelays(const std::vector<std::string>& parts, std::size_t bufferSize) {
    // Entries are collected in a local vector and moved to the member only after the last one
    // passes, so a fault in any item leaves the stored table empty.
    std::vector<DealGsInterDelay> entries(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto pieces = Split(parts[i], DealsGsInterDelaysStageSeparator[0]);
        // Also catches a trailing separator: in "1:150;" item 1 is empty and splits into one piece
        // instead of two, which rejects the whole table.
        if (pieces.size() != bufferSize) {
            SendDealsGsInterDelaysGameHandledException(ExceptionReason::converting_exception,
                                                       fmt::format("item[{0}] = {1} has wrong format", i, parts[i]));
            return false;
        }
        std::int32_t deal = 0;
        std::int32_t delay = 0;
        if (!Session::ConfigWrapper::TryParseInt(pieces[0], deal) ||
            !Session::ConfigWrapper::TryParseInt(pieces[1], delay)) {
            SendDealsGsInterDelaysGameHandledException(ExceptionReason::converting_exception,
                                                       "value " + pieces[0] + " or " + pieces[1] + " has wrong format");
            return false;
        }
        // Zero is accepted for both the deal number and the delay; only negatives are refused.
        if (deal < 0) {
            SendDealsGsInterDelaysGameHandledException(ExceptionReason::invalid_value,
                                                       fmt::format("deal number [{0}] value {1} < 0", i, deal));
            return false;
        }
        if (delay < 0) {
            SendDealsGsInterDelaysGameHandledException(ExceptionReason::invalid_value,
                                                       fmt::format("delay [{0}] value {1} < 0", i, delay));
            return false;
        }
        // Equal numbers are refused too, so "3:60;3:90" fails at item 1. The range lookup in
        // InterstitialInProgressDelay relies on this strict rise.
        if (i > 0 && entries[i - 1].DealNumber >= deal) {
            SendDealsGsInterDelaysGameHandledException(
                ExceptionReason::invalid_value, fmt::format("deal number [{0}] value {1} < deal number [{2}] value {3}",
                                                            i, deal, i - 1, entries[i - 1].DealNumber));
            return false;
        }
        entries[i] = {deal, delay};
    }
    _dealsGsInterDelays = std::move(entries);
    return true;
}

void GsInterDataProvider::SendDealsGsInterDelaysGameHandledException(ExceptionReason reason, const std::string& text) {
    // Without an event manager the report is dropped, but the caller still rejects the table.
    if (_eventManager) _eventManager->SendGameHandledException("config", reason, DelaysKey, text);
}

bool GsInterDataProvider::HasNewDelay(std::int32_t finishedDeals) const {
    if (!_areNewDelaysValid || _dealsGsInterDelays.empty()) return false;
    // The deal being played is one more than those finished. With "1:150", none finished gives 1 >
    // 1, false; one finished gives 2 > 1, true. The new-delays switch is not consulted here, only
    // the table's validity.
    return finishedDeals + 1 > _dealsGsInterDelays.front().DealNumber;
}

std::int32_t GsInterDataProvider::InterstitialInProgressDelay(std::int32_t finishedDeals) const {
    if (!NewDelaysInForce() || _dealsGsInterDelays.empty()) return GsInterDelay();
    const std::int32_t deal = finishedDeals + 1;
    for (std::size_t i = 1; i < _dealsGsInterDelays.size(); ++i) {
        // Each entry covers the deals after its own number up to and including the next entry's.
        // With "1:150;5:60", 4 finished means deal 5, which still gets 150 seconds; 5 finished
        // means deal 6, which gets 60.
        if (_dealsGsInterDelays[i - 1].DealNumber < deal && deal <= _dealsGsInterDelays[i].DealNumber) {
            return _dealsGsInterDelays[i - 1].Delay;
        }
    }
    // Deals beyond the last number keep the last delay. A table with one entry, such as the
    // default, skips the loop and gets its delay here.
    return _dealsGsInterDelays.back().Delay;
}

}  // namespace Harrowdeck::Shop
