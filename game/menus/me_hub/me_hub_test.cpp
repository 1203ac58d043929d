/*
 * Drives the Me hub through a windows manager on a test menu screen and checks what the player
 * sees and what gets stored. The HubScreen fixture adds the hub's and the settings windows'
 * templates to the scene settings, initializes the manager with them and takes both down again.
 * Tests that use it call Open first, tap entries by their title key, then read the profile, the
 * navigator's placement and the recorded events. Frames are run between a tap and its check
 * wherever a panel or window has to move first. The privacy title rule is tested alone, without a
 * screen.
 */
#include "game/menus/me_hub/me_hub_entries.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/menus/me_hub/me_entry_buttons.h"
#include "game/menus/me_hub/me_hub_panels.h"
#include "game/menus/me_hub/testing/menu_windows_screen.h"
#include "game/menus/settings/menu_label.h"
#include "game/menus/settings/settings_content.h"
#include "sdk/ui/me/me_window_controller.h"

namespace Harrowdeck::Menus {
namespace {

using Testing::MenuWindowsScreen;

// The app's hub on a menu screen.
struct HubScreen : MenuWindowsScreen {
    // Filled by the constructor. The destructor disposes its wrapper, as no app-wide holder owns
    // it here.
    MeHub hub;
    // Null until Open has run. PressInHub, HubText and Entry use it without a check, so a test
    // calls Open before any of them.
    Quillfern::UI::MeWindowController* window = nullptr;

    explicit HubScreen(const char* profile = "phone-portrait", const std::string& code = "en")
        : MenuWindowsScreen(profile, code) {
        const Engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
        // The null holder makes AddMeHub build new templates and a wrapper for each fixture, so no
        // hub state passes from one test to the next.
        hub = AddMeHub(*settings, size, Engine::Screen::IsTablet(), nullptr, Testing::FoundMeHubServices());
        // The windows the hub's panels open, as the menu scene has them.
        AddSettingsWindowTemplates(*settings, size);
        // Comes after both template calls, the order CreateMenuWindowsCanvas keeps as well.
        manager->Initialize({settings}, std::make_shared<Testing::FixedDevice>(Engine::Screen::IsTablet()),
                            listener.get());
    }
    ~HubScreen() {
        // The windows go before the wrapper whose factory serves them, as in
        // MenuWindowsHost::OnDestroy.
        manager->Unload();
        hub.wrapper->Dispose();
    }
    void Open() {
        window = OpenMeHub(hub, *manager);
        // Gives the hub 0.6 seconds of frames to settle, so that taps land on parts that have
        // stopped moving.
        RunFor(0.6f);
    }
    // Taps the hub's active part named `name`; false when there is none.
    bool PressInHub(const std::string& name) {
        // The search starts at the hub's own view, so a part of the same name in another window is
        // not found. Buttons of a dialog over the hub need Press instead.
        auto* part = Engine::FindDescendant(window->View()->GetTransform(), name);
        // A part under a hidden parent counts as missing too, so a tap meant for a closed panel
        // fails the assertion at the call.
        if (!part || !part->GetGameObject().ActiveInHierarchy()) return false;
        Tap(*part);
        return true;
    }
    [[nodiscard]] std::string HubText(const std::string& name) {
        // The marker differs from an empty label, so a failed comparison tells a missing text part
        // from a blank one.
        auto* text = Engine::FindPart<Engine::UI::Text>(*window->View(), name);
        return text ? text->GetText() : "<none>";
    }
    // The entry control titled `key`.
    Quillfern::UI::MeWindowElementModel* Entry(const std::string& key) {
        // Entries are matched by localization key and not by shown text, so the lookup works in
        // any language. The window's models own the result; it is null when no entry has the key.
        for (const auto& m : window->Models())
            if (m->Settings->LocalizationKeyTitle == key) return m.get();
        return nullptr;
    }
};

TEST(MeHubTest, EntriesFollowTheirAvailabilityAndOpenTheirPanels) {
    HubScreen screen;
    screen.Open();
    ASSERT_NE(screen.window, nullptr);
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "me");
    EXPECT_EQ(screen.data.navigator->Placement, "me");
    EXPECT_EQ(screen.window->CurrentModel(), nullptr) << "a phone opens no panel by itself";
    // A hidden entry still has its model and spawned control, so the same pointer serves for the
    // check before the flag is set and the one after.
    auto* tickets = screen.Entry("settings_my_tickets");
    ASSERT_NE(tickets, nullptr);
    EXPECT_FALSE(tickets->SpawnedControl->IsShown()) << "no support replies yet";
    auto* privacy = screen.Entry("common_privacy_preferences");
    ASSERT_NE(privacy, nullptr);
    EXPECT_FALSE(privacy->SpawnedControl->IsShown()) << "no consent module says it is available";

