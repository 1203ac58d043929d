/*
 * Keeps the cards, frame and sign of one pile on screen in step with its model column. A
 * card-count change refreshes which cards may be taken, recomputes the positions and, on piles
 * that squeeze, slides the resting cards there before hiding the fully covered ones. Layout and
 * UpdateSqueezeLength store the room that later recalculations share. CardPosition is the common
 * source of places: it prefers the calculator's result and falls back to the pile's rules. The
 * waste also has a sign, chosen again on count changes until auto-solve freezes it.
 */
#include "game/table/views/column_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/screen.h"
#include "game/rules/model/card.h"
#include "game/table/views/component_interactive_2d.h"

namespace Harrowdeck::GameView {
namespace {

constexpr float Tolerance = 0.00001f;

// The frame and the sign draw under every card of the pile, the shadow of its bottom card too.
int FrameSortingOrder(int bottomCardOrder) {
    // The two orders directly below the shadow are used: the frame takes the lower one, and
    // callers add 1 for the sign.
    return CardView::OrderStep * bottomCardOrder + CardView::ClosedShadowOffset - 2;
}

// Depth is left out, so cards that differ only in z count as covering each other.
bool SameSpot(Core::Vector3 a, Core::Vector3 b) {
    return std::fabs(a.x - b.x) < Tolerance && std::fabs(a.y - b.y) < Tolerance;
}

}  // namespace

// The view data is copied into _viewData before the calculator takes it by move. This relies on
// the declaration order of the members, as does passing _shouldSqueezeCards to the calculator.
ColumnView::ColumnView(Core::ICardsColumn& column, std::optional<Core::ColumnViewData> viewData, const CardSkin& skin,
                       Engine::Transform* parent, const CardViewMap* views, bool tutorial)
    : _column(column),
      _shouldSqueezeCards(!tutorial && column.ColumnType() == Core::ColumnType::Tableau),
      _viewData(viewData),
      _calculator(std::move(viewData), column, _shouldSqueezeCards),
      _views(views) {
    _object = Engine::GameObject::Create("Pile " + std::to_string(column.Id()), parent);
    const Core::Vector3 p = Position();
    _object->GetTransform().SetPosition({p.x, p.y, p.z});
    _object->GetTransform().SetLocalScale({CardView::CardScale, CardView::CardScale, 1});
    _outline = _object->AddComponent<Engine::SpriteRenderer>();
    _outline->SetSortingLayerName(CardView::SortingLayer);
    _outline->SetSortingOrder(FrameSortingOrder(CardSortingOrder(0)));
    // Without a layout the pile has no place on the table, so its frame stays hidden and, further
    // down, its collider stays off.
    _outline->SetEnabled(HasLayout());
    _signObject = Engine::GameObject::Create("Sign", &_object->GetTransform());
    _sign = _signObject->AddComponent<Engine::SpriteRenderer>();
    _sign->SetSortingLayerName(CardView::SortingLayer);
    _sign->SetSortingOrder(FrameSortingOrder(CardSortingOrder(0)) + 1);
    _sign->SetEnabled(false);
    _passLimit = Engine::GameObject::Create("PassLimit", &_object->GetTransform());
    _passLimit->SetActive(false);
    _adView = Engine::GameObject::Create("AdView", &_object->GetTransform());
    _adView->SetActive(false);
    if (column.ColumnType() == Core::ColumnType::Waste && Engine::Screen::IsTablet()) {
        Engine::Transform& counter = _passLimit->GetTransform();
        counter.SetLocalScale({TabletCounterScale.x, TabletCounterScale.y, counter.LocalScale().z});
        counter.SetLocalPosition({TabletCounterPos.x, TabletCounterPos.y, counter.LocalPosition().z});
        _passLimitFontSize = TabletCounterFontSize;
    }
    _collider = _object->AddComponent<Engine::BoxCollider2D>();
    _collider->SetSize({2.0f, 2.8f});
    _collider->SetLayer(CardView::ColumnLayer);
    _collider->SetEnabled(HasLayout());
    ComponentInteractive2D::Register(_collider.get(), this);
    _countToken = _column.OnCardsCountChanged.Subscribe([this](int change) { OnCardsCountChanged(change); });
    // Comes last because it ends in UpdateView, which uses the sign, the counter and the ad view
    // created above.
    ApplySkin(skin);
}

// The pending tweens hold this view or pointers to its sign, so they are killed before the members
// go. The collider must still exist when it is unregistered, as its address is the key.
ColumnView::~ColumnView() {
    _autoSolveToken.Reset();
    _relayout.Kill();
    _waitSqueezeDelay.Kill();
    _waitUpdateCanMoveDelay.Kill();
    _signRipple.Kill();
    ComponentInteractive2D::Unregister(_collider.get());
}

void ColumnView::ApplySkin(const CardSkin& skin) {
    auto frame = skin.SkinSprite("pile_outline");
    // A skin without an ace sign leaves the foundation with the ordinary pile outline.
    if (_column.ColumnType() == Core::ColumnType::Foundation) {
        if (auto ace = skin.SkinSprite("ace_sign")) frame = ace;
    }
    _outline->SetSprite(frame);
    _wasteEmptySign = skin.SkinSprite("waste_empty");
    _wasteRecycleSign = skin.SkinSprite("waste_recycle");
    UpdateView();
}

// The provider is asked again at each refresh, so a limit reached without a change of the card
// count shows only after UpdateView. An empty provider counts as a limit not reached.
void ColumnView::SetPassesLimitReachedProvider(std::function<bool()> provider) {
    _passesLimitReached = std::move(provider);
    UpdateView();
}

void ColumnView::UpdateView() {
    if (_column.ColumnType() != Core::ColumnType::Waste) {
        _sign->SetEnabled(false);
        return;
    }
    SetPassLimitWaste();
}

// Only the sprite changes here; a sign that is switched off stays off. On the waste the rule then
// picks the sprite again, unless auto-solve has frozen it.
void ColumnView::UpdateViewEmpty() {
    _sign->SetSprite(_wasteEmptySign);
    if (_column.ColumnType() == Core::ColumnType::Waste) SetPassLimitWaste();
}

void ColumnView::SetPassLimitWaste() {
    // Without this exit, cards leaving the waste during auto-solve would bring the recycle sign
    // back.
    if (_autoSolveStarted) return;
    const bool limit = _passesLimitReached && _passesLimitReached();
    const bool empty = _column.CardsCount() == 0 || limit;
    _sign->SetSprite(empty ? _wasteEmptySign : _wasteRecycleSign);
    // A skin may have no such sprite, and then the sign is switched off.
    _sign->SetEnabled(HasLayout() && _sign->GetSprite() != nullptr);
    _adView->SetActive(false);
    _passLimit->SetActive(false);
    _outline->SetEnabled(HasLayout());
}

void ColumnView::SetEmptyWasteSprite() {
    // Nothing in this class clears the flag again, so the freeze lasts as long as the view.
    _autoSolveStarted = true;
    _adView->SetActive(false);
    _outline->SetEnabled(HasLayout());
    _passLimit->SetActive(false);
    _sign->SetSprite(_wasteEmptySign);
    _sign->SetEnabled(HasLayout() && _sign->GetSprite() != nullptr);
}

void ColumnView::SubscribeAutoSolveStarted(Quillfern::Core::Event<bool>& autoSolveStarted) {
    _autoSolveToken.Reset();
    if (_column.ColumnType() != Core::ColumnType::Waste) return;
    // Whatever the notification says, the first one freezes the sign; the view listens no more.
    _autoSolveToken = autoSolveStarted.Subscribe([this](bool) {
        SetEmptyWasteSprite();
        // The token owns the handler that is running now, so it is released in a later call and
        // not from inside the handler. A second notification before then merely sets the same
        // state again.
        Engine::Anim::DelayedCall(0, [this] { _autoSolveToken.Reset(); }).SetLink(*_object);
    });
}

// Changes only the two choices. The font in use stays as it was until the next ChangeFont.
void ColumnView::SetPassLimitFonts(std::string defaultFont, std::string asianFont) {
    _passLimitTextDefaultFont = std::move(defaultFont);
    _passLimitTextAsianFont = std::move(asianFont);
}

void ColumnView::ChangeFont(bool currentLanguageAsian) {
    _passLimitFont = currentLanguageAsian ? _passLimitTextAsianFont : _passLimitTextDefaultFont;
}

// _viewData has to be replaced first, since Position and the sorting orders below are read from
// it.
void ColumnView::SetViewData(std::optional<Core::ColumnViewData> viewData) {
    _viewData = viewData;
    _calculator.SetViewData(std::move(viewData));
    const Core::Vector3 p = Position();
    _object->GetTransform().SetPosition({p.x, p.y, p.z});
    _outline->SetSortingOrder(FrameSortingOrder(CardSortingOrder(0)));
    _outline->SetEnabled(HasLayout());
    _sign->SetSortingOrder(FrameSortingOrder(CardSortingOrder(0)) + 1);
    _collider->SetEnabled(HasLayout());
    UpdateView();
}

int ColumnView::CardSortingOrder(int place) const {
    const int pileOrder = _viewData ? _viewData->SortingOrder() : 0;
    int rank = place;
    // Reverses the face-up waste cards: in a waste of 5, place 2 gets rank 3 and place 4 gets rank
    // 1, so the lower place is drawn on top. Face-down cards keep their place as rank.
    if (_column.ColumnType() == Core::ColumnType::Waste && place >= 0 && place < _column.CardsCount() &&
        _column.Cards()[static_cast<std::size_t>(place)]->IsOpened()) {
        rank = _column.CardsCount() - place;
    }
    // Each pile order has its own band, and neighbouring bands stay apart as long as ranks remain
    // below OrdersPerPile.
    return pileOrder * CardView::OrdersPerPile + rank;
}

void ColumnView::Layout(float bottomY, float extraSpace) {
    _bottomY = bottomY;
    _extraSpace = extraSpace;
    RecalculatePositions();
}

// Stores the room without moving anything; the next recalculation uses it. For a pile at y = 4, a
// bottom point at -4 and a collider 2.8 high at scale 1, the length is 8 - 1.4 = 6.6 and _bottomY
// is -2.6. A lower bottom point at -4.5 adds 0.5 for face-up cards.
void ColumnView::UpdateSqueezeLength(Core::Vector3 bottomPoint, Core::Vector3 lowerBottomPoint) {
    if (!ShouldSqueezeCards()) return;
    const float halfHeight = _collider->Size().y * std::fabs(_object->GetTransform().LossyScale().y) / 2;
    const float maxColumnLength = std::fabs(Position().y - bottomPoint.y) - halfHeight;
    _bottomY = Position().y - maxColumnLength;
    _extraSpace = bottomPoint.y - lowerBottomPoint.y;
}

// Turns the stored bottom line back into a length from the pile's own y. Until a room is set,
// _bottomY is a million units down, so the length is too great to squeeze anything.
void ColumnView::RecalculatePositions() {
    const Core::Vector3 start = Position();
    _calculator.CalculateCardsPositions(start, start.y - _bottomY, _extraSpace);
}

void ColumnView::AddHintCardsCount(int count) {
    // A removal larger than the count stops at zero: 2 followed by -5 gives 0.
    _hintCardsCount = std::max(_hintCardsCount + count, 0);
    _calculator.SetHintCardsCount(_hintCardsCount);
}

// Answers for any place, even one without a card. Computed positions win; a pile with no layout,
// or a negative place, gives the pile's own position.
Core::Vector3 ColumnView::CardPosition(int place) const {
    const auto& positions = _calculator.CardsPositions();
    if (place >= 0 && place < static_cast<int>(positions.size())) return positions[static_cast<std::size_t>(place)];
    if (!_viewData || place < 0) return Position();
    const int count = _column.CardsCount();
    if (place >= count) {
        // Places above the top card (kept for hint cards): one face-up step each.
        const Core::Vector3 step =
            _viewData->OpenedRules() ? _viewData->OpenedRules()->GetOffset(false) : Core::Vector3{};
        if (count == 0) return Position() + step * static_cast<float>(place);
        // With 5 cards, place 6 is the position of card 4 plus two steps. The recursion goes one
        // level deep, because count - 1 is a place with a card. Without a face-up rule the step is
        // zero and the extra places coincide with the top card.
        return CardPosition(count - 1) + step * static_cast<float>(place - count + 1);
    }
    const Core::Card* card = _column.Cards()[static_cast<std::size_t>(place)];
    int rulePlace = place;
    // WasteFanPlace reads the top card without a check, so the null test has to stay here.
    if (_column.ColumnType() == Core::ColumnType::Waste && card->IsOpened() && _column.TopCard() != nullptr)
        rulePlace = WasteFanPlace(place);
    return _viewData->GetCardPosition(_column, card->IsOpened(), rulePlace);
}

int ColumnView::WasteFanPlace(int place) const {
    // Face-up waste cards are laid out from the top card (the lowest face-up place, the last
    // one turned): 0 is the top card, 1 the one under it, and so on.
    const int fromTop = place - _column.TopCard()->Place();
    // Only a draw of three fans the top cards out; turned one at a time they lie squared up
    // beside the stock, where the cards under a fan lie.
    const auto* waste = dynamic_cast<const Core::Waste*>(&_column);
    const bool fanned = waste != nullptr && waste->ColumnData().DrawCount > 1;
    // If the top card has place 3, the card at place 5 is 2 from the top. In a draw of one,
    // distances 0 and 1 are raised to 2, while larger ones stay as they are.
    return fanned ? fromTop : std::max(fromTop, UnderFanPlace);
}

// Sets places directly, without a slide, and uses the map passed in, not _views. Cards without a
// view are skipped, and views hidden earlier as covered become active again.
void ColumnView::PlaceCards(const CardViewMap& views) const {
    const auto& cards = _column.Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto it = views.find(cards[i]);
        if (it == views.end()) continue;
        it->second->SetActive(true);
        it->second->SetSortingOrder(CardSortingOrder(static_cast<int>(i)));
        it->second->SetCurrentColumn(_column.ColumnType());
        it->second->SetPosition(CardPosition(static_cast<int>(i)));
    }
}

