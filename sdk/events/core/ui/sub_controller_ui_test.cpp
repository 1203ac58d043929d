/*
 * Runs the UI sub-controller against a simulated screen and checks what a player would see and
 * what gets reported. Each test calls Open for a device profile, triggers a popup or the loading
 * screen, steps frames, clicks by button name, then compares the top window's id and the fresh
 * analytics events. The fixture keeps a cursor into the recorded events, so a test that needs an
 * exact list must first drain what earlier steps sent. Events are compared as JSON text, which
 * makes the order of the fields part of the expectation.
 */
#include "sdk/events/core/ui/sub_controller_ui.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/text.h"
#include "sdk/events/core/ui/testing/events_ui_screen.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/loading_screens.h"

namespace Quillfern::Events::Core {
namespace {

using Event = std::pair<std::string, std::string>;
using Type = EventsAlertPopupType;

// The UI sub-controller over a screen of the given device profile whose windows manager has the standard
// popup and the framework's own templates, with the packaged English texts and the stand-in support desk.
class SubControllerUiTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        Install();
        app = Native::QuillAppController::Create();
        app->Initialize();
        utils = Native::QuillUtils::Create();
        utils->Initialize();
        Sdk->WaitIdle();
        desk = Native::QuillZendesk::Create();
        desk->Initialize();
        language = Localization::Testing::PackagedLanguage("en");
    }
    // The view goes first because its sub-controller was initialized with a reference to the desk.
    // The base fixture is torn down after the objects built on top of it, and the wrapper context
    // is cleared last.
    void TearDown() override {
        view.reset();
        desk.reset();
        utils.reset();
        app.reset();
        NativeSdkFixture::TearDown();
        Native::WrapperContext::Reset();
    }
    // Replaces the whole screen. The old view is destroyed before the new one is built, so the two
    // don't coexist while the constructor switches the global screen profile. The raw screen and
    // ui pointers belong to the view and are set again here; don't keep copies of them across a
    // second call. The settings values are read back in the tablet test: sorting override on with
    // 40, particles override on with 3, system id 9.
    void Open(const char* profile) {
        view.reset();
        view = std::make_unique<Testing::EventsUiScreen>(
            profile, EventCoreSettingsUiScriptable::Values{true, 40, true, 3, 9}, *desk);
        screen = view->screen.get();
        ui = view->ui.get();
    }
    std::string TopId() const { return view->TopId(); }
    // Returns the lo_ events recorded since the last call. It waits for the SDK to go idle first,
    // so events still under way are counted. Other events are skipped but still move the cursor:
    // with seen at 4 and 7 events recorded, entries 4 to 6 are looked at and seen becomes 7.
    std::vector<Event> Take() {
        Sdk->WaitIdle();
        auto all = Events();
        std::vector<Event> fresh;
        for (auto i = seen; i < all.size(); ++i)
            if (all[i].first.rfind("lo_", 0) == 0) fresh.push_back(all[i]);
        seen = all.size();
        return fresh;
    }
    // Dereferences the controller straight away, so call it while the standard popup is open.
    UI::QuillPopupView& Popup() { return *screen->manager->GetController<UI::QuillPopupController>()->View(); }
    std::string Text(const std::string& key) { return language->GetValueByKey(key); }

    std::shared_ptr<Native::QuillAppController> app;
    std::shared_ptr<Native::QuillUtils> utils;
    std::shared_ptr<Native::QuillZendesk> desk;
    std::unique_ptr<Localization::LocalizationController> language;
    std::unique_ptr<Testing::EventsUiScreen> view;
    UI::Testing::UiScreen* screen = nullptr;
    SubControllerUi* ui = nullptr;
    AnalyticsEventMeta meta{"quest_5", 5, "quest", "2.0.0"};
    std::size_t seen = 0;
};

// The shared start of every expected event body, without the opening brace and with a trailing
// comma so that further fields can be appended. It must match the values in meta.
constexpr const char* Id = R"("id":"quest_5","uid":5,"lo_type":"quest",)";

