/*
 * Sets up everything a popup test needs and takes it down again. SetUp starts the SDK and the app
 * once per test; OpenScreen then builds a screen, a clock, a windows manager and an events
 * controller for one device profile, and may be called again for another. Tests open popups
 * through `ui`, let the animations run with Settle, and read the results from `log`, TopId and
 * Take. The settings builders need an open screen, since they use its language and, for the promo,
 * its clock.
 */
#pragma once
// Tests: the common popups in a screen of a device profile. The events
// controller's UI sub-controller opens them through a windows manager that
// carries the popups' templates from data/templates/events; the stand-in
// SDK records their analytics and the packaged language files give the
// texts. Content views are plain coloured blocks of a fixed height that
// count what the popup asked of them.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/device_profile.h"
#include "engine/ui/image.h"
#include "hd_source_dir.h"
#include "sdk/events/core/awards/sub_controller_awards.h"
#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/settings/event_core_settings_ui_scriptable.h"
#include "sdk/events/core/timers/testing/events_clock.h"
#include "sdk/events/core/ui/events_ui_templates.h"
#include "sdk/events/core/ui/testing/events_ui_screen.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace Quillfern::Events::Core::Testing {

// What the popup asked of a block: the ids it was given, in the order of the calls, and how often
// it was told of a hide.
struct ContentLog {
    std::vector<std::uint32_t> eventIds;
    int afterHides = 0;
};

template <typename TBase>
class BlockContent : public TBase {
public:
    float height = 96;
    // Shared, so that a copy of the block writes to the same log, and a test can still read it
    // once the block is gone.
    std::shared_ptr<ContentLog> log = std::make_shared<ContentLog>();
    void SetEventId(std::uint32_t eventId) override {
        TBase::SetEventId(eventId);
        log->eventIds.push_back(eventId);
    }
    // A fixed answer, so the popup's expected size does not depend on any real content.
    float ShowAndGetHeight() override { return height; }
    void AfterHide() override { ++log->afterHides; }
};

// A content template on the template shelf: a rounded block of `color`.
template <typename TBase>
std::shared_ptr<BlockContent<TBase>> MakeContent(std::vector<std::shared_ptr<Engine::GameObject>>& keep, float height,
                                                 Engine::Color color) {
    // The block stretches over its parent and stays inactive as a template.
    auto object = UI::Templates::Stretched(UI::Templates::Shelf(), "EventContent");
    object->SetActive(false);
    UI::Templates::Paint(*object, color);
    auto content = object->AddComponent<BlockContent<TBase>>();
    content->height = height;
    // Holds the object until CloseScreen empties the list.
    keep.push_back(object);
    return content;
}

class PopupScreenTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        // Done here and again at the end of TearDown, so that no context passes from one test to
        // the next in either direction.
        Native::WrapperContext::Reset();
        Install();
        app = Native::QuillAppController::Create();
        app->Initialize();
        // Waits until the SDK has finished the work that starting the app gave it, before the
        // support desk is made.
        Sdk->WaitIdle();
        desk = Native::QuillZendesk::Create();
        desk->Initialize();
    }
    void TearDown() override {
        // Comes first because the UI sub-controller was given `desk`, so the controller must go
        // before it.
        CloseScreen();
        desk.reset();
        app.reset();
        language.reset();
        NativeSdkFixture::TearDown();
        Native::WrapperContext::Reset();
    }
    // Call before OpenScreen to test another language. OpenScreen loads "en" only if none is set,
    // and the choice lasts until TearDown.
    void Language(const std::string& code) { language = Localization::Testing::PackagedLanguage(code); }
    // `profile` must name a known device profile. Any earlier screen is closed first, so a test
    // can go through several profiles.
    void OpenScreen(const char* profile) {
        CloseScreen();
        if (!language) Language("en");
        // The component registry is shared by the whole process, so a static initialiser registers
        // the types once, however many screens and tests follow.
        static const bool registered = [] {
            RegisterEventsUiComponents(Engine::Assets::ComponentRegistry::Shared());
            return true;
        }();
        (void)registered;
        const auto* device = Engine::FindDeviceProfile(profile);
        Engine::Screen::SetProfile(*device);
        screen = std::make_unique<UI::Testing::UiScreen>(device->width, device->height);
        // Starts from a fixed time, so timers show the same values on every run.
        clock = std::make_unique<EventsClock>(screen->pump, Engine::DateTime(2026, 5, 4, 10, 0, 0));
        framework = MakeEventsSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/events");
        popups = MakeCommonPopupsSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/events");
        // Failed templates are gathered as text in Error, and comparing with "" prints their names
        // and reasons.
        ASSERT_EQ(popups.Error, "");
        screen->manager->Initialize({screen->settings, framework.Scene, popups.Settings}, nullptr, nullptr);
        game.manager = screen->manager.get();
        // A fresh events controller per screen: its UI sub-controller links to this screen's scene asset.
        controller = std::make_unique<EventsController>([this](EventsController&) {
            EventsSubControllers sub;
            sub.Ui = std::make_unique<SubControllerUi>();
            // Read while the controller is being built, so a test has to set `awards` before
            // OpenScreen.
            if (awards) {
                auto subAwards = std::make_unique<SubControllerAwards>(nullptr);
                subAwards->SetAwardsService(awards);
                sub.Awards = std::move(subAwards);
            }
            return sub;
        });
        // Only borrowed: the controller owns the sub-controller, and CloseScreen sets this back to
        // null after dropping the controller.
        ui = dynamic_cast<SubControllerUi*>(controller->Ui());
        ui->Initialize(*framework.Scene, uiSettings, game, *desk);
        // Runs one frame, so the new screen has been updated once before a test touches it.
        screen->Frames(1);
    }
    // The screen shuts down while the controller is still there. The clock goes before the screen
    // whose pump it was made with, and the content templates go last. Also runs when no screen is
    // open, as on the first OpenScreen.
    void CloseScreen() {
        if (screen) screen->Shutdown();
        controller.reset();
        ui = nullptr;
        clock.reset();
        screen.reset();
        contents.clear();
    }
    [[nodiscard]] std::string Text(const std::string& key) const { return language->GetValueByKey(key); }
    // Gives an empty string when no window is open.
    [[nodiscard]] std::string TopId() const {
        auto* top = screen->manager->GetTop();
        return top ? top->ScreenId() : "";
    }
    template <typename TVc>
    TVc* Popup() {
        return screen->manager->GetController<TVc>();
    }
    // The lo_ events since the last call, as (name, parameters).
    std::vector<std::pair<std::string, std::string>> Take() {
        // Events may still be on their way, so the SDK has to be idle before they are read.
        Sdk->WaitIdle();
        auto all = Events();
        std::vector<std::pair<std::string, std::string>> fresh;
        // rfind with position 0 matches only at the start of the name. The mark then moves past
        // the skipped events too: with 10 seen, 13 in all and one of the new ones an lo_ event,
        // this returns one and sets `seen` to 13.
        for (auto i = seen; i < all.size(); ++i)
            if (all[i].first.rfind("lo_", 0) == 0) fresh.push_back(all[i]);
        seen = all.size();
        return fresh;
    }
    // Settings of each popup with the packaged texts, a content block and callbacks that write to `log`.
    CommonFinishPopupSettings Finish(bool timer = true, std::optional<std::string> screenId = std::nullopt) {
        CommonFinishPopupSettings s;
        s.ScreenId = std::move(screenId);
        s.LocalizedTitle = Text("um_events_finish_popup_title");
        s.LocalizedText = Text("um_events_finish_popup_text");
        s.LocalizedButton = Text("common_ok");
        s.AddTimerElapsed = timer;
        s.LocalizedTimer = Text("um_events_time_over");
        s.OnOpen = [this] { log.push_back("open"); };
        s.OnButtonPressed = [this] { log.push_back("button " + TopId()); };
        s.OnClosed = [this] { log.push_back("closed " + TopId()); };
        // Kept in a member as well, so a test can look at the block's log after the popup has used
        // it.
        finishContent = MakeContent<CommonFinishPopupContent>(contents, 96, {0.85f, 0.62f, 0.2f, 1});
        s.PopupContentTemplate = finishContent;
        s.AnalyticsEventMeta = meta;
        s.Segment = 2;
        s.OpenPlacement = "g_startscreen";
        return s;
    }
    CommonPromoPopupSettings Promo(bool closeButton = false) {
        CommonPromoPopupSettings s;
        s.EventType = 7;
        s.LocalizedTitle = Text("um_events_promo_popup_title");
        s.LocalizedText = Text("um_events_promo_popup_text");
        s.LocalizedPlayButton = Text("um_events_popup_play");
        s.LocalizedOkButton = Text("um_events_popup_later");
        s.OnPlayPressed = [this] { log.push_back("play"); };
        s.OnOkPressed = [this] { log.push_back("ok"); };
        s.OnClosePressed = [this] { log.push_back("close"); };
        s.OnClosed = [this] { log.push_back("closed"); };
        s.PopupContentTemplate = MakeContent<CommonPromoPopupContent>(contents, 120, {0.3f, 0.55f, 0.8f, 1});
        s.AnalyticsEventMeta = meta;
        s.Segment = 2;
        // 2 hours, 15 minutes and 30 seconds ahead of the test clock, so hours, minutes and
        // seconds are all non-zero.
        s.FinishDateTime = clock->Now().AddSeconds(2 * 3600 + 15 * 60 + 30);
        s.OpenPlacement = "g_startscreen";
        s.LocDKey = "um_timer_d";
        s.LocHKey = "um_timer_h";
        s.LocMKey = "um_timer_m";
        s.LocSKey = "um_timer_s";
        s.NeedCloseButton = closeButton;
        return s;
    }
    // Takes no finish time and has no second button, so unlike Promo it does not read the clock.
    CommonPromoPopupWithGradientSettings Gradient() {
        CommonPromoPopupWithGradientSettings s;
        s.LocalizedTitle = Text("um_events_promo_popup_title");
        s.LocalizedText = Text("um_events_promo_popup_text");
        s.LocalizedPlayButton = Text("um_events_popup_play");
        s.GradientColorTop = {0.55f, 0.25f, 0.7f, 1};
        s.GradientColorBottom = {0.15f, 0.1f, 0.35f, 1};
        s.ButtonShadowColor = {0.05f, 0.3f, 0.12f, 1};
        s.OnPlayPressed = [this] { log.push_back("play"); };
        s.OnClosePressed = [this] { log.push_back("close"); };
        s.OnClosed = [this] { log.push_back("closed"); };
        s.PopupContentTemplate =
            MakeContent<CommonPromoPopupWithGradientContent>(contents, 140, {0.95f, 0.8f, 0.3f, 1});
        s.AnalyticsEventMeta = meta;
        s.Segment = 2;
        s.OpenPlacement = "g_startscreen";
        return s;
    }
    // Frames enough for the longest show or hide animation to end.
    void Settle() { screen->Frames(40); }

    std::shared_ptr<Native::QuillAppController> app;
    std::shared_ptr<Native::QuillZendesk> desk;
    std::unique_ptr<Localization::LocalizationController> language;
    std::unique_ptr<EventsController> controller;
    // The award pictures' service of the next screen's controller (none: no awards sub-controller).
    std::shared_ptr<IEventAwardsService> awards;
    SubControllerUi* ui = nullptr;
    // Its manager pointer belongs to the current screen and is set anew by each OpenScreen.
    GameUi game;
    EventCoreSettingsUiScriptable uiSettings{EventCoreSettingsUiScriptable::Values{true, 40, true, 3, 9}};
    EventsSceneTemplates framework;
    CommonPopupsSceneSettings popups;
    std::unique_ptr<UI::Testing::UiScreen> screen;
    std::unique_ptr<EventsClock> clock;
    // Owns the objects of the content and page templates that the builders make, until the screen
    // closes.
    std::vector<std::shared_ptr<Engine::GameObject>> contents;
    // Used by all the settings builders. Tests that compare event parameters spell out these
    // values, so a change here has to be made there too.
    AnalyticsEventMeta meta{"quest_5", 5, "quest", "2.0.0"};
    std::vector<std::string> log;
    std::shared_ptr<BlockContent<CommonFinishPopupContent>> finishContent;
    // How many of the SDK's events Take has already gone through. Opening another screen does not
    // reset it, so earlier events are not returned twice.
    std::size_t seen = 0;
};

}  // namespace Quillfern::Events::Core::Testing
