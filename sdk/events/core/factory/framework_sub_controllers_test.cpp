#include "sdk/events/core/factory/framework_sub_controllers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "devserver/lib/event_service.h"
#include "engine/core/frame_pump.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/events/core/common/processor/testing/test_common_event.h"
#include "sdk/events/core/config/sub_controller_master_config.h"
#include "sdk/events/core/controller/testing/events_controller_fixture.h"
#include "sdk/events/core/packages/path_files_utils.h"
#include "sdk/events/core/public_api/events_public_api_events.h"
#include "sdk/events/core/public_api/events_public_api_ui.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/net/queue/testing/queue_test_support.h"

namespace Quillfern::Events::Core {
namespace {

using Harrowdeck::DevServer::EventService;
using Harrowdeck::DevServer::EventServiceEvent;

EventServiceEvent Event(std::uint32_t id) {
    EventServiceEvent e;
    e.EventType = 106;
    e.EventId = id;
    e.UpdatedAtUnix = 1000 + id;
    e.AnalyticsId = "quest_" + std::to_string(id);
    e.DurationSec = 3600;
    return e;
}

std::vector<std::uint32_t> Ids(const Testing::TestCommonEventType& type) {
    std::vector<std::uint32_t> ids;
    for (const auto& instance : type.Processor.Events()) ids.push_back(instance->EventId());
    return ids;
}

// The events controller on the framework's own sub-controllers: the native
// services on the stand-in SDK, the app's folders in a temporary folder, the
// request queue against the stand-in server's event service.
class FrameworkSubControllersTest : public Testing::EventsControllerFixture {
protected:
    void SetUp() override {
        EventsControllerFixture::SetUp();
        ::Engine::NetworkReachability::SetOverride(::Engine::Reachability::ReachableViaLocalAreaNetwork);
        std::filesystem::create_directories(Folder / "app");
        ::Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        ASSERT_TRUE(Server.Start());
        StartServices(nlohmann::json::object(), {Quest});
        Bundle->Settings->SetNetwork(std::make_shared<EventCoreSettingsNetworkScriptable>(
            Events.Host(), "http://develop.invalid", "http://stage.invalid"));
        // A queue on a client of its own, which goes before the server, so
        // that the server does not wait out its open connections.
        Bundle->QNetwork = std::make_shared<Network::QNetwork>(_client);
        Bundle->QNetwork->Initialize(&_queueApp, &_queueConfig, &_queueAnalytics);
    }
    void TearDown() override {
        EventsControllerFixture::TearDown();
        ::Engine::NetworkReachability::SetOverride(std::nullopt);
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
    }

    static void WriteCache(const std::string& bytes) {
        const auto path = std::filesystem::path(PathFilesUtils::GetRootDirectoryDownloadable()) /
                          SubControllerMasterConfig::CacheFile;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Frames of the request queue until `done`; time passes only while no
    // answer is on its way.
    bool PumpUntil(const std::function<bool()>& done) {
        return Network::Testing::PumpFramesUntil(
            [this] {
                Network::Testing::WaitForUnheldTransfers(_client, [this] { return Server.HeldRequests(); });
                Bundle->QNetwork->Helper().Tick(0.1f);
            },
            done);
    }

    Engine::FramePump Pump;  // the application the timer host lives in
    Harrowdeck::DevServer::Server Server;
    EventService Events{Server};
    std::shared_ptr<Testing::TestCommonEventType> Quest = std::make_shared<Testing::TestCommonEventType>(106, "quest");

private:
    Network::Testing::FakeAppController _queueApp;
    Network::Testing::FakeConfig _queueConfig;
    Network::Testing::RecordingAnalytics _queueAnalytics;
    ::Engine::HttpClient _client;
};

TEST_F(FrameworkSubControllersTest, TheCachedConfigurationIsReplayedAndAFreshOneReachesTheEventType) {
    WriteCache(EventService::EncodeMasterConfig(true, {Event(1)}, {}));
    Events.SetEvents({Event(1), Event(2)});

    Controller = std::make_unique<EventsController>(
        FrameworkSubControllers("2.0.0", std::string(HD_SOURCE_DIR) + "/data/templates/events"));
    Controller->Initialize(Bundle);
    ASSERT_TRUE(EventsController::IsInitialized());

    EXPECT_EQ(Ids(*Quest), std::vector<std::uint32_t>{1}) << "the cached configuration comes at start-up";

    // The UI holds the framework's loading screen, whatever the bundle's
    // scene asset has, and its popup requests reach the public API.
    auto* ui = dynamic_cast<SubControllerUi*>(Controller->Ui());
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->SceneSettings(), Bundle->Settings->Scene());
    EXPECT_FALSE(ui->SceneSettings()->VcsPhone().empty());
    EXPECT_FALSE(ui->SceneSettings()->VcsTablet().empty());
    int requests = 0;
    auto heard = Controller->PublicApi()->Ui()->ShowPopupRequest().Subscribe([&requests] { ++requests; });
    ui->RequestShowPopup();
    EXPECT_EQ(requests, 1);

    ASSERT_TRUE(PumpUntil([this] { return Ids(*Quest).size() == 2; }));
    EXPECT_EQ(Ids(*Quest), (std::vector<std::uint32_t>{1, 2}));
    const auto infos = Controller->PublicApi()->Events()->GetEventsInfos();
    ASSERT_TRUE(infos.has_value());
    EXPECT_EQ(infos->size(), 2u) << "the public API reads the same types";
}

}  // namespace
}  // namespace Quillfern::Events::Core
