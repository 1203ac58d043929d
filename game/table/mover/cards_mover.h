#pragma once
// CardsMover: turns moves of the rules engine into card motion. It applies
// each move to the model first and then flies every card view of the move to
// the slot the model now gives it; it counts running flights, raises
// MoveFinished once a move is fully handled, plays the deal, waste and undo
// motion, and chains the automatic moves that follow a move.
//
// Before a move the source pile view gets its one-shot squeeze and
// brightness delays, so the cards left behind wait for the moved ones to
// leave; the new top card of the source flips open. Refused drops and taps
// without a target fly back, the first card shaking. With the waste
// animation on, drawn cards (and undone draws) turn over on their way and a
// turned-back waste gathers over the stock (TurnBackGatherPoint).

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/mover/card_animation_settings.h"
#include "game/table/mover/game_move.h"
#include "game/table/mover/i_scores_visualizer.h"
#include "game/table/mover/move_interstitials.h"
#include "game/table/views/card_table_view.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"

namespace Harrowdeck::Scripts::Klondike::Hint {
class IHintProvider;
}

namespace Harrowdeck::GameView {

using Scripts::GameView::AnimationNewProvider;
using Scripts::GameView::AutoFoundationProvider;

// What the mover asks of the table controller that owns it.
class ICardsMoverHost {
public:
    virtual ~ICardsMoverHost() = default;
    // The behaviour that runs the mover's routines and owns its deferred steps.
    virtual Engine::Behaviour& RoutineHost() = 0;
    virtual void PlayMoveSound(Core::MoveType type, float delay) = 0;
    virtual void PlaySoundMoveToFoundation() = 0;
    virtual void PlayFailSound() = 0;
    // Starts the tap-driven run of automatic foundation moves.
    virtual void StartAutoMoveToFoundationRoutine(std::function<void()> afterEachMove, std::function<void()> atEnd) = 0;
    virtual void SetIsAutoFoundationInput(bool value) = 0;
    virtual void UpdateHints() = 0;
};

// The services the mover works with; the pointers outlive the mover.
struct CardsMoverServices {
    Core::GameBase* Game = nullptr;
    Core::CoreGameController* Controller = nullptr;
    CardTableView* Table = nullptr;
    const CardAnimationSettings* Settings = nullptr;
    const ICardMoveTimeProvider* MoveTime = nullptr;
    const AnimationNewProvider* Animations = nullptr;
    const AutoFoundationProvider* AutoFoundation = nullptr;
    Core::InputLocker* InputLocker = nullptr;                        // may be null
    Scripts::Klondike::Hint::IHintProvider* HintProvider = nullptr;  // may be null
    bool IsTutorial = false;
    // The floating score points; null = none.
    IScoresVisualizer* Scores = nullptr;
    // Whether points show at all: the player's score setting is on and the new-loop group is
    // the one that shows them (asked at each move; empty = never). The tutorial never shows them.
    std::function<bool()> ScoresEnabled;
};

class CardsMover {
public:
    static constexpr int WasteId = 11;
    static constexpr float MoveCardEpsilon = 0.001f;
    static constexpr float WasteEpsilon = 0.1f;
    static constexpr float CardWidth = 1.55f;
    static constexpr int WasteIndexes[] = {3, 8, 12, 18, 23};

    CardsMover(ICardsMoverHost& host, CardsMoverServices services);
    ~CardsMover();
    CardsMover(const CardsMover&) = delete;
    CardsMover& operator=(const CardsMover&) = delete;

    Quillfern::Core::Event<> MoveFinished;
    Quillfern::Core::Event<const Core::Move*, ColumnView*> MoveFailed;
    // A card of a player's move landed on a foundation (its landing effects play here).
    Quillfern::Core::Event<CardView&> CardMovedToFoundation;
    // An interstitial is due after the move that just ended (the app shows it).
    Quillfern::Core::Event<MoveInterstitial, bool> GsInter;

    // The app's interstitials and stage events around moves; null = none.
    void SetInterstitials(IMoveInterstitials* interstitials) { _interstitials = interstitials; }

    // The move being prepared or applied.
    std::optional<GameView::GameMove> GameMove;
    bool IsMoving = false;
    bool IsAnimating = false;
    bool IsDeferredEvents = false;
    [[nodiscard]] int AnimationsCount() const { return _animationsCount; }
    [[nodiscard]] const std::optional<Core::Move>& CurrentMove() const { return _currentMove; }

    // Preparing: the move of `view`'s card and the cards above it, when it may be taken.
    void CreateCardMove(CardView& view, Core::Vector3 pointer);
    void CreateGameMove(Core::Vector3 pointer, Core::Move move);

    void ApplyMove();
    // A tap on a card: the rules engine picks the target, or the card shakes in place.
    void TryAutoMove(const std::function<void()>& onSuccess);
    // Flies every view of GameMove to the slot the model gives it.
    void MoveBack(Core::MoveType type, const Core::Move* move, bool instant);
    void UndoMove(Core::Move move);

    void OnStartMove();
    void OnMoveFinished(const Core::Move* move, bool firstMove);
    void InvokeMoveFailed(const Core::Move* move, ColumnView* view) { MoveFailed.Raise(move, view); }
    void InvokeMoveFinished() { MoveFinished.Raise(); }

    // Places or flies one card view to its slot.
    void SetCardPosition(Core::MoveType type, Core::ColumnType targetType, CardView& view, bool toFoundation,
                         bool isUndo, bool shake, float delay, float timeScale, bool instant, bool wasteTurnBack);
    void CheckAnimationFinished();
    void UpdateCardsCanMove(const Core::Move& move);
    [[nodiscard]] static bool IsMoveToFoundation(const Core::Move* move);
    // Undoing `move` sends its cards back onto a foundation: it came off a foundation to
    // another pile that is not one.
    [[nodiscard]] static bool IsUndoMoveToFoundation(const Core::Move& move);

