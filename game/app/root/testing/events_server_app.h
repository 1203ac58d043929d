#pragma once
// The whole app headless over the stand-in server with its event service:
// the network counts as reachable and the services' address is the server's.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/event_service.h"
#include "engine/net/network_reachability.h"
#include "game/app/scenes/testing/win_app.h"

namespace Harrowdeck::App::Testing {

class EventsServerApp : public WinApp {
protected:
    void SetUp() override {
        WinApp::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        ASSERT_TRUE(server.Start());
        ServicesUrl = server.BaseUrl();
    }
    void TearDown() override {
        WinApp::TearDown();
        Engine::NetworkReachability::SetOverride(std::nullopt);
    }
    // Frames until `done`, for at most a few seconds of real time: the server answers from its own threads.
    bool RunUntilAnswered(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            pump.Step(Frame);
        }
        return true;
    }

    DevServer::Server server;
    DevServer::EventService events{server};
};

}  // namespace Harrowdeck::App::Testing
