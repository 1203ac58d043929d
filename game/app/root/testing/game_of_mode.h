#pragma once
// Waiting, in an app test, for the game scene to deal a game of one mode
// (a tap on an event's play button loads the scene and deals its game).

#include "engine/core/frame_pump.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/rules/model/card_enums.h"
#include "game/session/harrowdeck_game.h"

namespace Harrowdeck::App::Testing {

// Runs frames until the current game scene holds a game of `mode`, at most
// `maxFrames` of them; false when none came.
[[nodiscard]] inline bool StepUntilGameOfMode(Engine::FramePump& pump, Core::GameMode mode, int maxFrames = 900) {
    return pump.StepUntil(
        [mode] {
            auto* scene = GameSceneContext::Current();
            auto* game = scene ? scene->Game() : nullptr;
            return game && game->Mode() == mode;
        },
        maxFrames);
}

}  // namespace Harrowdeck::App::Testing
