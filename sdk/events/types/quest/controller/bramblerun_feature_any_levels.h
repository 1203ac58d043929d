#pragma once
// BramblerunFeatureAnyLevels: the game's ordinary games counted as levels of
// every running quest event that does not play its own sequence. A start or
// a loss counts for Active events only; a win counts for Active events and,
// once per event, for one that finished by timeout (LastChangeUsed), which
// completes it when that was its last level. The counted game modes come
// from the initialization data; none means every mode.

#include <string>
#include <vector>

#include "sdk/events/core/event/i_event_type_features.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;

class BramblerunFeatureAnyLevels final : public Core::IEventTypeFeatureAnyLevels {
public:
    BramblerunFeatureAnyLevels(BramblerunController& controller, std::vector<int> countedGameModes)
        : _controller(controller), _countedGameModes(std::move(countedGameModes)) {}

    [[nodiscard]] bool IsNeedCall(int mode) const;

    using Core::IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    using Core::IEventTypeFeatureAnyLevels::AnyLevelLose;
    // The level id and difficulty are not used.
    void AnyLevelStarted(const std::string& id, int mode, int difficulty) override;
    void AnyLevelCompleted(const std::string& id, int mode, int difficulty) override;
    void AnyLevelLose(const std::string& id, int mode, int difficulty) override;

private:
    void Win(BramblerunEvent& event);

    BramblerunController& _controller;
    std::vector<int> _countedGameModes;
};

}  // namespace Quillfern::Events::Bramblerun
