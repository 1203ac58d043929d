#include "sdk/ui/rateus/testing/rate_prompt_fixture.h"

#include <gtest/gtest.h>
#include "engine/ui/testing/ui_screenshot.h"

#include <filesystem>

#include "engine/assets/screen_template.h"
#include "engine/core/template_parts.h"
#include "engine/input/input.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "hd_source_dir.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/rateus/rate_us_data.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/themes_catalog_loader.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/rateus/rate_us_controller.h"
#include "sdk/ui/rateus/rate_us_templates.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/templates/window_components.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::RateUs {
namespace {

using Engine::UI::Testing::UiFixture;
using Testing::Event;
using Testing::MemoryStore;
using Testing::RatePromptTest;

using Mode = RateUsConfig::RateUsMode;
using NoButton = RateUsConfig::RateUsNoButtonMode;

// Builds the controller by hand because Make would call Initialize. Even the forced call has to
// return false here, and neither refusal may leave a rate_us event behind.
TEST_F(RatePromptTest, BeforeInitializeNoPromptShowsAndNothingIsSent) {
    controller = std::make_unique<RateUsController>(Defaults, Windows, Prefs, Config, DevicePtr, Support,
                                                    std::make_shared<MemoryStore>());
    EXPECT_FALSE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
    EXPECT_FALSE(controller->ShowRateDialogForced(RateUsAnalytics::Placement::core));
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_TRUE(ActionEvents().empty());
}

// What each mode shows at the first planned showing and the type its display event reports.
TEST_F(RatePromptTest, EachModeShowsItsPromptAtTheFirstPlannedShowing) {
    // One row per mode number. The numbers are cast to Mode, which lets the table include a value
    // the controller does not know.
    struct Case {
        int mode;
        const char* window;  // "" for none
        std::size_t reviews;
        const char* type;
    };
    const Case cases[] = {
        {0, "", 1, "standart"},
        {1, "rate_us", 0, "custom"},
        {2, "rate_us_filtered", 0, "filtred"},
        // The showing moves the impression index from 0 to 1 before the window is chosen, after the type.
        {3, "rate_us_filtered", 0, "standart"},
        {4, "", 1, "filtred"},
        {5, "", 0, "standart"},  // an unknown mode shows nothing, yet counts as shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        DevicePtr->reviewDialogs.clear();
        Make(static_cast<Mode>(c.mode));
        EXPECT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
        screen->Step();
        // TopId gives an empty string when no window is open, so rows with an empty name check
        // that nothing was opened.
        EXPECT_EQ(TopId(), c.window);
        EXPECT_EQ(DevicePtr->reviewDialogs.size(), c.reviews);
        if (c.reviews) {
            EXPECT_EQ(DevicePtr->reviewDialogs[0], 500);
        }
        // The index moves even for modes that open no window: a planned showing is counted once
        // ShowRateDialog returns true.
        EXPECT_EQ(Logic->ActualImpressionIndex(), 1);
        const auto events = ActionEvents();
        // A fatal check, because the lines below read events[0] and must not run on an empty list.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, "rate_us_display");
        // The quotes around the value make this an exact match of the whole type, not of a part of
        // a longer word.
        EXPECT_NE(events[0].second.find(std::string("\"type\":\"") + c.type + "\""), std::string::npos)
            << events[0].second;
        manager->CloseAll();
        screen->Step();
    }
}

TEST_F(RatePromptTest, FromTheSecondPlacementTheStarWindowComesAtTheSecondShowing) {
    // Two planned impressions, at one win and at two. Make copies nothing back, so the list has to
    // be in place before the controller is built from it.
    Defaults.Impressions = {1, 2};
    Make(Mode::FilteredRateFromSecondPlacement);
    ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
    // Make has counted one win, which meets the first impression. This showing goes to the store's
    // review dialog and leaves the window stack empty.
    EXPECT_EQ(DevicePtr->reviewDialogs.size(), 1u);
    EXPECT_EQ(manager->GetTop(), nullptr);
    // The second win meets the second impression; the same controller is kept so that its
    // impression index carries over from the first showing.
    Logic->RegisterEvent(RateEventType::Success);
    ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
    screen->Step();
    EXPECT_EQ(TopId(), "rate_us_filtered");
}

// Two halves with separate controllers. The first shows that a forced prompt leaves the impression
// index at 0, so the mode still chooses as it does before any planned showing; the second looks at
// a planned request that is refused.
TEST_F(RatePromptTest, AForcedShowingRegistersNothingAndARefusalReportsNoInternet) {
    Make(Mode::FilteredRateForFirstPlacement);
    ASSERT_TRUE(controller->ShowRateDialogForced(RateUsAnalytics::Placement::dc));
    EXPECT_EQ(Logic->ActualImpressionIndex(), 0);
    // With the index still at 0 this mode asks for the review dialog, whereas a planned showing
    // moves the index to 1 first.
    EXPECT_EQ(DevicePtr->reviewDialogs, (std::vector<std::int32_t>{500}));
    auto events = ActionEvents();
    ASSERT_EQ(events.size(), 1u);
    // A forced showing is told apart in analytics by the reason "extended"; planned ones carry
    // "planned".
    EXPECT_NE(events[0].second.find("\"reason\":\"extended\""), std::string::npos) << events[0].second;

    // All conditions hold but the win count is below the next impression: the refusal's reason is no_internet.
    Defaults.Impressions = {5};
    // A new Make is needed for the changed list to reach the prompt. It also starts a fresh record
    // with one win, and 1 is below 5, so the request is refused.
    Make(Mode::FilteredRate);
    EXPECT_FALSE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
    events = ActionEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "rate_us_failed");
    EXPECT_NE(events[0].second.find("[no_internet]"), std::string::npos) << events[0].second;
}

