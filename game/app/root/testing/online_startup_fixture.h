#pragma once
// The start-up fixture with the network reachable, for tests whose app talks
// to the local stand-in server.

#include <chrono>
#include <functional>
#include <optional>

#include "engine/net/network_reachability.h"
#include "game/app/root/testing/startup_fixture.h"

namespace Harrowdeck::App::Testing {

class OnlineStartupFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        StopApp();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        StartupFixture::TearDown();
    }
    // Runs frames of `step` seconds until `done`, for at most a few seconds of
    // real time: the server answers from its own threads. A wait that spans
    // seconds of the app's own time takes longer frames, so that a loaded
    // machine's slow frames do not eat the real-time limit.
    bool RunUntilAnswered(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10),
                          double step = 1.0 / 60.0) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            pump->Step(step);
        }
        return true;
    }
};

}  // namespace Harrowdeck::App::Testing
