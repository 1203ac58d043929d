#pragma once
// VisualHintController: shows a hint on the card table without moving a real
// card. Each hinted card gets a look-alike clone from a pool, laid over the
// real card and flown to the place the card would take in its target pile;
// a target tableau makes room while the clones fly.
//
// An ordinary hint shows its moves one after another, each clone set hidden
// when its move ends. A multi-stage hint is one chain: clones stay where an
// earlier step left them while the next step builds on them, and real cards
// hide where the chain empties their place. Two cues serve the hints that are
// not moves: a sideways punch of the next stock card and a ripple over the
// stock-and-waste pile.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/rules/hints/hint_provider.h"
#include "game/table/hints/hint_animation_settings.h"
#include "game/table/hints/hint_controller.h"
#include "game/table/views/card_clone_view.h"
#include "game/table/views/card_table_view.h"
#include "sdk/core/event.h"

namespace Harrowdeck::GameView {

using Scripts::Klondike::Hint::HintModel;

class VisualHintController {
public:
    // How long a pile's real cards take to slide aside for clones and back.
    static constexpr float CardsSlideSeconds = 0.2f;
    static constexpr const char* DefaultSortingLayer = "Hint";

    // `hintController` may be null (no tutorial pointers).
    VisualHintController(CardTableView& table, Scripts::Klondike::Hint::IHintProvider& hintProvider,
                         HintController* hintController, HintAnimationSettings settings = {},
                         std::string hintSortingLayer = DefaultSortingLayer);
    VisualHintController(const VisualHintController&) = delete;
    VisualHintController& operator=(const VisualHintController&) = delete;
    // Stops a running hint without completing it, then Dispose.
    ~VisualHintController();

    // While a hint plays: stops it (its completion work runs at once) and
    // shows nothing new. Otherwise shows `hint`.
    void ShowOrStopHint(const HintModel& hint, bool showSpecialHint = false);
    // Shows `hint` without the stop branch.
    void TryShowHint(const HintModel& hint, bool showSpecialHint = false);
    void RunHintAnimation(const HintModel& hint, bool showSpecialHint = false);
    // The tutorial's one-move hint: the top `numOfCards` cards of one pile to another.
    void ShowHint(int columnFromId, int columnToId, int numOfCards, bool showSpecialHint = false);
    // ShowOrStopHint with a fresh answer of the hint search.
    void RunTutorialHintAnimation(bool showSpecialHint = false);
    // Ends a running hint and raises HintAnimationsFinished (which the killed
    // hint's own end raises too: subscribers may see it twice). Idle: nothing.
    void Stop();

    // Spider tables: every hint this controller shows plays the Spider
    // routines (RunSpiderHintAnimation) in place of the Klondike ones.
    void SetSpiderRoutines(bool spider) { _spiderRoutines = spider; }
    // Keeps `emptyColumnMessageShow` for the empty-column hint's message
    // (called once, when its pointer is placed), then ShowOrStopHint.
    void ShowSpiderEmptyColumnMultiHint(const HintModel& hint, std::function<void()> emptyColumnMessageShow);
    // Spider: a multi-stage hint is one sequence of every move (the first
    // move's real cards hide while it plays; an empty-column hint then points
    // at the pile to empty); any other shows its moves one at a time, with one
    // clone per card for the whole hint.
    // `showSpecialHint` adds the table's pointers to each move's target.
    void RunSpiderHintAnimation(const HintModel& hint, bool showSpecialHint = false);

    // The stock cue: punches the next card the stock turns along +x.
    void PlayOpenCardHint(const Core::GameBase& game);
    // The turn-over cue: the stock-and-waste pile's sign ripples (ColumnView::SignRipple).
    void PlayTurnWasteHint(const Core::GameBase& game);

    [[nodiscard]] bool IsAnimating() const { return _isAnimating; }
    // Raised with (move index, moves in the hint) as each hint move starts.
    Quillfern::Core::Event<int, int> HintChanged;
    // Raised when a hint ends or is stopped.
    Quillfern::Core::Event<> HintAnimationsFinished;

    [[nodiscard]] const HintAnimationSettings& Settings() const { return _settings; }
    // The clones the pool holds (visible or not) and those taken now.
    [[nodiscard]] std::size_t PooledClones() const { return _pool.size(); }
    [[nodiscard]] const std::vector<CardCloneView*>& ActiveClones() const { return _active; }

    // Kills a running hint without completing it, gives the piles back their
    // reserved places and shows the real cards the hint hid.
    void Dispose();

private:
    struct StepState;
    void RunKlondikeHintAnimation2(const HintModel& hint);
    void RunKlondikeHintAnimation(const HintModel& hint);
    void HintAnimRoutine(const HintModel& hint, bool showSpecialHint);
    void SpiderMultiHintAnimRoutine(const HintModel& hint);
    void StopRunning();
    void Finish();
    CardCloneView* GetCardView();
    void ReturnToPool();
    std::vector<CardView*> GetRealCardViews(const std::vector<Core::Card*>& cards) const;
    // A fresh, hidden clone per real view, laid over it with the real card's look and the
    // sorting order of its index.
    std::vector<CardCloneView*> GetCloneCardViews(const std::vector<CardView*>& realCardViews);
    // Each clone's landing place: the places above the target's cards, with the room a
    // tableau makes for them while they fly.
    void SetTargetPositionsForClonedCardViews(const std::vector<CardCloneView*>& clones, ColumnView& target) const;
    // One flight per clone to its target, all at once, joined to `sequence`.
    void AddTweensForClonedCardsToSequence(const std::vector<CardCloneView*>& clones,
                                           Engine::Anim::Sequence& sequence) const;
    [[nodiscard]] ColumnView* ColumnViewOf(const Core::ICardsColumn* column) const;
    // Slides the pile's real cards to their places (not at once).
    void PutCardsAtTheirPositions(ColumnView& view) const;
    Engine::Anim::Tween FlyClone(CardCloneView& clone) const;

    CardTableView& _table;
    Scripts::Klondike::Hint::IHintProvider& _hintProvider;
    HintController* _hintController;
    HintAnimationSettings _settings;
    std::string _hintSortingLayer;
    std::shared_ptr<Engine::GameObject> _object;
    std::vector<std::unique_ptr<CardCloneView>> _pool;
    std::vector<CardCloneView*> _active;
    Engine::Anim::Tween _hintAnimationSequence;
    // Real card views a chain hid until its end.
    std::vector<CardView*> _hiddenReal;
    bool _isAnimating = false;
    bool _spiderRoutines = false;
    // One-shot: the Spider empty-column hint's message.
    std::function<void()> _onShowEmptyColumnMessage;
    // Set while a stopped hint's completion runs: steps that had not started
    // show nothing.
    bool _stopping = false;
};

}  // namespace Harrowdeck::GameView