// Each alert: its texts from the language files, its buttons, its lo_screen on opening and lo_screen_action
// on OK, the caller's action and one step back.
TEST_F(SubControllerUiTest, EachAlertShowsItsTextsReportsAndStepsBackOnOk) {
    Open("phone-portrait");
    struct Case {
        Type type;
        const char* screenId;
        const char* title;
        const char* text;
        bool contactButton;
        const char* analytics;
    };
    const Case cases[] = {
        {Type::SomethingWrong, "smth_wrong_popup", "um_smth_wrong_popup_title", "um_smth_wrong_popup_text", true,
         "g_event_smth_wrong"},
        {Type::NoInternet, "no_internet_popup", "um_no_internet_popup_title", "um_no_internet_popup_text", false,
         "g_event_no_connection"},
        {Type::NoDiskSpace, "storage_full_popup", "um_storage_full_popup_title", "um_storage_full_popup_text", false,
         "g_event_full_storage"},
    };
    // All alerts run on one screen, so each pass has to close its popup and drain its events, or
    // the next pass would see leftovers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenId);
        int firsts = 0;
        ASSERT_TRUE(ui->ShowAlertPopup(
            c.type, [&] { ++firsts; }, nullptr, "g_startscreen", meta, 2, {}, false, 0, true));
        screen->Frames(30);
        EXPECT_EQ(TopId(), c.screenId);
        EXPECT_EQ(Popup().Title()->GetText(), Text(c.title));
        EXPECT_EQ(Popup().Text()->GetText(), Text(c.text));
        EXPECT_EQ(Popup().Button1Text()->GetText(), Text("common_ok"));
        // Guards the comparisons above: if a missing text came back as its own key, both sides
        // would be equal and prove nothing.
        EXPECT_NE(Popup().Title()->GetText(), c.title) << "the key has a text";
        EXPECT_EQ(Popup().Button2Container()->ActiveInHierarchy(), c.contactButton);
        if (c.contactButton) {
            EXPECT_EQ(Popup().Button2Text()->GetText(), Text("um_smth_wrong_popup_button"));
        }
        EXPECT_TRUE(screen->Shot(std::string("events_alert_") + c.screenId + "_phone_portrait"));
        EXPECT_TRUE(screen->ClickOn(Popup(), "Button1"));
        screen->Frames(30);
        EXPECT_EQ(firsts, 1);
        EXPECT_EQ(TopId(), "") << "one step back closes the alert";
        const std::string type = std::string(R"("type":")") + c.analytics + R"(",)";
        // The whole list is compared, so a repeated or additional lo_ event fails too. The alert's
        // type sits between the shared id fields and the placement or action.
        EXPECT_EQ(Take(), (std::vector<Event>{
                              {"lo_screen", std::string("{") + Id + type +
                                                R"("placement":"g_startscreen","segment_id":2,"module_ver":"2.0.0"})"},
                              {"lo_screen_action",
                               std::string("{") + Id + type + R"("action":"ok","segment_id":2,"module_ver":"2.0.0"})"},
                          }));
    }
    // A value matching none of the cases must be refused without opening a window or reporting
    // anything.
    EXPECT_FALSE(ui->ShowAlertPopup(static_cast<Type>(3), nullptr, nullptr, "p", meta, 0, {}, false, 0, true));
    EXPECT_EQ(TopId(), "");
    EXPECT_TRUE(Take().empty());
}

// The something-wrong alert's second button: contact_us, the caller's second action and the player's support
// requests; without useBack the alert stays for its owner to close.
TEST_F(SubControllerUiTest, TheContactButtonOpensTheSupportRequests) {
    Open("phone-portrait");
    int seconds = 0;
    ASSERT_TRUE(ui->ShowAlertPopup(
        Type::SomethingWrong, nullptr, [&] { ++seconds; }, "p", meta, 0, {}, true, 40, false));
    screen->Frames(30);
    // Discards the event sent on opening, so that the list read after the click holds just the
    // contact_us action.
    Take();
    EXPECT_TRUE(screen->ClickOn(Popup(), "Button2"));
    screen->Frames(30);
    Sdk->WaitIdle();
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(Sdk->Recorder().CallsTo("com.quillfern.wrappers.ZendeskUtils", "ShowUserTickets").size(), 1u);
    // With useBack false the click runs its actions but leaves the popup on top.
    EXPECT_EQ(TopId(), "smth_wrong_popup");
    const auto events = Take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].second.find(R"("action":"contact_us")"), std::string::npos) << events[0].second;
}

