/*
 * Builds working native, storage and network services for one test, plus a host object whose
 * counters and lists the test reads back. SetUp clears process-wide state and points the paths at
 * the test's folder, StartServices creates the services one on top of the other, and MakeData
 * bundles them with the host into the module's record. StartServices has to run before MakeData,
 * because the record refuses missing services. TearDown drops the fixture's references in reverse
 * order of creation and then clears the process-wide state again.
 */
#pragma once
// Test fixture: the native stand-in with a chosen remote config, the real
// native services, a local storage, a request provider and a content
// provider in a fresh folder, and a small host that implements the
// module's host interfaces and records what the module asks of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/http_client.h"
#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/testing/manual_delay.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/net/http/http_request_provider.h"
#include "sdk/net/queue/qnetwork.h"
#include "sdk/net/vexa/resources_provider.h"
#include "sdk/net/vexa/vexa_headers.h"
#include "sdk/net/vexa/vexa_server_link.h"
#include "sdk/persistence/storage/local_storage.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/tournaments/integration/i_tournaments_app_state_sender.h"
#include "sdk/tournaments/integration/i_tournaments_awards.h"
#include "sdk/tournaments/integration/i_tournaments_sounds_adapter.h"
#include "sdk/tournaments/integration/i_tournaments_ui_adapter.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"

namespace Quillfern::Tournaments::Testing {

// The game's side of the module, recording the module's calls.
struct TestHost final : ITournamentsAppStateSender,
                        ITournamentsUiAdapter,
                        ITournamentsSoundsAdapter,
                        ITournamentsAwards {
    // The answer of ScoreGroup; a test sets it to choose the group the module sees.
    int Group = 0;
    // Counts requests only: a cancelled request does not lower it, so it is a total and not the
    // number still pending.
    int PopUpRequests = 0;
    // Copies of the claims in call order; a claim made twice appears twice.
    std::vector<TournamentsClaimAwardModel> Claims;

    int ScoreGroup() const override { return Group; }
    // Hands out the member itself, so a test raises LevelCompleted directly to reach the
    // subscribers.
    Core::Event<int>& OnLevelCompleted() override { return LevelCompleted; }
    void PlayLevelRequested(const TournamentsPlayButtonRect&) override {}
    // Null is the interface's answer for "no window can be shown now", so tests with this host run
    // without module windows.
    UI::IWindowsManager* GetWindowsManager() override { return nullptr; }
    void RequestShowPopUp() override { ++PopUpRequests; }
    void CancelRequestShowPopup() override {}
    void OnLeaderboardsOpened() override {}
    void OnLeaderboardsClosed() override {}
    void SoundRequested(TournamnetsSoundPlacement) override {}
    void ClaimAward(const TournamentsClaimAwardModel& claim) override { Claims.push_back(claim); }

    Core::Event<int> LevelCompleted;
};

class TournamentsHostFixture : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        // The base goes first, since the paths below are built from its Folder.
        NativeSdkFixture::SetUp();
        // The queue is shared by the whole process; work left by an earlier test would otherwise
        // run in this test's first Pump.
        Core::MainThreadDispatcher::Clear();
        Native::WrapperContext::Reset();
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        // Comes after Configure, so that directories looked up from here on follow the new paths.
        Core::ApplicationUtils::ResetCachedDirectories();
    }
    void TearDown() override {
        // Resources was built on *Network and goes before it. Each reset drops only the fixture's
        // own reference: a test that still holds a record from MakeData keeps those services alive
        // beyond this point.
        Resources.reset();
        Network.reset();
        Requests.reset();
        Storage.reset();
        Desk.reset();
        Ab.reset();
        Config.reset();
        App.reset();
        NativeSdkFixture::TearDown();
        Native::WrapperContext::Reset();
        Core::MainThreadDispatcher::Clear();
        Core::ApplicationUtils::ResetCachedDirectories();
    }

    // Installs the stand-in with `remoteConfig` and starts the services.
    void StartServices(const nlohmann::json& remoteConfig) {
        Settings.Config = remoteConfig;
        // The same version text is given to Config, the resources setup and FixedHeaders; change
        // them together.
        Install("2.0.0");
        App = Native::QuillAppController::Create();
        App->Initialize();
        Config = Native::QuillConfig::Create("2.0.0");
        Config->Initialize();
        Ab = Native::QuillAbController::Create();
        Ab->Initialize();
        Desk = Native::QuillZendesk::Create();
        Desk->Initialize();
        // Delivers what the four Initialize calls have queued before the remaining services are
        // built.
        Pump();
        LocalData::LocalStorageServices services;
        services.PersistentDataPath = (Folder / "data").string();
        Storage = std::make_shared<LocalData::LocalStorage>(LocalData::LocalStorageConfig::Create(1), services);
        Prefs = std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>());
        // An empty weak pointer locks to null, so this provider has no frame host.
        Requests = std::make_shared<Backend::HttpRequestProvider>(std::weak_ptr<Engine::NetFrameHost>{});
        Network = std::make_unique<Network::QNetwork>(Http);
        VEXA::ResourcesProvider::Setup setup{
            (Folder / "vexa_cache/").string(), nullptr, "2.0.0", [] { return false; }, {}};
        Resources = std::make_shared<VEXA::ResourcesProvider>(setup, nullptr, Link, Headers, *Network, Http);
    }
    // Delivers the stand-in's answers on the main thread.
    void Pump() {
        // Waits first, so that answers still on their way are in the queue when it is drained.
        // Work started by the drained callbacks may need another Pump.
        Sdk->WaitIdle();
        Core::MainThreadDispatcher::DrainQueue();
    }
    // The complete record of the host's services.
    std::shared_ptr<TournamentsInitializationData> MakeData() {
        // Host fills four places: state sender, UI adapter, sounds and awards. Before
        // StartServices the constructor throws naming "abController", the first service in its
        // checking order that is still null.
        return std::make_shared<TournamentsInitializationData>(Host, Host, Host, Prefs, Storage, Requests, false, Ab,
                                                               Resources, Host, App, Config, Desk);
    }

    // Constant answers, so the headers do not depend on the machine that runs the test.
    struct FixedHeaders final : VEXA::IRequestsHeadersProvider {
        std::string QAID() const override { return "qaid-1"; }
        std::string QUID() const override { return "quid-1"; }
        int RAM() const override { return 2048; }
        std::string Platform() const override { return "android"; }
        std::string AppVersion() const override { return "2.0.0"; }
        std::string ScreenResolution() const override { return "1080x2400"; }
        std::string Locale() const override { return "en"; }
        std::string Status() const override { return "published"; }
    };

    Native::Testing::ManualDelay Delay;
    // Http, Link and Headers are declared before Network and Resources, which are built on them,
    // so they are destroyed after both.
    Engine::HttpClient Http;
    VEXA::VEXAServerLink Link;
    FixedHeaders Headers;
    std::shared_ptr<TestHost> Host = std::make_shared<TestHost>();
    std::shared_ptr<Native::QuillAppController> App;
    std::shared_ptr<Native::QuillConfig> Config;
    std::shared_ptr<Native::QuillAbController> Ab;
    std::shared_ptr<Native::QuillZendesk> Desk;
    std::shared_ptr<LocalData::LocalStorage> Storage;
    std::shared_ptr<DataManagement::PrefsDataProvider> Prefs;
    std::shared_ptr<Backend::HttpRequestProvider> Requests;
    std::unique_ptr<Network::QNetwork> Network;
    std::shared_ptr<VEXA::ResourcesProvider> Resources;
};

}  // namespace Quillfern::Tournaments::Testing