    // The first reply latches the tickets flag and the entry shows.
    screen.data.profile->Settings.SetZendeskTicketsShown(true);
    // The entry is not touched by the test here: it has to notice the changed flag by itself
    // within these frames.
    screen.RunFor(0.2f);
    EXPECT_TRUE(tickets->SpawnedControl->IsShown());

    auto* settingsEntry = screen.Entry("settings_title");
    ASSERT_NE(settingsEntry, nullptr);
    screen.Tap(settingsEntry->SpawnedControl->GetTransform());
    ASSERT_NE(settingsEntry->SpawnedContent, nullptr);
    EXPECT_NE(dynamic_cast<SettingsForMeWindow*>(settingsEntry->SpawnedContent), nullptr);
    // Looks at the newest screen event only, so screens recorded earlier do not matter.
    EXPECT_EQ(screen.data.Sent("g_screen", "screen").back(), "optional_settings");
    // The panel's switches store what the player flips.
    ASSERT_TRUE(screen.PressInHub("LeftHandToggle"));
    // Reads the profile and not the switch, so a switch that only changed its look would fail.
    EXPECT_TRUE(screen.data.profile->Settings.LeftHand());
    screen.Shot("MeHub-phone-en-settings");
}

TEST(MeHubTest, OnATabletEachEntryTakesThePaneFromTheOneBefore) {
    HubScreen screen("tablet-landscape", "en");
    screen.Open();
    ASSERT_NE(screen.window, nullptr);
    auto* about = screen.Entry("settings_about");
    auto* settings = screen.Entry("settings_title");
    ASSERT_NE(about, nullptr);
    ASSERT_NE(settings, nullptr);
    struct Step {
        Quillfern::UI::MeWindowElementModel* tapped;
        Quillfern::UI::MeWindowElementModel* hidden;
    };
    // The steps go about, settings, about. The third returns to an entry opened before, so a panel
    // has to come back after being hidden, not just appear once.
    for (const Step& step : {Step{about, settings}, Step{settings, about}, Step{about, settings}}) {
        SCOPED_TRACE(step.tapped->Settings->LocalizationKeyTitle);
        screen.Tap(step.tapped->SpawnedControl->GetTransform());
        ASSERT_NE(step.tapped->SpawnedContent, nullptr);
        EXPECT_TRUE(step.tapped->SpawnedContent->GetGameObject().ActiveInHierarchy());
        // An entry that was never opened has no content yet, and then there is nothing to hide.
        if (step.hidden->SpawnedContent) {
            // The shown panel must be active along with its parents, while the old one is judged
            // by its own flag: it has to be switched off itself, not merely sit under something
            // hidden.
            EXPECT_FALSE(step.hidden->SpawnedContent->GetGameObject().ActiveSelf())
                << "the last panel stays in the pane";
        }
    }
    // A fourth tap leaves the settings in the pane for the picture, with about opened before it.
    screen.Tap(settings->SpawnedControl->GetTransform());
    screen.Shot("MeHub-tablet-en-about-then-settings");
}

TEST(MeHubTest, TheDrawModePanelSlidesOverTheSettingsPanelAndBackRestoresTheBackKey) {
    HubScreen screen;
    screen.Open();
    screen.Tap(screen.Entry("settings_title")->SpawnedControl->GetTransform());
    auto* panel = dynamic_cast<SettingsForMeWindow*>(screen.Entry("settings_title")->SpawnedContent);
    ASSERT_NE(panel, nullptr);
    panel->OpenNestedContent(MeSettingsScriptableElementType::DrawMode, DrawModeForMeWindow::Screen);
    // Lets the nested panel finish its slide before one of its buttons is tapped.
    screen.RunFor(0.5f);
    ASSERT_TRUE(screen.PressInHub("Draw3Button"));
    EXPECT_EQ(screen.data.profile->Settings.CurrentDrawMode(), Core::DrawMode::Draw3);
    EXPECT_EQ(screen.HubText("DrawModeText"), "Draw 3") << "the settings panel follows the record";
    screen.manager->BackKey();
    screen.RunFor(0.5f);
    // Read after the back key: with the panel closed, draw3_on still has to be the last settings
    // action on record.
    EXPECT_EQ(screen.data.Sent("g_settings_action", "action").back(), "draw3_on");
    // Closing the nested panel gives the placement back to the settings panel below, not to the
    // hub's own "me".
    EXPECT_EQ(screen.data.navigator->Placement, "optional_settings");
    // Passes whether the closed panel was removed or only switched off; the first lookup guards
    // the second against null.
    EXPECT_FALSE(Engine::FindPartObject(*panel, "DrawModePanel(Clone)") &&
                 Engine::FindPartObject(*panel, "DrawModePanel(Clone)")->ActiveSelf());
}

// With the Me tab on, the hub's settings panel is the menus' way to the statistics.
TEST(MeHubTest, TheSettingsPanelOpensTheStatisticsOverTheHubAndBackReturnsToIt) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        // Each profile gets a fixture of its own, so the phone's windows are gone before the
        // tablet's are built.
        HubScreen screen(profile);
        screen.Open();
        // A tablet opens the settings entry with the hub; a phone on the tap.
        auto* settings = screen.Entry("settings_title");
        ASSERT_NE(settings, nullptr);
        if (!settings->SpawnedContent || !settings->SpawnedContent->GetGameObject().ActiveInHierarchy()) {
            screen.Tap(settings->SpawnedControl->GetTransform());
            screen.RunFor(0.5f);
        }
        ASSERT_TRUE(screen.PressInHub("StatisticsButton"));
        screen.RunFor(0.6f);
        // Checked for null first, so an empty window stack fails the test here and is not
        // dereferenced on the next line.
        ASSERT_NE(screen.manager->GetTop(), nullptr);
        EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "statistics_screen");
        EXPECT_EQ(screen.data.Sent("g_screen_action", "action").back(), "statistics");
        screen.Shot(std::string("MeHub-") + profile + "-statistics");
        screen.manager->BackKey();
        screen.RunFor(0.6f);
        ASSERT_NE(screen.manager->GetTop(), nullptr);
        EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "me");
    }
}

