/*
 * Builds an events controller for tests in one call, MakeRoot, which starts the native services,
 * loads the settings, fills the start-up bundle and then creates the root. The game side is a
 * single object with fixed answers, and the sub-controllers are the recording ones except for the
 * banners adapter. The fixture keeps a plain pointer to that adapter, so a test can set the
 * visible list and raise show or hide requests while the controller owns the object.
 */
#pragma once
// Test helper: a live-event framework root that is enabled and initialized,
// over the real native services on the stand-in SDK, the packaged settings
// and the start-up's recording sub-controllers, with a banners adapter that
// raises the requests a test asks for.
// JOIN: the native services and the bundle are those of the events
// controller's own test fixture; derive from that fixture once it is shared
// under sdk/events/core/controller/testing/.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "hd_source_dir.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/controller/testing/recording_sub_controllers.h"
#include "sdk/events/core/network/event_core_settings_network.h"
#include "sdk/events/core/settings/event_core_settings_scriptable.h"
#include "sdk/events/ui/banner/i_banner_requests_source.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/net/queue/qnetwork.h"

namespace Quillfern::Awards {
// An empty but complete type, which make_shared in MakeRoot needs to create the bundle's Awards
// entry.
class AwardsManager {};
}  // namespace Quillfern::Awards

namespace Quillfern::Events::Core::Testing {

// The banners adapter as far as the banner host reads it: the visible list
// is what the test sets (nothing: no event type registered).
struct TestBannersAdapter final : ISubControllerBannersAdapter, IBannerRequestsSource {
    std::optional<std::vector<BannerRequestMeta>> Visible;
    // Goes up by one on each GetVisibleBanners call, so a test can check how often the list was
    // asked for.
    int VisibleAsked = 0;
    BannerShowRequestDelegate Show;
    BannerHideRequestDelegate Hide;

    void Initialize() override {}
    BannerShowRequestDelegate& BannerRequestShow() override { return Show; }
    BannerHideRequestDelegate& BannerRequestHide() override { return Hide; }
    std::optional<std::vector<BannerRequestMeta>> GetVisibleBanners() override {
        ++VisibleAsked;
        // Returns a copy, so a caller that changes its list leaves Visible as the test set it.
        return Visible;
    }
};

// One object plays all five game adapters with neutral answers: no windows manager, zero levels,
// segment and variant, and requests that do nothing.
struct NoGameAdapters final : IEventsAdapterUi,
                              IEventsAdapterLevels,
                              IEventsAdapterTutorial,
                              IEventsAdapterBannerType,
                              IEventsAdapterRewards {
    UI::IWindowsManager* GetWindowsManager() override { return nullptr; }
    void OpenStartScreen() override {}
    void ReturnToWinScreen() override {}
    std::uint32_t CompletedLevelsCount() const override { return 0; }
    Quillfern::Core::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return _count; }
    Quillfern::Core::Event<>& ActiveVariantsChanged() override { return _variants; }
    int GetSegment() const override { return 0; }
    int GetSegmentationParameter(std::uint32_t) const override { return 0; }
    std::uint32_t GetActiveVariant(std::uint32_t) const override { return 0; }
    void RequestLevelStart(const EventPlayRequest&) override {}
    // The tutorial counts as finished from the start, so code that checks this first has no need
    // to wait for TutorialCompleted.
    bool IsTutorialCompleted() const override { return true; }
    Quillfern::Core::Event<>& TutorialCompleted() override { return _tutorial; }
    std::optional<std::string> GetBannerType() const override { return std::nullopt; }
    bool CanShowReward(EventsRewardType) const override { return true; }
    void ClaimRewards(const std::vector<EventsReward>&) override {}

private:
    // These events exist so that the accessors above have something to return by reference;
    // nothing in this class raises them.
    Quillfern::Core::Event<std::uint32_t> _count;
    Quillfern::Core::Event<> _variants, _tutorial;
};

