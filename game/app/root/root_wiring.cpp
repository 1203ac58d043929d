// The required hooks of the started app, checked at the end of start-up.

#include <cstdio>
#include <utility>

#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/scenes/game_scene_context.h"

namespace Harrowdeck::App {

const WiringCheck& ProjectContextHarrowdeck::CheckWiring() {
    WiringCheck check;
    const auto& scene = GameSceneContext::AppServices();
    check.Require("GameSceneServices::Audio", !scene.Audio.expired());
    check.Require("GameSceneServices::SerialSounds", !scene.SerialSounds.expired());
    check.Require("GameSceneServices::Modes", !scene.Modes.expired());
    check.Require("GameSceneServices::Ab", !scene.Ab.expired());
    check.Require("GameSceneServices::Localization", !scene.Localization.expired());
    check.Require("GameSceneServices::GameEnd", !scene.GameEnd.expired());
    CheckMenuSceneWiring(check);
    check.Require("HarrowdeckLiveOpsNotificationAdapter reminders (HarrowdeckLiveOpsAppStateSender)",
                  LiveOpsSender() != nullptr);
    for (const auto& error : check.Errors()) std::fprintf(stderr, "harrowdeck: %s %s\n", Tag, error.c_str());
    _wiring = std::move(check);
    return _wiring;
}

}  // namespace Harrowdeck::App
