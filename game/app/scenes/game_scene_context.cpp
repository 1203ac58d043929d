/*
 * Composes one card table when its scene loads, runs it and takes it apart again. Awake calls
 * InitContainer, which turns the rule file, the player's settings and the app's services into a
 * game, its controllers, the card table, its look and its shop, in an order where each part may
 * use those made before it. StartGame then covers the screen while a routine fits the table, waits
 * out the start interstitial and sets the game going. From then on Update keeps the table fitted
 * to the screen. Dispose unhooks the parts before it destroys them, since many hold plain pointers
 * to one another.
 */
#include "game/app/scenes/game_scene_context.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_atlas.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/scenes/game_scene_look.h"
#include "game/app/scenes/game_scene_services.h"
#include "game/app/scenes/game_scene_session.h"
#include "game/app/scenes/game_scene_shop.h"
#include "game/app/scenes/game_scene_tutorial.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/kept_table_data.h"
#include "game/app/scenes/loading_controller.h"
#include "game/app/scenes/scene_sorting_layers.h"
#include "game/app/scenes/table_hand_layout.h"
#include "game/app/scenes/table_hints.h"
#include "game/app/scenes/table_sounds.h"
#include "game/app/scenes/white_ui.h"
#include "game/app/scenes/win_screen_opener.h"
#include "game/app/utils/haptics_controller.h"
#include "game/core/update_managers.h"
#include "game/menus/common/windows_touch_block.h"
#include "game/menus/customization/style_provider.h"
#include "game/rules/model/game_setup_data.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/rules/scoring/score_provider.h"
#include "game/rules/scoring/waste_penalty_provider.h"
#include "game/save/player_profile.h"
#include "game/save/services/audio_manager.h"
#include "game/screen/game_screen_vc.h"
#include "game/session/app/session_root.h"
#include "game/session/core/game_life_cycle_controller.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/core/game_scoring.h"
#include "game/session/core/games_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/table/scores/scores_visualizer.h"
#include "game/table/styles/card_customizations_facade.h"
#include "game/table/views/camera_controller.h"
#include "game/table/views/component_interactive_2d.h"
#include "game/table/views/kept_card_skin.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

// The scene now alive, or null. Awake sets it and Dispose clears it; closures that may outlive a
// part of the scene look it up instead of keeping a pointer.
GameSceneContext* g_current = nullptr;

// Holds the settings between Register and the scene's load. A local static is built on first use,
// so it does not depend on the order in which globals are initialised.
GameSceneSettings& NextSettings() {
    static GameSceneSettings settings;
    return settings;
}

// One set of service handles for the whole process. It is not tied to a scene, so each new table
// reads the same set.
GameSceneServices& AppServicesSlot() {
    static GameSceneServices services;
    return services;
}

void Log(const std::string& text) {
    std::fprintf(stderr, "%s %s\n", GameSceneContext::Tag, text.c_str());
}

// The win animation offers its skip on the game screen, whose skip button ends it. Both ends are
// looked up when used: the screen and the table's look each go with the scene in their own time.
void BindWinSkip(GameSceneLook& look, CompositeDisposable& disposables) {
    // Without an open game screen there is nobody to offer the skip to, so nothing is bound; this
    // is why InitContainer calls it after OpenGameScreen.
    auto* ui = GameSceneUi::Current();
    if (!ui || !ui->GameScreen()) return;
    ui->GameScreen()->hooks.SkipWinAnimation = [] {
        if (auto* scene = GameSceneContext::Current(); scene && scene->Look()) scene->Look()->SkipWinAnimation();
    };
    // The subscription would end with this function if it were a plain local. The cleanup closure
    // shares its ownership, so it lasts until the scene's disposables run.
    auto offered = std::make_shared<Quillfern::Core::Subscription>(look.SkipOffered.Subscribe([] {
        if (auto* current = GameSceneUi::Current(); current && current->GameScreen())
            current->GameScreen()->OnShowSkip();
    }));
    disposables.Add([offered] { offered->Reset(); });
}

}  // namespace

// Only stores the settings. The composition waits for Awake, because it adds components to the
// scene object.
GameSceneContext::GameSceneContext(GameSceneSettings settings) : _settings(std::move(settings)) {}

// Covers a scene destroyed without ExitScene or another earlier Dispose; after one, the call
// returns at once.
GameSceneContext::~GameSceneContext() {
    Dispose();
}

// Stores the settings first and registers the scene second. The factory reads the slot when the
// scene loads, not when it is registered, so a second call changes the next table even though the
// registration itself is refused.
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

// Null before the first Awake and again after the current scene's Dispose, so callers check it
// each time.
GameSceneContext* GameSceneContext::Current() {
    return g_current;
}

// Replaces the whole set at once. A scene already composed keeps the services it fetched into its
// own fields, such as the input locker, while handles read at use, such as the deep links, come
// from the new set.
void GameSceneContext::SetAppServices(GameSceneServices services) {
    AppServicesSlot() = std::move(services);
}

const GameSceneServices& GameSceneContext::AppServices() {
    return AppServicesSlot();
}

// The current scene is set before composing, so that code run during InitContainer can already
// find it through Current.
void GameSceneContext::Awake() {
    g_current = this;
    InitContainer();
    // The controller exists only if InitContainer got past both of its early exits, the rules and
    // the card skin; otherwise _error holds the reason.
    if (_gameController) {
        StartGame();
        return;
    }
    // Nothing to play: the screen is not kept covered.
    if (auto* overlay = WhiteUI::Instance(); overlay && overlay->Alpha() > 0.0f) overlay->FadeOut();
}

