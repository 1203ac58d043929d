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

    DevServer::Server server;
    DevServer::EventService events{server};
};

}  // namespace Harrowdeck::App::Testing
