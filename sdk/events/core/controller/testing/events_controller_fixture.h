#pragma once
// Test fixture for the events controller and the sub-controllers it drives:
// the real native services on the stand-in SDK, the real request queue, the
// packaged settings and game adapters that only note the level starts asked
// of them. StartServices makes a complete bundle; the test makes its
// controller with the sub-controllers it wants.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "hd_source_dir.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/network/event_core_settings_network.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/testing/manual_delay.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/net/queue/qnetwork.h"

namespace Quillfern::Events::Core::Testing {

// The game's side: adapters that do nothing the framework looks at, except
// that the level starts it asks for are noted.
struct GameAdapters final : IEventsAdapterUi,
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
    void RequestLevelStart(const EventPlayRequest& request) override { LevelStarts.push_back(request); }
    bool IsTutorialCompleted() const override { return true; }
    Quillfern::Core::Event<>& TutorialCompleted() override { return _tutorial; }
    std::optional<std::string> GetBannerType() const override { return std::nullopt; }
    bool CanShowReward(EventsRewardType) const override { return true; }
    void ClaimRewards(const std::vector<EventsReward>&) override {}

    std::vector<EventPlayRequest> LevelStarts;

private:
    Quillfern::Core::Event<std::uint32_t> _count;
    Quillfern::Core::Event<> _variants, _tutorial;
};

class EventsControllerFixture : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Quillfern::Core::MainThreadDispatcher::Clear();
        Native::WrapperContext::Reset();
    }
    void TearDown() override {
        Controller.reset();
        Bundle.reset();
        Desk.reset();
        NativeSdkFixture::TearDown();
        Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
    }

    // Starts the native services with `remoteConfig` and makes a complete
    // bundle with the given event types.
    void StartServices(const nlohmann::json& remoteConfig, EventTypeControllerList types = {}) {
        Settings.Config = remoteConfig;
        Install("2.0.0");
        auto app = Native::QuillAppController::Create();
        app->Initialize();
        auto config = Native::QuillConfig::Create("2.0.0");
        config->Initialize();
        auto utils = Native::QuillUtils::Create();
        utils->Initialize();
        auto ab = Native::QuillAbController::Create();
        ab->Initialize();
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
        Desk = Native::QuillZendesk::Create();
        Desk->Initialize();
        Sdk->WaitIdle();

        auto settings = EventCoreSettingsScriptable::Load(std::string(HD_SOURCE_DIR) + "/data/events");
        ASSERT_TRUE(settings.Ok()) << settings.ErrorMessage();
        settings->SetNetwork(std::make_shared<EventCoreSettingsNetworkScriptable>());

        Bundle = std::make_shared<EventsControllerInitializationManagers>();
        Bundle->EventTypeControllers = std::move(types);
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
        Bundle->Awards = std::make_shared<Awards::AwardsManager>();  // not started: the controller only hands it on
        Bundle->WidgetSetup = WidgetSetupMap{};
    }
    // The native side reports a session state, delivered as the app does.
    void SendSession(const char* state) {
        Sdk->SendMessage("QLSessionStateChanged", std::string(R"({"state":")") + state + R"(","id":3})");
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
    }

    Native::Testing::ManualDelay Delay;
    Engine::HttpClient Http;
    std::shared_ptr<GameAdapters> Adapters = std::make_shared<GameAdapters>();
    std::shared_ptr<Native::QuillZendesk> Desk;
    std::shared_ptr<EventsControllerInitializationManagers> Bundle;
    std::unique_ptr<EventsController> Controller;
};

}  // namespace Quillfern::Events::Core::Testing
