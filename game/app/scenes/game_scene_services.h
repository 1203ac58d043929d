#pragma once
// GameSceneServices: what the game scene takes from the app, built by the
// composition root once its services are bound (GameSceneContext::SetAppServices)
// and cleared when the root goes. Weak: a scene never keeps a gone app's
// services alive. A scene without them (a table alone) is silent, plays in
// the Random mode and reads every A/B group as out.

#include <memory>

#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/root/game_end_pipeline.h"
#include "game/save/services/audio_manager.h"
#include "game/session/core/game_mode_provider.h"
#include "sdk/core/i_localization_listener.h"

namespace Harrowdeck::App {

struct GameSceneServices {
    // The table's sounds: the sound facade and its foundation series.
    std::weak_ptr<Core::Data::AudioManager> Audio;
    std::weak_ptr<Core::Data::KlondikeSerialSoundAdapter> SerialSounds;
    // The running game's mode (set by the games manager) and the A/B groups the hint controller
    // reads: a stuck high-score game raises its no-more-moves stage by itself.
    std::weak_ptr<const Session::GameModeProvider> Modes;
    std::weak_ptr<const HarrowdeckAbTestsController> Ab;
    // The app's localization listener the win screens' windows mirror by.
    std::weak_ptr<Quillfern::Core::ILocalizationListener> Localization;
    // The app's reactions to the game's end; the scene fills its screen-time step.
    std::weak_ptr<GameEndPipeline> GameEnd;
};

}  // namespace Harrowdeck::App
