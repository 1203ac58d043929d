#pragma once
// Test fixture for the framework's fetches: the stand-in SDK's native
// services in a fresh temporary folder (which also holds the app's data
// folders), the stand-in server's event service on loopback, the shared
// request queue on frame time and the network sub-controller with one
// enabled event type. Analytics are read back from the stand-in SDK.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/lib/event_service.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/events/core/event/testing/test_event_type.h"
#include "sdk/events/core/network/sub_controller_network.h"
#include "sdk/events/core/packages/path_files_utils.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/net/queue/testing/queue_test_support.h"

namespace Quillfern::Events::Core::Testing {

// An enabled event type, initialized as the events controller does.
class EnabledType final : public TestEventType {
public:
    EnabledType() : TestEventType(106, "quest") {
        bool needClearConfig = false;
        Initialize({}, needClearConfig);
    }
};

class NoBannerType final : public IEventsAdapterBannerType {
public:
    std::optional<std::string> GetBannerType() const override { return std::nullopt; }
};

class EventServiceFixture : public Native::Testing::NativeSdkFixture {
protected:
    using AnalyticsLine = std::pair<std::string, std::string>;

    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
        ::Engine::NetworkReachability::SetOverride(::Engine::Reachability::ReachableViaLocalAreaNetwork);
        std::filesystem::create_directories(Folder / "app");
        ::Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        Install();
        App = Native::QuillAppController::Create();
        App->Initialize();
        _ab = Native::QuillAbController::Create();
        _ab->Initialize();
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
        ASSERT_TRUE(Server.Start());
        _settings = EventCoreSettingsNetworkScriptable(Events.Host(), "http://develop.invalid", "http://stage.invalid");
        _queue.Initialize(&_queueApp, &_queueConfig, &_queueAnalytics);
        Network.Initialize(_queue, _settings, *App, *_ab, _banner);
    }
    void TearDown() override {
        ::Engine::NetworkReachability::SetOverride(std::nullopt);
        NativeSdkFixture::TearDown();
        _ab.reset();
        App.reset();
        Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
    }

    // One frame of test time. Time passes only while the client waits for an
    // answer the server holds on purpose, never while an answer is on its way.
    void Frame(float delta = 0.02f) {
        Network::Testing::WaitForUnheldTransfers(_client, [this] { return Server.HeldRequests(); });
        _queue.Helper().Tick(delta);
    }
    bool PumpUntil(const std::function<bool()>& done, float delta = 0.02f) {
        return Network::Testing::PumpFramesUntil([&] { Frame(delta); }, done);
    }
    // Lets the queue settle: answers arrive and retry delays run out.
    void Settle(int frames = 400, float delta = 1.0f) {
        for (int i = 0; i < frames; ++i) Frame(delta);
    }
    // A play-session notice from the stand-in SDK ("started", "merged" ...).
    void SendSession(const char* state) {
        Sdk->SendMessage("QLSessionStateChanged", std::string(R"({"state":")") + state + R"(","id":3})");
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
    }
    // The analytics lines written since the last call: (event, JSON).
    std::vector<AnalyticsLine> TakeAnalytics() {
        auto all = NativeSdkFixture::Events();
        std::vector<AnalyticsLine> fresh(all.begin() + static_cast<std::ptrdiff_t>(_seen), all.end());
        _seen = all.size();
        return fresh;
    }

    static std::filesystem::path Downloadable() { return PathFilesUtils::GetRootDirectoryDownloadable(); }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    Harrowdeck::DevServer::Server Server;
    Harrowdeck::DevServer::EventService Events{Server};
    std::shared_ptr<Native::QuillAppController> App;
    EnabledType Type;
    SubControllerNetwork Network{[this] { return std::vector<IEventTypeController*>{&Type}; }, "1.2.3"};

private:
    Network::Testing::FakeAppController _queueApp;
    Network::Testing::FakeConfig _queueConfig;
    Network::Testing::RecordingAnalytics _queueAnalytics;
    ::Engine::HttpClient _client;
    Network::QNetwork _queue{_client, 7};
    std::shared_ptr<Native::QuillAbController> _ab;
    EventCoreSettingsNetworkScriptable _settings;
    NoBannerType _banner;
    std::size_t _seen = 0;
};

}  // namespace Quillfern::Events::Core::Testing
