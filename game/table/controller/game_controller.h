#pragma once
// GameController: the behaviour at the root of the card table. It deals a
// new game out of the waste pile, turns the table's pointer events into
// drags, drops and taps judged by the rules engine, gives the game screen
// undo and auto-solve, chains the automatic moves to the foundations after a
// tap, and runs the end of the game. It owns the card mover and the
// auto-play runner.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/physics_2d.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/session/tutorial/tutorial_hint_view.h"
#include "game/table/autoplay/auto_play_runner.h"
#include "game/table/autoplay/hint_controller.h"
#include "game/table/controller/table_services.h"
#include "game/table/input/gameplay_input.h"
#include "game/table/mover/cards_mover.h"
#include "game/table/views/card_table_view.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"

namespace Harrowdeck::GameView {

// What the controller is started with; every pointer outlives the controller's Dispose.
struct GameControllerServices {
    Core::GameBase* Game = nullptr;
    Core::CoreGameController* Controller = nullptr;
    CardTableView* Table = nullptr;
    Gameplay::GameplayInput* Input = nullptr;
    Core::InputLocker* InputLocker = nullptr;                        // may be null
    Scripts::Klondike::Hint::IHintProvider* HintProvider = nullptr;  // may be null
    const CardAnimationSettings* Settings = nullptr;
    const ICardMoveTimeProvider* MoveTime = nullptr;
    const AnimationNewProvider* Animations = nullptr;
    const AutoFoundationProvider* AutoFoundation = nullptr;
    bool IsNewGame = true;
    bool IsTutorial = false;
    // The floating score points and whether they show (the mover's; null / empty = never).
    IScoresVisualizer* Scores = nullptr;
    std::function<bool()> ScoresEnabled;
    // Stores the game in play at once (an undo's count); null = the periodic saves only.
    std::function<void()> SaveGame;
};

class GameController final : public Engine::Behaviour, public ICardsMoverHost {
public:
    static constexpr std::size_t HitsCount = 100;
    static constexpr float CardDealtDelay = 3.0f;
    // The joker hint's pointer shows this long after the hint button, for JokerPointerSeconds.
    static constexpr float JokerPointerDelay = 0.1f;
    static constexpr float JokerPointerSeconds = 1.75f;

    GameController();
    ~GameController() override;

    // The cards of a start have landed.
    Quillfern::Core::Event<> CardsDealFinished;
    // A press hit no card; the flag asks for the tap effect.
    Quillfern::Core::Event<Core::Vector3, bool> MissTap;
    // The game was won; a win animation subscribed here calls OnWinAnimationEnded when done.
    // With no one listening the game goes on to the win screen.
    Quillfern::Core::Event<> GameWon;
    // The win animation of a tutorial game ended: the tutorial takes over (no win screen).
    Quillfern::Core::Event<> WinAnimationEnded;

    void Init(GameControllerServices services);
    void StartGame();
    void Dispose();

    // Hooks of other screens (null: none).
    void SetHintController(IHintController* hints) { _hintController = hints; }
    void SetSounds(ITableSounds* sounds) { _sounds = sounds; }
    void SetWinScreens(IWinScreens* screens) { _winScreens = screens; }
    void SetGameEndServices(IGameEndServices* services) { _endServices = services; }
    // The app's interstitials and stage events around moves (the mover's; null = none).
    void SetMoveInterstitials(IMoveInterstitials* interstitials);
    void SetTutorial(ITableTutorial* tutorial) { _tutorial = tutorial; }
    // The tutor pointers over piles (the joker hint's); null = none shown.
    void SetTutorEffects(Session::ITutorEffectView* effects) { _tutorEffects = effects; }
    void ApplySkin(std::shared_ptr<const CardSkin> skin) { _s.Table->ApplySkin(std::move(skin)); }

    // The game screen's operations. Undo takes back the moves the table made by itself (a full
    // run or cards sent to a foundation) together with the player's move before them. AutoSolve
    // plays the auto-solve list on Klondike, the table's hints with the full runs home on Spider.
    bool Undo();
    void AutoSolve();
    void SetBlockWaste(bool block) { _isBlockWaste = block; }
    // The hint for a free card onto a joker: the first tableau with a joker on top (else the pile
    // the last JokerHint named) gets the tutor pointer over it, after JokerPointerDelay, when its
    // top card has a view. A pointer still showing from an earlier press goes first.
    void ShowJokerEffectHint();
    // The hint controller found a joker on top of `pile` (null: none any more).
    void JokerHint(const Core::ICardsColumn* pile) { _jokerHint = pile; }
    [[nodiscard]] const Core::ICardsColumn* JokerHintColumn() const { return _jokerHint; }
    void OnWinAnimationEnded(bool skipped);
    // Cancels a drag in progress.
    void DropDragMove();