    // Automatic moves: the full-run move after `move` (true when one was scheduled), the
    // same for a loaded game's tableaux, and one automatic move flown and applied.
    bool GetAndApplyAutoMove(const Core::Move& move);
    void ApplyAutoMoveWithMaxMoveDelay(std::optional<Core::Move> autoMove);
    Engine::Routine WaitAutoMove(Core::Move move, Core::MoveType type);
    void FinishMove(bool isMoveToFoundation);
    // The score popups of an applied move: the bonus for a card turned up at the source's new
    // top card (after the open delay), the move's score at the first moved card's slot (after
    // its flight).
    void ShowPoints(const Core::Move& move);

    // Interstitials around moves (never in the tutorial). The two before a move start the
    // pause, hide, show, resume sequence and run `onFinished` after it; true when it started.
    bool TryShowDistributeInterstitialBeforeMove(std::function<void()> onFinished);
    bool TryShowFoundationInterstitialBeforeMove(std::function<void()> onFinished);
    // After a move: a Seven or King sent home (by the player or the automatic run) ...
    [[nodiscard]] bool TryShowFoundationInterstitialKlondike();
    // ... and a waste turned back.
    [[nodiscard]] bool TryShowWasteInterstitial();
    // Stage analytics: "seven_home" for a Seven, "king_home" for a King, nothing for other ranks.
    void SendStageFinishEventKlondike(Core::CardRank rank);
    void SendStageFinishEvent(const std::string& sublevelId);

    // The staged deal of a Spider table: the stock's top card flies in from off the table,
    // then the tableau cards and the stock's bottom card of every ten fly out of the stock to
    // their slots. Gameplay input stays locked until the last card landed or
    // StopDealAnimation; the game's cards must have their views. `onFinished` runs once the
    // last card has landed (not after StopDealAnimation).
    void DealCardsAnimation(std::function<void()> onFinished = {});
    void StopDealAnimation();
    [[nodiscard]] bool DealInProgress() const { return _dealInProgress; }
    // Puts the view above every card of the table at rest (pile orders stay below 1000 piles).
    static void SortCardAboveAll(CardView& view);
    static constexpr int AboveAllSortingOrder = 1000 * CardView::OrdersPerPile;
    // The stock card that flies in first, and every how many stock cards one flies out.
    static constexpr int DealStockTopPlace = 49;
    static constexpr int DealStockStride = 10;

    // Table helpers shared with the controller.
    void HideInvisibleCards(const Core::ICardsColumn* column);
    void UpdateCardsCanMove(Core::ICardsColumn* column);
    void ActivateCurrentAndPreviousCard(CardView& view);
    [[nodiscard]] ColumnView* ViewOfPile(int pileId) const;

private:
    void ApplyMoveInternal();
    // Resumes the game's clock (paused for an interstitial before a move), then runs `onFinished`.
    std::function<void()> ResumeThen(std::function<void()> onFinished);
    void StartMovingCard(Core::MoveType type, CardView& view, Core::Vector3 target, bool shake, bool toFoundation,
                         float delay, float timeScale, bool isUndo, bool wasteTurnBack,
                         std::function<void()> onCompleted);
    // Where the cards of a waste turn-back gather before they drop onto the stock: over the
    // stock, half a card towards the fan.
    [[nodiscard]] Core::Vector3 TurnBackGatherPoint(const CardView& view) const;
    void OnCardMoved(CardView& view, Core::MoveType type, bool playFoundationSound, bool shake, bool toFoundation);
    void OnMovedToFoundation(CardView& view, bool playSound, bool sendStageEvent);
    void WasteReposition(const Core::Move& move);
    // The old waste turn-back: whether `view`'s card is put at `slot` in the stock at once
    // (hidden) instead of flying; only a few cards of a turned-back waste are seen flying.
    [[nodiscard]] bool MoveWasteTurnBackCardInstant(const CardView& view, Core::MoveType type,
                                                    Core::Vector3 slot) const;
    void TryForceCompleteWasteMovingCard(Core::MoveType type, CardView& view, Core::Vector3 slot);
    void CheckWasteCards(Core::MoveType type, const CardView& view);
    void FixCardsInterCrossWhenDistribute(const Core::Move& move);
    Engine::Routine DealCardsAnimationRoutine();
    void EndDeal();
    void MakeAutoMove(const Core::Move& move, ColumnView* target, Core::MoveType type);
    void ApplyAutoMove(Core::Move& move);
    void SetAndApplyAutoMove(std::optional<Core::Move> autoMove, int overrideIndex);
    // Runs `step` after `seconds` of game time (at once for 0) unless the mover is gone.
    void Defer(float seconds, std::function<void()> step);
    [[nodiscard]] std::vector<CardView*> ViewsOf(const std::vector<Core::Card*>& cards) const;
    [[nodiscard]] bool IsPassesLimitReached() const;

    ICardsMoverHost& _host;
    CardsMoverServices _s;
    std::optional<Core::Move> _currentMove;
    int _animationsCount = 0;
    int _autoMoveOffset = 0;
    IMoveInterstitials* _interstitials = nullptr;
    // Held while a finished Spider run waits to go home and its interstitial may show.
    std::shared_ptr<Core::InputLock> _autoMoveLock;
    // The staged deal: its input lock, its routine and whether it still runs.
    std::shared_ptr<Core::InputLock> _dealCardsLock;
    Engine::RoutineHandle _dealCardsRoutine;
    std::function<void()> _dealFinished;
    bool _dealInProgress = false;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::GameView
