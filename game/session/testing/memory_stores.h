#pragma once
// In-memory stand-ins of the game's key/value store, the clock, the remote
// config and the analytics module, for the session tests. They keep what was
// written so a test can "restart the app" by building new services over the
// same stores.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "game/session/ports/analytics_sink.h"
#include "game/session/ports/app_services.h"
#include "game/session/ports/local_clock.h"
#include "game/session/ports/player_profile.h"
#include "game/session/ports/remote_config.h"
#include "game/session/ports/value_store.h"

namespace Harrowdeck::Session::Testing {

// A key holds one value of one type, and a later write of another type replaces both.
class MemoryValueStore final : public IValueStore {
public:
    int GetInt(const std::string& key, int def) const override { return Get(key, def); }
    void SetInt(const std::string& key, int value) override { Put(key, value); }
    std::int64_t GetLong(const std::string& key, std::int64_t def) const override { return Get(key, def); }
    void SetLong(const std::string& key, std::int64_t value) override { Put(key, value); }
    bool GetBool(const std::string& key, bool def) const override { return Get(key, def); }
    void SetBool(const std::string& key, bool value) override { Put(key, value); }
    bool HasKey(const std::string& key) const override { return _values.count(key) != 0; }
    void Delete(const std::string& key) override { _values.erase(key); }

    int Writes = 0;

private:
    using Value = std::variant<std::int32_t, std::int64_t, bool>;
    // T is deduced from the default and must be one of the variant's alternatives. A value of
    // another type counts as missing, with no conversion: after SetInt("a", 5), GetLong("a", 0)
    // gives 0.
    template <typename T>
    T Get(const std::string& key, T def) const {
        const auto it = _values.find(key);
        if (it == _values.end()) return def;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return def;
    }
    // Every write counts, even one that stores the same value again; Delete leaves the count
    // alone.
    void Put(const std::string& key, Value v) {
        ++Writes;
        _values[key] = v;
    }
    std::map<std::string, Value> _values;
};

// The output is assigned only when the key exists, so a caller's record survives a miss.
template <typename T>
class MemoryRecordStore final : public IRecordStore<T> {
public:
    bool TryGet(const std::string& key, T& out) override {
        const auto it = Records.find(key);
        if (it == Records.end()) return false;
        out = it->second;
        return true;
    }
    void Set(const std::string& key, const T& value) override {
        ++Writes;
        Records[key] = value;
    }
    void Delete(const std::string& key) override { Records.erase(key); }

    std::map<std::string, T> Records;
    int Writes = 0;
};

// Time stands still until a test assigns it. Now and Date are independent, so a test that moves to
// another day must set each one that its code reads.
class FixedClock final : public ILocalClock {
public:
    std::int64_t UnixSeconds() const override { return Now; }
    LocalDate Today() const override { return Date; }
    std::int64_t Now = 1'700'000'000;
    LocalDate Date{2026, 12, 26};
};

class MemoryRemoteConfig final : public IRemoteConfig {
public:
    std::string GetConfigValue(const std::string& key, const std::string& def) override {
        const auto it = Values.find(key);
        // A key stored with an empty text returns that text; the default is only for absent keys.
        return it == Values.end() ? def : it->second;
    }
    std::map<std::string, std::string> Values;
};

// Events keep the order in which they were sent. Common parameters are held apart and are not
// merged into the events; the last value set for a key wins.
class RecordingAnalyticsSink final : public IAnalyticsSink {
public:
    void Send(const AnalyticsEvent& event) override { Events.push_back(event); }
    void SetCommonParam(const std::string& key, const std::string& value) override { CommonParams[key] = value; }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : Events) names.push_back(e.Name);
        return names;
    }
    [[nodiscard]] std::vector<std::string> Keys(std::size_t index) const {
        std::vector<std::string> keys;
        // An index past the last event throws from at, so a missing event fails the test instead
        // of reading beyond the vector.
        for (const auto& p : Events.at(index).Params) keys.push_back(p.first);
        return keys;
    }
    std::vector<AnalyticsEvent> Events;
    std::map<std::string, std::string> CommonParams;
};

class PlayerSettingsData final : public IPlayerSettings {
public:
    DrawMode CurrentDrawMode() const override { return Draw; }
    SuitsMode CurrentSuitsMode() const override { return Suits; }
    bool LeftHand() const override { return LeftHanded; }
    std::int32_t CardFaceNumber() const override { return CardFace; }
    std::int32_t CardBackNumber() const override { return CardBack; }
    std::int32_t BackgroundNumber() const override { return Background; }
    DrawMode Draw = DrawMode::Draw1;
    SuitsMode Suits = SuitsMode::Suits1;
    bool LeftHanded = false;
    // Three different numbers, so code that mixes up face, back and background gives a visible
    // mismatch.
    std::int32_t CardFace = 1, CardBack = 2, Background = 3;
};

// Data hands out the live counters for changing, and Saved keeps the copy from the last Save. If a
// counter is raised to 2, saved and raised to 3, Saved still shows 2.
class MemoryAnalyticsRecord final : public IPlayerAnalyticsRecord {
public:
    AnalyticsCounters& Data() override { return Counters; }
    void Save() override {
        ++Saves;
        Saved = Counters;
    }
    AnalyticsCounters Counters;
    AnalyticsCounters Saved;
    int Saves = 0;
};

// The group is the same for every query until a test assigns another.
class FixedAbTests final : public IAbTests {
public:
    NewLoopGroup GetNewLoopGroup() const override { return Group; }
    NewLoopGroup Group = NewLoopGroup::ab_newloop_off;
};

}  // namespace Harrowdeck::Session::Testing