// Answers the same window twice, first with No and then with Yes, to show that a No leaves the
// prompt able to return while a Yes marks the app as rated.
TEST_F(RatePromptTest, TheRateWindowsYesOpensTheStorePageAndNoOnlyCloses) {
    Make(Mode::CustomRate);
    ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
    screen->Step();
    auto& view = *manager->GetController<RateUsWindowController>()->View();
    Tap(view, "No");
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_EQ(DevicePtr->storePages, 0);
    EXPECT_FALSE(Logic->AlreadyRated());

    // One more win makes the next showing due, although the list of planned impressions holds just
    // the value 1.
    Logic->RegisterEvent(RateEventType::Success);
    ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::liveops));
    screen->Step();
    // The view reference comes from the first showing, so this tap relies on the manager opening
    // the same view object again.
    Tap(view, "Yes");
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_EQ(DevicePtr->storePages, 1);
    EXPECT_TRUE(Logic->AlreadyRated());
    std::vector<std::string> actions;
    // Both showings also sent a display event; keeping only the action events leaves No at index 0
    // and Yes at index 1.
    for (const auto& e : ActionEvents())
        if (e.first == "rate_us_action") actions.push_back(e.second);
    ASSERT_EQ(actions.size(), 2u);
    // One search string spans three neighbouring fields, so their order in the JSON is checked
    // along with their values. The placement is the one passed to the showing that was answered.
    EXPECT_NE(actions[0].find(R"("type":"custom","action":"no","placement":"core")"), std::string::npos) << actions[0];
    EXPECT_NE(actions[1].find(R"("type":"custom","action":"yes","placement":"liveops")"), std::string::npos)
        << actions[1];
}

