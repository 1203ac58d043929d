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
    // Runs frames until `done`, for at most a few seconds of real time: the
    // server answers from its own threads.
    bool RunUntilAnswered(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            pump->Step();
        }
        return true;
    }
};

}  // namespace Harrowdeck::App::Testing