// SetUp makes no root. A test calls MakeRoot itself and can replace Adapters before that.
class LiveFrameworkFixture : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        // The dispatcher and the wrapper context are shared between tests, so both are cleared
        // here and again in TearDown; otherwise work queued by one test could run in the next.
        Quillfern::Core::MainThreadDispatcher::Clear();
        Native::WrapperContext::Reset();
    }
    void TearDown() override {
        // The root goes first, while the bundle and the native services it was given are still
        // there. Adapter must not be used after this, as its owner is gone.
        Controller.reset();
        Bundle.reset();
        Desk.reset();
        NativeSdkFixture::TearDown();
        Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
    }

    // Makes the root (the Instance) with the test's banners adapter; with
    // `initialize` it is started with the remote switch `enabled` (0 or 1).
    void MakeRoot(bool initialize = true, int enabled = 1) {
        // Written before the services below are created, so the switch is in place when they
        // start. MakeRoot(true, 0), for example, starts the root with events_core_enabled at 0.
        Settings.Config = {{"events_core_enabled", enabled}};
        Install("2.0.0");
        auto app = Native::QuillAppController::Create();
        app->Initialize();
        auto config = Native::QuillConfig::Create("2.0.0");
        config->Initialize();
        auto utils = Native::QuillUtils::Create();
        utils->Initialize();
        auto ab = Native::QuillAbController::Create();
        ab->Initialize();
        // Waits for the SDK's own work first and then drains the queue, so callbacks which that
        // work posted to the main thread have run before the next service starts.
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
        Desk = Native::QuillZendesk::Create();
        Desk->Initialize();
        Sdk->WaitIdle();

        auto settings = EventCoreSettingsScriptable::Load(std::string(HD_SOURCE_DIR) + "/data/events");
        // A failed load leaves only MakeRoot, before the bundle and the controller are made; the
        // calling test goes on unless it checks for a fatal failure.
        ASSERT_TRUE(settings.Ok()) << settings.ErrorMessage();
        // Has to come before the move into the bundle below, which leaves this local object moved
        // from.
        settings->SetNetwork(std::make_shared<EventCoreSettingsNetworkScriptable>());
        Bundle = std::make_shared<EventsControllerInitializationManagers>();
        Bundle->Settings = std::make_shared<EventCoreSettingsScriptable>(std::move(*settings));
        Bundle->AdapterUi = Adapters;
        Bundle->AdapterLevels = Adapters;
        Bundle->AdapterTutorial = Adapters;
        Bundle->AdapterBanner = Adapters;
        Bundle->AdapterRewards = Adapters;
        Bundle->AppController = app;
        Bundle->ConfigController = config;
        Bundle->AbController = ab;
        Bundle->QuillUtils = utils;
        Bundle->QNetwork = std::make_shared<Network::QNetwork>(Http);
        Bundle->Zendesk = Desk;
        Bundle->Awards = std::make_shared<Awards::AwardsManager>();
        Bundle->WidgetSetup = WidgetSetupMap{};

        auto log = std::make_shared<StartUpLog>();
        // The factory takes the recording set and replaces just its banners adapter. It captures
        // this to store Adapter, so the fixture must outlive any call to it.
        Controller = std::make_unique<EventsController>([this, log](EventsController& root) {
            auto sub = RecordingSubControllers(log)(root);
            auto adapter = std::make_unique<TestBannersAdapter>();
            // Taken before the move, since the unique_ptr is empty afterwards.
            Adapter = adapter.get();
            sub.BannersAdapter = std::move(adapter);
            return sub;
        });
        // With initialize false the bundle is still complete, so a test can arrange things first
        // and then call Controller->Initialize(Bundle) itself.
        if (initialize) Controller->Initialize(Bundle);
    }

    Engine::HttpClient Http;
    std::shared_ptr<NoGameAdapters> Adapters = std::make_shared<NoGameAdapters>();
    std::shared_ptr<Native::QuillZendesk> Desk;
    std::shared_ptr<EventsControllerInitializationManagers> Bundle;
    std::unique_ptr<EventsController> Controller;
    // Borrowed, not owned: null until the factory in MakeRoot has run.
    TestBannersAdapter* Adapter = nullptr;
};

}  // namespace Quillfern::Events::Core::Testing
