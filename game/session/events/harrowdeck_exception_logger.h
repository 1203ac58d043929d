#pragma once
// An exception logger for the crash reporter that appends the app's and the
// current game's state to the message of every exception it logs, so a
// crash report tells on which screen, in which mode and at which move it
// happened. The state is read from a snapshot that the main thread keeps
// current, never from the live services, because the crash reporter may log
// from any thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/native/crash/quill_crashlytics.h"

namespace Harrowdeck::Events {

// The crash reporter's logger interface, so this logger can be its implementation.
using Quillfern::Native::IQuillExceptionLogger;

// The state lines, gathered on the main thread. Absent services are left
// out of the block.
struct CrashContextSnapshot {
    std::string Scene;
    std::optional<std::string> Screen;
    std::optional<std::string> Orientation;
    std::optional<bool> IsInputLocked;
    std::optional<std::string> CurrentGameMode;
    std::optional<std::string> DrawMode;
    std::optional<std::string> ScoreMode;
    std::optional<std::string> WinscreenNewGroup, NewLoopGroup, WinscreenOldGroup;
    std::optional<std::string> AdState;
    std::optional<bool> StoreInitialized;
    // Game lines, read only in the game scene.
    std::optional<int> UndoCount, HintCount;
    struct Move {
        std::string MoveType;
        int SourceId = 0;
        int TargetId = 0;
    };
    struct Game {
        std::optional<std::vector<std::int32_t>> Cards;
        int LevelNumber = -1;
        std::string GameStartPlacement;
        int JokersCount = 0, MovesCount = 0, TimeInSeconds = 0;
        std::vector<Move> LastMoves;  // up to two, the last one last
    };
    std::optional<Game> CurrentGame;
};

class HarrowdeckExceptionLogger final : public IQuillExceptionLogger {
public:
    using Clock = std::function<std::string()>;  // the local date and time as text

    HarrowdeckExceptionLogger(IQuillExceptionLogger& defaultLogger, Clock now);

    // Replaces the snapshot; call on the main thread when the state changes.
    void SetSnapshot(CrashContextSnapshot snapshot);
    void LogException(const std::string& message, const std::string& stackText) override;
    [[nodiscard]] std::string BuildMessage(const std::string& message) const;

private:
    IQuillExceptionLogger& _defaultLogger;
    Clock _now;
    mutable std::mutex _mutex;
    CrashContextSnapshot _snapshot;
};

}  // namespace Harrowdeck::Events