// The settings panel of an opened hub, with a nested panel of `type` slid in.
SettingsForMeWindow* OpenNested(HubScreen& screen, MeSettingsScriptableElementType type, const char* id) {
    // Needs an opened hub whose list of entries can be tapped. On a phone an open panel has to be
    // left first, as the Screenshots test does.
    screen.Tap(screen.Entry("settings_title")->SpawnedControl->GetTransform());
    auto* panel = dynamic_cast<SettingsForMeWindow*>(screen.Entry("settings_title")->SpawnedContent);
    // The cast gives null both when the tap spawned nothing and when it spawned another kind of
    // panel; callers assert on the result.
    if (!panel) return nullptr;
    panel->OpenNestedContent(type, id);
    screen.RunFor(0.5f);
    return panel;
}

TEST(MeHubTest, TheSuitsModePanelAsksBeforeAChangeAndYesStoresIt) {
    HubScreen screen;
    screen.Open();
    ASSERT_NE(OpenNested(screen, MeSettingsScriptableElementType::SuitsMode, SuitsModeForMeWindow::Screen), nullptr);
    EXPECT_EQ(screen.data.Sent("g_screen", "screen").back(), "settings_suits");
    // Asks the manager anew at each call, because the top window changes between the hub and the
    // dialog during the test.
    auto top = [&] { return screen.manager->GetTop()->ScreenId(); };
    // Suits1 is the mode a new profile starts with, which the check after the No answer confirms.
    ASSERT_TRUE(screen.PressInHub("Suits1Button"));
    EXPECT_EQ(top(), "me") << "the current mode asks nothing";

    // No closes the dialog and keeps the mode; another change asks again.
    ASSERT_TRUE(screen.PressInHub("Suits2Button"));
    ASSERT_EQ(top(), "dialog_change_suits_mode");
    // The dialog is a window of its own outside the hub's view, so this is Press and not
    // PressInHub.
    ASSERT_TRUE(screen.Press("NoButton"));
    EXPECT_EQ(top(), "me");
    EXPECT_EQ(screen.data.profile->Settings.SuitsMode(), Core::SuitsMode::Suits1);
    // Picks another mode than the refused one, so a leftover Suits2 choice could not pass for the
    // stored Suits4.
    ASSERT_TRUE(screen.PressInHub("Suits4Button"));
    ASSERT_EQ(top(), "dialog_change_suits_mode");
    ASSERT_TRUE(screen.Press("YesButton"));
    EXPECT_EQ(screen.data.profile->Settings.SuitsMode(), Core::SuitsMode::Suits4);
    EXPECT_EQ(screen.data.Sent("g_settings_action", "action").back(), "suits_4_selected");
    EXPECT_EQ(screen.data.navigator->Placement, "settings_suits");
    auto* view = screen.window->View();
    // Both the new and the old mark are checked: a chevron that was added without clearing the
    // first would fail.
    EXPECT_TRUE(Engine::FindPartObject(*view, "Suits4Chevron")->ActiveSelf());
    EXPECT_FALSE(Engine::FindPartObject(*view, "Suits1Chevron")->ActiveSelf());
}

