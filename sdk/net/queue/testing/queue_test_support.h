#pragma once
// Stand-ins of the app controller, the remote config and analytics for
// tests of modules built on the request queue, and a frame pump that drives
// a queue against the loopback server.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/testing/loopback_wait.h"
#include "sdk/net/queue/qnetwork.h"

namespace Quillfern::Network::Testing {

class FakeAppController final : public IQNetworkAppController {
public:
    std::optional<std::string> qaid = "qaid-1";
    std::optional<std::string> quid = "quid-1";
    std::string version = "1.2.3";

    std::optional<std::string> Qaid() const override { return qaid; }
    std::optional<std::string> Quid() const override { return quid; }
    std::string AppVersion() const override { return version; }
};

class FakeConfig final : public IQNetworkConfigController {
public:
    std::map<std::string, std::uint32_t> values;
    std::uint32_t GetConfigValue(const std::string& key, std::uint32_t defaultValue) const override {
        auto it = values.find(key);
        return it != values.end() ? it->second : defaultValue;
    }
};

struct SentEvent {
    std::string name;
    AnalyticsParameters parameters;
    std::string caller;

    [[nodiscard]] std::string Get(const std::string& key) const {
        for (const auto& [k, v] : parameters) {
            if (k == key) {
                return v;
            }
        }
        return "<absent>";
    }
};

class RecordingAnalytics final : public IQNetworkAnalyticsSender {
public:
    std::vector<SentEvent> events;
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters, const std::string& caller) override {
        events.push_back({name, parameters, caller});
    }
};

// Lets every transfer finish but those the server holds on purpose (a delay
// or stall fault; `held` counts them), for a few seconds of real time at
// most. A test that then advances its clock lets time pass only while the
// client waits on purpose, so no time-out of the client can overtake an
// answer that is merely slow to arrive.
inline void WaitForUnheldTransfers(::Engine::HttpClient& client, const std::function<int()>& held) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    client.Wait(1);
    while (client.ActiveTransfers() > held() && std::chrono::steady_clock::now() < deadline) {
        client.Wait(5);
    }
}

// Runs frame() until done(), or false once the loopback guard's real time
// went by (a broken test).
inline bool PumpFramesUntil(const std::function<void()>& frame, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + ::Engine::Testing::LoopbackGuard;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        frame();
    }
    return true;
}

// Ticks the helper with `delta` seconds of frame time, waiting briefly for
// network activity between frames, until done() or the loopback guard.
inline bool PumpUntil(::Engine::HttpClient& client, QNetworkRequestHelper& helper, const std::function<bool()>& done,
                      float delta = 0.016f) {
    const auto deadline = std::chrono::steady_clock::now() + ::Engine::Testing::LoopbackGuard;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        client.Wait(5);
        helper.Tick(delta);
    }
    return true;
}

}  // namespace Quillfern::Network::Testing