    // Pointer handlers (subscribed to the table input in Init). A press takes a card when the
    // rules engine lets it (CardsMover::CreateCardMove), the drag follows the pointer, and a
    // release drops it on the nearest legal pile under the dragged card's box (CardsMover::ApplyMove);
    // a refused drop flies back and raises MoveFailed. A click lets the rules engine pick the
    // target; a click on the stock draws or turns the waste back. After a tap onto a foundation,
    // playable cards keep going home one at a time (a joker ends the run); once auto-solve is
    // offered the run hands over to the AutoPlayRunner. A press on a drawn card still turning
    // over on its way to the waste lands it and takes it.
    void OnPointerDown(Core::Vector3 position);
    void OnPointerMoved(Core::Vector3 position);
    void OnPointerUp(Core::Vector3 position);
    void OnPointerClick(Core::Vector3 position);

    [[nodiscard]] GameView::CardsMover& CardsMover() { return *_cardsMover; }
    [[nodiscard]] AutoPlayRunner& Runner() { return *_autoPlayRunner; }
    [[nodiscard]] CardTableView& Table() { return *_s.Table; }
    [[nodiscard]] Quillfern::Core::Event<bool>& AutoSolveStarted() { return _autoPlayRunner->AutoSolveStarted; }
    [[nodiscard]] bool CardDealt() const { return _cardDealt; }
    [[nodiscard]] bool AutoFoundationStarted() const { return _autoFoundationStarted; }
    [[nodiscard]] bool HasDrag() const { return _dragMove.has_value(); }

    // ICardsMoverHost.
    Engine::Behaviour& RoutineHost() override { return *this; }
    void PlayMoveSound(Core::MoveType type, float delay) override;
    void PlaySoundMoveToFoundation() override { Play(SoundType::MoveToFoundation); }
    void PlayFailSound() override { Play(SoundType::Fail); }
    void StartAutoMoveToFoundationRoutine(std::function<void()> afterEachMove, std::function<void()> atEnd) override;
    void SetIsAutoFoundationInput(bool value) override { _isAutoFoundationInput = value; }
    void UpdateHints() override;

private:
    void StartNewGame();
    // A continued game: its cards go straight to their piles, then the automatic moves it allows.
    void StartLoadedGame();
    void CreateCards(bool isNewGame);
    // Spider rules: the tableaux send full runs home.
    [[nodiscard]] bool IsSpiderGame() const;
    // A new game of these rules plays the mover's staged deal out of the stock.
    [[nodiscard]] bool PlaysStagedDeal() const;
    void CheckAutoMove();
    void TryColumnClick(Core::Vector3 position);
    void OnGameStateChanged(Core::GameState state);
    void OnWin();
    // The win screen, or a won high-score stage's next stage.
    void AfterTheWin();
    void ShowWinScreen();
    [[nodiscard]] CardView* GetCardView();
    [[nodiscard]] ColumnView* GetColumn(CardView* view);
    Engine::Routine AutoMoveToFoundationRoutine(std::function<void()> afterEachMove, std::function<void()> atEnd);
    Engine::Routine JokerPointerRoutine(const Core::ICardsColumn* pile);
    // Stops a waiting pointer and takes a shown one away.
    void HideJokerPointer();
    void DestroyJokerPointer();
    void Play(SoundType sound, float delay = 0);
    void Log(const std::string& text) const;

    GameControllerServices _s;
    std::unique_ptr<GameView::CardsMover> _cardsMover;
    std::unique_ptr<FoundationAutoSolveHints> _defaultHints;
    std::unique_ptr<AutoPlayRunner> _autoPlayRunner;
    IHintController* _hintController = nullptr;
    ITableSounds* _sounds = nullptr;
    IWinScreens* _winScreens = nullptr;
    IGameEndServices* _endServices = nullptr;
    IMoveInterstitials* _moveInterstitials = nullptr;
    ITableTutorial* _tutorial = nullptr;
    Session::ITutorEffectView* _tutorEffects = nullptr;
    // The pile of the last joker hint, and the pointer now shown over it (0: none).
    const Core::ICardsColumn* _jokerHint = nullptr;
    int _jokerPointer = 0;
    Engine::RoutineHandle _jokerPointerRoutine;
    // The drag in progress (the card mover's move while the pointer is down).
    std::optional<GameMove> _dragMove;
    std::vector<Engine::RaycastHit2D> _hits;
    std::vector<Quillfern::Core::Subscription> _inputTokens;
    Quillfern::Core::Subscription _stateToken;
    Engine::RoutineHandle _autoFoundationRoutine;
    bool _initialized = false;
    bool _isBlockWaste = false;
    bool _cardDealt = false;
    bool _autoFoundationStarted = false;
    bool _isAutoFoundationInput = false;
    bool _winHandled = false;
    // Won while the last move's cards still fly: the win waits for the move to finish.
    bool _winPending = false;
    Quillfern::Core::Subscription _moveFinishedToken;
    Quillfern::Core::Subscription _autoSolveSignToken;
    Quillfern::Core::Subscription _wasteSignToken;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::GameView
