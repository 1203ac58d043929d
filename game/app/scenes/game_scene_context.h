#pragma once
// GameSceneContext: the composition of the game scene "GameScene". When the
// scene loads it reads the rule data, prepares a game, builds the rules
// engine's controller, the card table (camera, pile and card views, the
// table input) and the card table controller, and opens the game screen
// under the opaque white overlay. Over the next frames it fits the table,
// offers the start interstitial and runs the game, then uncovers the screen;
// from then on it refits when the screen changes. When the scene goes it
// disposes what it made in the reverse order of making it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "game/app/scenes/game_scene_clock.h"
#include "game/app/scenes/game_scene_look.h"
#include "game/app/scenes/game_scene_services.h"
#include "game/app/utils/composite_disposable.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/session/core/level_data_provider.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/harrowdeck_game.h"
#include "game/session/ports/local_clock.h"
#include "game/session/tutorial/tutorial_controller.h"
#include "game/session/views/tutor_effect_view.h"
#include "game/table/controller/game_controller.h"
#include "game/table/hints/table_pointer_places.h"
#include "game/table/input/gameplay_input.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/mover/card_animation_settings.h"
#include "game/table/styles/card_view_builder.h"
#include "game/table/views/card_table_view.h"
#include "game/table/views/game_view_data_provider.h"
#include "sdk/ads/ad_types.h"
#include "sdk/core/context_base.h"

namespace Harrowdeck::Utils {
class IUpdateManager;
}
namespace Harrowdeck::Session {
struct GameScoring;
class SpiderDealSources;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::App {

class TableHints;
class TableSounds;
class TableTutorialHintView;
class TableTutorialMoves;
class GameSceneSession;
class GameSceneShop;

// What the game scene plays and where its packaged data lies.
struct GameSceneSettings {
    std::filesystem::path RulesFile;  // the rule data (data/rules/<game>.json)
    std::filesystem::path ArtDir;     // the packaged art (cards/ atlases)
    Core::DrawMode DrawMode = Core::DrawMode::Draw1;
    // The deck of the deal: decks and suit mask (2 decks for Spider, suit mask 1 for one suit).
    int Decks = 1;
    int Suits = 15;
    // A chosen deal's seed; 0 plays the games manager's current game (a random deal without one).
    std::uint64_t Seed = 0;
    // The level package the games manager's games are dealt from (must outlive the scene); null:
    // each level is generated from its number.
    Core::ILevelDB* Levels = nullptr;
    // The deal sources of the high-score, daily and quest-event games over that package
    // (`SessionRoot::DealSources`); a missing one deals at random.
    Session::LevelSourceFactories DealSources;
    // The random source of those deals (must outlive the scene); null: the scene's own.
    Core::IRandomSource* Random = nullptr;
    // The deals of Spider rule sets: the Spider level package and sources (must outlive the
    // scene); null: each Spider level is generated from its number.
    Session::SpiderDealSources* Spider = nullptr;
    // The version first installed, which decides the animation switches' default.
    std::string InstalledVersion = "4.0.0";
    bool LeftHanded = false;
    Core::ETypeScore ScoreMode = Core::ETypeScore::Standard;
    // The player's settings and styles (draw mode, hand, scoring, card face
    // and back) replace the fields above when the scene is built.
    bool FromPlayerSettings = false;
};

class GameSceneContext final : public Engine::Behaviour {
public:
    static constexpr const char* SceneName = "GameScene";
    static constexpr const char* Tag = "[game scene]";
    // The placement a screen shown again after the app was paused reports.
    static constexpr const char* BackgroundPlacement = "background";
    // Touches stay blocked this long after a cross-promotion closes.
    static constexpr float CrossPromoReleaseSeconds = 0.5f;

    explicit GameSceneContext(GameSceneSettings settings);
    ~GameSceneContext() override;

    // Registers the scene's builder with the engine's scene manager; a later call in the
    // same world changes the settings of the next load.
    static void Register(GameSceneSettings settings);
    // The game scene's context while one is loaded, else null.
    static GameSceneContext* Current();
    // The app's services every later scene takes (the composition root's; empty: none).
    static void SetAppServices(GameSceneServices services);
    [[nodiscard]] static const GameSceneServices& AppServices();

