#include "game/app/scenes/game_scene_context.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/sorting_layers.h"
#include "game/app/scenes/table_hints.h"
#include "game/app/scenes/white_ui.h"
#include "game/rules/deals/deal_generator.h"
#include "game/rules/model/game_setup_data.h"
#include "game/save/player_profile.h"
#include "game/session/core/game_life_cycle_controller.h"
#include "game/table/styles/card_customizations_facade.h"
#include "game/table/views/component_interactive_2d.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

GameSceneContext* g_current = nullptr;

GameSceneSettings& NextSettings() {
    static GameSceneSettings settings;
    return settings;
}

// The deal of one seed: the game scene's level source until the games manager is bound.
class SeededDeal final : public Core::ILevelDataProvider {
public:
    SeededDeal(std::uint64_t seed, int decks, int suits) : _seed(seed), _decks(decks), _suits(suits) {}
    [[nodiscard]] int LevelNumber() const override { return static_cast<int>(_seed % 27334) + 1; }
    std::vector<Core::CardDataModel> GetCards() override {
        return Core::GameDataProvider::DealGenerator::DealCards(_seed, _decks, _suits);
    }
    void SelectRandomLevel() override {}
    void SetLevelNumber(int) override {}

private:
    std::uint64_t _seed;
    int _decks, _suits;
};

void Log(const std::string& text) {
    std::fprintf(stderr, "%s %s\n", GameSceneContext::Tag, text.c_str());
}

}  // namespace

GameSceneContext::GameSceneContext(GameSceneSettings settings) : _settings(std::move(settings)) {}

GameSceneContext::~GameSceneContext() {
    Dispose();
}

void GameSceneContext::Register(GameSceneSettings settings) {
    NextSettings() = std::move(settings);
    try {
        Engine::SceneManager::RegisterScene(SceneName, [] {
            Engine::GameObject::Create("GameSceneContext")->AddComponent<GameSceneContext>(NextSettings());
        });
    } catch (const std::invalid_argument&) {
        // Registered before in this world: the new settings serve the next load.
    }
}

GameSceneContext* GameSceneContext::Current() {
    return g_current;
}

void GameSceneContext::Awake() {
    g_current = this;
    InitContainer();
}

void GameSceneContext::InitContainer() {
    // The table's drawing layers: cards at rest, then dragged and flying cards above them.
    Engine::SortingLayers::Define(
        {"Default", GameView::CardView::SortingLayer, GameView::CardView::SelectionSortingLayer, "UI", "DC"});
    _cameraObject = Engine::GameObject::Create("Main Camera");
    _cameraObject->GetTransform().SetPosition({0, 0, -10});
    _camera = _cameraObject->AddComponent<Engine::Camera>();
    _camera->SetMain(true);

    auto setup = Core::HarrowdeckGameSetupData::Load(_settings.RulesFile.string());
    if (!setup.Ok()) {
        _error = setup.ErrorMessage();
        Log("no table: " + _error);
        return;
    }
    int face = 10, back = 10;
    if (_settings.FromPlayerSettings) ReadPlayerSettings(face, back);
    std::string error;
    using Scripts::GameView::CardViewProvider::Implementation::CardCustomizationsFacade;
    using Scripts::GameView::Style::Enums::CardBackStyle;
    using Scripts::GameView::Style::Enums::CardStyle;
    auto skin = CardCustomizationsFacade::LoadSkin(_settings.ArtDir.string(), static_cast<CardStyle>(face),
                                                   static_cast<CardBackStyle>(back), error);
    if (!skin) {
        _error = error;
        Log("no table: " + _error);
        return;
    }
    Core::GameRules rules = setup.Value().GameRules;
    if (!rules.Wastes.empty() && _settings.DrawMode != Core::DrawMode::None)
        rules.Wastes.front().DrawCount = _settings.DrawMode == Core::DrawMode::Draw3 ? 3 : 1;

    Session::GameBuilder builder;
    builder.For(Core::GameMode::Random)
        .With(_settings.DrawMode)
        .With(_settings.ScoreMode)
        .WithGameStartPlacement("game_screen")
        .WithSaveKey("game_scene");
    _game = std::shared_ptr<Session::HarrowdeckGame>(builder.Create());
    std::uint64_t seed = _settings.Seed;
    if (seed == 0) seed = std::random_device{}() % 1000000 + 1;
    SeededDeal deal(seed, _settings.Decks, _settings.Suits);
    _game->Prepare(rules, deal);
    _game->ChangeState(Core::GameState::InProgress);

    _moveTime = std::make_unique<GameView::CardMoveTimeProvider>(_animationSettings);
    _animations.Init(_settings.InstalledVersion, std::nullopt);
    _coreGameController = std::make_unique<Core::CoreGameController>(*_game, nullptr, 10.0f);
    _coreGameController->Init();
    _hintProvider = Scripts::Klondike::Hint::HintProvider::Create(*_game);

    const auto& variants = setup.Value().Variants;
    const bool landscape = Engine::Screen::Width() > Engine::Screen::Height();
    const std::size_t variant = GameView::ChooseLayoutVariant(variants.size(), _settings.LeftHanded, landscape);
    _table = std::make_unique<GameView::CardTableView>(*_game, variants.at(variant), skin);

    _tableObject = Engine::GameObject::Create("GameController");
    _input = _tableObject->AddComponent<Gameplay::GameplayInput>();
    _input->SetCamera(_camera);
    _input->SetInputLocker(&_inputLocker);
    _gameController = _tableObject->AddComponent<GameView::GameController>();
    GameView::GameControllerServices services;
    services.Game = _game.get();
    services.Controller = _coreGameController.get();
    services.Table = _table.get();
    services.Input = _input.get();
    services.InputLocker = &_inputLocker;
    services.HintProvider = _hintProvider.get();
    services.Settings = &_animationSettings;
    services.MoveTime = _moveTime.get();
    services.Animations = &_animations;
    services.AutoFoundation = &_autoFoundation;
    services.IsNewGame = true;
    _gameController->Init(services);
    _hints = std::make_unique<TableHints>(*_game, *_hintProvider);
    _gameController->SetHintController(_hints.get());
    _moveFinishedToken = _gameController->CardsMover().MoveFinished.Subscribe([this] { CheckWin(); });
    auto faces = std::make_shared<CardCustomizationsFacade>(
        *_table, _settings.ArtDir.string(), static_cast<CardStyle>(face), static_cast<CardBackStyle>(back));
    _sceneServices = std::make_shared<Quillfern::Core::ContextBase>();
    _sceneServices->Bind<Scripts::GameView::CardViewProvider::Implementation::ICardCustomizationFacade>(faces);
    Quillfern::Core::GlobalContext::Process().RegisterContext(_sceneServices);
    FitTable();
    Log("dealt " + _settings.RulesFile.filename().string() + " seed " + std::to_string(seed));
}