// The feedback mode is set on purpose: the high answer must still end with no window open, since
// the no-button mode applies to the low answer alone.
TEST_F(RatePromptTest, TheHighAnswerRatesTheAppAndAsksForTheStoreReview) {
    Make(Mode::FilteredRate, NoButton::OpenFeedbackPopup);
    ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
    screen->Step();
    EXPECT_EQ(TopId(), "rate_us_filtered");
    Tap(Stars(), "ButtonYes");
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_TRUE(Logic->AlreadyRated());
    // The review dialog is requested by the answer, not by the showing, and with the same 500 ms
    // delay as when no window is used.
    EXPECT_EQ(DevicePtr->reviewDialogs, (std::vector<std::int32_t>{500}));
    const std::vector<Event> expected = {
        {"rate_us_display",
         R"({"game_number_complete":"1","type":"filtred","placement":"core","module_ver":"1.11.4","reason":"planned"})"},
        {"rate_us_action",
         R"({"game_number_complete":"1","type":"filtred","action":"5 stars","placement":"core","module_ver":"1.11.4"})"},
    };
    // Compares whole events, so an added, missing or reordered field fails the test. The game
    // number "1" agrees with the single win that Make registers.
    EXPECT_EQ(ActionEvents(), expected);
}

// The low answer (its button, or fewer than all stars) closes the window and then, by the no-button mode,
// does nothing more, starts a support-desk request or opens the feedback window; its event always carries
// the scenario "feedback".
TEST_F(RatePromptTest, TheLowAnswerFollowsTheNoButtonMode) {
    // A row names the no-button mode, the part to tap, the window expected afterwards (empty for
    // none) and how many support requests must have been made.
    struct Case {
        NoButton mode;
        const char* tap;
        const char* then;
        std::size_t requests;
    };
    // Star2 stands for a rating below the full row and has to act just like the low button, which
    // the other two rows tap.
    const Case cases[] = {{NoButton::Default, "ButtonNo", "", 0},
                          {NoButton::OpenZendesk, "Star2", "", 1},
                          {NoButton::OpenFeedbackPopup, "ButtonNo", "rate_us_feedback", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Support->requests.clear();
        Make(Mode::FilteredRate, c.mode);
        ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
        screen->Step();
        Tap(Stars(), c.tap);
        EXPECT_EQ(TopId(), c.then);
        EXPECT_FALSE(Logic->AlreadyRated());
        // Fatal on a mismatch, which protects the read of requests[0] below.
        ASSERT_EQ(Support->requests.size(), c.requests);
        if (c.requests) {
            EXPECT_EQ(Support->requests[0], (Native::ZendeskFields{{"99261390763831", "true"}}));
        }
        const auto events = ActionEvents();
        // At least two, not exactly two: the display and the answer come first in every row, and
        // the feedback window adds a display event of its own in the last one.
        ASSERT_GE(events.size(), 2u);
        EXPECT_NE(events[1].second.find(R"("action":"1-4 stars")"), std::string::npos) << events[1].second;
        EXPECT_NE(events[1].second.find(R"("scenario":"feedback")"), std::string::npos) << events[1].second;
        manager->CloseAll();
        screen->Step();
    }
}

// Follows a written complaint from an empty field to the thanks window. The showing uses the
// placement dc so that the feedback events, which report "filter", can be told from it.
TEST_F(RatePromptTest, TheFeedbackTextIsSentAsOneLineThenThanks) {
    Make(Mode::FilteredRate, NoButton::OpenFeedbackPopup);
    ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::dc));
    screen->Step();
    Tap(Stars(), "ButtonNo");
    ASSERT_EQ(TopId(), "rate_us_feedback");
    auto& feedback = *manager->GetController<FeedbackWindowController>()->View();
    // Send is enabled by text being present; the tap further down proves that the disabled state
    // also blocks the click.
    EXPECT_FALSE(feedback.Send->Interactable());  // nothing typed yet
    ASSERT_NE(feedback.Placeholder, nullptr);
    EXPECT_EQ(feedback.Placeholder->GetText(), "Tell us what went wrong…");
    Tap(feedback, "Send");  // a disabled send does nothing
    EXPECT_EQ(TopId(), "rate_us_feedback");

    ASSERT_NE(feedback.Caret, nullptr);
    // The caret object is inactive until the field has focus, and typing needs that focus, so the
    // tap on Input must come before Type.
    EXPECT_FALSE(feedback.Caret->GetGameObject().ActiveSelf());
    Tap(feedback, "Input");  // focus the text
    EXPECT_TRUE(feedback.Caret->GetGameObject().ActiveSelf());
    Type("a");
    // Return is sent as a key press, not as text, to check that the field itself turns it into a
    // line break.
    Engine::Input::InputEvent enter;
    enter.kind = Engine::Input::InputEvent::Kind::KeyDown;
    enter.key = Engine::Input::KeyCode::Return;
    Engine::Input::Current().Inject(enter);
    screen->Step();
    Type("b\u0628\u0e01");  // the Arabic and Thai letters are refused
    // Three letters were typed in the second call but just "b" is kept: refused letters are
    // dropped one by one and do not reject the rest of the input.
    EXPECT_EQ(feedback.Text(), "a\nb");
    EXPECT_EQ(feedback.Message->GetText(), "a\nb");
    // The caret follows the text onto its second line.
    const auto caret = static_cast<Engine::UI::RectTransform&>(feedback.Caret->GetTransform()).AnchoredPosition();
    // A positive x puts the caret after the "b", and since y grows upward, a value below -1 puts
    // it under the first line.
    EXPECT_GT(caret.x, 0);
    EXPECT_LT(caret.y, -1);
    EXPECT_FALSE(feedback.Placeholder->GetGameObject().ActiveSelf());
    EXPECT_TRUE(feedback.Send->Interactable());
    Tap(feedback, "Send");
    ASSERT_EQ(Support->tickets.size(), 1u);
    // The line break becomes a space on sending, so "a", break, "b" arrives as "a b"; the field
    // itself had kept the break.
    EXPECT_EQ(Support->tickets[0].first, "a b");
    EXPECT_EQ(Support->tickets[0].second, (Native::ZendeskFields{{"99261390763831", "true"}}));
    EXPECT_EQ(TopId(), "rate_us_thanks");
    Tap(*manager->GetController<ThanksWindowController>()->View(), "Ok");
    EXPECT_EQ(manager->GetTop(), nullptr);

    const auto events = ActionEvents();
    // Star display, star answer, feedback display and feedback answer make four. The thanks window
    // opened and closed without adding a fifth.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(
        events[2].second,
        R"({"game_number_complete":"1","type":"feedback","placement":"filter","module_ver":"1.11.4","reason":"planned"})");
    EXPECT_EQ(
        events[3].second,
        R"({"game_number_complete":"1","type":"feedback","action":"send","placement":"filter","module_ver":"1.11.4","scenario":"feedback"})");
}