// Runs its decision once per stored flag. A player with a start count of 3 and no flag has the
// tutorial finished here; with a count of 0 the tutorial stays open. The flag is set in both
// cases, so later scenes return at the first check.
void GameSceneContext::ApplyTutorialFlag() {
    const auto tutorials = PartOf(AppServices().Session.Get(), &Session::SessionRoot::Tutorial);
    if (!tutorials || tutorials->IsLastVersionTutorial()) return;
    const auto profile = AppServices().Profile.Get();
    if (profile && profile->Analytics.StartCount() > 0) tutorials->FinishTutorial();
    tutorials->SetIsLastVersionTutorial(true);
}

// Takes the app's shared services and makes a private one for each that is absent, so the rest of
// the composition can use all five without null checks.
void GameSceneContext::FetchTableServices() {
    const auto& app = AppServices();
    _inputLocker = app.InputLocker.Get();
    _animationSettings = app.AnimationSettings.Get();
    _moveTime = app.MoveTime.Get();
    _animations = app.Animations.Get();
    _autoFoundation = app.AutoFoundation.Get();
    if (_inputLocker) {
        // A lock left by the scene before (a window or an animation cut short) must not hold this table.
        _inputLocker->UnlockInput();
    } else {
        _inputLocker = std::make_shared<Core::InputLocker>(Menus::WindowsTouchBlock::ForInputLocker());
    }
    if (!_animationSettings) _animationSettings = std::make_shared<GameView::CardAnimationSettings>();
    // Built from the animation settings, so this line must stay below the one that fills them in.
    if (!_moveTime) _moveTime = std::make_shared<GameView::CardMoveTimeProvider>(*_animationSettings);
    if (!_animations) {
        _animations = std::make_shared<Scripts::GameView::AnimationNewProvider>();
        _animations->Init(_settings.InstalledVersion, std::nullopt);
    }
    if (!_autoFoundation) _autoFoundation = std::make_shared<Scripts::GameView::AutoFoundationProvider>();
}

// Records the composition as it happens. The composition tests compare the whole list, so a step's
// text and its place both matter: moving or renaming one changes what they see.
void GameSceneContext::Note(std::string step) {
    _steps.push_back(std::move(step));
}

// Composes the scene from top to bottom. It may stop early when there are no rules or no card
// skin, leaving later members null, which is why Dispose and the engine callbacks test nearly
// every part before using it.
void GameSceneContext::InitContainer() {
    TakeCamera();
    FetchTableServices();
    Note("fetch services");
    ApplyTutorialFlag();
    Note("tutorial flag");
    std::string setupError;
    const auto setup = KeptTableData::RuleData(_settings.RulesFile, setupError);
    if (!setup) {
        _error = setupError;
        Log("no table: " + _error);
        return;
    }
    Note("parse rules");
    // The callback reads the left-handed setting each time a layout is asked for, so a later
    // SetLeftHanded changes the answer without building the provider again.
    _viewData =
        std::make_unique<GameView::GameViewDataProvider>(setup->Variants, [this] { return _settings.LeftHanded; });
    Note("BindGameViewDataProvider");
    // Must come before PrepareGame, which takes the draw and score modes from these settings.
    if (_settings.FromPlayerSettings) ReadPlayerSettings();
    const TableStyles styles = SavedStyles();
    auto skin = LoadCardSkin(styles);
    if (!skin) return;
    _session = std::make_unique<GameSceneSession>();
    // Filled in by PrepareGame. Zero means no seed was reported: the kept settings stay as they
    // were, and the log line at the end names the level instead.
    std::uint64_t seed = 0;
    // The first waste draws as the game's draw mode says.
    _game = _session->PrepareGame(_settings, setup->GameRules, seed);
    // "This deal again" deals the kept seed.
    if (seed != 0) _settings.Seed = seed;
    Note("Prepare");
    // Comes after the game is prepared, because ClearDeepLink does nothing without a game and asks
    // its mode and start placement.
    BindDeepLinks();
    MakeCardViewBuilder(styles, skin);
    Note("BindCardViewProvider");
    BindHintProvider();
    BindTutorPointers();
    BindHintController();
    // Decides more than the tutorial itself: InitGameControllers picks the kind of game controller
    // by whether _tutorial was made here, so this has to run first.
    if (GameSceneSession::IsKlondikeTutorial(*_game)) BindTutorialController();
    // The game's clocks stand still until the game runs.
    _updateManager = AppServices().Updates.Get();
    // Paused before the game clock joins as a client; RunGame lifts the pause. Otherwise the time
    // spent behind the cover and the start interstitial would count as playing time.
    if (_updateManager) _updateManager->SetPauseState(true);
    BindScore();
    _values = AppServices().Values.Get();
    if (_values) {
        _secondsSinceGameSceneClosed = std::make_unique<Session::SecondsSinceGameSceneClosed>(*_values, _clock);
        Note("SecondsSinceGameSceneClosed");
    }
    // The table parts that follow dereference the controllers made here, so these two calls cannot
    // change places.
    InitGameControllers(skin);
    ComposeTableParts(styles);
    // Without session services nothing else checks for a win.
    if (!_session->HasSessionServices())
        _moveFinishedToken = _gameController->CardsMover().MoveFinished.Subscribe([this] { CheckWin(); });
    // A first fit, so the cards have places before the game screen opens; StartSequence fits again
    // once that screen has been laid out.
    FitTable();
    Note("ColumnViewProvider.Init");
    GetGameObject().AddComponent<WinScreenOpener>();
    OpenGameScreen(*this);
    // Must follow OpenGameScreen. The background reports its current colour as soon as one
    // subscribes, and with no screen yet that first colour would be lost.
    BindBannerWaferColor();
    Note("OpenGameScreen");
    if (_look) BindWinSkip(*_look, _disposables);
    SubscribeCrossPromo();
    // Not in the tutorial: its own interstitial pacing starts with the first real game.
    _shop->RestartInterstitialPacing();
    if (_game->Mode() != Core::GameMode::Tutorial) Note("SetGsInterTimestamp");
    Log((_game->IsNewGame ? "dealt " : "continued ") + _settings.RulesFile.filename().string() +
        (seed != 0 ? " seed " + std::to_string(seed) : " level " + std::to_string(_game->LevelNumber())) +
        " in styles " + std::to_string(static_cast<int>(styles.Face)) + "/" +
        std::to_string(static_cast<int>(styles.Back)) + "/" + std::to_string(static_cast<int>(styles.Background)));
}

