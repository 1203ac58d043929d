#pragma once
// The game's clocks as one client of the project's update manager: the rules
// engine's tick (the game's seconds and the time penalty) and the game's
// duration, which the end-of-game bonus reads. The scene adds it while the
// update manager is paused and takes it out before the game goes. Main thread.

#include "game/core/update_managers.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/rules/scoring/score_facade.h"

namespace Harrowdeck::App {

class GameSceneClock final : public Utils::ITickableClient {
public:
    // `duration` may be null: a table without session services keeps no duration.
    GameSceneClock(Core::CoreGameController& controller, Core::Score::GameDurationProvider* duration)
        : _controller(controller), _duration(duration) {}

    void Tick(float deltaTime) override {
        _controller.Tick(deltaTime);
        if (_duration) _duration->Tick(deltaTime);
    }
    void SetPauseState(bool paused) override {
        _controller.SetPauseState(paused);
        if (_duration) _duration->SetPauseState(paused);
    }

private:
    Core::CoreGameController& _controller;
    Core::Score::GameDurationProvider* _duration;
};

}  // namespace Harrowdeck::App
