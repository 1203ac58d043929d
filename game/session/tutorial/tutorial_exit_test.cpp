// Leaving the scripted tutorial through the games manager: back to the saved
// game with the settings screen to open over it, to the screen the tutorial
// was opened from, or to the main menu.

#include "game/session/tutorial/tutorial_exit.h"

#include <gtest/gtest.h>

#include "game/rules/test_support/rules_test_game.h"
#include "game/session/testing/session_app.h"
#include "game/session/tutorial/tutorial_controller.h"

namespace Harrowdeck::Session {
namespace {

// Screens collects every GoToMenu call, so an empty list proves the menu was not used; BlockWaste
// is optional to tell a false from no call at all.
class RecordingMenu final : public IMenuNavigator {
public:
    void GoToMenu(std::optional<int> screen, const std::string& text) override {
        Screens.push_back(screen);
        Text = text;
    }
    void SetBlockWaste(bool blocked) override { BlockWaste = blocked; }
    void SetCurrentUIPlacement(const std::string& placement) override { Placement = placement; }
    std::vector<std::optional<int>> Screens;
    std::string Text, Placement;
    std::optional<bool> BlockWaste;
};

// Each case takes the whole route: save a game if the case needs one, start the tutorial with the
// case's settings, skip it, then look at the menu calls or the resumed game.
TEST(TutorialExitTest, TheTutorialLeadsWhereItsSessionSettingsSay) {
    struct Case {
        const char* name;
        bool withSettings;
        bool continueSavedGame;  // the settings name the save of a game in progress
        bool saveMissing;        // ... which is no longer stored
        std::optional<std::int32_t> openScreen;
        std::optional<int> menuScreen;  // the menu screen gone to, none when the saved game continues
    };
    const Case cases[] = {
        {"first launch: no session settings", false, false, false, std::nullopt, TutorialExit::MainScreen},
        {"from the menu's settings", true, false, false, TutorialExit::SettingsScreen, TutorialExit::SettingsScreen},
        {"settings without a screen", true, false, false, std::nullopt, TutorialExit::MainScreen},
        {"from a game's settings", true, true, false, TutorialExit::SettingsScreen, std::nullopt},
        {"from a game's settings, its save gone", true, true, true, TutorialExit::SettingsScreen,
         TutorialExit::SettingsScreen},
    };
    const auto rules = Core::Testing::LoadRules("klondike.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::SessionDisk disk;
        Testing::SessionApp app(disk, rules);
        // Stays empty unless a game is saved below, and an empty key makes ContinueAfterTutorial
        // go straight to the menu.
        std::string key;
        int moves = 0;
        if (c.continueSavedGame) {
            app.Manager->StartNewRandom("main_screen_new_game", DifficultGame::None);
            ASSERT_TRUE(app.Pump());
            auto tap = app.Manager->Game()->FirstWaste()->GetMove(nullptr);
            ASSERT_TRUE(tap.has_value());
            app.Scene.Controller->ApplyMove(*tap);
            // The count and the key are read before the tutorial starts, because the manager's
            // current game changes then; the count is compared again after the return.
            moves = app.Manager->Game()->Stats.MovesCount;
            key = app.Manager->Game()->SaveKey;
            app.Saves.SaveGame(*app.Manager->Game());
        }
        std::optional<GameSessionSettings> settings;
        if (c.withSettings) settings = GameSessionSettings{key, c.openScreen};
        app.Manager->StartTutorial("settings_suits", settings);
        ASSERT_TRUE(app.Pump());
        if (c.saveMissing) {
            // DeleteSave takes a game, so a blank one carrying only the key is passed. The
            // tutorial already runs with that key in its settings, so the exit tries the save,
            // cannot continue it and falls back to OpenScreen.
            HarrowdeckGame gone;
            gone.SaveKey = key;
            app.Saves.DeleteSave(gone);
        }
        // An empty config and no view are enough, since the exit only calls ForgetHintRoutine on
        // the controller.
        TutorialController tutorial(TutorialController::ColumnsOf(*app.Manager->Game()), {}, nullptr);
        RecordingMenu menu;
        TutorialExit(*app.Manager, app.Saves, menu, tutorial).SkipTutorial();

        // SkipTutorial sets this only past the branch that starts a new run, so it also shows that
        // branch was not taken.
        EXPECT_EQ(menu.BlockWaste, std::optional<bool>(false));
        if (c.menuScreen) {
            EXPECT_EQ(menu.Screens, std::vector<std::optional<int>>{c.menuScreen});
            continue;
        }
        EXPECT_TRUE(menu.Screens.empty()) << "went to the menu instead of the saved game";
        EXPECT_EQ(menu.Placement, "tutorial");
        ASSERT_TRUE(app.Pump());
        const auto& game = *app.Manager->Game();
        EXPECT_EQ(game.Mode(), GameMode::Random);
        EXPECT_EQ(game.Stats.MovesCount, moves);
        ASSERT_TRUE(game.SessionSettings.has_value());
        // This value comes from the settings ContinueAfterTutorial builds for the resumed game,
        // not from the ones the case passed in.
        EXPECT_EQ(game.SessionSettings->OpenScreen, TutorialExit::SettingsScreen);
    }
}

}  // namespace
}  // namespace Harrowdeck::Session