// Runs first in the composition, because the table's input, its floating scores, its look and each
// fit use this camera.
void GameSceneContext::TakeCamera() {
    // The table's drawing layers under the windows' (the menu scene defines the same ones).
    DefineSceneSortingLayers();
    _cameraObject = Engine::GameObject::Create("Main Camera");
    _cameraObject->GetTransform().SetPosition({0, 0, -10});
    _camera = _cameraObject->AddComponent<Engine::Camera>();
    _camera->SetMain(true);
    // The app's camera handle and the overlay draw through this scene's camera.
    if (auto cameras = AppServices().Camera.Get()) cameras->SetCamera(_camera);
    if (auto* overlay = WhiteUI::Instance()) overlay->UpdateCamera(_camera);
    Note("camera");
}

// Tries the player's saved styles, then face 1 with back 1. Returns null only when both fail, and
// then also sets _error; a missing saved style alone costs a log line, not the table.
std::shared_ptr<const GameView::CardSkin> GameSceneContext::LoadCardSkin(const TableStyles& styles) {
    std::string error;
    std::shared_ptr<const GameView::CardSkin> skin =
        TableCardStyles::CardCustomizationsFacade::LoadSkin(_settings.ArtDir.string(), styles.Face, styles.Back, error);
    if (!skin) {
        Log("the saved card styles cannot be shown (" + error + "): the first styles serve");
        skin = GameView::LoadKeptCardSkin(_settings.ArtDir.string(), 1, 1, error);
    }
    if (!skin) {
        _error = error;
        Log("no table: " + _error);
    }
    return skin;
}

// A link already waiting is handled at once and later ones as they arrive, both through
// ClearDeepLink, so the exception for the first tutorial holds for both.
void GameSceneContext::BindDeepLinks() {
    const auto deeplinks = AppServices().Deeplinks.Get();
    if (!deeplinks) return;
    if (deeplinks->HasDeepLink()) ClearDeepLink();
    _deepLinkToken = deeplinks->OnDeepLinkReceived().Subscribe([this](const std::string&) { ClearDeepLink(); });
    Note("deep links");
}

// A Klondike tutorial gets another kind of hints than a normal game; the same test decides whether
// BindTutorialController runs, so hints and script agree.
void GameSceneContext::BindHintProvider() {
    _hintProvider = CreateTableHintProvider(*_game, GameSceneSession::IsKlondikeTutorial(*_game));
    Note("BindHintProvider");
}

// Pointers are optional. Without the arrow picture _pointers stays null, and the hints, the
// tutorial and the game controller are handed that null.
void GameSceneContext::BindTutorPointers() {
    std::string error;
    const auto ui = (_settings.ArtDir / "ui" / "ui").string();
    const auto atlas = KeptTableData::Atlas(ui, error);
    auto pointer = GameView::TablePointerPlaces::CreateTemplate(atlas ? atlas->GetSprite("arrow_down") : nullptr);
    if (!pointer) {
        Log("no tutor pointers: " + (atlas ? std::string("the ui art has no arrow_down") : error));
        return;
    }
    // The view takes _pointerPlaces before there is a table; InitGameControllers gives the places
    // their table later, and Dispose takes it away again.
    _pointersObject = Engine::GameObject::Create("TutorPointers");
    _pointers = std::make_unique<Session::Views::TutorEffectView>(std::move(pointer), _pointersObject->GetTransform(),
                                                                  _pointerPlaces);
}

// Uses the game, the hint provider and the pointers, so it comes after all three are bound.
void GameSceneContext::BindHintController() {
    // The table controller takes it once it exists (ComposeTableParts).
    // The app's game mode and A/B groups: a stuck high-score game ends its stage without a hint press.
    TableHintsServices app;
    app.Modes = AppServices().Modes.Get();
    app.Ab = AppServices().Ab.Get();
    _hints = std::make_unique<TableHints>(*_game, *_hintProvider, _pointers.get(), std::move(app));
    Note("BindHintController");
}

