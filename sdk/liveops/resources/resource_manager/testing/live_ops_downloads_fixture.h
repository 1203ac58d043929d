/*
 * Runs a resource manager against a local server, with requests, store and preferences going
 * through their normal code. SetUp builds the parts shared by the whole test, Make puts a manager
 * over them, and Settle and Wait then drive it: Settle ticks only the network host, while Wait
 * first moves the frame pump and then settles. The manager reports through callbacks into Errors,
 * ErrorJobs, Packages and Completed, which a test reads afterwards. Make must come before Settle
 * or Wait, since both need Api.
 */
#pragma once
// A live-ops resource manager over a real cache folder and preference file,
// downloading from the stand-in live-ops service and its CDNs.
//
//   Make();                          // a manager as at a start
//   Manager->DownloadDependencies(&event, true);
//   Settle();                        // answers until the run is idle

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/liveops_service.h"
#include "engine/core/frame_pump.h"
#include "engine/net/network_reachability.h"
#include "engine/net/testing/loopback_wait.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/preference_store.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/net/http/http_request_provider.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace LiveOps::Testing {

class LiveOpsDownloadsFixture : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Quillfern::Native::WrapperContext::Reset();
        Install();
        Utils = Quillfern::Native::QuillUtils::Create();
        Utils->Initialize();
        // A fatal assertion returns from SetUp, so after a failed start the steps below do not
        // run; googletest then skips the test body but still calls TearDown.
        ASSERT_TRUE(Server.Start());
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        // Drops directories remembered from before the new paths were configured; otherwise the
        // cache could land in an earlier test's folder.
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        Engine::PreferenceStore::UseFile((Folder / "preferences.json").string());
        Json = std::make_shared<Quillfern::Json::StandardJsonProvider>();
        Store = std::make_shared<Quillfern::DataManagement::PrefsDataProvider>(Json);
        LiveOpsAnalytics::Initialize(Store, [] { return std::optional<int>(); });
        NetHost = std::make_shared<::Engine::NetFrameHost>(Client);
        Settings.CdnUrl = LiveOps.CdnUrl();
        // The flag is static, so a test that left it true would otherwise affect the next one.
        LiveOpsResourceManager::IsNoDiskSpace = false;
        Pump.Step();
    }
    void TearDown() override {
        // The manager goes first because its callbacks write into this fixture. Members are
        // destroyed in reverse order of declaration, so without this reset the result lists,
        // declared after Manager, would be gone before it.
        Manager.reset();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        LiveOpsAnalytics::Reset();
        Utils.reset();
        Quillfern::Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }

    // A manager as at a start, over the same store and cache; every
    // download failure goes to Retry as the controller sends it.
    void Make() {
        // The old manager is destroyed before Api is replaced, so two managers never exist at
        // once. The result lists are not cleared: after a second Make they still hold what the
        // first manager reported.
        Manager.reset();
        Api = std::make_shared<LiveOpsSubControllerBackendApi>([] { return true; });
        Api->Initialize([] { return 100100; }, 30, 180,
                        std::make_shared<Quillfern::Backend::HttpRequestProvider>(NetHost), Json);
        LiveOpsResourceManager::Services services{Store,    Json,  Api,
                                                  Settings, Utils, Quillfern::Core::RoutineManager::Instance()};
        Manager = std::make_unique<LiveOpsResourceManager>(
            std::move(services),
            [this](const EventJob& job, const std::shared_ptr<Quillfern::Core::IFallbackData>& error) {
                // Recorded before the retry, so the lists keep the order of failures even if Retry
                // reports another one inside the call.
                Errors.push_back(error);
                ErrorJobs.push_back(job);
                // Read when the failure arrives, so a test can turn retries off after Make. Retry
                // gets true for the Network and Storage reasons and false for other codes.
                if (RetryOnError) {
                    const int code = error->Code();
                    Manager->Retry(code == static_cast<int>(Quillfern::Core::FallbackReason::Network) ||
                                   code == static_cast<int>(Quillfern::Core::FallbackReason::Storage));
                }
            },
            [this](const EventJob& job, LiveOpsResourceType type) {
                Packages.push_back({job->Id, type});
            },
            [this](const EventJob& job) { Completed.push_back(job->Id); });
    }

    // Answers until no request is in flight (over loopback only).
    void Settle() {
        // Pump is not stepped here, so delays that wait on it do not advance. A failure ends only
        // this function; the calling test goes on.
        ASSERT_TRUE(Engine::Testing::RunLoopbackFramesUntil(
            Client, [this] { NetHost->Tick(0.016f); }, [this] { return Api->RequestsInFlight() == 0; }))
            << "requests still in flight";
    }
    // Real time on the frame pump, answering requests that it starts.
    void Wait(double seconds) {
        // Requests started during these steps are answered by Settle after the whole time has
        // passed, so a delay that such an answer starts needs another Wait.
        Pump.StepFor(seconds, 0.25);
        Settle();
    }
    // The package file under a CDN base of the service ("<type>/<id>").
    static std::string Url(const std::string& name) { return "packs/" + name; }
    LiveOpsConfigResource Resource(int id, const std::string& stamp, const std::string& name, int size = 16) {
        LiveOpsConfigResource resource;
        resource.id = id;
        resource.updated_at = stamp;
        resource.url = Url(name);
        resource.size = size;
        return resource;
    }
    // Counts by target alone, whatever the answer was, so a package that failed once and was
    // fetched again counts as 2.
    int PackageRequests() const {
        int count = 0;
        for (const auto& request : Server.Requests()) {
            if (request.Target.find("/packs/") != std::string::npos) ++count;
        }
        return count;
    }

    // Equality by value lets a test compare Packages with a whole expected list, order included.
    struct Downloaded {
        int Event = 0;
        LiveOpsResourceType Type = LiveOpsResourceType::ResourcePack;
        friend bool operator==(const Downloaded&, const Downloaded&) = default;
    };

    Harrowdeck::DevServer::Server Server;
    // Built on Server, so it must stay declared after it.
    Harrowdeck::DevServer::LiveOpsService LiveOps{Server, 3};
    ::Engine::HttpClient Client;
    std::shared_ptr<::Engine::NetFrameHost> NetHost;
    Engine::FramePump Pump;
    std::shared_ptr<Quillfern::Native::IQuillUtils> Utils;
    std::shared_ptr<Quillfern::Json::StandardJsonProvider> Json;
    std::shared_ptr<Quillfern::DataManagement::PrefsDataProvider> Store;
    LiveOpsSettings Settings;
    std::shared_ptr<LiveOpsSubControllerBackendApi> Api;
    std::unique_ptr<LiveOpsResourceManager> Manager;
    bool RetryOnError = true;
    std::vector<std::shared_ptr<Quillfern::Core::IFallbackData>> Errors;
    std::vector<EventJob> ErrorJobs;
    std::vector<Downloaded> Packages;
    std::vector<int> Completed;
};

}  // namespace LiveOps::Testing