void GameSceneContext::ReadPlayerSettings(int& face, int& back) {
    auto profile = Quillfern::Core::ProjectContext::GetInstance<Core::Data::PlayerProfile>();
    if (!profile) return;
    const auto& settings = profile->Settings;
    if (_settings.DrawMode != Core::DrawMode::None && settings.CurrentDrawMode() != Core::DrawMode::None)
        _settings.DrawMode = settings.CurrentDrawMode();
    _settings.LeftHanded = settings.LeftHand();
    _settings.ScoreMode = settings.ScoringMode();
    // A face without art (CardFace8 is not packaged) keeps the first face.
    face = static_cast<int>(profile->Customization.CardStyle());
    if (face < 10 || face > 70) face = 10;
    back = static_cast<int>(profile->Customization.CardBackStyle());
    if (back < 10 || back > 240) back = 170;
}

void GameSceneContext::Start() {
    if (_gameController) _gameController->StartGame();
    // The scene change faded the screen to white; the table shows through as it deals.
    if (auto* overlay = WhiteUI::Instance(); overlay && overlay->Alpha() > 0.0f) overlay->FadeOut();
}

void GameSceneContext::FitTable() {
    if (!_table) return;
    _fittedWidth = Engine::Screen::Width();
    _fittedHeight = Engine::Screen::Height();
    _fittedSafeArea = Engine::Screen::SafeArea();
    _table->Fit(*_camera, _fittedWidth, _fittedHeight, Engine::Screen::IsTablet(), _fittedSafeArea);
    // Cards at rest go to their new slots; flying ones land there on their own.
    for (const auto& column : _table->Columns()) column->MoveCardsToTheirPositions(0, true);
}

void GameSceneContext::Update() {
    // Automatic re-fitting: a new screen size or safe area (a rotation, a resized window).
    if (!_table) return;
    if (Engine::Screen::Width() != _fittedWidth || Engine::Screen::Height() != _fittedHeight ||
        !(Engine::Screen::SafeArea() == _fittedSafeArea))
        FitTable();
}

void GameSceneContext::CheckWin() {
    // Stands in for the game's life cycle until the session services are bound at start-up.
    if (_game->Result != Core::GameResult::NoResult || !Session::GameWinCondition::CheckWin(*_game)) return;
    _game->Result = Core::GameResult::Won;
    _game->ChangeState(Core::GameState::Finished);
}

void GameSceneContext::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_sceneServices) Quillfern::Core::GlobalContext::Process().UnregisterContext(_sceneServices);
    _sceneServices.reset();
    if (_gameController) {
        _moveFinishedToken.Reset();
        _gameController->SetHintController(nullptr);
        _gameController->Dispose();
    }
    _table.reset();
    if (_hints) _hints->Controller().Dispose();
    _hints.reset();
    _hintProvider.reset();
    if (_coreGameController) _coreGameController->Dispose();
    _coreGameController.reset();
    if (_game) _game->ClearAfterGame();
    GameView::ComponentInteractive2D::ClearObjects();
    if (g_current == this) g_current = nullptr;
}

}  // namespace Harrowdeck::App
