/*
 * Drives the settings windows through clicks at screen points and the back key, and checks the
 * stored settings, the reported actions and what is drawn. The fixture's constructor builds small
 * templates in code, whose part names have to match what the window controllers look up; its tests
 * then open a window through the manager and let time pass with RunFor. Clicks use the coordinates
 * given to the builders, measured from the screen's centre, so moving a part means moving the
 * clicks on it. The last test needs no window: it feeds bad files to AboutLinks::Load and then
 * loads the packaged one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/menus/dialogs/dialog_window.h"
#include "game/menus/settings/about_links.h"
#include "game/menus/settings/about_vc.h"
#include "game/menus/settings/link_not_opened_notice.h"
#include "game/menus/settings/mode_screens.h"
#include "game/menus/settings/scoring_mode_vc.h"
#include "game/menus/settings/tooltip.h"
#include "game/menus/testing/menu_screen.h"
#include "hd_source_dir.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/ui/standard/toast_controller.h"

namespace Harrowdeck::Menus {
namespace {

using Core::DrawMode;
using Core::SuitsMode;
using Testing::MenuScreen;

// The tooltip test tells these apart by brightness: kBack comes to about 237, 240 and 245 of 255,
// under its limit of 250 for white, and kBubble to about 38, 38 and 51, under its limit of 100 for
// ink. A whiter page would be counted as text.
const Engine::Color kBack{0.93f, 0.94f, 0.96f, 1}, kRow{1, 1, 1, 1}, kBlue{0.2f, 0.45f, 0.85f, 1},
    kBubble{0.15f, 0.15f, 0.2f, 1};

// The draw-mode, suits-mode and about windows on a 400 x 700 phone screen,
// with the change-suits dialog.
struct SettingsWindows : ::testing::Test, MenuScreen {
    // The bases are constructed before this body runs, so the MenuScreen helpers can be used here,
    // and the templates exist before a test opens a window.
    SettingsWindows() {
        BuildDrawMode();
        BuildSuitsMode();
        BuildAbout();
        BuildScoringMode();
        for (auto [name, yes] : {std::pair{"ChangeMode", "OkButton"}, std::pair{"ResetScore", "YesButton"}}) {
            // The name is a const char*, so it goes through std::string to compare characters
            // instead of addresses. The branch is needed because the controller type has to be
            // fixed at compile time while the name varies in the loop.
            Engine::GameObject* object = std::string(name) == "ChangeMode" ? Template<DialogChangeModeVC>(name).second
                                                                           : Template<DialogResetScoreVc>(name).second;
            // The panel sits at the screen's centre, so a button's offset in it is also its click
            // point: OK or Yes at (-70, -40), No at (70, -40).
            auto& panel = Panel(*object, "Panel", {0, 0}, {300, 160}, kRow);
            Label(panel, "Title", {0, 40}, {260, 40}, name);
            Button(panel, yes, {-70, -40}, {120, 44}, yes, kBlue);
            Button(panel, "NoButton", {70, -40}, {120, 44}, "No", kBlue);
            object->AddComponent<EmptyWindowAnimationController>();
        }
        // SuitsModeChoice::Ask opens this dialog by its type, and its yes click leads to
        // SuitsModeChoice::Confirm.
        auto [dialog, object] = Template<DialogChangeSuitsModeVc>("ChangeSuits");
        auto& panel = Panel(*object, "Panel", {0, 0}, {300, 160}, kRow);
        Button(panel, "YesButton", {-70, -40}, {120, 44}, "Yes", kBlue);
        Button(panel, "NoButton", {70, -40}, {120, 44}, "No", kBlue);
        object->AddComponent<EmptyWindowAnimationController>();
    }
    // Back ends at height 290 and Done begins at -278, which leaves the space between them for a
    // window's own parts. The lowest of those, the last About link, ends at -212.
    void Frame(Engine::GameObject& object, const char* title) {
        Panel(object, "Background", {0, 0}, {400, 700}, kBack);
        Button(object, "BackButton", {-150, 310}, {80, 40}, "Back", kBlue);
        Label(object, "Title", {40, 310}, {240, 40}, title);
        Button(object, "DoneButton", {0, -300}, {300, 44}, "Done", kBlue);
    }
    // The parts are named after the choice: "Draw3" gives "Draw3Button" and the mark
    // "Draw3Chevron". For the suits rows these are the names that SuitsModeChoice::PartName
    // builds, so a change on one side has to be made on the other.
    void Choice(Engine::GameObject& parent, const std::string& name, float y, const std::string& text) {
        auto& row = Button(parent, name + "Button", {0, y}, {360, 48}, "", kRow);
        Label(row, "Label", {-40, 0}, {260, 32}, text);
        Panel(row, name + "Chevron", {150, 0}, {24, 24}, kBlue);
    }
    void BuildDrawMode() {
        auto [window, object] = Template<DrawModeScreenVc>("DrawMode");
        Frame(*object, "Draw mode");
        Choice(*object, "Draw1", 200, "Draw 1");
        Choice(*object, "Draw3", 150, "Draw 3");
        Label(*object, "Draw3Description", {0, 100}, {360, 40}, "");
        // Tooltip switches the bubble's object off while it is not up, so the component lives on
        // this holder, which stays active and keeps its timer and close listener running.
        auto holder = MakeRect("Tooltip", *object, {0, 0}, {400, 700});
        auto& bubble = Panel(*holder, "Bubble", {0, 0}, {220, 70}, kBubble);
        RectOf(bubble).SetLocalScale({0, 0, 1});
        Centre(*Label(bubble, "Text", {0, 0}, {200, 60}, "Three cards at a time", {1, 1, 1, 1}));
        auto tooltip = holder->AddComponent<Tooltip>();
        // These pointers refer to the template's own parts and own nothing; Tooltip::Awake passes
        // them through RebindPart. `_graphic` is left unset here, which Tooltip allows for with
        // its null checks.
        tooltip->_bubble = &RectOf(bubble);
        tooltip->_closeButton = bubble.AddComponent<Engine::UI::Button>().get();
    }
    void BuildSuitsMode() {
        auto [window, object] = Template<SuitsModeScreenVc>("SuitsMode");
        Frame(*object, "Suits");
        Choice(*object, "Suits1", 200, "1 suit");
        Choice(*object, "Suits2", 150, "2 suits");
        Choice(*object, "Suits4", 100, "4 suits");
    }
    void BuildAbout() {
        auto [window, object] = Template<AboutVc>("About");
        Frame(*object, "About");
        Centre(*Label(*object, "AppName", {0, 220}, {360, 40}, ""));
        Centre(*Label(*object, "AppVersion", {0, 180}, {360, 32}, ""));
        Centre(*Label(*object, "Copyright", {0, 140}, {360, 32}, ""));
        const char* links[] = {"GamesButton", "SiteButton",    "SocialButton",
                               "TermsButton", "PrivacyButton", "LicensesButton"};
        // Rows are 54 apart and 44 high, which leaves gaps of 10. Button i is centred at 80 - 54i:
        // "SocialButton" (i = 2) at -28, "LicensesButton" (i = 5) at -190.
        for (int i = 0; i < 6; ++i) Button(*object, links[i], {0, 80.0f - i * 54.0f}, {300, 44}, links[i], kBlue);
        window->AppVersion = "1.4.0";
        // There are seven addresses for six buttons, as the social page has both a web and an app
        // address. The values differ from each other, so a test can tell which link was opened.
        window->Links = {"https://store/dev", "https://site",   "https://social",  "social://app",
                         "https://terms",     "https://policy", "https://licenses"};
    }
    void BuildScoringMode() {
        auto [window, object] = Template<ScoringModeVc>("ScoringMode");
        Frame(*object, "Scoring");
        Choice(*object, "Standard", 200, "Standard");
        Choice(*object, "Vegas", 150, "Vegas");
        Choice(*object, "Prank", 100, "Prank");
        auto& cumulative = Button(*object, "VegasCumulativeButton", {0, 20}, {360, 48}, "", kRow);
        Label(cumulative, "VegasCumulativeButtonText", {0, 0}, {300, 32}, "");
        auto& income = Panel(*object, "VegasCurrentIncome", {0, -50}, {360, 60}, kRow);
        // The click point is the sum of the panel's and the button's offsets: (0, -50) + (120, 0)
        // = (120, -50).
        Button(income, "VegasCurrentIncomeResetButton", {120, 0}, {100, 40}, "Reset", kBlue);
    }
    template <typename W>
    W* OpenWindow() {
        // False opens it as a plain window instead of a popup, so IsTopPopup turns true only once
        // a dialog comes up over it.
        auto* w = manager->template Open<W, std::string>("settings", false);
        Step();
        return w;
    }
    // The values come in the order they were sent, so comparing the whole list also proves that
    // nothing extra was reported.
    std::vector<std::string> SettingsActions() const { return data.Sent("g_settings_action", "action"); }
};

TEST_F(SettingsWindows, TheFirstDrawModeChangeOfAnOpeningShowsTheTooltipAndTheBackKeyHidesItFirst) {
    auto* window = OpenWindow<DrawModeScreenVc>();
    ASSERT_NE(window, nullptr);
    auto* tooltip = window->GetTooltip();
    ASSERT_NE(tooltip, nullptr);
    const auto draw1 = At({0, 200}), draw3 = At({0, 150});

    Click(draw1);  // the mode already set: reported, nothing else
    Click(draw3);
    EXPECT_TRUE(tooltip->Shown());
    EXPECT_EQ(data.profile->Settings.CurrentDrawMode(), DrawMode::Draw3);
    RunFor(0.5f);
    Click(draw1);
    RunFor(0.5f);
    Click(draw3);
    RunFor(0.5f);
    EXPECT_FALSE(tooltip->Shown()) << "only the first change of an opening shows it";
    // Each click reports once, the one on the current mode included: Draw 1, Draw 3, Draw 1, Draw
    // 3 give off, on, off, on.
    EXPECT_EQ(SettingsActions(), (std::vector<std::string>{"draw3_off", "draw3_on", "draw3_off", "draw3_on"}));

    // Open again: the next first change shows it; the back key hides it, a
    // second press goes back.
    manager->BackKey();
    RunFor(0.5f);
    window = OpenWindow<DrawModeScreenVc>();
    // The clicks above left the mode at Draw 3, so Draw 1 is now the change that brings up the
    // tooltip.
    Click(draw1);
    RunFor(0.5f);
    EXPECT_TRUE(tooltip->Shown());
    manager->BackKey();
    RunFor(0.5f);
    EXPECT_FALSE(tooltip->Shown());
    // The window is still on top, which proves that the tooltip used up the first press.
    EXPECT_EQ(manager->GetTop(), window);
    manager->BackKey();
    RunFor(0.5f);
    EXPECT_EQ(manager->GetTop(), nullptr);
}

// The tooltip's bubble, white text on dark ink, over the page's light background: while it is not
// up nothing of it draws, not even its text.
TEST_F(SettingsWindows, TheTooltipDrawsNothingWhileItIsNotUp) {
    auto* window = OpenWindow<DrawModeScreenVc>();
    auto* tooltip = window->GetTooltip();
    ASSERT_NE(tooltip, nullptr);
    // Counts the pixels in the bubble's box that are near white or near black. The page behind
    // matches neither test, so 0 means that neither the text nor the bubble was drawn.
    const auto drawn = [&] {
        auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
        int pixels = 0;
        // The bubble's box (220 x 70 at the centre), rows counted from the top.
        for (int y = height / 2 - 35; y < height / 2 + 35; ++y) {
            for (int x = width / 2 - 110; x < width / 2 + 110; ++x) {
                const Engine::Color32 p = shot->GetPixel(x, y);
                if (p.r > 250 && p.g > 250 && p.b > 250) ++pixels;  // the text's white
                if (p.r < 100 && p.g < 100 && p.b < 100) ++pixels;  // the bubble's ink
            }
        }
        return pixels;
    };
    EXPECT_EQ(drawn(), 0) << "before it first opens";
    tooltip->Show(false);
    RunFor(0.5f);
    // The box holds 220 * 70 = 15400 pixels, so a limit of 1000 leaves room for blended edges and
    // still rules out a few stray pixels.
    EXPECT_GT(drawn(), 1000) << "up";
    tooltip->Hide(false);
    RunFor(0.5f);
    EXPECT_EQ(drawn(), 0) << "hidden again";
}

TEST_F(SettingsWindows, ASuitsChangeAsksOnceAndYesStoresTheMode) {
    OpenWindow<SuitsModeScreenVc>();
    Click(At({0, 200}));  // the current mode (one suit)
    // SuitsModeChoice::Ask returns early when the chosen mode equals the current one.
    EXPECT_FALSE(manager->IsTopPopup());
    Click(At({0, 150}));
    ASSERT_TRUE(manager->IsTopPopup());
    auto* dialog = dynamic_cast<DialogChangeSuitsModeVc*>(manager->GetTop());
    ASSERT_NE(dialog, nullptr);
    // No closes the dialog; a new choice asks again.
    Click(At({70, -40}));
    // Lets the closing finish: the handler of WindowClosed clears the shown flag, and while that
    // is set Ask refuses the next choice.
    RunFor(0.2f);
    EXPECT_FALSE(manager->IsTopPopup());
    EXPECT_EQ(data.profile->Settings.SuitsMode(), SuitsMode::Suits1);
    Click(At({0, 100}));
    ASSERT_TRUE(manager->IsTopPopup());
    Click(At({-70, -40}));
    EXPECT_EQ(data.profile->Settings.SuitsMode(), SuitsMode::Suits4);
    // There is one entry only, because the report is sent from Confirm and the choice turned down
    // with No never got there.
    EXPECT_EQ(SettingsActions(), (std::vector<std::string>{"suits_4_selected"}));
    // Confirm sets this placement; the window itself was opened with "settings".
    EXPECT_EQ(data.navigator->Placement, "settings_suits");
}

TEST_F(SettingsWindows, TheScoringModeNoticeShowsOnceAndTheCumulativeSwitchShowsTheBalance) {
    OpenWindow<ScoringModeVc>();
    Click(At({0, 150}));  // Vegas: the notice opens over the window
    ASSERT_TRUE(manager->IsTopPopup());
    EXPECT_EQ(manager->GetTop()->ScreenId(), "dialog_mode_screen");
    Click(At({-70, -40}));  // OK
    RunFor(0.2f);
    EXPECT_FALSE(manager->IsTopPopup());
    Click(At({0, 100}));  // Prank: no second notice
    EXPECT_FALSE(manager->IsTopPopup());
    EXPECT_EQ(data.scoring.Mode, Core::ETypeScore::Prank);
    // Each choice reports two switches: Vegas gives vegas_on and prank_off, then Prank gives
    // vegas_off and prank_on.
    EXPECT_EQ(SettingsActions(), (std::vector<std::string>{"vegas_on", "prank_off", "vegas_off", "prank_on"}));

    // The panel has to be found while it is inactive, since the checks begin with its hidden
    // state. GetTop gives a window interface, so the cast to Component is what reaches the
    // transform.
    auto* income =
        Engine::FindDescendant(manager->GetTop() ? dynamic_cast<Engine::Component*>(manager->GetTop())->GetTransform()
                                                 : canvasObject->GetTransform(),
                               "VegasCurrentIncome");
    ASSERT_NE(income, nullptr);
    EXPECT_FALSE(income->GetGameObject().ActiveSelf());
    EXPECT_EQ(Engine::FindPart<Engine::UI::Text>(*dynamic_cast<Engine::Component*>(manager->GetTop()),
                                                 "VegasCumulativeButtonText")
                  ->GetText(),
              "Enable");
    Click(At({0, 20}));
    // The fallback passed here is false, so a true result can only come from the stored switch.
    EXPECT_TRUE(data.values.GetBool("vegas_cummulative_relaunch", false));
    EXPECT_TRUE(income->GetGameObject().ActiveSelf());

    // The reset asks first; No changes nothing.
    Click(At({120, -50}));
    ASSERT_TRUE(manager->IsTopPopup());
    EXPECT_EQ(manager->GetTop()->ScreenId(), "dialog_reset_score");
}

TEST_F(SettingsWindows, TheTooltipHidesItselfAfterItsShowTimeOrNever) {
    auto* window = OpenWindow<DrawModeScreenVc>();
    auto* tooltip = window->GetTooltip();
    // With 3 the tooltip has to go by itself; with a negative time it has to stay until Hide is
    // called.
    for (float showTime : {3.0f, -1.0f}) {
        SCOPED_TRACE(showTime);
        tooltip->_showTime = showTime;
        tooltip->Show(false);
        // The count starts only when the bubble has finished growing: 0.3 s allows for that, and
        // 2.9 s stays just under the limit of 3.
        RunFor(0.3f + 2.9f);
        EXPECT_TRUE(tooltip->Shown());
        // Passes the limit and leaves time for the shrinking, as Shown() turns false only at its
        // end.
        RunFor(0.2f + 0.4f);
        EXPECT_EQ(tooltip->Shown(), showTime < 0);
        // Closes the tooltip whatever the round did, so the next Show starts from a hidden bubble.
        tooltip->Hide(true);
        RunFor(0.1f);
    }
}

TEST_F(SettingsWindows, AboutLinksOpenWhenTheClickSoundEnds) {
    std::vector<std::string> opened;
    std::vector<Engine::Application::UrlNotOpened> answers;
    // Takes the place of the real browser: it records each address and keeps the callback, so the
    // test can decide later that a link failed.
    Quillfern::Core::ApplicationUtils::SetUrlOpener(
        [&](const std::string& url, Engine::Application::UrlNotOpened notOpened) {
            opened.push_back(url);
            answers.push_back(std::move(notOpened));
        });
    auto* about = OpenWindow<AboutVc>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(Engine::FindPart<Engine::UI::Text>(*about, "AppVersion")->GetText(), "Version 1.4.0");
    Click(At({0, 80 - 2 * 54}));  // the social page: its web link
    Click(At({0, 80 - 5 * 54}));
    // Both clicks are still waiting for their sounds. FinishAll ends these, and the links then
    // open in the order of the clicks.
    EXPECT_TRUE(opened.empty());
    data.playback.FinishAll();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://social", "https://licenses"}));
    EXPECT_EQ(SettingsActions(), (std::vector<std::string>{"simpleMenu_Facebook", "about_license"}));
    // The opener holds references to this test's vectors, so it is taken out while they still
    // exist.
    Quillfern::Core::ApplicationUtils::SetUrlOpener(nullptr);

    // No browser answered the licences' link: a notice says so with the address, and goes by itself.
    const auto notice = [&] {
        return about->GetGameObject().GetComponentInChildren<Quillfern::UI::ToastController>(
            Engine::IncludeInactive::Yes);
    };
    ASSERT_EQ(answers.size(), 2U);
    ASSERT_TRUE(answers[1]);
    EXPECT_EQ(notice(), nullptr);
    // The second callback belongs to the licences link, the second one opened. Calling it reports
    // the failure, and no notice exists before that.
    answers[1]("no browser");
    RunFor(0.5f);
    ASSERT_NE(notice(), nullptr) << "no notice of the link that did not open";
    EXPECT_TRUE(notice()->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Engine::FindPart<Engine::UI::Text>(*notice(), "Title")->GetText(), "Couldn't open the page");
    const auto description = Engine::FindPart<Engine::UI::Text>(*notice(), "Description")->GetText();
    EXPECT_NE(description.find("https://licenses"), std::string::npos) << description;
    RunFor(LinkNotOpenedNotice::ShowingDuration + 0.5f);
    EXPECT_FALSE(notice()->GetGameObject().ActiveInHierarchy()) << "the notice stays";

    // Taken after the notice has gone, so the picture shows the window without it.
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "About-phone", error)) << error;
}

TEST(AboutLinksFile, BadFilesAreRefusedNamingTheFileAndTheMember) {
    const auto dir = std::filesystem::temp_directory_path() / "hd_about_links";
    std::filesystem::create_directories(dir);
    // The second case lacks several members, and "site" is the one that has to be named. The third
    // has its seven members and fails on the scheme of "store".
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"store":"https://a"})", "\"site\" is missing"},
        {R"({"store":"javascript:x","site":"https://b","social":"https://c","socialApp":"x://d","terms":"https://e","policy":"https://f","licenses":"https://g"})",
         "\"store\" is no http(s) address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before Load reads it. Opening it also clears the text of the case before.
        std::ofstream(dir / "about_links.json") << c.text;
        std::string error;
        EXPECT_FALSE(AboutLinks::Load(dir / "about_links.json", error));
        EXPECT_NE(error.find("about_links.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(AboutLinks::Load(dir / "missing.json", error));
    // Reading /dev/zero never reaches an end, so it has to be turned away by its file type, which
    // the message checked next confirms.
    EXPECT_FALSE(AboutLinks::Load("/dev/zero", error)) << "a device is refused unopened";
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // Loads the file kept with the sources, so a mistake in it fails here before it shows up in
    // the About window.
    const auto packaged =
        AboutLinks::Load(std::filesystem::path(HD_SOURCE_DIR) / "data/configs/about_links.json", error);
    ASSERT_TRUE(packaged) << error;
    EXPECT_TRUE(packaged->TERMS_LINK.starts_with("https://"));
}

}  // namespace
}  // namespace Harrowdeck::Menus