    // Null until composed, and when the rule data could not be read.
    [[nodiscard]] GameView::GameController* GameController() const { return _gameController.get(); }
    [[nodiscard]] Session::HarrowdeckGame* Game() const { return _game.get(); }
    [[nodiscard]] Core::CoreGameController* CoreGameController() const { return _coreGameController.get(); }
    [[nodiscard]] Gameplay::GameplayInput* Input() const { return _input.get(); }
    [[nodiscard]] Engine::Camera* Camera() const { return _camera.get(); }
    // The app's locker (this scene's own without the app's services); its locks are dropped as the scene loads.
    [[nodiscard]] Core::InputLocker& InputLocker() { return *_inputLocker; }
    [[nodiscard]] Scripts::Klondike::Hint::IHintProvider* HintProvider() const { return _hintProvider.get(); }
    // The scripted tutorial of a Klondike tutorial game; null in any other game.
    [[nodiscard]] Session::TutorialController* Tutorial() const { return _tutorial.get(); }
    // The tutor pointers over the table (null without the pointer art).
    [[nodiscard]] Session::Views::TutorEffectView* TutorPointers() const { return _pointers.get(); }
    [[nodiscard]] const Scripts::GameView::AnimationNewProvider& Animations() const { return *_animations; }
    // The session's side of the game (its life cycle and saves); null until composed.
    [[nodiscard]] GameSceneSession* GameSession() const { return _session.get(); }
    [[nodiscard]] const std::string& Error() const { return _error; }
    // The composition's steps and the start sequence's, in the order done (a step that found
    // nothing to do is left out); a bind that picks one of several kinds names the kind.
    [[nodiscard]] const std::vector<std::string>& Steps() const { return _steps; }
    // What this scene plays; its seed is the deal's, also when one was picked at random.
    [[nodiscard]] const GameSceneSettings& Settings() const { return _settings; }
    // The start sequence has run the game: the cards are dealt and play is open.
    [[nodiscard]] bool Running() const { return _running; }
    // Outside a tutorial game, a game whose session settings carry the settings screen opens it
    // over the table once it runs (a game continued after a tutorial started from the settings).
    [[nodiscard]] bool OpensSettingsAfterStart() const;
    // The bottom banner, once the start interstitial step has passed (not in the tutorial).
    void ShowBanner();
    void HideBanner();
    // The table's background, styles, hints on the table and win animation; null until composed.
    [[nodiscard]] GameSceneLook* Look() const { return _look.get(); }
    // The shop services' side of the game (banner, win coins, win interstitial); null until composed.
    [[nodiscard]] GameSceneShop* Shop() const { return _shop.get(); }

    // A live-ops or event level ended without a win: the boosters this game used are added to
    // the level's record of earlier tries (game_scene_loss_report.h); nothing in other modes.
    void AddCumulativeLiveOpsBoosters() const;
    // Fits the table to the screen and safe area now.
    void FitTable();
    // Sets the table to the layout variant for the hand and the screen's shape; false when the
    // table already stands in it.
    bool PickLayout();
    // The layout variant for the hand and the screen's shape is not the one the table stands in.
    [[nodiscard]] bool LayoutStale() const;
    // No card in flight, held or sliding home, no deal, auto-solve or run of automatic moves.
    [[nodiscard]] bool TableAtRest() const;
    [[nodiscard]] const Core::GameViewData* TableLayout() const { return _layout; }
    // Lays the open table out for the player's hand at once: the piles take the layout variant
    // of that hand and the cards move to them.
    void SetLeftHanded(bool leftHanded);
    // Leaves the scene: disposes what it made, in the reverse order of making it.
    void Dispose();
    // The orderly exit before another game scene loads (the games manager's fade-in callback).
    void ExitScene() { Dispose(); }
    // The table's cards and piles go out of sight (the win screens cover the table).
    void HideCardsAndColumns();
    // A waiting deep link is dropped, unless this is the first-launch tutorial, which keeps it
    // for the menu that follows.
    void ClearDeepLink();

