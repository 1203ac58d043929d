#pragma once
// The player's lifetime game counters, kept in the profile's analytics
// record. Each increase adds 1 and saves the record at once.

#include <cstdint>
#include <functional>
#include <string>

#include "game/session/ports/player_profile.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Session {

class StartCountProvider {
public:
    // `setCommonParam` receives ("game_num_open_global", count) on every set.
    StartCountProvider(IPlayerAnalyticsRecord& record,
                       std::function<void(const char*, const std::string&)> setCommonParam);
    [[nodiscard]] std::int32_t StartCount() const { return _record.Data().StartCount; }
    void SetStartCount(std::int32_t value);
    void IncreasesStartCount();

private:
    IPlayerAnalyticsRecord& _record;
    std::function<void(const char*, const std::string&)> _setCommonParam;
};

class TryCountProvider {
public:
    explicit TryCountProvider(IPlayerAnalyticsRecord& record) : _record(record) {}
    [[nodiscard]] std::int32_t TryCount() const { return _record.Data().TryCount; }
    void IncreaseTryCount();

private:
    IPlayerAnalyticsRecord& _record;
};

class WinCountProvider {
public:
    explicit WinCountProvider(IPlayerAnalyticsRecord& record) : _record(record) {}
    [[nodiscard]] std::int32_t WinCount() const { return _record.Data().WinCount; }
    // Adds 1, saves, then raises WinCountChanged.
    void IncreaseWinCount();
    Quillfern::Core::Event<> WinCountChanged;

private:
    IPlayerAnalyticsRecord& _record;
};

class FinishedCountProvider {
public:
    explicit FinishedCountProvider(IPlayerAnalyticsRecord& record) : _record(record) {}
    [[nodiscard]] std::int32_t FinishCount() const { return _record.Data().FinishCount; }
    void IncreaseFinishedCount();

private:
    IPlayerAnalyticsRecord& _record;
};

// Games finished with a result (won or lost).
class FinishedDealsProvider {
public:
    explicit FinishedDealsProvider(IPlayerAnalyticsRecord& record) : _record(record) {}
    [[nodiscard]] std::int32_t FinishedDeals() const { return _record.Data().FinishedDeals; }
    void Increase();

private:
    IPlayerAnalyticsRecord& _record;
};

class TimeGameScreenProvider {
public:
    // On the first run of the app (no session counted yet) the time events
    // are wanted.
    explicit TimeGameScreenProvider(IPlayerAnalyticsRecord& record);
    [[nodiscard]] std::int32_t TimeGameScreen() const { return _record.Data().GameScreenTime; }
    // Stores the seconds; saves only when `forceSave`.
    void SetTime(std::int32_t seconds, bool forceSave);
    [[nodiscard]] bool NeedSendTimeEvent() const { return _record.Data().NeedSendTimeEvent; }

private:
    IPlayerAnalyticsRecord& _record;
};

}  // namespace Harrowdeck::Session
