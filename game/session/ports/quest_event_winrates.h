#pragma once
// What the session's deal sources need of the quest event: the win rates
// wanted for the quest level being started. The live events bind it; without
// it, quest games deal at random.

#include <vector>

namespace Harrowdeck::Session {

class IQuestEventWinrates {
public:
    virtual ~IQuestEventWinrates() = default;
    [[nodiscard]] virtual std::vector<int> WinratesForCurrentLevel() const = 0;
};

}  // namespace Harrowdeck::Session
