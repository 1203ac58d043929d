#pragma once
// ColumnView: the view of one model pile. It owns the pile's position
// calculator, lays its cards out again when the card count or the table fit
// changes, and puts each card view of the pile at its place. Its collider is
// what a drop or a tap on the pile (also an empty one) hits.

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/render/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/rules/model/cards_column.h"
#include "game/table/views/card_skin.h"
#include "game/table/views/card_view.h"
#include "game/table/views/cards_position_calculator.h"

namespace Harrowdeck::GameView {

using CardViewMap = std::unordered_map<const Core::Card*, CardView*>;

class ColumnView final : public IInteractive2D {
public:
    // Seconds of the slide of cards already on a pile to their new places.
    static constexpr float RelayoutDuration = 0.2f;
    // The waste counter on tablets: its scale, its local place (z kept) and its text size.
    static constexpr Engine::Vector2 TabletCounterScale{1.65f, 1.65f};
    static constexpr Engine::Vector2 TabletCounterPos{0.95f, 1.262f};
    static constexpr float TabletCounterFontSize = 2.7f;
    // A draw of three fans the top two waste cards out (fan places 0 and 1); the cards under
    // them, and every face-up card of a draw-one waste, lie at fan place 2.
    static constexpr int UnderFanPlace = 2;
    // The waste counter's font sets: the packaged Latin one, the CJK one for Asian languages.
    static constexpr const char* DefaultCounterFont = "latin";
    static constexpr const char* AsianCounterFont = "cjk";

    // `views` finds the card views of the table (kept by the table, outlives this view). A
    // tableau squeezes its cards into the room it has unless `tutorial`.
    ColumnView(Core::ICardsColumn& column, std::optional<Core::ColumnViewData> viewData, const CardSkin& skin,
               Engine::Transform* parent, const CardViewMap* views = nullptr, bool tutorial = false);
    ~ColumnView() override;
    ColumnView(const ColumnView&) = delete;
    ColumnView& operator=(const ColumnView&) = delete;

    [[nodiscard]] Core::ICardsColumn& Column() const { return _column; }
    [[nodiscard]] int CountCards() const { return _column.CardsCount(); }
    [[nodiscard]] bool HasLayout() const { return _viewData.has_value(); }
    [[nodiscard]] Core::Vector3 Position() const { return _viewData ? _viewData->GetPosition() : Core::Vector3{}; }
    // The resting order of the card at `place`: pile order × CardView::OrdersPerPile plus its
    // rank in the pile; in the waste, among the face-up cards the lowest place is drawn on top.
    [[nodiscard]] int CardSortingOrder(int place) const;
    void SetCardSortingOrder(CardView& view) const { view.SetSortingOrder(CardSortingOrder(view.Card().Place())); }

    // Takes another layout (the table turned to the other hand): the pile moves to its new
    // place; the cards follow at the next layout.
    void SetViewData(std::optional<Core::ColumnViewData> viewData);
    // Lays the pile out; `bottomY` is the lowest world y a card's centre may
    // take, `extraSpace` what face-up cards may still use below it.
    void Layout(float bottomY, float extraSpace);
    // The room of a pile that squeezes from the game screen's bottom lines (world points): down
    // to `bottomPoint` less half a card, face-up cards using what lies above `lowerBottomPoint`
    // too. Piles that do not squeeze keep theirs.
    void UpdateSqueezeLength(Core::Vector3 bottomPoint, Core::Vector3 lowerBottomPoint);
    [[nodiscard]] bool ShouldSqueezeCards() const { return _shouldSqueezeCards; }
    // Lays the pile out again with the room of the last Layout.
    void RecalculatePositions();
    // Where the card at `place` stands: the squeezed/default layout when it
    // covers the place, else the position the pile's rules give; places above
    // the top card follow it one face-up step each.
    [[nodiscard]] Core::Vector3 CardPosition(int place) const;
    [[nodiscard]] Core::Vector3 GetCardPosition(const Core::Card& card) const { return CardPosition(card.Place()); }
    [[nodiscard]] bool IsSqueezed() const { return _calculator.IsSqueezed(); }

    // Places kept free on top of the pile for cards a hint shows flying in;
    // the count never goes below 0. Takes effect at the next layout.
    void AddHintCardsCount(int count);
    void ClearHintCards() { AddHintCardsCount(-_hintCardsCount); }
    [[nodiscard]] int HintCardsCount() const { return _hintCardsCount; }

    // Puts every card view of this pile at its place and band.
    void PlaceCards(const CardViewMap& views) const;
    // Slides the pile's resting cards to their places (at once when `instant`),
    // leaving the top max(arriving, 0) cards to their own flights.
    void MoveCardsToTheirPositions(int arriving, bool instant);
    // Deactivates card views lying exactly under the card above them (not in the waste).
    void HideInvisibleCards();
    // After a change of the pile's card count: the positions again, then (piles that squeeze)
    // the resting cards slide to them, after the delay set for this change.
    void RecalculateAndMoveCardsToPositions(int change);
    // The brightness of every card of the pile (whether it may be taken), after the delay set
    // for this change.
    void UpdateCanMoveCards();
    // One-shot delays for the next card-count change (the mover sets them so that the cards
    // left behind wait for the moved ones to leave); each goes back to 0 once used.
    void SetDelayForNextCardsSqueeze(float seconds) { _squeezeDelay = seconds; }
    void SetDelayForUpdateCanMove(float seconds) { _updateCanMoveDelay = seconds; }
    // The cue to turn the stock over: the sign brightens and shrinks a little and back, three
    // times (1.8 s), ending at its starting alpha and scale.
    void SignRipple();
    static constexpr float SignRippleStep = 0.3f;
    static constexpr float SignRippleScale = 0.93f;
    static constexpr int SignRippleTimes = 3;
    [[nodiscard]] bool IsSignRippling() const { return _signRipple.IsActive(); }
    void ApplySkin(const CardSkin& skin);