// The scoring itself is made by the session; the rest of this method only records which kinds it
// chose. Example: draw three in the new loop notes AbNewLoopWastePenaltyProvider, ScoreProvider
// and "BindScoreMultipliers Draw3ScoreMultiplier".
void GameSceneContext::BindScore() {
    // Without session services (a table alone) nothing keeps the score.
    _scoring = _session->PrepareScoring();
    if (!_scoring) return;
    namespace Score = Core::Score;
    const auto* policy = _scoring->Policy.get();
    Note(std::string("CreateWastePenaltyScoreProvider ") +
         (dynamic_cast<const Score::AbNewLoopWastePenaltyProvider*>(policy)       ? "AbNewLoopWastePenaltyProvider"
          : dynamic_cast<const Score::DrawThreeCardWastePenaltyProvider*>(policy) ? "DrawThreeCardWastePenaltyProvider"
          : dynamic_cast<const Score::DrawOneCardWastePenaltyProvider*>(policy)   ? "DrawOneCardWastePenaltyProvider"
                                                                                  : "none"));
    if (_scoring->Duration) Note("GameDurationProvider");
    // A high-score game is told by its mode, the others by the keeper's type. The cumulative type
    // is tested before plain Vegas, so a keeper that matches both is noted as cumulative.
    const auto* keeper = _scoring->Keeper;
    Note(std::string("BindScoreProvider ") +
         (_game->Mode() == Core::GameMode::HighScore                         ? "HighScoreProvider"
          : dynamic_cast<const Score::VegasCumulativeScoreProvider*>(keeper) ? "VegasCumulativeScoreProvider"
          : dynamic_cast<const Score::VegasScoreProvider*>(keeper)           ? "VegasScoreProvider"
                                                                             : "ScoreProvider"));
    std::string multipliers = "BindScoreMultipliers";
    if (_scoring->Stage) multipliers += " StageScoreMultiplier";
    if (_scoring->Time) multipliers += " TimeScoreMultiplier";
    if (_scoring->Moves) multipliers += " MovesScoreMultiplier";
    if (_scoring->Draw3) multipliers += " Draw3ScoreMultiplier";
    Note(multipliers);
    Note("ScoreFacade");
}

// Builds from the inside out: the core controller, its clock, the card table, the input, and last
// the game controller that ties them together. A null facade is passed on when there is no
// scoring, with the default timer from ScoringConfigs.
void GameSceneContext::InitGameControllers(const std::shared_ptr<const GameView::CardSkin>& skin) {
    Core::Score::IScoreFacade* facade = _scoring ? _scoring->Facade.get() : nullptr;
    const float reduceTimer =
        _scoring ? _scoring->Configs.ReduceTimerInSeconds : Core::Score::ScoringConfigs{}.ReduceTimerInSeconds;
    if (_tutorial) {
        _coreGameController =
            std::make_unique<Core::TutorialCoreGameController>(*_game, facade, reduceTimer, *_tutorial);
        Note("CreateGameController TutorialCoreGameController");
    } else {
        _coreGameController = std::make_unique<Core::CoreGameController>(*_game, facade, reduceTimer);
        Note("CreateGameController CoreGameController");
    }
    _coreGameController->Init();
    if (_updateManager) {
        _gameClock =
            std::make_unique<GameSceneClock>(*_coreGameController, _scoring ? _scoring->Duration.get() : nullptr);
        // The update manager is the app's and keeps a plain pointer to this clock; Dispose has to
        // remove the client before the clock is destroyed.
        _updateManager->AddClient(_gameClock.get());
        // The manager is paused until the game runs; the new client follows it.
        _gameClock->SetPauseState(true);
    }

    // Kept as a pointer into the view data, since PickLayout and LayoutStale recognise a changed
    // layout by its address.
    _layout = &_viewData->GetViewData();
    _table = std::make_unique<GameView::CardTableView>(*_game, *_layout, skin, _cardViews.get());
    _pointerPlaces.SetTable(_table.get());
    FollowLanguageForWasteCounter();

    _tableObject = Engine::GameObject::Create("GameController");
    _input = _tableObject->AddComponent<Gameplay::GameplayInput>();
    _input->SetCamera(_camera);
    _input->SetInputLocker(_inputLocker.get());
    _gameController = _tableObject->AddComponent<GameView::GameController>();
    // These are plain pointers into members of the scene. Each part must stay alive until the
    // controller has been disposed, which sets the order of the teardown in Dispose.
    GameView::GameControllerServices services;
    services.Game = _game.get();
    services.Controller = _coreGameController.get();
    services.Table = _table.get();
    services.Input = _input.get();
    services.InputLocker = _inputLocker.get();
    services.HintProvider = _hintProvider.get();
    services.Settings = _animationSettings.get();
    services.MoveTime = _moveTime.get();
    services.Animations = _animations.get();
    services.AutoFoundation = _autoFoundation.get();
    services.IsNewGame = _game->IsNewGame;
    services.IsTutorial = _tutorial != nullptr;
    // A move's points float over its cards while the player's setting is on and the new loop runs.
    auto scores = _tableObject->AddComponent<GameView::ScoresVisualizer>();
    scores->Setup({});
    scores->SetCamera(_camera);
    services.Scores = scores.get();
    // Asks the profile and the test groups whenever it is called, so a setting changed during the
    // game takes effect without a new table. With either service absent no points are shown.
    services.ScoresEnabled = [] {
        const auto profile = AppServices().Profile.Get();
        const auto ab = AppServices().Ab.Get();
        return profile && profile->Settings.IsScoreVisualiser() && ab && ab->NewLoopOn();
    };
    // An undo stores the game at once, as the moves themselves do (only a scene whose games the
    // app keeps saves them).
    const auto session = AppServices().Session.Get();
    auto saves = PartOf(session, &Session::SessionRoot::Saves);
    if (saves && session->Manager) {
        // A weak pointer, so the save callback does not keep a finished game alive; once the game
        // is gone, calling it does nothing.
        std::weak_ptr<Session::HarrowdeckGame> game = _game;
        services.SaveGame = [saves, game] {
            if (auto current = game.lock()) saves->SaveGame(*current);
        };
    }
    _gameController->Init(services);
    Note("GameController.Init");
    // The moves, deals and undos sound through the app's sound facade (a table alone is silent).
    auto audio = AppServices().Audio.Get();
    auto serial = AppServices().SerialSounds.Get();
    // Both sound services are needed; with only one the table stays silent, as with none.
    if (audio && serial) {
        _sounds = std::make_unique<TableSounds>(std::move(audio), std::move(serial));
        _gameController->SetSounds(_sounds.get());
    }
    // The joker hint's pointer: the hint controller names the pile, the hint button shows it.
    _gameController->SetTutorEffects(_pointers.get());
    _hints->Controller().JokerHint = [controller = _gameController.get()](Core::ICardsColumn* pile) {
        controller->JokerHint(pile);
    };
    _table->SubscribeCards(_gameController->AutoSolveStarted());
    // Only a tutorial limits moves through its script. The controller holds a plain pointer to
    // this object, so Dispose sets it back to null before freeing it.
    if (_tutorial) {
        _tutorialMoves = std::make_unique<TableTutorialMoves>(*_tutorial);
        _gameController->SetTutorial(_tutorialMoves.get());
    }
    // The haptics follow this game's auto-solve until the scene goes.
    if (auto haptics = AppServices().Haptics.Get()) {
        haptics->OnGameStart(_gameController->AutoSolveStarted());
        // The closure shares ownership of the haptics, so they are still there when the scene's
        // disposables run, even if the app's handle has changed by then.
        _disposables.Add([haptics] { haptics->Dispose(); });
    }
}

