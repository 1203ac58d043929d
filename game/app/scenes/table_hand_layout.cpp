/*
 * Fetches the current scene and the profile's left-hand setting anew on each call, so no hand
 * choice is cached here.
 */
#include "game/app/scenes/table_hand_layout.h"

#include "game/app/scenes/game_scene_context.h"
#include "game/save/player_profile.h"

namespace Harrowdeck::App {

void TableHandLayout::RebuildForHand() {
    auto* scene = GameSceneContext::Current();
    auto profile = GameSceneContext::AppServices().Profile.Get();
    if (!scene || !profile) return;
    scene->SetLeftHanded(profile->Settings.LeftHand());
}

}  // namespace Harrowdeck::App
