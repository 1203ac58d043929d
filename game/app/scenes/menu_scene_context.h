#pragma once
// MenuSceneContext: the container of the menu scene. It binds itself, makes
// the overlay fade out once the scene has built itself, and starts games by
// mode through the games manager. The menu's windows are not built yet: the
// scene shows the loading screen as its backdrop and, the frame after it was
// created, continues the saved game of the default mode or starts a new one,
// so that the app always lands on a playable table.
//
// MenuController, the scene's other component, checks the saved game when
// the menu opens.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "game/rules/model/card_enums.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::Session {
class GamesManager;
class GameModeProvider;
class GameSaveProvider;
class GameSaveKeyProvider;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::App {

class MenuSceneContext final : public Quillfern::Core::SceneContext {
    QF_TYPE(MenuSceneContext, Quillfern::Core::SceneContext);
    static constexpr const char* MainScreenPlacement = "main_screen";

    // Continues the game of the default mode: the high-score run, or the
    // random game's save. False when there is nothing to continue.
    bool ContinueGame();
    void StartNewDefaultModeGame(const std::string& placement);
    void StartNewGame(Core::GameMode mode, const std::string& placement);
    // Throws std::logic_error "game mode {name} not supported" for the modes
    // whose modules this app does not have.
    void StartGame(Core::GameMode mode, const std::string& placement);

    // At most once: forces the data provider to write what it holds.
    void Dispose();
    [[nodiscard]] bool Disposed() const { return _disposed; }

    void OnDestroyed() override;

protected:
    void InitContainer() override;

private:
    void LaunchStep();

    std::shared_ptr<Session::GamesManager> _games;
    std::shared_ptr<Session::GameModeProvider> _modes;
    std::shared_ptr<Session::GameSaveProvider> _saves;
    std::shared_ptr<Session::GameSaveKeyProvider> _keys;
    std::shared_ptr<Engine::GameObject> _backdrop;
    bool _disposed = false;
};

class MenuController final : public Engine::Behaviour {
protected:
    // Recomputes the saved game's validity and lets the games manager
    // prepare the high-score game that the menu can continue.
    void Awake() override;
};

// Builds the menu scene's objects (called by the scene's builder).
void BuildMenuScene(const std::string& templatesFolder);

}  // namespace Harrowdeck::App