// Listens to the app's background facade when there is one and to the table's own otherwise. The
// game screen is looked up for each colour, because it may close before the subscription ends.
void GameSceneContext::BindBannerWaferColor() {
    if (!_look) return;
    const auto app = AppServices().Backgrounds.Get();
    auto& backgrounds = app ? *app : _look->Backgrounds();
    // The backdrop behind the bottom banner takes the colour of the background shown.
    _backgroundAppliedToken = backgrounds.BackgroundAppliedAdd([](Engine::Color color) {
        if (auto* ui = GameSceneUi::Current(); ui && ui->GameScreen()) ui->GameScreen()->SetBannerWaferColor(color);
    });
}

// The waste counter's font depends on whether the language is Asian. It is set once now, since the
// language event only reports later changes.
void GameSceneContext::FollowLanguageForWasteCounter() {
    const auto localization = AppServices().Texts.Get();
    if (!localization) return;
    // The closure is stored in the localization's own event; a strong pointer there could make the
    // localization keep itself alive. It also captures the scene, so Dispose resets the language
    // token before the table goes.
    auto apply = [this, weak = std::weak_ptr(localization)] {
        const auto shown = weak.lock();
        if (!_table || !shown) return;
        const bool asian = Core::Data::LocalizationExtension::IsCurrentLanguageAsian(shown->GetActual());
        for (const auto& column : _table->Columns()) {
            if (column->Column().ColumnType() == Core::ColumnType::Waste) column->ChangeFont(asian);
        }
    };
    apply();
    _languageToken = localization->OnLanguageChange().Subscribe(apply);
}

void GameSceneContext::SubscribeCrossPromo() {
    const auto ads = AppServices().Ads.Get();
    if (!ads) return;
    _crossPromoToken = ads->CrossPromoStateChanged().Subscribe(
        [this](Quillfern::Ads::CrossPromoState state) { OnCrossPromoStateChanged(state); });
    Note("OnCrossPromoStateChanged");
}

// Holds at most one lock. Example: shown takes it, a second shown and a showing fall through to
// the return below, closed starts the release wait, and a second closed during that wait is
// ignored because _crossPromoRelease is set.
void GameSceneContext::OnCrossPromoStateChanged(Quillfern::Ads::CrossPromoState state) {
    if (_disposed) return;
    if (state == Quillfern::Ads::CrossPromoState::shown && !_crossPromoLock) {
        _crossPromoLock = _inputLocker->LockInput(true);
        return;
    }
    if (state != Quillfern::Ads::CrossPromoState::closed || !_crossPromoLock || _crossPromoRelease) return;
    // Touches stay blocked a moment after the cross-promotion closes.
    _crossPromoRelease = true;
    // The scene is passed as a parameter and not captured. A coroutine copies its parameters into
    // its own frame, while captures live in the lambda object, which is gone by the time the wait
    // ends.
    StartRoutine([](GameSceneContext* self) -> Engine::Routine {
        co_await Engine::Wait::Seconds(CrossPromoReleaseSeconds);
        self->ReleaseCrossPromoLock();
    }(this));
}

// Reached from the end of the wait and from Dispose, whichever is first; a later call finds no
// lock and only clears the flag.
void GameSceneContext::ReleaseCrossPromoLock() {
    _crossPromoRelease = false;
    if (!_crossPromoLock) return;
    if (_inputLocker) _inputLocker->RemoveInputLock(_crossPromoLock.get());
    _crossPromoLock.reset();
}

// The hint view is made without its controllers, which do not exist yet; ComposeTableParts
// attaches them. An absent app configuration falls back to the built-in Klondike script.
void GameSceneContext::BindTutorialController() {
    const auto config = AppServices().TutorialConfig.Get();
    _tutorialView = std::make_unique<TableTutorialHintView>(*_game);
    _tutorial = std::make_unique<Session::TutorialController>(
        Session::TutorialController::ColumnsOf(*_game),
        config ? *config : Session::TutorialConfigModel::KlondikeDefault(), _tutorialView.get());
    _tutorial->SetTutorEffectView(_pointers.get());
    // The tutorial's hint providers read the script's step through the game.
    _game->Services.Tutorial = _tutorial.get();
    Note("BindTutorialController");
}