// Leaving through Close is still an answer: it is reported as "cancel" at index 3, in the place
// where a sent text reports "send", and no ticket is made.
TEST_F(RatePromptTest, TheFeedbackWindowsCloseButtonReportsCancel) {
    Make(Mode::FilteredRate, NoButton::OpenFeedbackPopup);
    ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
    screen->Step();
    Tap(Stars(), "ButtonNo");
    Tap(*manager->GetController<FeedbackWindowController>()->View(), "Close");
    EXPECT_EQ(manager->GetTop(), nullptr);
    const auto events = ActionEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_NE(events[3].second.find(R"("action":"cancel")"), std::string::npos) << events[3].second;
    EXPECT_TRUE(Support->tickets.empty());
}

// Remembers the open window's id, presses back, steps a frame so that a close would have taken
// effect, and expects the same id. In the star mode it then repeats this on the feedback window.
TEST_F(RatePromptTest, TheBackKeyLeavesEveryPromptWindowOpen) {
    for (auto mode : {Mode::CustomRate, Mode::FilteredRate}) {
        Make(mode, NoButton::OpenFeedbackPopup);
        ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
        screen->Step();
        const auto id = TopId();
        manager->BackKey();
        screen->Step();
        EXPECT_EQ(TopId(), id);
        if (mode == Mode::FilteredRate) {
            Tap(Stars(), "ButtonNo");
            manager->BackKey();
            screen->Step();
            EXPECT_EQ(TopId(), "rate_us_feedback");
        }
        manager->CloseAll();
        screen->Step();
    }
}