void ColumnView::OnCardsCountChanged(int change) {
    UpdateCanMoveCards();
    RecalculateAndMoveCardsToPositions(change);
    if (_column.ColumnType() == Core::ColumnType::Waste) UpdateView();
}

void ColumnView::RecalculateAndMoveCardsToPositions(int change) {
    // Runs before any delay, so a card flying in can already ask for its final place while the
    // resting cards wait.
    RecalculatePositions();
    if (!_shouldSqueezeCards) return;
    // A slide still waiting from an earlier change would run with that change's count of arriving
    // cards, so it is dropped.
    _waitSqueezeDelay.Kill();
    _waitSqueezeDelay = {};
    // Reads the delay and resets it in one step, so that it applies to a single change.
    const float delay = std::exchange(_squeezeDelay, 0.0f);
    if (delay <= 0) {
        MoveCardsToTheirPositions(change, false);
        return;
    }
    _waitSqueezeDelay = Engine::Anim::DelayedCall(delay, [this, change] {
                            MoveCardsToTheirPositions(change, false);
                        }).SetLink(*_object);
}

void ColumnView::UpdateCanMoveCards() {
    _waitUpdateCanMoveDelay.Kill();
    _waitUpdateCanMoveDelay = {};
    // The cards are looked up when this runs, not when it is scheduled, so a delayed call sees the
    // pile as it is by then.
    auto update = [this] {
        if (_views == nullptr) return;
        for (const Core::Card* card : _column.Cards()) {
            auto it = _views->find(card);
            if (it != _views->end()) it->second->UpdateCanMoveCard();
        }
    };
    const float delay = std::exchange(_updateCanMoveDelay, 0.0f);
    if (delay <= 0) {
        update();
        return;
    }
    _waitUpdateCanMoveDelay = Engine::Anim::DelayedCall(delay, update).SetLink(*_object);
}

