#pragma once
// GameSceneLoader: how the games manager opens the game scene. It covers the
// screen with the fade overlay, then disposes the menu scene's composition
// and loads "GameScene"; without an overlay it loads at once. A build
// without a game scene reports that and stays where it is.

#include "game/session/core/session_services.h"

namespace Harrowdeck::App {

class GameSceneLoader final : public Session::IGameSceneLoader {
public:
    void LoadGameScene() override;
};

}  // namespace Harrowdeck::App
