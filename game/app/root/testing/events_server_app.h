#pragma once
// The whole app headless over the stand-in server with its event service:
// the network counts as reachable and the services' address is the server's.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/event_service.h"
#include "engine/net/network_reachability.h"
#include "game/app/scenes/testing/win_app.h"

namespace Harrowdeck::App::Testing {

class EventsServerApp : public WinApp {
protected:
    // A quest event (type 106) running for `durationSec`, with its four packages.
    static DevServer::EventServiceEvent QuestEvent(std::uint32_t id, std::uint32_t durationSec = 3600) {
        DevServer::EventServiceEvent event;
        event.EventType = 106;
        event.EventId = id;
        event.UpdatedAtUnix = 1000;
        event.AnalyticsId = "quest_" + std::to_string(id);
        event.DurationSec = durationSec;
        event.Awards = {{501, 1}};
        for (std::uint32_t type : {1u, 2u, 3u, 4u}) {
            DevServer::EventServicePackage package;
            package.PackageType = type;
            package.PackageId = id * 10 + type;
            package.UpdatedAtUnix = 1000;
            package.Url = "quest/" + std::to_string(id) + "_" + std::to_string(type);
            package.Bytes = "package";
            event.Packages.push_back(package);
        }
        return event;
    }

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