void ColumnView::SignRipple() {
    // Finishing a running ripple first puts alpha and scale back at rest. Otherwise the values
    // read below would come from the middle of a step, and repeated calls would let the sign
    // drift.
    _signRipple.Kill(Engine::Anim::Complete::Yes);
    Engine::Transform* sign = &_signObject->GetTransform();
    Engine::SpriteRenderer* renderer = _sign.get();
    const float a0 = renderer->GetColor().a;
    const Engine::Vector3 s0 = sign->LocalScale();
    // One step from (alpha, scale share) `from` to `to`.
    auto step = [sign, renderer, s0](float alphaFrom, float alphaTo, float scaleFrom, float scaleTo) {
        return Engine::Anim::Float(0, 1, SignRippleStep, [=](float t) {
            Engine::Color c = renderer->GetColor();
            c.a = alphaFrom + (alphaTo - alphaFrom) * t;
            renderer->SetColor(c);
            // The share applies to the starting scale s0, not the current one, so steps do not
            // build up. Halfway through the first step it is 1 - 0.07 / 2 = 0.965.
            const float k = scaleFrom + (scaleTo - scaleFrom) * t;
            sign->SetLocalScale({s0.x * k, s0.y * k, s0.z * k});
        });
    };
    auto ripple = Engine::Anim::Sequence::Create();
    for (int i = 0; i < SignRippleTimes; ++i) {
        ripple.Append(step(a0, 1, 1, SignRippleScale));
        ripple.Append(step(1, a0, SignRippleScale, 1));
    }
    ripple.SetLink(*_object);
    _signRipple = ripple;
}

