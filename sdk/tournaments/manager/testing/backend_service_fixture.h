#pragma once
// Test fixture: the tournaments back end over the real HTTP provider
// against the stand-in server's tournament service, with the host stand-in
// and a fresh module folder. The test's own HTTP client is declared after
// the server, so its kept-alive connections close before the server stops.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/tournaments_service.h"
#include "engine/net/http_client.h"
#include "engine/net/net_frame_host.h"
#include "engine/net/testing/loopback_wait.h"
#include "sdk/core/q_time.h"
#include "sdk/tournaments/backend/app_info_provider.h"
#include "sdk/tournaments/backend/tournaments_server_link.h"
#include "sdk/tournaments/data/common_persistent_data_wrapper.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/manager/tournaments_backend_controller.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments::Testing {

class BackendServiceFixture : public TournamentsHostFixture {
protected:
    static constexpr std::int64_t DeviceNow = 1800000000;

    // A tournament the service holds for the player: one rival and the player.
    static Harrowdeck::DevServer::TournamentsServiceTournament ServiceTournament(const std::string& uuid = "t-7") {
        Harrowdeck::DevServer::TournamentsServiceTournament t;
        t.Uuid = uuid;
        t.GamesLeft = 2;
        Harrowdeck::DevServer::TournamentsServiceInfo info;
        info.Name = "Cup " + uuid;
        info.StartTime = DeviceNow - 3600;
        info.EndTime = DeviceNow + 86400;
        info.HasTotalScore = true;
        info.Trophies = {{3001, "total_score", "gold", 1}};
        t.InfoOptionalField = {info};
        t.Scores = {{"Marten", false, 900, 10, 2400, 20, 3}, {"You", true}};
        return t;
    }

    void SetUp() override {
        TournamentsHostFixture::SetUp();
        if (const char* tz = std::getenv("TZ")) SavedZone = tz;
        SetZone("UTC0");
        ASSERT_TRUE(Server.Start());
        Core::QTime::SetClock([this] { return Engine::DateTime::FromUnixMilliseconds(DeviceMs).ToLocalTime(); });
        Service.SetServerTime("1800000100");
        Service.SetUpdateTime("1800007200");
        Service.SetState("s-1");
        Service.SetTournament(ServiceTournament());
        Backend::ServerSettings::Init(
            std::make_shared<Backend::ServerSettingsScrObj>(std::vector<std::shared_ptr<Backend::BaseServerLink>>{
                std::make_shared<TournamentsServerLink>(Service.Host(), 5)}));
    }
    void TearDown() override {
        Subscriptions.clear();
        Controller.reset();
        Persistent.reset();
        AppInfo.reset();
        // The services' record holds the storage: the storage's end, which waits for the writes
        // still queued, comes before the data folder is removed.
        Data.reset();
        Requests.reset();
        FrameHost.reset();
        Backend::ServerSettings::Init(nullptr);
        Core::QTime::SetClock({});
        if (SavedZone) {
            SetZone(SavedZone->c_str());
        } else {
            unsetenv("TZ");
            tzset();
        }
        TournamentsHostFixture::TearDown();
    }
    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    // The services, the request provider on the test's client and the back
    // end (not initialised). `prepare` runs on the storage first.
    void Start(const std::function<void()>& prepare = {}) {
        StartServices(nlohmann::json::object());
        FrameHost = std::make_shared<Engine::NetFrameHost>(Client);
        Requests = std::make_shared<Backend::HttpRequestProvider>(FrameHost);
        if (prepare) prepare();
        CreateController();
    }
    // A new run of the app: the back end is made again over the files as
    // `change` leaves them (after clearing the module folder when `clear`).
    void Restart(const std::function<void()>& change, bool clear) {
        Subscriptions.clear();
        Controller.reset();
        Persistent.reset();
        Updates.clear();
        Log.clear();
        Failures = 0;
        Server.ClearRequests();
        Server.ClearFaults();
        if (clear) ClearModuleFiles();
        if (change) change();
        CreateController();
    }
    void ClearModuleFiles() {
        UserTokenDataWrapper::Create(*Storage)->Delete();
        LastRequestDataWrapper::Create(*Storage)->Delete();
        TournamentsResponseDataWrapper::Create(*Storage)->Delete();
        TournamentsSavedGameResultsDataWrapper::Create(*Storage)->Delete();
        TournamentsEventProgressDataWrapper::Create(*Storage)->Delete();
        CommonPersistentDataWrapper::Create(*Storage)->Delete();
    }
    void CreateController() {
        Data = MakeData();
        AppInfo = std::make_unique<AppInfoProvider>(std::make_shared<TournamentsSettings>(), Data,
                                                    [] { return std::string("1.2.3"); });
        Persistent = CommonPersistentDataWrapper::Create(*Storage);
        Controller = std::make_unique<TournamentsBackendController>(Clock, *AppInfo, Data, Persistent);
        Subscriptions.push_back(Controller->OnResponseUpdated.Subscribe([this](const TournamentsResponseData& r) {
            Updates.push_back(r);
            Log.push_back("updated");
        }));
        Subscriptions.push_back(Controller->OnTournamentSingleUpdatedFailed.Subscribe([this] {
            ++Failures;
            Log.push_back("failed");
        }));
        Subscriptions.push_back(
            Controller->OnUserLogIn.Subscribe([this](const std::string& t) { Log.push_back("login " + t); }));
        Subscriptions.push_back(Controller->OnUserLogOut.Subscribe([this] { Log.push_back("logout"); }));
    }
    // Frames until the service has received `count` requests and the
    // provider has delivered every answer (the answers' way over loopback
    // only).
    bool PumpUntilAnswered(std::size_t count) {
        return Engine::Testing::RunLoopbackFramesUntil(
            Client, [this] { FrameHost->Tick(0.016f); },
            [this, count] { return Server.Requests().size() >= count && Requests->ActiveRequests() == 0; });
    }
    // The service's requests to "/2.0" so far.
    std::vector<Harrowdeck::DevServer::RecordedRequest> Posts() const {
        std::vector<Harrowdeck::DevServer::RecordedRequest> out;
        for (auto& r : Server.Requests()) {
            if (r.Path == Service.PostPath()) out.push_back(r);
        }
        return out;
    }

    std::int64_t DeviceMs = DeviceNow * 1000;
    Harrowdeck::DevServer::Server Server;
    Harrowdeck::DevServer::TournamentsService Service{Server};
    Engine::HttpClient Client;
    std::shared_ptr<Engine::NetFrameHost> FrameHost;
    std::shared_ptr<TournamentsInitializationData> Data;
    std::unique_ptr<AppInfoProvider> AppInfo;
    TimeStampController Clock;
    std::shared_ptr<CommonPersistentDataWrapper> Persistent;
    std::unique_ptr<TournamentsBackendController> Controller;
    std::vector<TournamentsResponseData> Updates;
    std::vector<std::string> Log;
    int Failures = 0;
    std::optional<std::string> SavedZone;
    std::vector<Core::Subscription> Subscriptions;
};

}  // namespace Quillfern::Tournaments::Testing