TEST_F(RatePromptTest, TheThemeGivesTheRateWindowsNoButtonItsPressedColour) {
    Make(Mode::CustomRate);
    ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
    screen->Step();
    auto& view = *manager->GetController<RateUsWindowController>()->View();
    // Taken before a theme exists, so the last check can show that the normal colour is left
    // alone.
    const auto before = view.No->Colors();
    std::string error;
    auto catalog =
        Themes::ThemesCatalogLoader::Load(std::filesystem::path(HD_SOURCE_DIR) / "data/themes/catalog.json", error);
    ASSERT_TRUE(error.empty()) << error;
    Themes::ThemeManager themes;
    // The manager must be initialized before ApplyTheme, which is handed neither the manager nor
    // the catalog.
    themes.Init(Prefs, catalog);
    view.ApplyTheme();
    const auto after = view.No->Colors();
    // Hex channels are scaled to the 0 to 1 range: 0x7A is 122, and 122 / 255 is about 0.478. The
    // tolerance of 0.01 is roughly two and a half steps of 255.
    EXPECT_NEAR(after.pressedColor.r, 0x7A / 255.0f, 0.01);
    EXPECT_NEAR(after.pressedColor.g, 0x2C / 255.0f, 0.01);
    EXPECT_EQ(after.normalColor, before.normalColor);
}