void ColumnView::MoveCardsToTheirPositions(int arriving, bool instant) {
    if (_views == nullptr) return;
    _relayout.Kill(instant ? Engine::Anim::Complete::Yes : Engine::Anim::Complete::No);
    _relayout = {};
    const auto& cards = _column.Cards();
    // Of 8 cards with 3 arriving, places 0 to 4 are settled. A negative change means cards have
    // left, so all the remaining ones are settled.
    const int settled = static_cast<int>(cards.size()) - std::max(arriving, 0);
    bool any = false;
    for (int i = 0; i < settled; ++i) {
        auto it = _views->find(cards[static_cast<std::size_t>(i)]);
        if (it == _views->end()) continue;
        CardView& view = *it->second;
        // A card in flight or being dragged is positioned by that movement, and a slide would
        // compete with it.
        if (view.IsMoving) continue;
        const Core::Vector3 target = CardPosition(i);
        if (instant) {
            // The running movement has to end first, or it would carry the card away from the
            // place set next.
            view.StopMove(false);
            view.SetPosition(target);
            continue;
        }
        const Core::Vector3 now = view.Position();
        if (std::fabs(now.x - target.x) < Tolerance && std::fabs(now.y - target.y) < Tolerance) continue;
        any = true;
        // A view hidden under its neighbour may come into sight as the gap between them opens.
        view.SetActive(true);
        // Each card's slide is its own, so that a flight or a drag that takes the card ends it.
        view.SlideTo(target, RelayoutDuration);
    }
    if (any) {
        // Covered cards can be recognised only once the slides are over, since the check compares
        // current positions.
        _relayout = Engine::Anim::DelayedCall(RelayoutDuration, [this] { HideInvisibleCards(); }).SetLink(*_object);
    } else {
        HideInvisibleCards();
    }
}

void ColumnView::HideInvisibleCards() {
    // The waste draws its lower face-up places on top, so the next card in the list is not the one
    // that covers this one.
    if (_views == nullptr || _column.ColumnType() == Core::ColumnType::Waste) return;
    const auto& cards = _column.Cards();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        auto it = _views->find(cards[k]);
        if (it == _views->end()) continue;
        CardView& view = *it->second;
        view.SetShadowEnabled(false);
        if (k + 1 == cards.size() || view.IsMoving) {
            view.SetActive(true);
            continue;
        }
        auto next = _views->find(cards[k + 1]);
        if (next == _views->end()) {
            view.SetActive(true);
            continue;
        }
        // Comparing each card with its direct neighbour is enough: of three cards on one spot the
        // first two are hidden and the last stays. A moving neighbour is about to uncover the
        // card, so the card must already be visible.
        view.SetActive(next->second->IsMoving || !SameSpot(view.Position(), next->second->Position()));
    }
}

}  // namespace Harrowdeck::GameView
