/*
 * Tests the games-left text on its own, then the calibration screen and the finished popup in a
 * running window manager. The fixture builds the real templates, opens windows through
 * TournamentsFinishScreens and records what the screen asks of its host as strings, so a test
 * compares whole call sequences. Analytics are compared the same way, and reading them empties the
 * record, which is why some tests read them once just to discard the opening events. Frames are
 * advanced by hand after opening and closing so that transitions finish before the checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/tournaments/integration/testing/screen_looks.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/bundles/lazy_image_setters.h"
#include "sdk/tournaments/ui/bundles/testing/queued_sprite_source.h"
#include "sdk/tournaments/ui/calibration/calibration_templates.h"
#include "sdk/tournaments/ui/calibration/calibration_text.h"
#include "sdk/tournaments/ui/calibration/i_calibration_screen_host.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_finished_pop_up_vc.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_controller.h"
#include "sdk/tournaments/ui/calibration/tournaments_finish_screens.h"
#include "sdk/tournaments/ui/finished/testing/tournaments_screen_fixture.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

using Strings = std::vector<std::string>;
// Copies of the template's colours, compared with pixels in the screenshots.
const Engine::Color Accent{0.18f, 0.49f, 0.2f, 1};
const Engine::Color Spark{1.0f, 0.8f, 0.3f, 1};

// ---- the games-left text ----

TEST(CalibrationTextTest, TagsCountsAndArabicLines) {
    // Channels are cut to a byte, not rounded: 0.5 * 255 = 127.5 gives 7F and 0.25 * 255 = 63.75
    // gives 3F. From the title colour the text takes red, green and blue, from the description
    // colour just the alpha.
    const Themes::Color title{0.5f, 1.0f, 0.25f, 1}, description{0, 0, 0, 0.5f};
    const std::string color = "<color=#7FFF3F>", alpha = "<alpha=#7F>";
    // Tagged Arabic is expected to be shaped in separate pieces (lead, highlight, tail), so the
    // expectations shape each piece by itself and join them with the tags. The untagged Arabic
    // cases expect the text unshaped.
    auto shape = [](const std::string& s) { return Localization::ArabicShaper::Shape(s, false, true, false, true); };
    struct Case {
        const char* name;
        int n;
        std::string text;
        bool arabic;
        std::string expected;
    };
    // Split so that the same pieces build both the input and the expected output; the spaces
    // belong to the lead and the tail.
    const std::string arLead = "العب ", arHighlight = "{0} جولات", arTail = " للبطولة";
    // The checks after the loop use cases[4], the tagged Arabic sentence, so a new case must not
    // be inserted before it. For a count of one the placeholder is left as it stands: "one more
    // {0}" stays "one more {0}", while a count of 3 turns "{0} games" into "3 games".
    const Case cases[] = {
        {"one game: no count", 1, "Play <c_desc_h>one more {0}</c_desc_h> game.", false,
         alpha + "Play " + color + "one more {0}</color>" + alpha + " game."},
        {"three games", 3, "Play <c_desc_h>{0} games</c_desc_h> to be placed.", false,
         alpha + "Play " + color + "3 games</color>" + alpha + " to be placed."},
        {"zero takes the many text's count", 0, "{0} left", false, alpha + "0 left"},
        {"missing text", 2, "", false, alpha},
        {"arabic: two lines, the tail after the highlight", 3,
         arLead + "<c_desc_h>" + arHighlight + "</c_desc_h>" + arTail, true,
         alpha + shape(arLead) + "\n" + color + shape("3 جولات") + "</color>" + alpha + shape(arTail)},
        {"arabic: nothing after the closing tag", 3, arLead + "<c_desc_h>" + arHighlight + "</c_desc_h>", true,
         alpha + shape(arLead) + "\n" + color + shape("3 جولات") + "</color>"},
        {"arabic without the tags: as read, with the count", 3, "العب {0} جولات", true, alpha + "العب 3 جولات"},
        {"arabic without the tags, one game", 1, "العب {0} جولة", true, alpha + "العب {0} جولة"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildCalibrationText(c.n, c.text, {title, description, c.arabic, true}), c.expected);
    }
    // The count shows in the file's digits, and the rest of the sentence stays, after the highlight.
    const auto arabic = BuildCalibrationText(3, cases[4].text, {title, description, true, true});
    // The input count is the number 3; shaping turns it into the Arabic-Indic digit.
    EXPECT_NE(arabic.find("٣"), std::string::npos);
    const auto tail = arabic.find(shape(arTail));
    ASSERT_NE(tail, std::string::npos);
    // Position matters as well as presence: the tail has to follow the closing colour tag, not
    // merely appear somewhere.
    EXPECT_GT(tail, arabic.find("</color>"));
    // Without a theme: transparent black.
    EXPECT_EQ(CalibrationColorTag(Themes::TransparentBlack), "<color=#000000>");
    EXPECT_EQ(CalibrationAlphaTag(Themes::TransparentBlack), "<alpha=#00>");
    TournamentsSettings settings;
    // Exactly one game selects the singular text; zero goes with the larger counts.
    EXPECT_EQ(CalibrationTextKey(1, settings), settings.CalibrationOneLevelLeftKey());
    EXPECT_EQ(CalibrationTextKey(0, settings), settings.CalibrationManyLevelsLeftKey());
    EXPECT_EQ(CalibrationTextKey(4, settings), settings.CalibrationManyLevelsLeftKey());
}

// ---- the screen and the popup ----

struct RecordingHost : ICalibrationScreenHost {
    // Raised by the tests to stand for a tournament update; the screen subscribes to it through
    // TournamentUpdated().
    Core::Event<> updated;
    // What the host reports as the running tournament. Resetting it and raising `updated`
    // simulates a tournament that has gone.
    std::shared_ptr<TournamentEvent> current;
    Strings calls;
    // True by default, so that opening the screen adds no "tutorial" entry to the calls other
    // tests compare.
    bool tutorialShown = true;
    TournamentsSettings settings;

    Core::Event<>& TournamentUpdated() override { return updated; }
    std::shared_ptr<TournamentEvent> CurrentTournament() const override { return current; }
    bool IsTutorialPopUpShown() const override { return tutorialShown; }
    void ShowTutorialPopUp() override { calls.push_back("tutorial"); }
    void CloseTournamentsScreen() override { calls.push_back("closed"); }
    void PlayLevelRequested(Engine::Rect rect) override {
        // Records the size of the rectangle, cut to whole units, and leaves out its position,
        // which differs between devices.
        calls.push_back("play " + std::to_string(static_cast<int>(rect.width)) + "x" +
                        std::to_string(static_cast<int>(rect.height)));
    }
    void SoundClick() override { calls.push_back("click"); }
    const TournamentsSettings& Settings() const override { return settings; }
};

// Fixture for the screen and the popup. A test calls MakeScreen first, then opens a window; View()
// and Description() are valid once the calibration screen has been opened.
class CalibrationScreenTest : public Testing::TournamentsScreenFixture {
protected:
    // Texts are read from the current language here, so UseLanguage has to come first. The windows
    // are added to the settings before Start, and Templates keeps them alive, since the settings
    // do not own them.
    void MakeScreen(const char* device) {
        NewScreen(device);
        Templates = CalibrationTemplates::AddCalibrationWindows(
            *Screen->settings,
            {Language->GetValueByKey("tournaments_calibration_title"),
             Language->GetValueByKey("tournaments_leaderboards_play")},
            {Language->GetValueByKey("tournaments_calibration_finished_title"), "template text",
             Language->GetValueByKey("tournaments_ok")});
        Screen->Start();
        Screen->Frames(1);
    }
    // The event also becomes the host's current tournament, so the object a test passes to the
    // screen and the one the host reports are the same. The score of 1234 is what the finished
    // popup prints.
    std::shared_ptr<TournamentEvent> Tournament(int gamesLeft) {
        auto t = SampleEvent("t-1");
        t->CalibrationGamesLeft = gamesLeft;
        t->Score = 1234;
        Host.current = t;
        return t;
    }
    TournamentsCalibrationScreenController* OpenScreen(std::shared_ptr<TournamentEvent> tournament) {
        TournamentUISettings settings;
        settings.Tournament = std::move(tournament);
        settings.Placement = "main_screen";
        Screens.OpenCalibrationScreen(*Screen->manager, settings, nullptr);
        // Lets the opening transition finish; anything the screen defers by a frame has run by
        // then too.
        Screen->Frames(30);
        return Screen->manager->GetController<TournamentsCalibrationScreenController>();
    }
    // Dereferences the controller without a check, so the screen must have been opened before.
    TournamentsCalibrationScreenView& View() {
        return *Screen->manager->GetController<TournamentsCalibrationScreenController>()->View();
    }
    std::string Description() { return UI::FindPart<Engine::UI::Text>(View(), "Description")->GetText(); }
    // The label's text: the games-left text with its colour and alpha tags.
    std::string Expected(int gamesLeft) { return CalibrationLabelText(gamesLeft, Host.settings, Language.get()); }
    // What the label draws: its text without the tags.
    std::u32string Shown() { return Engine::ParseRichText(Description(), {}).text; }
    // Order of declaration matters: Screens is built with a reference to Host and a pointer to
    // Services, so both must be constructed before it and destroyed after it.
    RecordingHost Host;
    // The first service is the click sound; it writes to the host's calls, so popup clicks land in
    // the same list as screen clicks.
    TournamentsPopupServices Services{[this] { Host.calls.push_back("click"); }, {}, {}, {}, {}};
    TournamentsFinishScreens Screens{Host, std::make_shared<TournamentsSettings>(), &Services};
};

TEST_F(CalibrationScreenTest, TheScreenSaysHowManyGamesAreLeftOnEachDevice) {
    // The first callback prepares a device and language, the second opens the screen and checks
    // it. The language is set before MakeScreen because the template texts are read there.
    Testing::ForEachLook(
        Testing::PhoneTabletAndArabic("tournaments-calibration"),
        [this](const Testing::ScreenLook& look) {
            UseLanguage(look.language);
            MakeScreen(look.device);
        },
        [&](const Testing::ScreenLook& look) {
            Host.calls.clear();
            auto tournament = Tournament(3);
            auto* controller = OpenScreen(tournament);
            ASSERT_NE(controller, nullptr);
            ASSERT_TRUE(controller->IsShown());
            EXPECT_EQ(controller->ScreenId(), "tournaments_calibration");
            // Expected() uses the production text builder and so covers the tags; the literal
            // sentences below pin the words a player reads, independently of that builder.
            EXPECT_EQ(Description(), Expected(3));
            EXPECT_EQ(Shown(), Engine::DecodeUtf8(look.language == std::string("en")
                                                      ? "Play 3 games to get your tournament place."
                                                      : "العب 3 جولات لتحصل على مركزك في البطولة."));
            EXPECT_TRUE(tournament->Data.Progress().VisitedTournamentScreen);
            // The trailing number is the count of games left.
            EXPECT_EQ(Analytics(), (Strings{"screen tr_calibration 3"}));
            EXPECT_FALSE(View().GetComponent<Engine::UI::Canvas>()->overrideSorting) << "sorting order -1: no override";
            auto shot = Shot(look.shot);
            ASSERT_NE(shot, nullptr);
            const auto safe = Engine::Screen::SafeArea();
            const auto play = UI::Testing::UiScreen::CentreOf(*UI::FindRect(View(), "PlayButton"));
            // The button is 240 wide, so 100 to the left of its centre is still 20 inside the edge
            // and clear of the centred label.
            UI::Testing::ExpectPixel(*shot, safe, play + Engine::Vector2{-100, 0}, Accent, "the play button", 6);
            // Hidden only when both conditions hold; a phone in landscape or a tablet in portrait
            // keeps the decoration.
            const bool decoration = !(Core::ScreenUtils::IsTablet() && Core::ScreenUtils::IsLandscape());
            EXPECT_EQ(UI::FindObject(View(), "Particles")->ActiveSelf(), decoration);
            const auto spark = UI::Testing::UiScreen::CentreOf(*UI::FindRect(View(), "Spark0"));
            // With the decoration hidden there is no spark to sample, so the pixel is checked just
            // on the looks that show it.
            if (decoration) UI::Testing::ExpectPixel(*shot, safe, spark, Spark, "a spark", 6);
            Screen->manager->Back();
            Screen->Frames(30);
            // Closing through the manager tells the host once and plays no click.
            EXPECT_EQ(Host.calls, (Strings{"closed"}));
        });
}

// Each way of acting on the screen is checked for its host calls, its analytics event and whether
// the screen stays. The back key must behave exactly like the back button, click included.
TEST_F(CalibrationScreenTest, ButtonsAndTheBackKey) {
    struct Case {
        const char* part;  // null: the back key
        const char* action;
        Strings calls;
        bool closes;
    };
    // Play reports 240x50, the button's size in the template. Help and play leave the screen open.
    const Case cases[] = {
        {"HelpButton", "info tr_calibration", {"click", "tutorial"}, false},
        {"PlayButton", "play tr_calibration", {"click", "play 240x50"}, false},
        {"BackButton", "back tr_calibration", {"click", "closed"}, true},
        {nullptr, "back tr_calibration", {"click", "closed"}, true},
    };
    MakeScreen("phone-portrait");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part ? c.part : "back key");
        auto* controller = OpenScreen(Tournament(2));
        // Discards the events of opening, so the comparison below sees the action alone.
        Analytics();
        Host.calls.clear();
        if (c.part != nullptr) {
            ASSERT_TRUE(Screen->ClickOn(View(), c.part));
        } else {
            Screen->BackKey();
        }
        Screen->Frames(30);
        EXPECT_EQ(controller->IsShown(), !c.closes);
        EXPECT_EQ(Host.calls, c.calls);
        EXPECT_EQ(Analytics(), (Strings{c.action}));
        // The cases that leave the screen open close it here, so the next case opens it afresh.
        if (controller->IsShown()) Screen->manager->Back();
        Screen->Frames(30);
    }
}

TEST_F(CalibrationScreenTest, UpdatesRefreshTheCountAndAGoneTournamentCloses) {
    MakeScreen("phone-portrait");
    auto tournament = Tournament(3);
    auto* controller = OpenScreen(tournament);
    Analytics();
    // Changes the event the screen already holds, which is also the host's current one; the label
    // follows when the update is raised.
    tournament->CalibrationGamesLeft = 1;
    Host.updated.Raise();
    EXPECT_EQ(Description(), Expected(1));
    // Compares the drawn text with the raw string, which works because the one-game text in this
    // language has no highlight tags to strip.
    EXPECT_EQ(Shown(), Engine::DecodeUtf8(Language->GetValueByKey("tournaments_calibration_description_1")));
    EXPECT_TRUE(controller->IsShown());

    // With no current tournament the next update closes the screen, and the event is "close",
    // distinct from the "back" a player's action sends.
    Host.current.reset();
    Host.updated.Raise();
    Screen->Frames(30);
    EXPECT_FALSE(controller->IsShown());
    EXPECT_EQ(Analytics(), (Strings{"close tr_calibration"}));
    // Hidden, it no longer follows the updates.
    Host.calls.clear();
    // A hidden screen still subscribed would react here and show up in the calls.
    Host.updated.Raise();
    EXPECT_TRUE(Host.calls.empty());
}

TEST_F(CalibrationScreenTest, TheFirstVisitOpensTheTutorialAFrameLater) {
    MakeScreen("phone-portrait");
    // Must be set before opening, since the screen asks the host while it opens.
    Host.tutorialShown = false;
    OpenScreen(Tournament(2));
    // Counted rather than compared as a whole list: the tutorial has to open once over the 30
    // frames, not once per frame.
    EXPECT_EQ(std::count(Host.calls.begin(), Host.calls.end(), "tutorial"), 1);
    Screen->manager->Back();
    Screen->Frames(30);
    // The host, not the screen, remembers that the tutorial was shown, so the test flips the flag
    // by hand before the second visit.
    Host.tutorialShown = true;
    Host.calls.clear();
    OpenScreen(Tournament(2));
    EXPECT_EQ(std::count(Host.calls.begin(), Host.calls.end(), "tutorial"), 0);
}

TEST_F(CalibrationScreenTest, ARecordWithoutATournamentKeepsTheTemplateAndItsButtonsWork) {
    MakeScreen("phone-portrait");
    // Set before opening so the view can pick it up. The default of -1 leaves the canvas without
    // an override; 7 turns the override on. Each test has its own Host, so the value does not
    // leak.
    Host.settings._screenSortingOrder = 7;
    auto* controller = OpenScreen(nullptr);
    EXPECT_FALSE(controller->IsSettingsValid());
    // The template's description is empty and nothing has replaced it.
    EXPECT_EQ(Description(), "");
    auto* canvas = View().GetComponent<Engine::UI::Canvas>().get();
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 7);
    // Play does not close the screen, so the back button can be clicked straight after it without
    // advancing frames.
    ASSERT_TRUE(Screen->ClickOn(View(), "PlayButton"));
    ASSERT_TRUE(Screen->ClickOn(View(), "BackButton"));
    Screen->Frames(30);
    EXPECT_FALSE(controller->IsShown());
    EXPECT_EQ(Host.calls, (Strings{"click", "play 240x50", "click", "closed"}));
    // Without a tournament neither the opening nor the buttons send analytics, although the host
    // is still called.
    EXPECT_TRUE(Analytics().empty());
}

TEST_F(CalibrationScreenTest, DecorationHidesOnlyOnATabletInLandscape) {
    struct Step {
        const char* device;
        bool shown;
    };
    MakeScreen("tablet-portrait");
    OpenScreen(Tournament(2));
    // Fetched once: the steps turn the same open screen, and the object is switched off and on
    // rather than rebuilt.
    auto* particles = UI::FindObject(View(), "Particles");
    // Going back to tablet portrait proves the decoration returns; the phone in landscape proves
    // that orientation alone does not hide it.
    for (const auto& step : {Step{"tablet-portrait", true}, Step{"tablet-landscape", false},
                             Step{"tablet-portrait", true}, Step{"phone-landscape", true}}) {
        SCOPED_TRACE(step.device);
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(step.device));
        // Comes after the profile change and before the IsLandscape query below, so the
        // orientation passed to the view belongs to the new device.
        Core::ScreenUtils::Reset();
        View().OnOrientationChanged(Core::ScreenUtils::IsLandscape() ? UI::QuillScreenOrientation::Landscape
                                                                     : UI::QuillScreenOrientation::Portrait);
        EXPECT_EQ(particles->ActiveSelf(), step.shown);
    }
}

TEST_F(CalibrationScreenTest, TheCalibrationFinishedPopupShowsThePointsAndCloses) {
    // Both ways of closing run the same checks at the end: one close callback, one click and the
    // "ok" event, so the back key counts as pressing the button.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "button");
        MakeScreen("phone-portrait");
        int closed = 0;
        TournamentUISettings settings;
        settings.Tournament = Tournament(0);
        settings.Placement = "main_screen";
        // Captures the local counter by reference; the popup is closed before the pass ends, so
        // the callback does not outlive it.
        settings.OnClose = [&] { ++closed; };
        Host.calls.clear();
        Screens.OpenCalibrationFinishedPopUp(*Screen->manager, settings);
        Screen->Frames(30);
        auto* popup = Screen->manager->GetController<TournamentsCalibrationFinishedPopUpVc>();
        ASSERT_TRUE(popup && popup->IsShown());
        EXPECT_EQ(popup->ScreenId(), "tournaments_calibration_finished_pop_up");
        // Replaces the "template text" given in MakeScreen; 1234 is the score set by Tournament().
        EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*popup, "Description")->GetText(), "Your points: 1234");
        if (!byKey) {
            auto shot = Shot("tournaments-calibration-finished-phone-portrait");
            ASSERT_NE(shot, nullptr);
            const auto button = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*popup, "ActionButton"));
            // Sampled left of the centre, away from the button's label.
            UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), button + Engine::Vector2{-90, 0}, Accent,
                                     "the button", 6);
            ASSERT_TRUE(Screen->ClickOn(*popup, "ActionButton"));
        } else {
            Screen->BackKey();
        }
        Screen->Frames(30);
        EXPECT_FALSE(popup->IsShown());
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Host.calls, (Strings{"click"}));
        EXPECT_EQ(Analytics(), (Strings{"screen tr_event_calibration", "ok tr_event_calibration"}));
    }
}

// The screen's lazy images show while it shows: each is set when its sprite
// arrives and emptied, its sprite given back, when the screen hides.
TEST_F(CalibrationScreenTest, LazyImagesShowWithTheScreenAndGoWhenItHides) {
    // Follows one sprite through request, delivery and release. The queued source holds the
    // request until the test delivers it, so the empty state before arrival can be checked as
    // well.
    MakeScreen("phone-portrait");
    auto source = std::make_shared<Testing::QueuedSpriteSource>();
    for (const auto& made : Templates) {
        // The phone and tablet screens share this name and both get the component; the popup is
        // passed over. The component goes on the templates, so it has to be added before the
        // screen is opened.
        if (made->Name() != "TournamentsCalibration") continue;
        // "Emblem" is the name of the image object in the template that will receive the sprite.
        made->AddComponent<LazyImageSetterController>()->_lazyImages = {{{"emblem.png", source}, "Emblem"}};
    }
    auto* controller = OpenScreen(Tournament(2));
    ASSERT_TRUE(controller->IsShown());
    // Opening the screen makes the request, and makes it once.
    ASSERT_EQ(source->pending.size(), 1u);
    auto* emblem = UI::FindPart<Engine::UI::Image>(View(), "Emblem");
    EXPECT_EQ(emblem->Sprite(), nullptr);
    const auto sprite = source->Deliver();
    EXPECT_EQ(emblem->Sprite(), sprite);

    Screen->manager->Back();
    Screen->Frames(30);
    EXPECT_FALSE(controller->IsShown());
    // The image is emptied and the source has its sprite back: a count above zero below would mean
    // the hidden screen still holds it.
    EXPECT_EQ(emblem->Sprite(), nullptr);
    EXPECT_EQ(source->Held(), 0);
}

// A theme change with the screen open repaints its background, title and
// buttons.
TEST_F(CalibrationScreenTest, AThemeChangeRepaintsTheOpenScreen) {
    MakeScreen("phone-portrait");
    // The first set is the light theme, the second the dark one. The light values equal the
    // colours painted in the template (2E7D32 is 46, 125, 50, about 0.18, 0.49, 0.2), so it is the
    // dark half that proves the theme is applied.
    UseTournamentThemes({{{"tn_window_bg", "#F5F5F7FF"}, {"tn_main", "#2E7D32FF"}},
                         {{"tn_window_bg", "#000000FF"}, {"tn_main", "#0A84FFFF"}}});
    OpenScreen(Tournament(2));
    const auto safe = Engine::Screen::SafeArea();
    const auto play = UI::Testing::UiScreen::CentreOf(*UI::FindRect(View(), "PlayButton")) + Engine::Vector2{-90, 0};
    // The button is 50 high, so 60 above its centre is 35 past its top edge, on plain background.
    const auto background =
        UI::Testing::UiScreen::CentreOf(*UI::FindRect(View(), "PlayButton")) + Engine::Vector2{0, 60};
    auto before = Shot("tournaments-calibration-theme-light-phone-portrait");
    ASSERT_NE(before, nullptr);
    UI::Testing::ExpectPixel(*before, safe, play, {0.18f, 0.49f, 0.2f, 1}, "the light button", 6);
    UI::Testing::ExpectPixel(*before, safe, background, {0.96f, 0.96f, 0.97f, 1}, "the light background", 6);

    // Index 1 is the dark set. The screen stays open, and one frame is enough for the repaint; the
    // sample points are reused because a theme changes colours, not layout.
    Screen->theme.manager->SetTheme(1);
    Screen->Frames(1);
    auto after = Shot("tournaments-calibration-theme-dark-phone-portrait");
    ASSERT_NE(after, nullptr);
    // 0A84FF is 10, 132, 255, which is about 0.04, 0.52 and 1.
    UI::Testing::ExpectPixel(*after, safe, play, {0.04f, 0.52f, 1, 1}, "the dark button", 6);
    UI::Testing::ExpectPixel(*after, safe, background, {0, 0, 0, 1}, "the dark background", 6);
}

}  // namespace
}  // namespace Quillfern::Tournaments