TEST(MeHubTest, TheBackKeyClosesOnlyTheNestedPanelAndThenServesTheHubAgain) {
    HubScreen screen;
    screen.Open();
    const auto hubBack = screen.manager->OnEscape();
    auto* panel = OpenNested(screen, MeSettingsScriptableElementType::SuitsMode, SuitsModeForMeWindow::Screen);
    ASSERT_NE(panel, nullptr);
    // Looks for the spawned copy, whose name ends in "(Clone)". The pointer is used again after
    // the panel closes, so closing must hide the object and not destroy it.
    auto* nested = Engine::FindPartObject(*panel, "SuitsModePanel(Clone)");
    ASSERT_NE(nested, nullptr);
    ASSERT_TRUE(nested->ActiveSelf());
    // Slid in, it covers the settings panel and the page around it up to the page's top, so that its
    // own header stands where the page's header with its back button was.
    const auto shown = static_cast<Engine::UI::RectTransform&>(nested->GetTransform()).GetWorldCorners();
    const auto below = static_cast<Engine::UI::RectTransform&>(panel->GetTransform()).GetWorldCorners();
    auto* pageObject = Engine::FindPartObject(*screen.window->View(), "ContentArea");
    ASSERT_NE(pageObject, nullptr);
    const auto page = static_cast<Engine::UI::RectTransform&>(pageObject->GetTransform()).GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. Left, right and top edges are
    // compared with the page, the bottom edge with the settings panel, each within half a unit.
    EXPECT_NEAR(shown[0].x, page[0].x, 0.5f);
    EXPECT_NEAR(shown[2].x, page[2].x, 0.5f);
    EXPECT_NEAR(shown[2].y, page[2].y, 0.5f);
    EXPECT_NEAR(shown[0].y, below[0].y, 0.5f);
    screen.manager->BackKey();
    screen.RunFor(0.5f);
    EXPECT_FALSE(nested->ActiveSelf());
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf()) << "the settings panel stays";
    // The back action is recorded under the nested panel's placement, not under that of the
    // settings panel it returns to.
    EXPECT_EQ(screen.data.Actions().back(), (std::pair<std::string, std::string>{"back", "settings_suits"}));
    // Each kind of nested panel is its own; opening the draw mode after the suits shows the draw mode.
    panel->OpenNestedContent(MeSettingsScriptableElementType::DrawMode, DrawModeForMeWindow::Screen);
    screen.RunFor(0.5f);
    EXPECT_TRUE(screen.PressInHub("Draw3Button"));
    // The suits panel must stay hidden while the draw mode panel is used, which shows that the two
    // do not share one object.
    EXPECT_FALSE(nested->ActiveSelf());
    screen.manager->BackKey();
    screen.RunFor(0.5f);
    // A hidden panel hands nothing back when the settings panel goes: the hub's own back key remains.
    panel->HideLogic();
    EXPECT_TRUE(static_cast<bool>(screen.manager->OnEscape()));
    (void)hubBack;
}