    // The sign inside the pile's frame. A foundation's frame carries the ace sign; the waste
    // shows the recycle sign where the stock lies, or the empty sign once nothing can be
    // turned back (no card, the passes limit reached, or auto-solve running).
    void SetPassesLimitReachedProvider(std::function<bool()> provider);
    // The waste sign rule again (the pile's card count changes call it too).
    void UpdateView();
    // CheckWaste: the waste sign rule. UpdateViewEmpty: the empty sign on any pile's sign, then
    // the rule for the waste.
    void CheckWaste() { UpdateView(); }
    void UpdateViewEmpty();
    // The waste sign rule: frozen once auto-solve started; else the empty sign when the pile has
    // no card or the passes limit is reached, the recycle sign otherwise; the counter and the
    // ad view hidden, the frame shown.
    void SetPassLimitWaste();
    // Auto-solve started: the waste shows the empty sign from now on.
    void SetEmptyWasteSprite();
    // The waste's sign freezes at the first auto-solve notification of `autoSolveStarted`
    // (the view stops listening then, or when it goes).
    void SubscribeAutoSolveStarted(Quillfern::Core::Event<bool>& autoSolveStarted);
    [[nodiscard]] bool AutoSolveStarted() const { return _autoSolveStarted; }
    // The waste counter and the ad view, kept hidden by every state of the pile.
    [[nodiscard]] const Engine::GameObject& PassLimit() const { return *_passLimit; }
    [[nodiscard]] const Engine::GameObject& AdView() const { return *_adView; }
    [[nodiscard]] float PassLimitFontSize() const { return _passLimitFontSize; }
    // The counter's fonts (names of the packaged font sets, DefaultCounterFont and AsianCounterFont
    // unless set) and the one it uses: the Asian one while the current language is an Asian one
    // (the game scene calls ChangeFont at start and on every language change).
    void SetPassLimitFonts(std::string defaultFont, std::string asianFont);
    void ChangeFont(bool currentLanguageAsian);
    [[nodiscard]] const std::string& PassLimitFont() const { return _passLimitFont; }
    [[nodiscard]] const Engine::SpriteRenderer& Sign() const { return *_sign; }
    [[nodiscard]] const Engine::SpriteRenderer& Outline() const { return *_outline; }

    [[nodiscard]] bool IsInteractive() const override { return _collider->Enabled(); }
    void SetInteractive(bool interactive) override { _collider->SetEnabled(interactive); }
    [[nodiscard]] Engine::GameObject& Object() const { return *_object; }

private:
    // The place of a face-up waste card in the layout's waste rules (the fan, then the cards
    // under it).
    [[nodiscard]] int WasteFanPlace(int place) const;
    void OnCardsCountChanged(int change);

    Core::ICardsColumn& _column;
    bool _shouldSqueezeCards;
    std::optional<Core::ColumnViewData> _viewData;
    CardsPositionCalculator _calculator;
    const CardViewMap* _views;
    std::shared_ptr<Engine::GameObject> _object;
    std::shared_ptr<Engine::SpriteRenderer> _outline;
    std::shared_ptr<Engine::GameObject> _signObject;
    std::shared_ptr<Engine::SpriteRenderer> _sign;
    std::shared_ptr<const Engine::Sprite> _wasteEmptySign;
    std::shared_ptr<const Engine::Sprite> _wasteRecycleSign;
    std::function<bool()> _passesLimitReached;
    bool _autoSolveStarted = false;
    Quillfern::Core::Subscription _autoSolveToken;
    std::shared_ptr<Engine::GameObject> _passLimit;
    std::shared_ptr<Engine::GameObject> _adView;
    float _passLimitFontSize = 0;
    std::string _passLimitTextDefaultFont = DefaultCounterFont;
    std::string _passLimitTextAsianFont = AsianCounterFont;
    std::string _passLimitFont = DefaultCounterFont;
    std::shared_ptr<Engine::BoxCollider2D> _collider;
    Engine::Anim::Tween _relayout;
    Engine::Anim::Tween _waitSqueezeDelay;
    Engine::Anim::Tween _waitUpdateCanMoveDelay;
    Engine::Anim::Tween _signRipple;
    float _squeezeDelay = 0;
    float _updateCanMoveDelay = 0;
    Quillfern::Core::Subscription _countToken;
    int _hintCardsCount = 0;
    float _bottomY = -1e6f;
    float _extraSpace = 0;
};

}  // namespace Harrowdeck::GameView