// The shared loading screen comes from the framework's own template: lo_show_loading when it opens, its
// back button or CloseLoadingScreen ends it and runs the close action once.
TEST_F(SubControllerUiTest, TheLoadingScreenOpensFromTheFrameworkTemplate) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        Open(profile);
        // Starts the pass with an empty list. On the second pass this also drops the event of the
        // previous pass's second opening, which is not read there.
        Take();
        int closed = 0;
        ASSERT_TRUE(ui->ShowLoadingScreen([&] { ++closed; }, meta));
        screen->Frames(30);
        EXPECT_EQ(TopId(), "loading_screen");
        EXPECT_EQ(Take(),
                  (std::vector<Event>{{"lo_show_loading", std::string("{") + Id + R"("module_ver":"2.0.0"})"}}));
        EXPECT_TRUE(screen->Shot(std::string("events_loading_screen_") + profile));
        auto* loading = screen->manager->GetController<UI::LoadingScreen>();
        ASSERT_NE(loading, nullptr);
        EXPECT_TRUE(screen->ClickOn(*loading, "BackButton"));
        screen->Frames(30);
        // The counter spans both ways of closing: 1 after the back button, 2 after
        // CloseLoadingScreen. A close action that ran twice would show up as a higher number.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(TopId(), "");
        EXPECT_FALSE(ui->CloseLoadingScreen()) << "nothing to close";

        ASSERT_TRUE(ui->ShowLoadingScreen([&] { ++closed; }, meta));
        screen->Frames(30);
        EXPECT_TRUE(ui->CloseLoadingScreen());
        screen->Frames(30);
        EXPECT_EQ(closed, 2);
    }
}

// The alert on a tablet in landscape, with the sorting override the callers pass on.
TEST_F(SubControllerUiTest, TheAlertOnATabletInLandscape) {
    Open("tablet-landscape");
    const auto [overrideSorting, index] = ui->GetOverrideSettings();
    EXPECT_TRUE(overrideSorting);
    EXPECT_EQ(index, 40);
    EXPECT_EQ(ui->GetParticlesOverrideSettings(), (std::pair<bool, int>{true, 3}));
    EXPECT_EQ(ui->GetSystemId(), 9u);
    ASSERT_TRUE(
        ui->ShowAlertPopup(Type::SomethingWrong, nullptr, nullptr, "p", meta, 0, {}, overrideSorting, index, true));
    screen->Frames(30);
    EXPECT_EQ(TopId(), "smth_wrong_popup");
    EXPECT_TRUE(screen->Shot("events_alert_smth_wrong_popup_tablet_landscape"));
}

// A popup opened without animation clears the flag for exactly one reading; one that does not open leaves
// it set; without a windows manager nothing opens.
TEST_F(SubControllerUiTest, TheAnimatedFlagCoversExactlyOneOpening) {
    Open("phone-portrait");
    const UI::QuillPopupData data("um_no_internet_popup_title", "um_no_internet_popup_text", "no_internet_popup",
                                  UI::QuillPopupButtonData{"common_ok", nullptr}, std::nullopt);
    ASSERT_TRUE((ui->OpenCommonPopup<UI::QuillPopupController>(data, false)));
    // Reading the flag also sets it back to true, so the order of these two checks matters: the
    // first reads false, the second true.
    EXPECT_FALSE(ui->IsAnimatedOpen());
    EXPECT_TRUE(ui->IsAnimatedOpen());
    EXPECT_TRUE(ui->CloseCommonPopup<UI::QuillPopupController>(false));

    // No template for this window: nothing opens, the flag is set again.
    EXPECT_FALSE((ui->OpenCommonPopup<UI::QuillLoadingScreenController>(UI::QuillLoadingScreenData{}, false)));
    // The failed opening had cleared the flag before it looked for a window. Without the reset,
    // the next popup would lose its animation.
    EXPECT_TRUE(ui->IsAnimatedOpen());
    ui->SetOffIsAnimatedOnce();
    EXPECT_FALSE(ui->IsAnimatedOpen());

    // Takes the manager away from the game's adapter while the screen still owns it. The
    // sub-controller is not initialized again, so this relies on it asking the adapter at each
    // operation.
    view->game.manager = nullptr;
    EXPECT_FALSE((ui->OpenCommonPopup<UI::QuillPopupController>(data, true)));
    EXPECT_FALSE(ui->CloseCommonPopup<UI::QuillPopupController>(true));
    EXPECT_FALSE(ui->ShowLoadingScreen(nullptr, meta));
    EXPECT_FALSE(ui->CloseLoadingScreen());
    EXPECT_FALSE(ui->ShowAlertPopup(Type::NoInternet, nullptr, nullptr, "p", meta, 0, {}, false, 0, true));
    // Nothing was drained earlier in this test, so this also shows that the popup opened directly
    // through OpenCommonPopup sent no lo_ event.
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace Quillfern::Events::Core