TEST(MeHubTest, ThePrivacyEntryTitleFollowsRegionDeviceAndOrientation) {
    using Button = PrivacyPreferencesMeWindowControlDefaultButton;
    struct Case {
        bool tablet, landscape, us;
        const char* key;
    };
    // In the US a phone in portrait, a tablet in landscape and a tablet in portrait each have
    // their own "do not sell" key. Elsewhere only the tablet in portrait differs from
    // common_privacy_preferences.
    for (const Case& c :
         {Case{false, false, true, "common_do_not_sell_mobile"}, Case{false, true, false, "common_privacy_preferences"},
          Case{true, true, true, "common_do_not_sell_large_ui"}, Case{true, false, true, "common_do_not_sell"},
          Case{true, true, false, "common_privacy_preferences"},
          Case{true, false, false, "common_privacy_preferences_tablet"}}) {
        SCOPED_TRACE(c.key);
        // Compares the characters, since the keys are C strings and equal text may lie at
        // different addresses.
        EXPECT_STREQ(Button::TitleKey(c.tablet, c.landscape, c.us), c.key);
    }
}

TEST(MeHubTest, EntryButtonsTakeTheHeightOfTheirTitle) {
    {
        SCOPED_TRACE("Japanese: one line of 44 whatever the text");
        HubScreen screen("phone-portrait", "ja");
        screen.Open();
        auto* entry = screen.Entry("settings_how_to_play");
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(dynamic_cast<MeButtonHarrowdeck*>(entry->SpawnedControl), nullptr);
        EXPECT_FLOAT_EQ(entry->SpawnedControl->Rect().SizeDelta().y, MeButtonHarrowdeck::_CellHeightSingleText);
    }
    {
        SCOPED_TRACE("a privacy title of two lines grows the entry by 22");
        HubScreen screen;
        screen.Open();
        auto* entry = screen.Entry("common_privacy_preferences");
        ASSERT_NE(entry, nullptr);
        auto* privacy = dynamic_cast<PrivacyPreferencesMeWindowControlDefaultButton*>(entry->SpawnedControl);
        ASSERT_NE(privacy, nullptr);
        auto* title = Engine::FindPart<Engine::UI::Text>(*privacy, "Title");
        ASSERT_NE(title, nullptr);
        // No consent module offers the entry, so it is hidden: the fix waits for it to show.
        ASSERT_FALSE(privacy->GetGameObject().ActiveSelf());
        // A width of 70 forces the title onto a second line, whatever the entry's usual width is.
        static_cast<Engine::UI::RectTransform&>(title->GetTransform())
            .SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, 70);
        privacy->ConfigureText();
        EXPECT_EQ(privacy->TitleKeyShown(), "common_privacy_preferences");
        screen.RunFor(0.1f);
        // Still the height of one line: the text was configured while the entry was hidden, so the
        // new height is not applied yet.
        EXPECT_FLOAT_EQ(privacy->Rect().SizeDelta().y, CellHeightSingleText);
        // Showing the entry lets the waiting height fix run in the frames that follow.
        privacy->GetGameObject().SetActive(true);
        screen.RunFor(0.1f);
        const float text = title->PreferredHeight();
        ASSERT_GT(text, MaxHeightSingleText) << "the narrow title takes two lines";
        // The expected height comes from the measured text plus the fixed offset, so it holds even
        // if the font's line height changes.
        EXPECT_FLOAT_EQ(privacy->Rect().SizeDelta().y, text + CellOffsetText);
    }
}

