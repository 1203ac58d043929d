/*
 * Checks the exact text the logger builds, using an inner logger that keeps what it was handed and
 * a clock that returns a fixed text. One test covers the lines outside the game scene, the other
 * the card and move lines for different numbers of moves.
 */
#include "game/session/events/harrowdeck_exception_logger.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace Harrowdeck::Events {
namespace {

// One logger interface: the crash reporter's, so the game's logger can be installed there.
static_assert(std::is_base_of_v<Quillfern::Native::IQuillExceptionLogger, HarrowdeckExceptionLogger>);

// Keeps just the latest call; a second one overwrites the first.
struct KeptLogger : IQuillExceptionLogger {
    void LogException(const std::string& message, const std::string& stackText) override {
        Message = message;
        Stack = stackText;
    }
    std::string Message, Stack;
};

class ExceptionLoggerTest : public ::testing::Test {
protected:
    // Must come before logger, which stores a reference to it.
    KeptLogger inner;
    HarrowdeckExceptionLogger logger{inner, [] { return std::string("12/26/2026 04:50:00"); }};
};

TEST_F(ExceptionLoggerTest, OutsideTheGameSceneOnlyGeneralLines) {
    CrashContextSnapshot s;
    s.Scene = "MenuScene";
    s.CurrentGameMode = "HighScore";
    // The undo count and the game are filled in on purpose: the full comparison below proves that
    // neither is printed for this scene.
    s.UndoCount = 3;
    s.CurrentGame = CrashContextSnapshot::Game{};
    logger.SetSnapshot(s);
    logger.LogException("boom", "at x");
    EXPECT_EQ(inner.Stack, "at x");
    EXPECT_EQ(inner.Message,
              "boom\n---Harrowdeck Info---\nDate Time: 12/26/2026 04:50:00\nScene: MenuScene\n"
              "Current Game Mode: HighScore\n");
}

TEST_F(ExceptionLoggerTest, GameLinesWithCardsAndTheLastTwoMoves) {
    struct Case {
        const char* name;
        std::vector<CrashContextSnapshot::Move> moves;
        bool lastMove, beforeLast;
    };
    const Case cases[] = {{"no moves", {}, false, false},
                          {"one move", {{"Move", 4, 0}}, true, false},
                          {"three moves", {{"Move", 4, 0}, {"Move", 5, 1}, {"Tap", 11, 11}}, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrashContextSnapshot s;
        s.Scene = "GameScene";
        // Zero must give no line, while the hint count of 2 must stand directly before the cards.
        s.UndoCount = 0;
        s.HintCount = 2;
        CrashContextSnapshot::Game game;
        game.Cards = std::vector<std::int32_t>{17, -3};
        game.LevelNumber = 42;
        game.GameStartPlacement = "first_launch";
        game.LastMoves = c.moves;
        s.CurrentGame = game;
        logger.SetSnapshot(s);
        const std::string text = logger.BuildMessage("m");
        EXPECT_EQ(text.find("UndoCount"), std::string::npos);
        EXPECT_NE(text.find("HintCount: 2\n||| Cards: 17, -3, |||\ngame.LevelNumber: 42\n"), std::string::npos);
        EXPECT_EQ(text.find("LastMove.SourceId") != std::string::npos, c.lastMove);
        EXPECT_EQ(text.find("BeforeLastMove.") != std::string::npos, c.beforeLast);
        if (c.beforeLast) {
            // "LastMove.SourceId" is also part of "BeforeLastMove.SourceId", so the number tells
            // them apart: 11 is the last move's source, 5 the one before it.
            EXPECT_NE(text.find("LastMove.SourceId: 11\n"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::Events