    void Awake() override;
    void Update() override;
    void OnDestroy() override { Dispose(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void InitContainer();
    void Note(std::string step);
    // The scene's camera for the table, the app's camera handle and the overlay.
    void TakeCamera();
    // The card art in the saved styles, else the first styles; null (and the error set) without it.
    std::shared_ptr<const GameView::CardSkin> LoadCardSkin(const TableStyles& styles);
    // A waiting deep link, and every later one, is dropped (ClearDeepLink).
    void BindDeepLinks();
    void BindHintProvider();
    void BindHintController();
    // The game's scoring from the session services; names the kinds it chose.
    void BindScore();
    // The rules engine's controller, the game's clocks, the card table and its controller.
    void InitGameControllers(const std::shared_ptr<const GameView::CardSkin>& skin);
    // The game screen's banner backdrop follows the background's colour.
    void BindBannerWaferColor();
    // The waste counter takes the font of the app's language, and follows its changes.
    void FollowLanguageForWasteCounter();
    // While a cross-promotion is on screen touches, card play included, are blocked.
    void SubscribeCrossPromo();
    void OnCrossPromoStateChanged(Quillfern::Ads::CrossPromoState state);
    void ReleaseCrossPromoLock();
    // A player who played before the tutorial's current version counts as having seen it.
    void ApplyTutorialFlag();
    // The overlay goes opaque at once and the start sequence begins.
    void StartGame();
    // The frames after the composition, under the opaque overlay: the table's fit (after 3 and 6
    // more frames), the start interstitial, 2 and 5 more frames, the game run, the screen uncovered.
    // The table refits to a changed screen only once the start interstitial is over.
    Engine::Routine StartSequence();
    void RunGame();
    // When the player last was in the game scene (not for a tutorial game).
    void SaveGameSceneVisitedTimestamp();
    // What hangs on the table controller: hints, the look around the cards, the shop services.
    void ComposeTableParts(const TableStyles& styles);
    // The draw mode, hand and scoring mode of the player's settings.
    void ReadPlayerSettings();
    void MakeCardViewBuilder(const TableStyles& styles, const std::shared_ptr<const GameView::CardSkin>& skin);
    void CheckWin();
    // The app's table services from the container; this scene's own where the app binds none (a table alone).
    void FetchTableServices();
    // The scripted tutorial over the table, its hint chain drawn through the table's hint parts.
    void BindTutorialController();
    // The tutor pointers over the table's piles and cards (none when the pointer art is missing).
    void BindTutorPointers();
    // The player's saved styles; the first ones without a profile.
    static TableStyles SavedStyles();

    GameSceneSettings _settings;
    std::string _error;
    std::vector<std::string> _steps;
    bool _disposed = false;
    // Set once the start interstitial step has finished.
    bool _allowBanner = false;
    // The table refits to a changed screen only once the start sequence allows it.
    bool _autoCorrect = false;
    bool _running = false;
    bool _startInterstitialDone = false;
    int _fittedWidth = 0, _fittedHeight = 0;
    Engine::Rect _fittedSafeArea{};

    std::shared_ptr<Core::InputLocker> _inputLocker;
    std::shared_ptr<GameView::CardAnimationSettings> _animationSettings;
    std::shared_ptr<GameView::ICardMoveTimeProvider> _moveTime;
    std::shared_ptr<Scripts::GameView::AnimationNewProvider> _animations;
    std::shared_ptr<Scripts::GameView::AutoFoundationProvider> _autoFoundation;
    // The app's tick distribution, paused from the composition until the game runs.
    std::shared_ptr<Utils::IUpdateManager> _updateManager;
    Session::SystemLocalClock _clock;
    std::shared_ptr<Core::IValueStore> _values;
    std::unique_ptr<Session::SecondsSinceGameSceneClosed> _secondsSinceGameSceneClosed;

    std::shared_ptr<Engine::GameObject> _cameraObject;
    std::shared_ptr<Engine::Camera> _camera;
    std::unique_ptr<GameSceneSession> _session;
    std::shared_ptr<Session::HarrowdeckGame> _game;
    std::unique_ptr<Core::CoreGameController> _coreGameController;
    // The game's clocks, a client of _updateManager from composition to Dispose.
    std::unique_ptr<GameSceneClock> _gameClock;
    // The tutor pointers and where they stand; they outlive everything that shows them.
    GameView::TablePointerPlaces _pointerPlaces;
    std::shared_ptr<Engine::GameObject> _pointersObject;
    std::unique_ptr<Session::Views::TutorEffectView> _pointers;
    std::unique_ptr<Scripts::Klondike::Hint::IHintProvider> _hintProvider;
    std::unique_ptr<TableHints> _hints;
    std::unique_ptr<TableSounds> _sounds;
    std::unique_ptr<TableTutorialHintView> _tutorialView;
    std::unique_ptr<Session::TutorialController> _tutorial;
    std::unique_ptr<TableTutorialMoves> _tutorialMoves;
    // The rule data's layout variants (right and left hand, upright and wide).
    std::unique_ptr<GameView::GameViewDataProvider> _viewData;
    // The layout the table stands in now (one of `_viewData`'s variants).
    const Core::GameViewData* _layout = nullptr;
    // The table's card views are made by the builder in the saved styles (it outlives the table).
    std::unique_ptr<Scripts::GameView::CardViewProvider::Implementation::CardBackProvider> _cardBacks;
    std::unique_ptr<Scripts::GameView::CardViewProvider::Implementation::CardSpritesProvider> _cardSprites;
    std::unique_ptr<Factories::Cards::CardViewBuilder> _cardViews;
    std::unique_ptr<GameView::CardTableView> _table;
    std::shared_ptr<Engine::GameObject> _tableObject;
    std::shared_ptr<Gameplay::GameplayInput> _input;
    std::shared_ptr<GameView::GameController> _gameController;
    std::unique_ptr<GameSceneLook> _look;
    std::unique_ptr<GameSceneShop> _shop;
    Quillfern::Core::Subscription _moveFinishedToken;
    // What the scene offers the windows over it (the re-skin of the table's cards).
    // The steps that end what the scene attached to app-wide services, run first when it goes.
    CompositeDisposable _disposables;
    Quillfern::Core::Subscription _deepLinkToken;
    // The scoring the session prepared for this game (null without session services).
    Session::GameScoring* _scoring = nullptr;
    Quillfern::Core::Subscription _crossPromoToken;
    Quillfern::Core::Subscription _backgroundAppliedToken;
    Quillfern::Core::Subscription _languageToken;
    std::shared_ptr<Core::InputLock> _crossPromoLock;
    bool _crossPromoRelease = false;
};

}  // namespace Harrowdeck::App
