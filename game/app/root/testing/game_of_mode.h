#pragma once
// Waiting, in an app test, for the game scene to deal a game of one mode
// (a tap on an event's play button loads the scene and deals its game), and
// the device parameter the event app tests run on.

#include <optional>
#include <string>
#include <utility>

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

// An event app test's device: a profile name, or "profile.language" for the
// app started in that language (the screenshot names keep the whole string).
[[nodiscard]] inline std::pair<std::string, std::optional<std::string>> DeviceAndLanguage(const std::string& device) {
    const auto dot = device.find('.');
    if (dot == std::string::npos) return {device, std::nullopt};
    return {device.substr(0, dot), device.substr(dot + 1)};
}

}  // namespace Harrowdeck::App::Testing
