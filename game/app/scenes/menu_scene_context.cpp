#include "game/app/scenes/menu_scene_context.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/loading_controller.h"
#include "game/app/scenes/white_ui.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/save_validator.h"
#include "game/session/core/games_manager.h"

namespace Harrowdeck::App {

namespace Ctx = Quillfern::Core;

void MenuSceneContext::InitContainer() {
    _games = Ctx::ProjectContext::GetInstance<Session::GamesManager>();
    _modes = Ctx::ProjectContext::GetInstance<Session::GameModeProvider>();
    _saves = Ctx::ProjectContext::GetInstance<Session::GameSaveProvider>();
    _keys = Ctx::ProjectContext::GetInstance<Session::GameSaveKeyProvider>();
    // The scene's own container holds this context without owning it (it
    // goes with the scene's object).
    Bind<MenuSceneContext>(std::shared_ptr<MenuSceneContext>(std::shared_ptr<void>(), this));
    if (auto* overlay = WhiteUI::Instance(); overlay && overlay->Alpha() > 0.0f) overlay->FadeOut();
    HarrowdeckSceneManager::DefaultScreenType = ScreenType::Main;
    StartRoutine([](MenuSceneContext* self) -> Engine::Routine {
        co_await Engine::Wait::NextFrame();
        self->LaunchStep();
    }(this));
}

void MenuSceneContext::LaunchStep() {
    if (_disposed || !_games) return;
    // Until the main menu window exists, the menu goes on to the table.
    if (!ContinueGame()) StartNewDefaultModeGame(MainScreenPlacement);
}

bool MenuSceneContext::ContinueGame() {
    if (!_games || !_modes) return false;
    switch (_modes->DefaultGameMode()) {
        case Core::GameMode::HighScore:
            return _games->ContinueLastHighScoreGame();
        case Core::GameMode::Random:
            if (!_saves || !_keys) return false;
            return _games->ContinueGameFromSaveIfPossible(_saves->GetSave(_keys->GetRandomSaveKey()));
        default:
            return false;
    }
}

void MenuSceneContext::StartNewDefaultModeGame(const std::string& placement) {
    if (_modes) StartNewGame(_modes->DefaultGameMode(), placement);
}

void MenuSceneContext::StartNewGame(Core::GameMode mode, const std::string& placement) {
    StartGame(mode, placement);
}

void MenuSceneContext::StartGame(Core::GameMode mode, const std::string& placement) {
    if (!_games) return;
    switch (mode) {
        case Core::GameMode::Random:
            _games->StartNewRandom(placement, Session::DifficultGame::None);
            return;
        case Core::GameMode::Tutorial:
            _games->StartTutorial(placement, Session::GameSessionSettings{"", "Settings"});
            return;
        case Core::GameMode::HighScore:
            _games->StartNewHighScoreGame(placement, Session::DifficultGame::None);
            return;
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::Bramble:
        case Core::GameMode::StoryBook:
            // No events module: there is never a play request.
            return;
        default:
            throw std::logic_error(std::string("game mode ") + Core::ToString(mode) + " not supported");
    }
}

void MenuSceneContext::Dispose() {
    if (_disposed) return;
    // No lookup that could start a project context: this also runs while
    // the app is torn down.
    std::shared_ptr<Core::Data::DataProviderWrapper> provider;
    if (Ctx::ProjectContext::TryGetInstance(provider)) provider->ForceSave();
    _disposed = true;
}

void MenuSceneContext::OnDestroyed() {
    SceneContext::OnDestroyed();
    Dispose();
    _games.reset();
    _modes.reset();
    _saves.reset();
    _keys.reset();
}

void MenuController::Awake() {
    if (auto validator = Ctx::ProjectContext::GetInstance<Utils::SaveValidator>()) validator->Validate();
    if (auto games = Ctx::ProjectContext::GetInstance<Session::GamesManager>()) games->TryCreateContinueHighscoreGame();
}

void BuildMenuScene(const std::string& templatesFolder) {
    auto object = Engine::UI::RectTransform::Create("MenuScene");
    object->AddComponent<Engine::UI::Canvas>();
    object->AddComponent<Engine::UI::CanvasScaler>();
    MakeLoadingScreen(templatesFolder, object->GetTransform());
    object->AddComponent<MenuController>();
    object->AddComponent<MenuSceneContext>();
}

}  // namespace Harrowdeck::App
