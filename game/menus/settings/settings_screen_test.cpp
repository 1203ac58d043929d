#include "game/menus/settings/settings_screen_vc.h"

#include <gtest/gtest.h>

#include "game/menus/me_hub/testing/menu_windows_screen.h"
#include "game/table/widgets/settings_toggle.h"

namespace Harrowdeck::Menus {
namespace {

using SettingsScreen = Testing::MenuWindowsScreen;

TEST(SettingsScreenTest, TheNewLoopGroupDecidesTitleAndRows) {
    struct Case {
        bool newLoop;
        std::string title;
        bool gameplayRow;
    };
    for (const Case& c : {Case{false, "Settings", false}, Case{true, "Options", true}}) {
        SCOPED_TRACE(c.newLoop ? "new loop on" : "new loop off");
        SettingsScreen screen("phone-portrait", "en", c.newLoop);
        ASSERT_NE(screen.Open(), nullptr);
        EXPECT_EQ(screen.TextOf("Title"), c.title);
        EXPECT_EQ(screen.Active("GameplayButton"), c.gameplayRow);
        EXPECT_FALSE(screen.Active("SuitsModeButton"));
        EXPECT_FALSE(screen.Active("VibrationCell")) << "no vibrator on this device";
    }
}

TEST(SettingsScreenTest, SwitchesAndValuesShowTheRecordAndCloseSavesIt) {
    SettingsScreen screen;
    screen.data.profile->Settings.SetCurrentDrawMode(Core::DrawMode::Draw3);
    screen.data.scoring.Mode = Core::ETypeScore::Vegas;
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(screen.data.updates->IsPaused()) << "the game clock stops while settings are open";
    EXPECT_EQ(screen.TextOf("DrawModeText"), "Draw 3");
    EXPECT_EQ(screen.TextOf("ScoringModeText"), "Vegas");
    EXPECT_EQ(screen.TextOf("PrivacyPreferencesText"), "Privacy preferences");

    ASSERT_TRUE(screen.Press("LeftHandToggle"));
    ASSERT_TRUE(screen.Press("AutolockToggle"));
    EXPECT_TRUE(screen.data.profile->Settings.LeftHand());
    EXPECT_TRUE(screen.data.profile->Settings.AutoLock());
    const auto writes = screen.data.files.Writes;
    ASSERT_TRUE(screen.Press("CloseButton"));
    EXPECT_GT(screen.data.files.Writes, writes) << "closing saves the settings record";
    EXPECT_FALSE(screen.data.updates->IsPaused());
    EXPECT_EQ(screen.data.Sent("g_settings_action", "action"),
              (std::vector<std::string>{"lefthand_on", "autolock_on"}));
    const auto actions = screen.data.Actions();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back(), (std::pair<std::string, std::string>{"done", "settings"}));

    // The back key closes without the "done" report.
    screen.Open();
    const auto before = screen.data.Actions().size();
    screen.manager->BackKey();
    screen.RunFor(0.6f);
    EXPECT_EQ(screen.data.Actions().size(), before);
    EXPECT_FALSE(screen.data.updates->IsPaused());
}

TEST(SettingsScreenTest, SoundGoesOffAfterTheClickAndTouchesWaitForIt) {
    SettingsScreen screen;
    screen.Open();
    ASSERT_TRUE(screen.Press("SoundToggle"));
    EXPECT_TRUE(screen.data.audio->IsSoundsEnabled()) << "the click plays with sound still on";
    // While the click plays, the rows do not react.
    ASSERT_TRUE(screen.Press("DrawModeButton"));
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "settings");
    screen.data.playback.FinishAll();
    EXPECT_FALSE(screen.data.audio->IsSoundsEnabled());
    ASSERT_TRUE(screen.Press("DrawModeButton"));
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "draw_mode_screen");
}

TEST(SettingsScreenTest, RowsOpenTheirWindowsAndBackReturnsWithTheClockStillPaused) {
    SettingsScreen screen;
    screen.Open();
    ASSERT_TRUE(screen.Press("ScoringModeButton"));
    ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "scoring_mode_screen");
    ASSERT_TRUE(screen.Press("VegasButton"));
    EXPECT_EQ(screen.data.scoring.Mode, Core::ETypeScore::Vegas);
    ASSERT_TRUE(screen.Press("BackButton"));
    ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "settings");
    EXPECT_TRUE(screen.data.updates->IsPaused());
    EXPECT_EQ(screen.TextOf("ScoringModeText"), "Vegas");
    ASSERT_TRUE(screen.Press("AboutButton"));
    EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "about_screen");
    EXPECT_EQ(screen.TextOf("AppName"), "Harrowdeck Solitaire");
}

TEST(SettingsScreenTest, Screenshots) {
    struct Shot {
        const char* profile;
        const char* language;
        const char* name;
    };
    for (const Shot& s :
         {Shot{"phone-portrait", "en", "Settings-phone-en"}, Shot{"phone-portrait", "ar", "Settings-phone-ar"},
          Shot{"tablet-landscape", "en", "Settings-tablet-en"}, Shot{"tablet-landscape", "ar", "Settings-tablet-ar"}}) {
        SCOPED_TRACE(s.name);
        SettingsScreen screen(s.profile, s.language);
        screen.data.profile->Settings.SetLeftHand(true);
        ASSERT_NE(screen.Open(), nullptr);
        screen.Shot(s.name);
        ASSERT_TRUE(screen.Press("AutolockToggle"));
        ASSERT_TRUE(screen.Press("GameplayButton") || screen.Press("ScoringModeButton"));
        screen.Shot(std::string(s.name) + "-sub");
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
