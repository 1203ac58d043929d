#pragma once
// The mode of the game being started or played, and the mode the main
// menu's new-game and continue buttons use.

#include "game/session/ports/app_services.h"
#include "game/session/ports/rules_types.h"

namespace Harrowdeck::Session {

class GameModeProvider {
public:
    explicit GameModeProvider(const IAbTests& abTests) : _abTests(abTests) {}
    [[nodiscard]] GameMode CurrentGameMode() const { return _current; }
    void SetGameMode(GameMode mode) { _current = mode; }
    // HighScore with the new-loop group on, else Random.
    [[nodiscard]] GameMode DefaultGameMode() const {
        return _abTests.NewLoopOn() ? GameMode::HighScore : GameMode::Random;
    }

private:
    const IAbTests& _abTests;
    GameMode _current = GameMode::Random;
};

}  // namespace Harrowdeck::Session
