#pragma once
// CardWinAnimationController: after a won game the cards leave the
// foundations one after another, swing around the middle of the table and
// fly to the stock-and-waste pile. The new Klondike animation adds the frame
// arc, the trail, the particles and the glows; the old one flies every
// other card. The animation can be skipped, and pauses while the
// application has no focus.
//
// The flying cards are look-alikes of the card views (CardCloneView), so the
// real views and the model stay as they are; the real view of each card
// that flies is hidden. HideWinAnimationCards hides the look-alikes.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/rules/model/input_locker.h"
#include "game/table/effects/effect_pool.h"
#include "game/table/effects/win_effects.h"
#include "game/table/views/card_clone_view.h"
#include "game/table/views/card_table_view.h"

namespace Harrowdeck::GameView {

// What the win animation asks of the table around it.
struct WinAnimationHost {
    // The animation ended (also after a skip): the win screen follows.
    std::function<void(bool)> OnWinAnimationEnded;
    // The game screen may now offer to skip.
    std::function<void()> ShowSkip;
    std::function<void()> PlayWinSound;
    // Takes the picture of the finished table for the win screen.
    std::function<void()> CapturePreWinPicture;
    // Sizes the game screen's win-text panel (width and y in canvas units).
    std::function<void(float, float)> ResizeWellDonePanel;
    Engine::Vector2 CanvasSize{1080, 1920};
};

class CardWinAnimationController {
public:
    // How far from the middle point a card waits, along its holder's up
    // direction, in table units.
    static constexpr float CardViewPositionYOffset = 2.4f;
    static constexpr float PreWinPictureDelay = 0.3f;
    static constexpr const char* EffectSortingLayer = "Effect";
    static constexpr const char* SelectionSortingLayer = "CardSelection";

    // `locker` may be null (no input locks).
    CardWinAnimationController(CardTableView& table, Engine::Camera& camera, EffectPool& pool,
                               WinAnimationSettings settings, WinAnimationHost host, Core::InputLocker* locker);
    CardWinAnimationController(const CardWinAnimationController&) = delete;
    CardWinAnimationController& operator=(const CardWinAnimationController&) = delete;
    ~CardWinAnimationController();

    // Plays the new (`isNew`) or the old Klondike animation for a game of
    // `mode`; `leftHanded` mirrors the new one.
    void StartWinAnimation(bool isNew, Core::GameMode mode, bool leftHanded);
    // Plays the Spider animation for a game of `mode`: one card in four
    // flies from the foundations round the middle of the view to the
    // layout's off-table target (`CardsWinAnimTarget`); the others vanish at
    // once. No skip is offered and no tutorial lock is taken.
    void StartSpiderWinAnimation(Core::GameMode mode);
    // Whether a game of these rules is won with the Spider animation (full
    // runs leave the tableaux for the foundations).
    [[nodiscard]] static bool IsSpiderGame(const Core::GameRules& rules);
    // Ends the animation at once: every card hidden, one face down on the
    // waste, the effects back in the pool, the end reported.
    void SkipWinAnimation();
    // Pauses (focus lost) or resumes every card flight, the routine and the
    // effects of the new animation; the trail is removed either way.
    void OnFocusChanged(bool isFocus);
    void HideWinAnimationCards();
    void ResizeWellDoneText();
    // The object the flying cards and the animation's effects hang under.
    [[nodiscard]] const std::shared_ptr<Engine::GameObject>& Root() const { return _object; }
    // Stops listening to focus changes.
    void Dispose() { _focusSubscribed = false; }

    [[nodiscard]] bool IsStarted() const { return isWinAnimationStarted; }
    [[nodiscard]] bool IsSpider() const { return isSpiderAnimation; }
    [[nodiscard]] bool IsRunning() const { return _winAnimationRoutine.IsActive(); }
    [[nodiscard]] const std::vector<CardCloneView*>& WinAnimationCards() const { return _winAnimationCards; }
    [[nodiscard]] const std::vector<Engine::Anim::Tween>& Sequences() const { return _winAnimationSequences; }
    [[nodiscard]] Engine::Vector3 ScreenCenter() const { return _screenCenter; }
    [[nodiscard]] bool HasEffects() const;
    [[nodiscard]] bool HasTrail() const { return _winGlow != nullptr; }
    // The path of the new animation's cards to the waste, set from the table.
    WinPath Path;

private:
    struct CardPlan;
    // The three win routines, appended to `routine` after its opening: the new and the old
    // Klondike animation and the Spider one.
    void NewWinAnimationKlondikeRoutine(Engine::Anim::Sequence& routine);
    void WinAnimationKlondikeRoutine(Engine::Anim::Sequence& routine);
    void WinAnimationSpiderRoutine(Engine::Anim::Sequence& routine);
    void FlyNew(const CardPlan& plan);
    // The old animation's flight of one card to `destination`; `hidePrevious`
    // hides the card launched before it when this one lands.
    void FlyOld(const CardPlan& plan, Engine::Vector3 destination, bool hidePrevious);
    // The opening of every routine: the pre-win picture in the modes that keep one.
    Engine::Anim::Sequence OpenRoutine(Core::GameMode mode);
    void RunRoutine(Engine::Anim::Sequence routine);
    void End();
    std::vector<const ColumnView*> FoundationViews(bool reversed) const;
    const ColumnView* WasteView() const;
    CardCloneView* Clone();
    // The look-alike of the plan's card, at its real card, whose view hides; null without a view.
    CardCloneView* Launch(const CardPlan& plan);
    [[nodiscard]] int ViewsCount() const;
    // Walks the foundations' cards from the top down, taking one holder for
    // each, and visits (card, index, holder) for the cards that have a view.
    void ForEachWinCard(
        const std::vector<const ColumnView*>& foundations, std::deque<std::shared_ptr<Engine::GameObject>>& holders,
        const std::function<void(const Core::Card*, int, std::shared_ptr<Engine::GameObject>)>& visit) const;
    std::shared_ptr<Engine::GameObject> Holder(float tilt);
    void PlayFrame(Engine::Vector3 position);
    void PlayWinParticle(CardCloneView& card, const ColumnView& waste, Engine::GameObject& parent);
    void PlayWinGlow(CardCloneView& card, Engine::GameObject& parent);
    void PlayWasteGlow(Engine::Vector3 position);
    void PlayCardsGlow();
    void ReturnEffects(bool complete);
    void SetRunning(bool playing);

    CardTableView& _table;
    Engine::Camera& _camera;
    EffectPool& _pool;
    WinAnimationSettings _settings;
    WinAnimationHost _host;
    Core::InputLocker* _locker;
    std::shared_ptr<Engine::GameObject> _object;
    Engine::Vector3 _screenCenter;
    std::vector<std::unique_ptr<CardCloneView>> _clones;
    std::vector<CardCloneView*> _winAnimationCards;
    std::vector<std::shared_ptr<Engine::GameObject>> _holders;
    Engine::Anim::Tween _winAnimationRoutine;
    std::vector<Engine::Anim::Tween> _winAnimationSequences;
    std::shared_ptr<Core::InputLock> _tutorialLock;
    FoundationOutlineAnimation* _outline = nullptr;
    WinParticles* _winParticles = nullptr;
    WasteGlowWinAnimation* _wasteGlow = nullptr;
    CardsGlowWinAnimation* _cardsGlow = nullptr;
    WinGlow* _winGlow = nullptr;
    bool _previousState = false;
    bool _focusSubscribed = true;
    bool _leftHanded = false;
    bool isWinAnimationStarted = false;
    bool isNewAnimation = false;
    bool isSpiderAnimation = false;
};

}  // namespace Harrowdeck::GameView
