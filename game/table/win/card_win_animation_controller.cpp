/*
 * Runs the win animation as a two-level timeline. A master routine, built in full when the
 * animation starts, launches cards at fixed intervals and finally reports the end, while each
 * launched card flies in a sequence of its own, so flights overlap. A flight hides the real card
 * view, moves a look-alike to a holder at the view's centre, turns that holder to swing the card
 * round, and then sends the card to its destination. OpenRoutine must come first, because holders,
 * flight path and text panel depend on the centre it computes. Pausing, skipping and destruction
 * act on the stored routine, flight handles and effect pointers.
 */
#include "game/table/win/card_win_animation_controller.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "game/rules/model/card_provider.h"
#include "game/table/effects/table_tweens.h"
#include "game/table/screenshot/screenshot_maker.h"

namespace Harrowdeck::GameView {
namespace {

using Core::Card;
using Core::ColumnType;
using Engine::Anim::Ease;

Engine::Vector3 ToEngine(Core::Vector3 v) {
    return {v.x, v.y, v.z};
}

// A null card is neither red nor black, so a foundation without a top card is never picked as a
// source for either colour.
bool IsRed(const Card* card) {
    return card != nullptr && (card->Suit() == Core::CardSuit::Hearts || card->Suit() == Core::CardSuit::Diamonds);
}
bool IsBlack(const Card* card) {
    return card != nullptr && (card->Suit() == Core::CardSuit::Spades || card->Suit() == Core::CardSuit::Clubs);
}

// Returns the first match in the order given, so the caller's choice of a reversed or plain list
// decides which foundation wins when two have tops of the same colour.
const ColumnView* FirstFoundationWithTop(const std::vector<const ColumnView*>& foundations,
                                         bool (*colour)(const Card*)) {
    for (const ColumnView* f : foundations) {
        if (colour(f->Column().TopCard())) return f;
    }
    return nullptr;
}

// The cards whose look the flying cards take, alternating red and black:
// the first red and the first black foundation, starting with the colour of
// the first foundation's top card.
class ColourSources {
public:
    // The sources are chosen once, from the top cards at construction. With tops hearts, spades,
    // diamonds, clubs, red is the first foundation, black the second, and the first call to Next
    // gives red. With no foundations, or none on top of the first, it starts with black.
    explicit ColourSources(const std::vector<const ColumnView*>& foundations)
        : _black(FirstFoundationWithTop(foundations, IsBlack)),
          _red(FirstFoundationWithTop(foundations, IsRed)),
          _useRed(!foundations.empty() && IsRed(foundations.front()->Column().TopCard())) {}
    // The next colour's card at `index`, or null when that foundation is short.
    const Card* Next(int index) {
        const ColumnView* source = _useRed ? _red : _black;
        // The colour flips even when this call returns null, so the alternation goes on with the
        // following call.
        _useRed = !_useRed;
        // Valid indices run from 0 to CardsCount() - 1: a source with 5 cards has no card at index
        // 7 and gives null, as does a colour that no foundation shows.
        if (source == nullptr || source->Column().CardsCount() <= index) return nullptr;
        return source->Column().Cards()[static_cast<std::size_t>(index)];
    }

private:
    const ColumnView* _black;
    const ColumnView* _red;
    bool _useRed;
};

// The holder's up direction turned by `degrees` about z.
Engine::Vector3 Up(float degrees) {
    // The trigonometric functions take radians. For -30 degrees the result is about (0.5, 0.87),
    // up and to the right; for 30 degrees x changes sign.
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return {-std::sin(r), std::cos(r), 0};
}

}  // namespace

// One card of the win animation: the look it flies with, its real card
// (whose view hides) and its holder.
struct CardWinAnimationController::CardPlan {
    // The card whose picture is copied. In the Klondike animations it usually differs from `real`,
    // because faces come from two foundations only.
    const Card* face = nullptr;
    const Card* real = nullptr;
    std::shared_ptr<Engine::GameObject> holder;
    // Sorting order of the look-alike. The routines count it down, so a card launched earlier gets
    // a higher value than a later one.
    int order = 0;
    // Start angle of the holder in degrees about z; `turn` is the angle the holder then swings
    // through.
    float tilt = 0;
    float turn = 0;
    bool trail = false;
    bool particles = false;
    // The new animation puts the same two effect holders into each plan, but FlyNew uses them just
    // for the cards whose `trail` or `particles` flag is set.
    std::shared_ptr<Engine::GameObject> trailHolder;
    std::shared_ptr<Engine::GameObject> particleHolder;
};

// Table, camera and pool are kept by reference and must outlive the controller; the destructor
// still hands effects back to the pool.
CardWinAnimationController::CardWinAnimationController(CardTableView& table, Engine::Camera& camera, EffectPool& pool,
                                                       WinAnimationSettings settings, WinAnimationHost host,
                                                       Core::InputLocker* locker)
    : _table(table), _camera(camera), _pool(pool), _settings(settings), _host(std::move(host)), _locker(locker) {
    _object = Engine::GameObject::Create("Win animation");
}

CardWinAnimationController::~CardWinAnimationController() {
    // The routine and the flights stop first, since their callbacks use this object, the clones
    // and the holders. The effects then go back to the pool while the cards and the root they were
    // attached to still exist.
    _winAnimationRoutine.Kill();
    for (auto& s : _winAnimationSequences) s.Kill();
    ReturnEffects(false);
    _clones.clear();
    _holders.clear();
    Engine::DestroyImmediate(*_object);
}

// Reversing puts the table's last foundation first. The Klondike routines ask for that, the Spider
// one takes the table's own order.
std::vector<const ColumnView*> CardWinAnimationController::FoundationViews(bool reversed) const {
    std::vector<const ColumnView*> views;
    for (const auto& view : _table.Columns()) {
        if (view->Column().ColumnType() == ColumnType::Foundation) views.push_back(view.get());
    }
    if (reversed) std::reverse(views.begin(), views.end());
    return views;
}

const ColumnView* CardWinAnimationController::WasteView() const {
    for (const auto& view : _table.Columns()) {
        if (view->Column().ColumnType() == ColumnType::Waste) return view.get();
    }
    return nullptr;
}

// Calls `visit` synchronously while the routine is being built, so a visitor may change the
// caller's locals by reference. Callbacks it appends to the routine run later and need copies.
void CardWinAnimationController::ForEachWinCard(
    const std::vector<const ColumnView*>& foundations, std::deque<std::shared_ptr<Engine::GameObject>>& holders,
    const std::function<void(const Card*, int, std::shared_ptr<Engine::GameObject>)>& visit) const {
    for (const ColumnView* foundation : foundations) {
        const auto& cards = foundation->Column().Cards();
        for (int index = static_cast<int>(cards.size()) - 1; index >= 0; --index) {
            // When the holders run out the whole walk ends, and the cards that are left are not
            // visited.
            if (holders.empty()) return;
            auto holder = holders.front();  // one per card, also for a card that stays
            holders.pop_front();
            const Card* card = cards[static_cast<std::size_t>(index)];
            if (_table.ViewOf(card) != nullptr) visit(card, index, holder);
        }
    }
}

// Counts the views of all cards the provider knows, not just those on foundations. The Klondike
// routines use it both as the number of holders and as the highest sorting order.
int CardWinAnimationController::ViewsCount() const {
    int count = 0;
    for (int i = 0; i < _table.Game().CardProvider->CardsCount(); ++i)
        count += _table.ViewOf(_table.Game().CardProvider->GetCardAt(i)) != nullptr ? 1 : 0;
    return count;
}

CardCloneView* CardWinAnimationController::Launch(const CardPlan& plan) {
    CardView* real = _table.ViewOf(plan.real);
    // The view is looked up at launch, not when the plan is made, so a card that has lost its view
    // by then is passed over before any clone is created.
    if (real == nullptr) return nullptr;
    CardCloneView& card = *Clone();
    card.CopyViewFrom(*plan.face, *_table.Skin());
    card.SetSortingOrder(plan.order);
    card.SetPosition(real->Position());
    card.SetVisible(true);
    real->Object().SetActive(false);
    // Recorded in launch order: FlyOld takes the last entry as the previous card, and skipping and
    // hiding walk the whole list.
    _winAnimationCards.push_back(&card);
    return &card;
}

// The clones are owned through unique_ptr, so the raw pointers in _winAnimationCards and in the
// flight callbacks stay valid when the vector grows.
CardCloneView* CardWinAnimationController::Clone() {
    _clones.push_back(std::make_unique<CardCloneView>(&_object->GetTransform(), SelectionSortingLayer));
    return _clones.back().get();
}

// Placed at _screenCenter, so OpenRoutine must have set that. _holders keeps the object alive for
// the flights, which capture raw pointers to its transform.
std::shared_ptr<Engine::GameObject> CardWinAnimationController::Holder(float tilt) {
    auto holder = Engine::GameObject::Create("Holder", &_object->GetTransform());
    holder->GetTransform().SetPosition(_screenCenter);
    holder->GetTransform().SetLocalEulerAngles({0, 0, tilt});
    _holders.push_back(holder);
    return holder;
}

// Marks the animation as started and fixes the geometry right away; the returned routine holds at
// most the picture step, and the caller appends the rest.
Engine::Anim::Sequence CardWinAnimationController::OpenRoutine(Core::GameMode mode) {
    isWinAnimationStarted = true;
    // The middle of the view; the path to the waste rises over the table's top edge.
    const Engine::Vector3 middle = _camera.ViewportToWorldPoint({0.5f, 0.5f, 0});
    _screenCenter = {middle.x, middle.y, 0};
    Path.FirstControlRight = _camera.ViewportToWorldPoint({0.25f, 1.0f, 0});
    Path.FirstControlLeft = _camera.ViewportToWorldPoint({0.75f, 1.0f, 0});
    // The flight takes place in the z = 0 plane, so the depth from the camera conversion is
    // dropped, as it is for the centre.
    Path.FirstControlRight.z = Path.FirstControlLeft.z = 0;
    Path.SideOffset = 2;
    auto routine = Engine::Anim::Sequence::Create();
    routine.SetLink(*_object);
    if (Core::ScreenshotMaker::KeepsPicture(mode)) {
        // The lock is taken when the routine plays, after this function has returned. The shared
        // slot passes it from the first callback to the second, and stays empty when there is no
        // locker.
        auto lock = std::make_shared<std::shared_ptr<Core::InputLock>>();
        routine.AppendCallback([this, lock] {
            if (_locker != nullptr) *lock = _locker->LockInput(true);
        });
        // Input stays locked for these 0.3 seconds and is released after the picture has been
        // taken.
        routine.AppendInterval(PreWinPictureDelay);
        routine.AppendCallback([this, lock] {
            if (_host.CapturePreWinPicture) _host.CapturePreWinPicture();
            if (*lock) (*lock)->Unlock();
        });
    }
    return routine;
}

// End goes in last, so it runs after all the launches and the closing interval. The handle is kept
// so that the routine can be paused or killed.
void CardWinAnimationController::RunRoutine(Engine::Anim::Sequence routine) {
    routine.AppendCallback([this] { End(); });
    _winAnimationRoutine = routine;
}

// The cards and their plans are read from the foundations during this call, although the launches
// happen later.
void CardWinAnimationController::StartWinAnimation(bool isNew, Core::GameMode mode, bool leftHanded) {
    isNewAnimation = isNew;
    isSpiderAnimation = false;
    _leftHanded = leftHanded;
    auto routine = OpenRoutine(mode);
    const bool tutorial = mode == Core::GameMode::Tutorial;
    routine.AppendCallback([this, tutorial] {
        if (_host.ShowSkip) _host.ShowSkip();
        // Held beyond this callback: End or SkipWinAnimation releases it.
        if (tutorial && _locker != nullptr) _tutorialLock = _locker->LockInput(true);
    });
    // Uses _screenCenter, so it has to follow OpenRoutine.
    ResizeWellDoneText();
    _winAnimationSequences.clear();
    if (isNew) {
        NewWinAnimationKlondikeRoutine(routine);
    } else {
        WinAnimationKlondikeRoutine(routine);
    }
    RunRoutine(routine);
    if (isNew) {
        // Both glows are started directly and not through the routine, so they do not wait for the
        // picture delay or the frame.
        if (const ColumnView* waste = WasteView()) PlayWasteGlow(ToEngine(waste->Position()));
        PlayCardsGlow();
    }
}

void CardWinAnimationController::StartSpiderWinAnimation(Core::GameMode mode) {
    isNewAnimation = false;
    isSpiderAnimation = true;
    _leftHanded = false;
    auto routine = OpenRoutine(mode);
    ResizeWellDoneText();
    _winAnimationSequences.clear();
    WinAnimationSpiderRoutine(routine);
    RunRoutine(routine);
}

bool CardWinAnimationController::IsSpiderGame(const Core::GameRules& rules) {
    return rules.SendsFullRunsHome();
}

void CardWinAnimationController::NewWinAnimationKlondikeRoutine(Engine::Anim::Sequence& routine) {
    const auto foundations = FoundationViews(true);
    const ColumnView* waste = WasteView();
    // Left-handed play forces a positive angle: a setting of -300 becomes 300. Otherwise the
    // setting is used with its own sign. The tilt is mirrored in the same way, from -30 to 30.
    const float turn =
        _leftHanded ? std::fabs(_settings.NewWinRotateAroundCenterAngle) : _settings.NewWinRotateAroundCenterAngle;
    const float tilt = _leftHanded ? 30.0f : -30.0f;
    int order = ViewsCount();
    std::deque<std::shared_ptr<Engine::GameObject>> holders;
    for (int i = 0; i < order; ++i) holders.push_back(Holder(tilt));
    auto particleHolder = Holder(tilt);
    auto trailHolder = Holder(tilt);
    // Two neighbouring foundations are read here, so at least three must exist. With four in a row
    // at x = 0, 1, 2 and 3, the frame is centred at x = 1.5.
    if (foundations.size() >= 3) {
        const Core::Vector3 a = foundations[1]->Position();
        const Core::Vector3 b = foundations[2]->Position();
        routine.AppendCallback([this, a, b] { PlayFrame({(a.x + b.x) / 2, a.y, 0}); });
    }
    // This wait is appended even when there are too few foundations for a frame.
    routine.AppendInterval(_settings.FramePart1Duration + _settings.FramePart2Duration + _settings.FramePart3Duration);
    routine.AppendInterval(_settings.AutoMoveDelay);
    routine.AppendCallback([this] {
        if (_host.PlayWinSound) _host.PlayWinSound();
    });
    ColourSources colours(foundations);
    int dressed = 0;
    ForEachWinCard(foundations, holders, [&](const Card* card, int index, std::shared_ptr<Engine::GameObject> holder) {
        const Card* face = colours.Next(index);
        // A card without a face is left in place: it uses up its holder but no sorting order and
        // no launch delay.
        if (face == nullptr) return;
        CardPlan plan;
        plan.face = face;
        plan.real = card;
        plan.holder = holder;
        plan.order = order;
        plan.tilt = tilt;
        plan.turn = turn;
        // The first card that gets a face carries the trail, and the seventh (`dressed` is 6)
        // carries the particles.
        plan.trail = dressed == 0;
        plan.particles = dressed == 6;
        plan.trailHolder = trailHolder;
        plan.particleHolder = particleHolder;
        ++dressed;
        if (waste != nullptr) {
            // The plan is captured by value, because the local one is gone when the callback runs.
            // Its shared pointers keep the holders alive.
            routine.AppendCallback([this, plan] { FlyNew(plan); });
        }
        routine.AppendInterval(_settings.NewWinDelayBetweenCards);
        --order;
    });
    // The routine does not wait for the flight sequences themselves; this interval sets how long
    // after the last launch delay End runs.
    routine.AppendInterval(_settings.NewWinMoveToCenterDuration + _settings.NewWinRotateAroundCenterDuration +
                           _settings.NewWinMoveToWasteDuration);
}

void CardWinAnimationController::FlyNew(const CardPlan& plan) {
    const ColumnView* waste = WasteView();
    CardCloneView* launched = Launch(plan);
    if (waste == nullptr || launched == nullptr) return;
    CardCloneView& card = *launched;
    if (plan.trail) PlayWinGlow(card, *plan.trailHolder);
    if (plan.particles) PlayWinParticle(card, *waste, *plan.particleHolder);

    const auto& s = _settings;
    Engine::GameObject& object = card.Object();
    Engine::Transform* t = &object.GetTransform();
    Engine::Transform* holder = &plan.holder->GetTransform();
    Engine::Transform* home = &_object->GetTransform();
    // The waiting point lies 2.4 units from the centre along the tilted up direction. For a tilt
    // of -30 that is about (1.2, 2.08) from the centre, so turning the holder later carries the
    // card round a circle of that radius.
    const Engine::Vector3 point = holder->Position() + Up(plan.tilt) * CardViewPositionYOffset;
    const Engine::Vector3 w = ToEngine(waste->Position());
    const auto path = Path.GetWaypoint(w, _leftHanded);
    auto seq = Engine::Anim::Sequence::Create();
    seq.Append(MoveTo(object, point, s.NewWinMoveToCenterDuration).SetEase(s.NewWinMoveToCenterCurve));
    seq.Join(RotateTo(object, plan.tilt, s.NewWinMoveToCenterDuration).SetEase(s.NewWinMoveToCenterCurve));
    // The card joins the holder after reaching the waiting point, keeping its world position so
    // that it does not jump. Zero local angles then line it up with the holder's tilt.
    seq.AppendCallback([t, holder] {
        t->SetParent(holder, Engine::WorldPositionStays::Yes);
        t->SetLocalEulerAngles({});
    });
    seq.AppendInterval(s.NewWinDelayBeforeRotate);
    seq.Append(
        TurnBy(*plan.holder, plan.turn, s.NewWinRotateAroundCenterDuration).SetEase(s.NewWinRotateAroundCenterCurve));
    // Back under the root before the last leg, so the holder no longer affects the card; the world
    // position reached by the swing is kept.
    seq.AppendCallback([t, home] { t->SetParent(home, Engine::WorldPositionStays::Yes); });
    seq.AppendInterval(s.NewWinDelayAfterRotate);
    // The start of the curve is known only once the swing is over, so OnStart stores it in this
    // shared slot and the update reads it from there.
    auto from = std::make_shared<Engine::Vector3>();
    auto fly = Engine::Anim::Float(0, 1, s.NewWinMoveToWasteDuration, [t, from, path](float p) {
        // Entry 0 of the waypoints goes in as the end of the curve, entries 1 and 2 as its control
        // points.
        t->SetPosition(Bezier(*from, path[1], path[2], path[0], p));
    });
    fly.SetEase(s.NewWinMoveToWasteCurve).OnStart([t, from] { *from = t->Position(); });
    seq.Append(fly);
    seq.Join(RotateTo(object, 0, s.NewWinMoveToWasteDuration).SetEase(s.NewWinMoveToWasteCurve));
    CardCloneView* c = &card;
    auto skin = _table.Skin();
    seq.AppendCallback([c, skin] {
        c->SetSortingLayer(EffectSortingLayer);
        c->ShowBack(*skin);
    });
    // Ties the flight to the card's object, whose transform the callbacks use through raw
    // pointers.
    seq.SetLink(object);
    _winAnimationSequences.push_back(seq);
}

// The sorting order also decides which cards fly: even ones do. With 52 views and 13 cards in each
// of four foundations, indices 12, 10, ... 0 of the first one fly with orders 52 to 40. The second
// starts at 39, so there indices 11, 9, ... 1 fly.
void CardWinAnimationController::WinAnimationKlondikeRoutine(Engine::Anim::Sequence& routine) {
    const auto foundations = FoundationViews(true);
    routine.AppendCallback([this] {
        if (_host.PlayWinSound) _host.PlayWinSound();
    });
    int order = ViewsCount();
    std::deque<std::shared_ptr<Engine::GameObject>> holders;
    for (int i = 0; i < order; ++i) holders.push_back(Holder(-25));
    routine.AppendInterval(_settings.AutoMoveDelay);
    ColourSources colours(foundations);
    const bool hasWaste = WasteView() != nullptr;
    ForEachWinCard(foundations, holders, [&](const Card* card, int index, std::shared_ptr<Engine::GameObject> holder) {
        if (order % 2 != 0) {
            // Every other card just vanishes; only the others fly.
            routine.AppendCallback([this, card] {
                if (CardView* view = _table.ViewOf(card)) view->Object().SetActive(false);
            });
            --order;
            return;
        }
        const Card* face = colours.Next(index);
        // The order stays even here, so the following card is tried in its place, with the other
        // colour.
        if (face == nullptr) return;
        CardPlan plan;
        plan.face = face;
        plan.real = card;
        plan.holder = holder;
        plan.order = order;
        plan.tilt = -25;
        plan.turn = _settings.WinRotateAroundCenterAngle;
        if (hasWaste)
            routine.AppendCallback([this, plan] {
                // The waste is looked up again at launch, and its position at that moment becomes
                // the destination.
                if (const ColumnView* waste = WasteView()) FlyOld(plan, ToEngine(waste->Position()), true);
            });
        routine.AppendInterval(_settings.WinDelayBetweenCards);
        --order;
    });
    routine.AppendInterval(_settings.WinMoveToCenterDuration + _settings.WinRotateAroundCenterDuration +
                           _settings.WinMoveToWasteDuration);
}

// Each flying card keeps its own face, and the sorting order picks the fliers. Counting down from
// 1000, which is divisible by 4, the first card flies and then each fourth one: 104 cards use
// orders 1000 to 897, and the 26 with 1000, 996, ... 900 fly.
void CardWinAnimationController::WinAnimationSpiderRoutine(Engine::Anim::Sequence& routine) {
    const auto foundations = FoundationViews(false);
    routine.AppendCallback([this] {
        if (_host.PlayWinSound) _host.PlayWinSound();
    });
    const int views = ViewsCount();
    std::deque<std::shared_ptr<Engine::GameObject>> holders;
    // Half the views, rounded up, is more than one flier in four needs; 104 views give 52 holders
    // for 26 fliers. If the queue did run dry, the remaining cards would vanish instead.
    for (int i = 0; i < (views + 1) / 2; ++i) holders.push_back(Holder(-25));
    routine.AppendInterval(_settings.AutoMoveDelay);
    const Core::Vector3 target = _table.ViewData().CardsWinAnimTarget;
    const bool hasWaste = WasteView() != nullptr;
    int order = 1000;
    for (const ColumnView* foundation : foundations) {
        const auto& cards = foundation->Column().Cards();
        for (int index = static_cast<int>(cards.size()) - 1; index >= 0; --index) {
            const Card* card = cards[static_cast<std::size_t>(index)];
            if (_table.ViewOf(card) == nullptr) continue;
            if (order % 4 != 0 || holders.empty()) {
                // Three cards in four just vanish.
                routine.AppendCallback([this, card] {
                    if (CardView* view = _table.ViewOf(card)) {
                        // A view may still be on its way to the foundation, so its move is stopped
                        // before it is hidden. For a flying card the stop comes before Launch
                        // reads the position.
                        view->StopMove(false);
                        view->Object().SetActive(false);
                    }
                });
                --order;
                continue;
            }
            CardPlan plan;
            plan.face = card;
            plan.real = card;
            plan.holder = holders.front();
            holders.pop_front();
            plan.order = order;
            plan.tilt = -25;
            plan.turn = _settings.WinRotateAroundCenterAngle;
            --order;
            routine.AppendCallback([this, plan, target, hasWaste] {
                if (CardView* view = _table.ViewOf(plan.real)) view->StopMove(false);
                if (hasWaste) {
                    FlyOld(plan, ToEngine(target), false);
                } else {
                    // Without a waste pile the look-alike just replaces the real view where it
                    // stands and does not fly.
                    Launch(plan);
                }
            });
            routine.AppendInterval(_settings.WinDelayBetweenCards);
        }
    }
    routine.AppendInterval(_settings.WinMoveToCenterDuration + _settings.WinRotateAroundCenterDuration +
                           _settings.WinMoveToWasteDuration);
}

void CardWinAnimationController::FlyOld(const CardPlan& plan, Engine::Vector3 destination, bool hidePrevious) {
    // Must be read before Launch, which appends the new card to the same list.
    CardCloneView* previous = !hidePrevious || _winAnimationCards.empty() ? nullptr : _winAnimationCards.back();
    CardCloneView* launched = Launch(plan);
    if (launched == nullptr) return;
    CardCloneView& card = *launched;

    const auto& s = _settings;
    Engine::GameObject& object = card.Object();
    Engine::Transform* t = &object.GetTransform();
    Engine::Transform* holder = &plan.holder->GetTransform();
    Engine::Transform* home = &_object->GetTransform();
    auto seq = Engine::Anim::Sequence::Create();
    seq.Append(MoveTo(object, holder->Position() + Up(plan.tilt) * CardViewPositionYOffset, s.WinMoveToCenterDuration)
                   .SetEase(Ease::Linear));
    seq.Join(RotateTo(object, plan.tilt, s.WinMoveToCenterDuration));
    seq.AppendCallback([t, holder] {
        t->SetParent(holder, Engine::WorldPositionStays::Yes);
        t->SetLocalEulerAngles({});
    });
    seq.AppendInterval(s.winDelayBeforeRotate);
    seq.Append(TurnBy(*plan.holder, plan.turn, s.WinRotateAroundCenterDuration).SetEase(Ease::Linear));
    seq.AppendCallback([t, home] { t->SetParent(home, Engine::WorldPositionStays::Yes); });
    auto land = MoveTo(object, destination, s.WinMoveToWasteDuration).SetEase(Ease::Linear);
    // The previous card is hidden when this one arrives and not earlier, so the pile does not look
    // empty in between. For the first card, and for Spider flights, there is nothing to hide.
    land.OnComplete([previous] {
        if (previous != nullptr) previous->Object().SetActive(false);
    });
    seq.Append(land);
    seq.Join(RotateTo(object, 0, s.WinMoveToCenterDuration));
    CardCloneView* c = &card;
    auto skin = _table.Skin();
    seq.AppendCallback([c, skin] {
        c->SetSortingLayer(CardView::SortingLayer);
        c->ShowBack(*skin);
    });
    seq.SetLink(object);
    _winAnimationSequences.push_back(seq);
}

// Reached when the routine plays to its end. The started flag is left set, and effects still
// playing return themselves through their own callbacks.
void CardWinAnimationController::End() {
    if (_tutorialLock) {
        _tutorialLock->Unlock();
        _tutorialLock.reset();
    }
    if (_host.OnWinAnimationEnded) _host.OnWinAnimationEnded(false);
}

// Hides what is on the table, stops the timeline, and then does the work of End itself, since the
// killed routine no longer reaches it.
void CardWinAnimationController::SkipWinAnimation() {
    for (const auto& column : _table.Columns()) {
        for (const Card* card : column->Column().Cards()) {
            if (CardView* view = _table.ViewOf(card)) view->Object().SetActive(false);
        }
    }
    for (CardCloneView* card : _winAnimationCards) card->Object().SetActive(false);
    if (const ColumnView* waste = WasteView()) {
        // One card face down on the waste stands for the whole deck.
        CardCloneView* last = Clone();
        last->ShowBack(*_table.Skin());
        last->SetSortingLayer(CardView::SortingLayer);
        last->SetPosition(waste->Position());
        last->SetVisible(true);
        _winAnimationCards.push_back(last);
    }
    // Killed before the flights are completed, so no further card can launch.
    _winAnimationRoutine.Kill();
    _winAnimationRoutine = {};
    for (auto& seq : _winAnimationSequences) {
        // Completing a flight brings its hidden card to the end state instead of leaving it
        // halfway.
        if (seq.IsActive()) seq.CompleteNow();
    }
    ReturnEffects(false);
    if (_tutorialLock) {
        _tutorialLock->Unlock();
        _tutorialLock.reset();
    }
    // The host is called while IsStarted() still returns true; the flag is cleared afterwards.
    // Focus changes are ignored from here on.
    if (_host.OnWinAnimationEnded) _host.OnWinAnimationEnded(false);
    _focusSubscribed = false;
    isWinAnimationStarted = false;
}

void CardWinAnimationController::OnFocusChanged(bool isFocus) {
    // Repeated reports of the same state are dropped. The stored state begins as false, so a loss
    // of focus counts once a gain has been reported.
    if (!_focusSubscribed || isFocus == _previousState) return;
    // Stored before the check below, so the state is tracked even while no new animation is
    // playing.
    _previousState = isFocus;
    if (!isWinAnimationStarted || !isNewAnimation) return;
    SetRunning(isFocus);
    // The trail is given back to the pool rather than paused, so it does not return when the
    // animation resumes.
    if (_winGlow != nullptr) {
        _winGlow->KillTween(false);
        _winGlow->Complete();
        _pool.Return(PoolObjectType::WinGlow, *_winGlow);
        _winGlow = nullptr;
    }
}

void CardWinAnimationController::SetRunning(bool playing) {
    // The routine pauses too, so that no card starts while the table is away.
    auto apply = [playing](Engine::Anim::Tween& t) {
        // Flights that have already finished stay in the list and are passed over here.
        if (!t.IsActive()) return;
        if (playing) {
            t.Play();
        } else {
            t.Pause();
        }
    };
    apply(_winAnimationRoutine);
    for (auto& seq : _winAnimationSequences) apply(seq);
    if (playing) {
        if (_cardsGlow != nullptr) _cardsGlow->Play();
        if (_outline != nullptr) _outline->Play();
        if (_wasteGlow != nullptr) _wasteGlow->Play();
        if (_winParticles != nullptr) _winParticles->Play();
    } else {
        if (_cardsGlow != nullptr) _cardsGlow->Pause();
        if (_outline != nullptr) _outline->Pause();
        if (_wasteGlow != nullptr) _wasteGlow->Pause();
        if (_winParticles != nullptr) _winParticles->Pause();
    }
}

void CardWinAnimationController::HideWinAnimationCards() {
    for (CardCloneView* card : _winAnimationCards) card->Object().SetActive(false);
}

// Projects a strip of 6.448 table units, centred on the view, to pixels and scales it to canvas
// units. If its ends fall at pixels 100 and 440 of a 540-pixel view and the canvas is 1080 wide,
// the width is 340 * 1080 / 540 = 680.
void CardWinAnimationController::ResizeWellDoneText() {
    if (!_host.ResizeWellDonePanel) return;
    const Engine::Vector3 x1 = _camera.WorldToScreenPoint(_screenCenter - Engine::Vector3{3.224f, 0, 0});
    const Engine::Vector3 x2 = _camera.WorldToScreenPoint(_screenCenter + Engine::Vector3{3.224f, 0, 0});
    const float w = static_cast<float>(_camera.PixelWidth());
    const float h = static_cast<float>(_camera.PixelHeight());
    // A view without a size would lead to a division by zero.
    if (w <= 0 || h <= 0) return;
    _host.ResizeWellDonePanel(std::fabs(x2.x - x1.x) * _host.CanvasSize.x / w, x1.y * _host.CanvasSize.y / h);
}

bool CardWinAnimationController::HasEffects() const {
    return _outline != nullptr || _winParticles != nullptr || _wasteGlow != nullptr || _cardsGlow != nullptr ||
           _winGlow != nullptr;
}

void CardWinAnimationController::PlayFrame(Engine::Vector3 position) {
    auto& frame = _pool.Get<FoundationOutlineAnimation>(PoolObjectType::FoundationOutlineAnimation);
    _outline = &frame;
    frame.SetParent(&_object->GetTransform());
    frame.Transform().SetLocalPosition(position);
    // The callback refers to the pooled object itself, not to a local. Clearing the member
    // afterwards keeps ReturnEffects from giving the frame back a second time; the other effects
    // follow the same pattern.
    frame.PlayAnimation(_settings, [this, &frame] {
        _pool.Return(PoolObjectType::FoundationOutlineAnimation, frame);
        _outline = nullptr;
    });
}

void CardWinAnimationController::PlayWinParticle(CardCloneView& card, const ColumnView& waste,
                                                 Engine::GameObject& parent) {
    auto& particles = _pool.Get<WinParticles>(PoolObjectType::WinParticles);
    _winParticles = &particles;
    // The path is handed over before PlayParticles, so the particles start with the same control
    // points as the cards.
    particles.Path = Path;
    particles.SetParent(&card.Object().GetTransform());
    particles.Transform().SetLocalPosition({});
    particles.PlayParticles(_settings, parent.GetTransform(), _object->GetTransform(), _leftHanded,
                            ToEngine(waste.Position()), [this, &particles] {
                                _pool.Return(PoolObjectType::WinParticles, particles);
                                _winParticles = nullptr;
                            });
}

// The trail hangs under the flying card, and is also given a holder apart from the card's own.
void CardWinAnimationController::PlayWinGlow(CardCloneView& card, Engine::GameObject& parent) {
    auto& glow = _pool.Get<WinGlow>(PoolObjectType::WinGlow);
    _winGlow = &glow;
    glow.SetParent(&card.Object().GetTransform());
    glow.Transform().SetLocalPosition({});
    glow.PlayTrail(_settings, parent.GetTransform(), _object->GetTransform(), _leftHanded, [this, &glow] {
        _pool.Return(PoolObjectType::WinGlow, glow);
        _winGlow = nullptr;
    });
}

void CardWinAnimationController::PlayWasteGlow(Engine::Vector3 position) {
    auto& glow = _pool.Get<WasteGlowWinAnimation>(PoolObjectType::WasteGlowWinAnimation);
    _wasteGlow = &glow;
    glow.SetParent(&_object->GetTransform());
    glow.Transform().SetLocalPosition(position);
    glow.PlayAnimation(_settings, _table.Skin()->Back(), [this, &glow] {
        _pool.Return(PoolObjectType::WasteGlowWinAnimation, glow);
        _wasteGlow = nullptr;
    });
}

void CardWinAnimationController::PlayCardsGlow() {
    auto& glow = _pool.Get<CardsGlowWinAnimation>(PoolObjectType::CardsGlowWinAnimation);
    _cardsGlow = &glow;
    glow.SetParent(&_object->GetTransform());
    glow.Transform().SetLocalPosition({_camera.ViewportToWorldPoint({0.5f, 0.5f, 0}).x, _screenCenter.y, 0});
    glow.PlayAnimation(_settings, [this, &glow] {
        _pool.Return(PoolObjectType::CardsGlowWinAnimation, glow);
        _cardsGlow = nullptr;
    });
}

// Returns whatever is still playing; effects that ended by themselves have null pointers and are
// skipped.
void CardWinAnimationController::ReturnEffects(bool complete) {
    // Takes the pointer by reference so that it can clear the member, which happens before the
    // tween is killed and the effect goes back.
    auto give = [this, complete](auto*& effect, PoolObjectType type) {
        if (effect == nullptr) return;
        auto* e = effect;
        effect = nullptr;
        e->KillTween(complete);
        _pool.Return(type, *e);
    };
    // These two are completed first. `give` tests for null again, so a pointer cleared during
    // Complete is not returned twice.
    if (_winParticles != nullptr) _winParticles->Complete();
    if (_winGlow != nullptr) _winGlow->Complete();
    give(_outline, PoolObjectType::FoundationOutlineAnimation);
    give(_winParticles, PoolObjectType::WinParticles);
    give(_wasteGlow, PoolObjectType::WasteGlowWinAnimation);
    give(_cardsGlow, PoolObjectType::CardsGlowWinAnimation);
    give(_winGlow, PoolObjectType::WinGlow);
}

}  // namespace Harrowdeck::GameView
