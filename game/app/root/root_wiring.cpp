// The required hooks of the started app, checked at the end of start-up.

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_services.h"

namespace Harrowdeck::App {

const WiringCheck& ProjectContextHarrowdeck::CheckWiring() {
    WiringCheck check;
    // Every required field of the game scene's services, by its name in the bundle.
    ForEachLeafField(GameSceneContext::AppServices(), "GameSceneServices",
                     [&check](std::string_view name, const auto& field) {
                         if constexpr (std::remove_cvref_t<decltype(field)>::IsRequired)
                             check.Require(std::string(name), field.Joined());
                     });
    CheckMenuSceneWiring(check);
    check.Require("HarrowdeckLiveOpsNotificationAdapter reminders (HarrowdeckLiveOpsAppStateSender)",
                  _installed.LiveOps.Sender != nullptr);
    for (const auto& error : check.Errors()) std::fprintf(stderr, "harrowdeck: %s %s\n", Tag, error.c_str());
    _wiring = std::move(check);
    return _wiring;
}

}  // namespace Harrowdeck::App