// A title longer than its entry (Russian's privacy rights) wraps at the size of the other titles,
// and its entry grows with it; the entries under it move down, so no entry runs into the next.
TEST(MeHubTest, ALongTitleWrapsAndItsEntryPushesTheNextOnesDown) {
    HubScreen screen("phone-portrait", "ru");
    screen.Open();
    const auto titleOf = [](Quillfern::UI::MeWindowElementModel& entry) {
        return Engine::FindPart<Engine::UI::Text>(*entry.SpawnedControl, "Title");
    };
    auto* rights = screen.Entry("settings_privacy_rights");
    auto* settings = screen.Entry("settings_title");
    ASSERT_TRUE(rights && settings && rights->SpawnedControl && settings->SpawnedControl);
    auto* title = titleOf(*rights);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->Layout(), nullptr);
    // The settings title serves as the measure for normal size, so a title squeezed into one line
    // by a smaller font fails here.
    EXPECT_EQ(title->Layout()->FontSize(), titleOf(*settings)->Layout()->FontSize()) << "the long title shrank";
    ASSERT_GT(title->Layout()->LineCount(), 1U) << "the long title did not wrap";
    EXPECT_FLOAT_EQ(rights->SpawnedControl->Rect().SizeDelta().y, title->PreferredHeight() + CellOffsetText);
    // Starts at the largest float so that the first entry passes whatever its top is.
    float above = std::numeric_limits<float>::max();
    for (const auto& model : screen.window->Models()) {
        // Hidden entries are left out, as they take no place in the visible list.
        if (!model->SpawnedControl || !model->SpawnedControl->GetGameObject().ActiveInHierarchy()) continue;
        const auto corners = model->SpawnedControl->Rect().GetWorldCorners();
        SCOPED_TRACE(model->Settings->LocalizationKeyTitle);
        // Y grows upwards, and the models are expected in order from top to bottom. With the entry
        // above ending at 300, this one may reach up to 300.5.
        EXPECT_LE(corners[2].y, above + 0.5f) << "the entry runs into the one above it";
        above = corners[0].y;
    }
}

TEST(MeHubTest, Screenshots) {
    struct Shot {
        const char* profile;
        const char* language;
        const char* name;
    };
    // Arabic stands for the languages written from right to left, so each layout is pictured in
    // both directions.
    for (const Shot& s :
         {Shot{"phone-portrait", "en", "MeHub-phone-en"}, Shot{"phone-portrait", "ar", "MeHub-phone-ar"},
          Shot{"tablet-landscape", "en", "MeHub-tablet-en"}, Shot{"tablet-landscape", "ar", "MeHub-tablet-ar"}}) {
        SCOPED_TRACE(s.name);
        HubScreen screen(s.profile, s.language);
        screen.Open();
        ASSERT_NE(screen.window, nullptr);
        screen.Shot(s.name);
        screen.Tap(screen.Entry("settings_about")->SpawnedControl->GetTransform());
        screen.Shot(std::string(s.name) + "-about");
        // On a phone the about panel takes the place of the list, so it has to be left before the
        // settings entry can be tapped. A tablet keeps the list beside the pane.
        if (!Engine::Screen::IsTablet()) {
            screen.manager->BackKey();
            screen.RunFor(0.6f);
        }
        ASSERT_NE(OpenNested(screen, MeSettingsScriptableElementType::SuitsMode, SuitsModeForMeWindow::Screen),
                  nullptr);
        screen.Shot(std::string(s.name) + "-suits");
        // The dialog is left open at the end of each pass; the fixture's Unload takes it down with
        // the hub.
        ASSERT_TRUE(screen.PressInHub("Suits2Button"));
        screen.Shot(std::string(s.name) + "-suits-dialog");
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