// Joins the parts that need a finished game controller. The look comes before the tutorial view,
// which needs its visual hints, and the shop before the controller's two shop hooks.
void GameSceneContext::ComposeTableParts(const TableStyles& styles) {
    _gameController->SetHintController(_hints.get());
    GameSceneLookServices look;
    look.Controller = _gameController.get();
    look.Camera = _camera.get();
    look.Game = _game.get();
    look.HintProvider = _hintProvider.get();
    look.Hints = &_hints->Controller();
    look.Animations = _animations.get();
    look.InputLocker = _inputLocker.get();
    look.ArtDir = _settings.ArtDir.string();
    look.LeftHanded = _settings.LeftHanded;
    look.Styles = styles;
    // The app's background facade shows this table's background while the scene lives.
    look.Backgrounds = AppServices().Backgrounds.Get();
    _look = std::make_unique<GameSceneLook>(std::move(look));
    if (_tutorialView) _tutorialView->Attach(_gameController.get(), &_hints->Controller(), _look->VisualHints());
    _shop = std::make_unique<GameSceneShop>(_game, *_inputLocker);
    _gameController->SetGameEndServices(_shop.get());
    _gameController->SetMoveInterstitials(_shop.get());
    _shop->AttachMover(&_gameController->CardsMover(), _coreGameController.get());
    // Passed as a function because the game screen opens only after this step and may be gone
    // later; each call may therefore return null.
    _shop->SetGameScreen([] {
        auto* ui = GameSceneUi::Current();
        return ui != nullptr ? ui->GameScreen() : nullptr;
    });
    Note("VisualHintController");
}

// Built in order of need: the backs, then the sprites that use them, then the builder that uses
// both. The chosen face and back are copied into the closures, so this builder keeps answering
// with the styles the scene was opened with.
void GameSceneContext::MakeCardViewBuilder(const TableStyles& styles,
                                           const std::shared_ptr<const GameView::CardSkin>& skin) {
    namespace Views = Scripts::GameView::CardViewProvider::Implementation;
    Views::CardBackSpritesConfig backs;
    backs.DefaultCardBackModel = {styles.Back, skin->Back()};
    _cardBacks = std::make_unique<Views::CardBackProvider>(backs);
    const auto face = styles.Face;
    const auto back = styles.Back;
    _cardSprites = std::make_unique<Views::CardSpritesProvider>(
        [face] { return face; }, std::vector{Views::CardFaceStyleSprites::FromSkin(face, *skin)}, *_cardBacks);
    _cardViews = std::make_unique<Factories::Cards::CardViewBuilder>(
        Factories::Cards::CardStyleChoice{[face] { return face; }, [back] { return back; }}, *_cardSprites, *_cardBacks,
        Factories::Cards::CardViewBuilderConfigModel{nullptr, {}, skin->SkinSprite("card_shadow"), {}});
}

// The draw mode is replaced only when both sides name one: a scene that asks for None keeps None,
// and a player's None does not erase the scene's choice. Hand and score mode are always taken from
// the player.
void GameSceneContext::ReadPlayerSettings() {
    auto profile = AppServices().Profile.Get();
    if (!profile) return;
    const auto& settings = profile->Settings;
    if (_settings.DrawMode != Core::DrawMode::None && settings.CurrentDrawMode() != Core::DrawMode::None)
        _settings.DrawMode = settings.CurrentDrawMode();
    _settings.LeftHanded = settings.LeftHand();
    _settings.ScoreMode = settings.ScoringMode();
}

// True when the session settings ask for the settings screen, as the tutorial's exit does; a
// tutorial game never opens it, whatever its settings say.
bool GameSceneContext::OpensSettingsAfterStart() const {
    if (!_game || _game->Mode() == Core::GameMode::Tutorial || !_game->SessionSettings) return false;
    return _game->SessionSettings->OpenScreen == Session::TutorialExit::SettingsScreen;
}

// Does nothing until StartSequence has passed the start interstitial, so a request made earlier,
// for instance by a screen that opens, shows no banner. HideBanner has no such condition.
void GameSceneContext::ShowBanner() {
    if (_allowBanner && _shop) _shop->ShowBanner();
}

void GameSceneContext::HideBanner() {
    if (_shop) _shop->HideBanner();
}

// Ends a fade that may still run before covering the screen at once. The cover hides the
// unfinished layout until StartSequence fades it out.
void GameSceneContext::StartGame() {
    if (auto* overlay = WhiteUI::Instance()) {
        overlay->Kill(false);
        overlay->FadeInInstant();
    }
    Note("StartGame");
    StartRoutine(StartSequence());
}

// Fits after 3 + 6 = 9 frames, waits for the interstitial, then runs the game 2 + 5 = 7 frames
// later. Both ways out fade the cover; a path added here must do so too, or the screen stays
// covered.
Engine::Routine GameSceneContext::StartSequence() {
    // The table's fit waits for the game screen's layout: 3 frames, 6 more, then the fit to its lines.
    co_await Engine::Wait::Frames(3);
    co_await Engine::Wait::Frames(6);
    FitTable();
    // The placement calls back at once when no interstitial shows.
    Note("start interstitial");
    // The callback sets a flag and does not resume the routine itself, because it can run inside
    // this very call, before the routine has begun to wait.
    _shop->ShowStartInterstitial([this] { _startInterstitialDone = true; });
    co_await Engine::Wait::Until([this] { return _startInterstitialDone; });
    _allowBanner = true;
    // From here Update may refit the table; before this the routine alone decides when that
    // happens.
    _autoCorrect = true;
    co_await Engine::Wait::Frames(2);
    co_await Engine::Wait::Frames(5);
    RunGame();
    auto* overlay = WhiteUI::Instance();
    if (OpensSettingsAfterStart()) {
        if (auto* ui = GameSceneUi::Current()) ui->OpenSettingsAfterStart();
        if (overlay) overlay->FadeOut();
        co_return;
    }
    auto* ui = GameSceneUi::Current();
    // The banner belongs to the game screen, so it is left out while another window lies on top.
    if (ui && ui->GameScreenOnTop()) ShowBanner();
    if (overlay) overlay->FadeOut();
}

