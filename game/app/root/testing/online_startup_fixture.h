#pragma once
// The start-up fixture with the network reachable, for tests whose app talks
// to the local stand-in server.

#include <functional>
#include <optional>

#include "engine/net/network_reachability.h"
#include "game/app/root/testing/outside_answers.h"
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
    // Runs frames of `step` seconds until `done`, at most `frames` of them. Before each frame the
    // server and the SDK's thread answer what the app asked of them, so a wait that spans seconds
    // of the app's own time takes longer frames, not more of the machine's time.
    bool RunUntilAnswered(const std::function<bool()>& done, int frames = 1800, double step = 1.0 / 60.0) {
        for (int i = 0; i < frames && !done(); ++i) {
            AwaitOutsideAnswers(Sdk.get());
            pump->Step(step);
        }
        return done();
    }
};

}  // namespace Harrowdeck::App::Testing