// Every prompt window drawn offscreen on a phone held upright, a tablet held sideways and in Arabic: the
// parts sit inside the safe area in their colours, and the star window's row is laid out for the width.
TEST_F(RatePromptTest, EveryWindowIsDrawnInPlace) {
    auto scaler = screen->canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    auto util = screen->canvasObject->AddComponent<UI::CanvasScalerUtil>();
    struct Shot {
        const char* profile;
        bool arabic;
    };
    for (const auto& shotCase :
         {Shot{"phone-portrait", false}, Shot{"tablet-landscape", false}, Shot{"phone-portrait", true}}) {
        const std::string name = std::string(shotCase.profile) + (shotCase.arabic ? "-ar" : "");
        SCOPED_TRACE(name);
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(shotCase.profile));
        // The screen helper's state is dropped after the profile changes and before the new
        // detector is set, so that the safe area is worked out for this device. The reference
        // resolution is applied last, once the screen is known.
        Core::ScreenUtils::Reset();
        Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
        util->ApplyDefaultReferenceResolution();
        // The windows keep the earlier shots' controllers until they open again: those stay alive.
        earlierTexts.push_back(std::move(texts));
        texts = Localization::Testing::PackagedLanguage(shotCase.arabic ? "ar" : "en");
        for (auto mode : {Mode::CustomRate, Mode::FilteredRate}) {
            // OpenFeedbackPopup is needed by the second window of the star mode, which is reached
            // by tapping the low button.
            Make(mode, NoButton::OpenFeedbackPopup);
            ASSERT_TRUE(controller->ShowRateDialog(RateUsAnalytics::Placement::core));
            screen->Step();
            if (mode == Mode::FilteredRate) {
                screen->Step();
                const auto& layout = Stars().LastLayout();
                // The width limit is exclusive: a content width of 311 gives stars of 44, while
                // 312 already gives 50.
                EXPECT_EQ(layout.StarSize, layout.ContentWidth < 312 ? 44 : 50);
            }
            const bool feedback = mode == Mode::FilteredRate;
            // The star mode is drawn twice, first the star window and then the feedback window
            // that replaces it; the custom mode has one window.
            for (int window = 0; window < (feedback ? 2 : 1); ++window) {
                if (window == 1) {
                    Tap(Stars(), "ButtonNo");
                    screen->Step();
                }
                const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
                auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
                ASSERT_TRUE(shot);
                // The id and the shot's name keep the files apart, for example
                // RateUs-rate_us_filtered-phone-portrait-ar.
                const std::string file = std::string("RateUs-") + TopId() + "-" + name;
                std::string error;
                ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, file, error)) << error;
                auto& view = *dynamic_cast<UI::AbstractWindowView*>(
                    manager->GetView(window == 1                ? std::type_index(typeid(FeedbackWindowView))
                                     : mode == Mode::CustomRate ? std::type_index(typeid(RateUsWindowView))
                                                                : std::type_index(typeid(RateUsFilteredWindowView))));
                const auto safe = Engine::Screen::SafeArea();
                // A part's colour just inside its left end, clear of its label.
                auto probe = [&](const std::string& part, Engine::Color32 expected) {
                    SCOPED_TRACE(part);
                    auto* found = Engine::FindDescendant(view.GetTransform(), part);
                    ASSERT_NE(found, nullptr);
                    const auto corners = static_cast<Engine::UI::RectTransform&>(*found).GetWorldCorners();
                    // Corners 0 and 2 are opposite each other. In Arabic the window is mirrored,
                    // which swaps them from left to right, so the smaller x is taken as the left
                    // end on screen. The 6 pixels step in from the edge.
                    const Engine::Vector2 at{std::min(corners[0].x, corners[2].x) + 6,
                                             (corners[0].y + corners[2].y) / 2};
                    EXPECT_TRUE(safe.Contains(at)) << "outside the safe area at " << at.x << "," << at.y;
                    // UI positions count up from the bottom and image rows count down from the
                    // top. With a height of 720, y = 100 is read from row 720 - 1 - 100 = 619.
                    const auto c = shot->GetPixel(static_cast<int>(at.x), h - 1 - static_cast<int>(at.y));
                    EXPECT_NEAR(c.r, expected.r, 3);
                    EXPECT_NEAR(c.g, expected.g, 3);
                    EXPECT_NEAR(c.b, expected.b, 3);
                };
                const Engine::Color32 green{46, 125, 74, 255}, red{163, 59, 41, 255}, closeBrown{77, 51, 38, 255};
                if (window == 1) {
                    probe("Cancel", red);
                    probe("Input", Engine::Color32{255, 255, 255, 255});
                    // Mirroring is done by a horizontal scale of -1 on the window's root, so the
                    // parts keep their template positions.
                    EXPECT_EQ(view.GetTransform().LocalScale().x, shotCase.arabic ? -1 : 1);
                    // The feedback window has none of the parts checked below, so the pass ends
                    // here.
                    continue;
                }
                if (mode == Mode::CustomRate) {
                    probe("Yes", green);
                    probe("No", red);
                } else {
                    auto* close = Engine::FindDescendant(view.GetTransform(), "Close");
                    auto corners = static_cast<Engine::UI::RectTransform&>(*close).GetWorldCorners();
                    // Three pixels in from the lower left corner, which hits the button's
                    // background and stays clear of the sign in its middle.
                    const Engine::Vector2 plate{std::min(corners[0].x, corners[2].x) + 3, corners[0].y + 3};
                    const auto c = shot->GetPixel(static_cast<int>(plate.x), h - 1 - static_cast<int>(plate.y));
                    EXPECT_NEAR(c.r, closeBrown.r, 3);
                    // The answers: the low one at the reading direction's start.
                    const auto no = At(view, "ButtonNo"), yes = At(view, "ButtonYes");
                    // Both sides are booleans: in English the low answer must have the smaller x,
                    // and in Arabic the comparison must be false.
                    EXPECT_EQ(no.x < yes.x, !shotCase.arabic);
                }
                EXPECT_EQ(view.GetTransform().LocalScale().x, shotCase.arabic ? -1 : 1);
            }
            manager->CloseAll();
            screen->Step();
        }
    }
    // The detector was set on shared static state, so it is cleared here to keep it from reaching
    // tests that run later in the same process.
    Core::ScreenUtils::Reset();
}

}  // namespace
}  // namespace Quillfern::RateUs