// The clocks are released first and _running is set last, so Running becomes true only once the
// controller and the session have both started.
void GameSceneContext::RunGame() {
    if (_disposed) return;
    if (_updateManager) _updateManager->SetPauseState(false);
    _gameController->StartGame();
    _session->ForceSave();
    _session->Start(*_coreGameController);
    _running = true;
    Note("RunGame");
}

void GameSceneContext::FitTable() {
    if (!_table) return;
    // The size and safe area are remembered as used, so Update refits only when the screen differs
    // from this fit.
    _fittedWidth = Engine::Screen::Width();
    _fittedHeight = Engine::Screen::Height();
    _fittedSafeArea = Engine::Screen::SafeArea();
    _table->Fit(*_camera, _fittedWidth, _fittedHeight, Engine::Screen::IsTablet(), _fittedSafeArea);
    // Cards at rest go to their new slots; flying ones land there on their own.
    for (const auto& column : _table->Columns()) column->MoveCardsToTheirPositions(0, true);
    if (_look) _look->OnTableFitted();
}

// The setting is stored before PickLayout, because the layout provider reads it through its
// callback. The fit runs even when the layout stays the same. Unlike the change in Update, this
// one does not wait for the table to be at rest.
void GameSceneContext::SetLeftHanded(bool leftHanded) {
    if (!_table || !_viewData || _viewData->Variants().empty()) return;
    _settings.LeftHanded = leftHanded;
    PickLayout();
    if (_look) _look->SetLeftHanded(leftHanded);
    FitTable();
}

// Returns true only when the table got another layout. Layouts are compared by address: a new
// screen shape that still selects the same variant returns false and leaves the piles alone.
bool GameSceneContext::PickLayout() {
    if (!_table || !_viewData || _viewData->Variants().empty()) return false;
    const Core::GameViewData& layout = _viewData->GetViewData();
    if (&layout == _layout) return false;
    _layout = &layout;
    _table->SetLayout(layout);
    return true;
}

// Tutorial games leave no timestamp. Called both when the app is paused and when the scene ends.
void GameSceneContext::SaveGameSceneVisitedTimestamp() {
    if (_game && _game->Mode() != Core::GameMode::Tutorial && _secondsSinceGameSceneClosed)
        _secondsSinceGameSceneClosed->SaveGameSceneVisitedTimestamp();
}

// Saves on the way into the background, because a mobile system may end the app there without any
// further call.
void GameSceneContext::OnApplicationPause(bool paused) {
    if (paused) {
        SaveGameSceneVisitedTimestamp();
        return;
    }
    ClearDeepLink();
    // The screen on top is shown again, from the background.
    auto* ui = GameSceneUi::Current();
    auto* top = ui && ui->Windows() ? ui->Windows()->GetTop() : nullptr;
    const auto hub = AppServices().Hub.Get();
    if (top && hub) hub->SendScreenDisplay(top->ScreenId(), std::string(BackgroundPlacement));
}

// Drops the waiting link, except in the tutorial of a first launch, where it is kept. After
// Dispose, or before a game exists, it does nothing.
void GameSceneContext::ClearDeepLink() {
    if (_disposed || !_game) return;
    if (_game->Mode() == Core::GameMode::Tutorial &&
        _game->GameStartPlacement == LoadingController::FirstLaunchPlacement)
        return;
    if (const auto deeplinks = AppServices().Deeplinks.Get()) deeplinks->Clear();
}

void GameSceneContext::HideCardsAndColumns() {
    if (!_table) return;
    _table->Root().SetActive(false);
    _table->HideColumns();
}

void GameSceneContext::OnApplicationFocus(bool hasFocus) {
    if (_look) _look->OnFocusChanged(hasFocus);
    if (_session) _session->OnFocusChanged(hasFocus);
    if (_shop) _shop->OnFocusChanged(hasFocus);
}

// The style provider's choice comes first, then the profile's; with neither, the defaults of
// TableStyles serve. InitContainer reads this once, so skin, builder and look all get the same
// three styles.
TableStyles GameSceneContext::SavedStyles() {
    TableStyles styles;
    if (const auto provider = AppServices().Styles.Get()) {
        styles.Face = provider->GetCardStyle();
        styles.Back = provider->GetCardBackStyle();
        styles.Background = provider->GetBackgroundStyle();
        return styles;
    }
    const auto profile = AppServices().Profile.Get();
    if (!profile) return styles;
    styles.Face = profile->Customization.CardStyle();
    styles.Back = profile->Customization.CardBackStyle();
    styles.Background = profile->Customization.BackgroundStyle();
    return styles;
}

// The tutorial is advanced in each frame, even before automatic fitting is allowed; the rest waits
// for _autoCorrect. A turn from 1080x1920 to 1920x1080 makes resized true and refits in the same
// frame, and each fit resets the comparison.
void GameSceneContext::Update() {
    if (_tutorial) _tutorial->Update(Engine::Time::DeltaTime());
    // Automatic re-fitting: a new screen size or safe area (a rotation, a resized window).
    if (!_table || !_autoCorrect) return;
    const bool resized = Engine::Screen::Width() != _fittedWidth || Engine::Screen::Height() != _fittedHeight ||
                         !(Engine::Screen::SafeArea() == _fittedSafeArea);
    // A screen of another shape may call for another layout variant. The piles change slots only
    // while the table is at rest: a card in flight or held by a finger keeps the slot it was given,
    // and the variant follows once everything has landed.
    const bool relaid = LayoutStale() && TableAtRest() && PickLayout();
    // The game screen over the table settles into a turned screen some frames after the turn: the
    // table follows the lines it keeps free once they have moved.
    if (resized || relaid || _table->FitLinesMoved()) FitTable();
}

