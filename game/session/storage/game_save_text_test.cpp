/*
 * Checks the log line of one filled record as a whole, then damages the same record and looks for
 * single fragments.
 */
#include "game/session/storage/game_save_text.h"

#include <gtest/gtest.h>

namespace Harrowdeck::Session {
namespace {

TEST(GameSaveTextTest, EverySavedFieldAppearsWithItsModesByName) {
    Core::Data::GameSave save;
    save.GameType = 3;
    save.SaveKey = "tutorial";
    save.ResultInt = 1;
    save.LevelNumber = 42;
    save.DrawModeInt = 1;
    save.ScoreModeInt = 5;
    save.GameModeInt = 2;
    save.Progress = 0.5f;
    save.Stats = Core::GameStats::Clone(12, 340, 95);
    save.GameStartPlacement = "menu";
    save.GameWasStarted = true;
    save.DifficultyInt = 3;
    // StartEventSent was never set, so it appears as False. The counters' text comes from Stats
    // itself, so this test does not fix its format.
    EXPECT_EQ(ToLogText(save),
              "GameType = Tutorial, SaveKey = tutorial, GameResult = Won, LevelNumber = 42, DrawMode = Draw3, "
              "ScoreMode = SpiderHighScore, GameMode = HighScore, Progress = 0.5, Stats = " +
                  save.Stats->ToString() +
                  ", GameStartPlacement = menu, GameWasStarted = True, StartEventSent = False, DifficultGame = Expert");

    // Damaged numbers and a record without counters still give a line.
    save.DrawModeInt = 9;
    // The 9 set above lies past the last draw mode and -1 lies below the first game mode, covering
    // both ends of the range check.
    save.GameModeInt = -1;
    save.Stats.reset();
    const auto text = ToLogText(save);
    EXPECT_NE(text.find("DrawMode = 9,"), std::string::npos) << text;
    EXPECT_NE(text.find("GameMode = -1,"), std::string::npos) << text;
    // The comma right after the space shows that absent counters leave an empty text.
    EXPECT_NE(text.find("Stats = ,"), std::string::npos) << text;
}

}  // namespace
}  // namespace Harrowdeck::Session
