/*
 * Appends a block of app and game state to an exception's message and passes the result to the
 * wrapped logger. SetSnapshot replaces the state and BuildMessage reads it under the same mutex,
 * so a message is never built from a half-replaced snapshot.
 */
#include "game/session/events/harrowdeck_exception_logger.h"

#include <exception>
#include <iostream>
#include <utility>

namespace Harrowdeck::Events {
namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

HarrowdeckExceptionLogger::HarrowdeckExceptionLogger(IQuillExceptionLogger& defaultLogger, Clock now)
    : _defaultLogger(defaultLogger), _now(std::move(now)) {}

void HarrowdeckExceptionLogger::SetSnapshot(CrashContextSnapshot snapshot) {
    std::lock_guard lock(_mutex);
    _snapshot = std::move(snapshot);
}

// The lock is held until return because s refers to the guarded member. The clock is called under
// it too, so it must not call back into SetSnapshot or BuildMessage: the mutex isn't recursive.
std::string HarrowdeckExceptionLogger::BuildMessage(const std::string& message) const {
    std::lock_guard lock(_mutex);
    const auto& s = _snapshot;
    std::string out = message + "\n---Harrowdeck Info---\n";
    const auto line = [&out](const std::string& text) {
        out += text;
        out += '\n';
    };
    line("Date Time: " + (_now ? _now() : std::string()));
    line("Scene: " + s.Scene);
    if (s.Screen) line("Screen: " + *s.Screen);
    if (s.Orientation) line("Orientation: " + *s.Orientation);
    if (s.IsInputLocked) line(std::string("IsInputLocked: ") + BoolText(*s.IsInputLocked));
    if (s.CurrentGameMode) line("Current Game Mode: " + *s.CurrentGameMode);
    if (s.DrawMode) line("Draw Mode: " + *s.DrawMode);
    if (s.ScoreMode) line("Score Mode: " + *s.ScoreMode);
    // NewLoopGroup decides for all three lines; the other two groups print as empty text when
    // absent.
    if (s.NewLoopGroup) {
        line("AB.WinscreenNewGroup: " + s.WinscreenNewGroup.value_or(""));
        line("AB.NewLoopGroup: " + *s.NewLoopGroup);
        line("AB.WinscreenOldGroup: " + s.WinscreenOldGroup.value_or(""));
    }
    if (s.AdState) line("Ads.CurrentAdState: " + *s.AdState);
    if (s.StoreInitialized) line(std::string("Store.IsInitialized: ") + BoolText(*s.StoreInitialized));
    // Outside the game scene the counts and the game are left out even when the snapshot holds
    // them.
    if (s.Scene != "GameScene") return out;
    if (s.UndoCount && *s.UndoCount > 0) line("UndoCount: " + std::to_string(*s.UndoCount));
    if (s.HintCount && *s.HintCount > 0) line("HintCount: " + std::to_string(*s.HintCount));
    if (!s.CurrentGame) return out;
    const auto& game = *s.CurrentGame;
    if (game.Cards) {
        std::string cards = "||| Cards: ";
        // A separator follows each card, so {17, -3} gives "||| Cards: 17, -3, |||".
        for (const auto card : *game.Cards) cards += std::to_string(card) + ", ";
        line(cards + "|||");
    }
    line("game.LevelNumber: " + std::to_string(game.LevelNumber));
    line("game.GameStartPlacement: " + game.GameStartPlacement);
    line("game.JokersCount: " + std::to_string(game.JokersCount));
    line("game.MovesCount: " + std::to_string(game.MovesCount));
    line("game.TimeInSeconds: " + std::to_string(game.TimeInSeconds));
    const auto moveLines = [&line](const char* prefix, const CrashContextSnapshot::Move& move) {
        line(std::string(prefix) + "MoveType: " + move.MoveType);
        line(std::string(prefix) + "SourceId: " + std::to_string(move.SourceId));
        line(std::string(prefix) + "TargetId: " + std::to_string(move.TargetId));
    };
    const auto& moves = game.LastMoves;
    if (!moves.empty()) moveLines("LastMove.", moves.back());
    // For moves A, B, C this prints C as the last and B as the one before; a single move gives no
    // second group.
    if (moves.size() >= 2) moveLines("BeforeLastMove.", moves[moves.size() - 2]);
    return out;
}

void HarrowdeckExceptionLogger::LogException(const std::string& message, const std::string& stackText) {
    std::string withInfo;
    // If gathering the state throws a standard exception, the original message still reaches the
    // wrapped logger, with the reason added.
    try {
        withInfo = BuildMessage(message);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        withInfo = message + "\n no info, error on gathering Info: " + e.what();
    }
    _defaultLogger.LogException(withInfo, stackText);
}

}  // namespace Harrowdeck::Events