// Only asks whether the provider would now choose another variant; the change itself is left to
// PickLayout.
bool GameSceneContext::LayoutStale() const {
    return _viewData && !_viewData->Variants().empty() && &_viewData->GetViewData() != _layout;
}

// Any moving or dealt card, held drag, running auto-solve or automatic foundation move counts as
// unrest. The cards are also asked one by one, since one may still be moving when the mover
// reports nothing.
bool GameSceneContext::TableAtRest() const {
    if (!_gameController || !_table) return false;
    const GameView::CardsMover& mover = _gameController->CardsMover();
    if (mover.IsMoving || mover.IsAnimating || mover.DealInProgress() || _gameController->HasDrag() ||
        _gameController->Runner().IsRunning() || _gameController->AutoFoundationStarted())
        return false;
    for (const auto& card : _table->Cards())
        if (card->IsMoving) return false;
    return true;
}

// Called after each finished move, but a game that already has a result is left alone, so it is
// won only once. The result is written before the state changes, so whoever reacts to Finished can
// read it.
void GameSceneContext::CheckWin() {
    // Stands in for the game's life cycle until the session services are bound at start-up.
    if (_game->Result != Core::GameResult::NoResult || !Session::GameWinCondition::CheckWin(*_game)) return;
    _game->Result = Core::GameResult::Won;
    _game->ChangeState(Core::GameState::Finished);
}

// Runs once, from ExitScene's path or the destructor. It first stops incoming events, then unhooks
// and frees the parts, users before the parts they use. The null checks let it take apart a scene
// whose composition stopped early.
void GameSceneContext::Dispose() {
    if (_disposed) return;
    _disposed = true;
    SaveGameSceneVisitedTimestamp();
    // These callbacks capture the scene or reach into its parts, so they are cut before any part
    // is freed.
    _deepLinkToken.Reset();
    _backgroundAppliedToken.Reset();
    _languageToken.Reset();
    _crossPromoToken.Reset();
    // The release wait goes with the scene; the app's locker must not stay locked by it.
    ReleaseCrossPromoLock();
    // The destructor calls this method, and an exception that leaves a destructor ends the
    // program; errors from the cleanup steps are therefore logged here.
    try {
        _disposables.Dispose();
    } catch (const std::exception& e) {
        // Every step ran; the rest of the scene still goes.
        Log(std::string("leaving: ") + e.what());
    }
    // The look holds pointers to the game controller, the hints and the input locker, so it goes
    // before them.
    if (_look) _look->Dispose();
    _look.reset();
    if (_gameController) {
        _moveFinishedToken.Reset();
        // Each part lent to the controller is taken back before its Dispose, so nothing that runs
        // during the disposal can call into the hints, the shop, the tutorial or the sounds.
        _gameController->SetHintController(nullptr);
        _gameController->SetGameEndServices(nullptr);
        _gameController->SetMoveInterstitials(nullptr);
        // The shop lets go of the mover before the controller destroys it.
        if (_shop) _shop->AttachMover(nullptr, nullptr);
        _gameController->SetTutorial(nullptr);
        _gameController->SetSounds(nullptr);
        _gameController->Dispose();
    }
    if (_shop) _shop->Dispose();
    _shop.reset();
    if (_session) _session->Dispose();
    // The pointer places keep a plain pointer to the table, so it is cleared just before the table
    // is destroyed.
    _pointerPlaces.SetTable(nullptr);
    _table.reset();
    // The tutorial view was attached to the hint controller and to the look's visual hints. The
    // look is gone and the hints are next, so it lets go of all of them here.
    if (_tutorialView) _tutorialView->Attach(nullptr, nullptr, nullptr);
    if (_hints) _hints->Controller().Dispose();
    _hints.reset();
    _sounds.reset();
    _hintProvider.reset();
    // The update manager lives on with the app; a client left in it would be called after it is
    // freed.
    if (_gameClock && _updateManager) _updateManager->RemoveClient(_gameClock.get());
    _gameClock.reset();
    if (_coreGameController) _coreGameController->Dispose();
    // The core controller was built on the scoring's facade, so it is disposed before the session
    // gives the scoring up. The scene drops its own pointer first, as it would not be valid
    // afterwards.
    _scoring = nullptr;
    if (_session) _session->ReleaseScoring();
    _coreGameController.reset();
    if (_tutorial) _tutorial->Dispose();
    // Cleared only if the game still points at this scene's tutorial; one set by somebody else
    // stays.
    if (_game && _game->Services.Tutorial == _tutorial.get()) _game->Services.Tutorial = nullptr;
    _tutorialMoves.reset();
    _tutorial.reset();
    _tutorialView.reset();
    // Nothing shows a pointer any more.
    _pointers.reset();
    _pointersObject.reset();
    // Comes after the parts that read the game have been released, since it empties the game
    // itself.
    if (_game) _game->ClearAfterGame();
    GameView::ComponentInteractive2D::ClearObjects();
    // A new scene may have taken the place of this one before its end; its pointer must not be
    // wiped.
    if (g_current == this) g_current = nullptr;
}

}  // namespace Harrowdeck::App
