#pragma once
// What the start-condition checkers need from the host app: its session
// number, its count of won levels, whether the tutorial is complete, and the
// events that change them or report the finished tutorial. Raised on the main thread.

#include "sdk/core/event.h"

namespace LiveOps {

class ILiveOpsConditionHost {
public:
    virtual ~ILiveOpsConditionHost() = default;
    [[nodiscard]] virtual int SessionNumber() const = 0;
    // Levels won (the game gives its win count).
    [[nodiscard]] virtual int LevelsComplete() const = 0;
    virtual Quillfern::Core::Event<>& SessionChanged() = 0;
    // A level completed outside live-ops.
    virtual Quillfern::Core::Event<>& NotLiveOpsLevelComplete() = 0;
    virtual Quillfern::Core::Event<>& TutorialComplete() = 0;
    // Whether the game's tutorial is complete already.
    [[nodiscard]] virtual bool IsTutorialComplete() const = 0;
};

}  // namespace LiveOps
