/*
 * Builds one tween sequence that dims the backdrop, pops reward items in, flies them along arcs to
 * their targets and clears up afterwards. SetUpCurrencyAnimation wires the containers and runs
 * Init; after that each showing is a Prepare, which picks the containers and their stops, followed
 * by a Play. Both refer to containers by index, so the container list must not change between the
 * two. Reset, reached from the end of the sequence or from Stop, empties the list of shown items
 * and hides them again.
 */
#include "game/shop/ui/currency_animation.h"

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"

namespace Harrowdeck::Shop {
namespace {

using Engine::Vector2;
const Engine::Anim::CubicBezier DefaultCurve{0.25f, 0.1f, 0.25f, 1};

Vector2 WorldCenter(const Engine::UI::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

void SetScale(Engine::GameObject& object, float s) {
    object.GetTransform().SetLocalScale({s, s, 1});
}

void MoveTo(Engine::GameObject& object, Vector2 world) {
    object.GetTransform().SetPosition({world.x, world.y, 0});
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

void CurrencyAnimationItem::SetActive(bool value) const {
    if (Root != nullptr) Root->SetActive(value);
}

bool CurrencyAnimationItem::IsActive() const {
    return Root != nullptr && Root->ActiveSelf();
}

void CurrencyAnimationItem::SetText(const std::string& text) const {
    if (Counter != nullptr) Counter->SetText("+" + text);
}

void CurrencyAnimationItem::SetScale(float scale) const {
    if (Root != nullptr) Shop::SetScale(*Root, scale);
}

void CurrencyAnimationItem::SetCounterScale(float scale) const {
    if (Counter != nullptr) Shop::SetScale(Counter->GetGameObject(), scale);
}

void CurrencyAnimationItem::SetAlpha(float alpha) const {
    if (Group != nullptr) Group->alpha = alpha;
}

void CurrencyAnimationItem::SetCounterAlpha(float alpha) const {
    if (Counter == nullptr) return;
    auto color = Counter->GetColor();
    color.a = alpha;
    Counter->SetColor(color);
}

void CurrencyAnimationItem::SetBacksAlpha(float alpha) const {
    if (Backs != nullptr) Backs->alpha = alpha;
}

void CurrencyAnimationItem::SetActiveIcon(bool value) const {
    if (Icon != nullptr) Icon->GetGameObject().SetActive(value);
}

float CurrencyAnimationItem::IconSize() const {
    return Icon != nullptr ? Icon->GetRect().width : 1;
}

float CurrencyAnimation::GetElasticEaseValue(float t) {
    return 1 - (1 - t) * (1 - t) * (std::cos(5 * t) + 0.4f * std::sin(5 * t));
}

Vector2 CurrencyAnimation::CalculateBezierPoint(float t, Vector2 p0, Vector2 h1, Vector2 h2, Vector2 p3) {
    const float u = 1 - t;
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * h1.x + c * h2.x + d * p3.x, a * p0.y + b * h1.y + c * h2.y + d * p3.y};
}

void CurrencyAnimation::GetBezierArcHandles(Vector2 start, Vector2 end, Vector2& h1, Vector2& h2, bool direction,
                                            float radius) {
    const Vector2 chord{end.x - start.x, end.y - start.y};
    const float length = std::sqrt(chord.x * chord.x + chord.y * chord.y);
    // Coinciding points have no direction, so the handles fall on the points themselves and the
    // divisions by length below are not reached.
    if (length <= 0) {
        h1 = start;
        h2 = end;
        return;
    }
    // No circle with a radius under half the chord passes through both ends, so smaller values are
    // raised to that. With a negative radius the chord is the radius: from (0, 0) to (100, 0) the
    // arc spans 60°, k is about 35.7, and direction true puts the handles near (30.9, 17.9) and
    // (69.1, 17.9).
    const float r = std::max(radius < 0 ? length : radius, length / 2);
    // The arc's angle, and the handle length of the standard cubic arc 4/3 · tan(θ/4) · r.
    const float theta = 2 * std::asin(std::min(1.0f, length / (2 * r)));
    const float k = 4.0f / 3.0f * std::tan(theta / 4) * r;
    const float side = direction ? 1.0f : -1.0f;
    const Vector2 along{chord.x / length, chord.y / length};
    const Vector2 normal{-along.y * side, along.x * side};
    // Tangents at the ends lean off the chord by half the arc's angle.
    const float cs = std::cos(theta / 2), sn = std::sin(theta / 2);
    const Vector2 t1{along.x * cs + normal.x * sn, along.y * cs + normal.y * sn};
    const Vector2 t2{along.x * cs - normal.x * sn, along.y * cs - normal.y * sn};
    h1 = {start.x + t1.x * k, start.y + t1.y * k};
    h2 = {end.x - t2.x * k, end.y - t2.y * k};
}

void CurrencyAnimation::Init() {
    // The image's alpha at this moment becomes the level that Play fades in to, so Init has to run
    // before anything clears the backdrop.
    if (_back != nullptr) _startBackAlpha = _back->GetColor().a;
    for (auto& c : _currencyContainers) {
        if (c.Item.Root != nullptr) c.Item.Root->SetActive(false);
        if (c.CanvasGroupTarget != nullptr) c.CanvasGroupTarget->alpha = 0;
    }
    _finalIconScales.clear();
}

void CurrencyAnimation::Prepare(const std::vector<std::pair<BundleRewardType, std::string>>& items) {
    _items.clear();
    _points1.clear();
    for (std::size_t i = 0; i < _currencyContainers.size(); ++i) {
        auto& c = _currencyContainers[i];
        // The outer loop runs over containers, so _items has their order, not the caller's: undo
        // given before coins still shows coins first, and Play matches its landing callbacks in
        // that order. A type without a usable container is dropped and takes no index. Each type
        // should come once, as a repeat would list its container twice.
        for (const auto& [type, text] : items) {
            if (type != c.RewardType || c.Item.Root == nullptr) continue;
            c.Item.SetText(text);
            c.Item.SetActive(true);
            _items.push_back(i);
        }
    }
    // The stop depends on how many items are shown, hence a second pass once the list is complete.
    // Scale 0 keeps an item unseen until its pop starts.
    for (const auto i : _items) {
        auto& c = _currencyContainers[i];
        _points1.push_back(_items.size() == 1 ? c.SingleMediumTarget : c.DoubleMediumTarget);
        c.Item.SetScale(0);
    }
    if (_finalIconScales.empty()) {
        for (const auto& c : _currencyContainers) {
            const float icon = c.Item.IconSize();
            // The scale at which the icon is as wide as its target: 40 over 20 gives 2. The result
            // is kept for later calls until Init empties the list.
            _finalIconScales.push_back(c.Target != nullptr && icon > 0 ? c.Target->GetRect().width / icon : 1);
        }
    }
}

void CurrencyAnimation::Play(std::vector<std::function<void()>> onCompleteCurrency, std::function<void()> onComplete) {
    namespace A = Engine::Anim;
    const auto n = static_cast<float>(_items.size());
    auto seq = A::Sequence::Create();
    const auto backAlpha = [this](float a) {
        if (_back == nullptr) return;
        auto color = _back->GetColor();
        color.a = a;
        _back->SetColor(color);
    };
    seq.Insert(0, A::Float(0, _startBackAlpha, 0.4f, backAlpha).SetEase(DefaultCurve));
    for (std::size_t k = 0; k < _items.size(); ++k) {
        auto& c = _currencyContainers[_items[k]];
        auto* item = c.Item.Root;
        const float at = 0.2f + 0.1f * static_cast<float>(k);
        seq.InsertCallback(at, [audio = _audio] {
            if (audio != nullptr) audio->PlaySound(Core::Data::SoundType::ShopReveal);
        });
        if (c.Item.Group != nullptr) {
            seq.Insert(at, A::Float(0, 1, 0.1f, [g = c.Item.Group](float v) { g->alpha = v; }).SetEase(DefaultCurve));
        }
        // The elastic function already shapes the motion, so the tween itself runs linear.
        seq.Insert(at, A::Float(0, 1, 0.3f, [item](float p) {
                           SetScale(*item, GetElasticEaseValue(p));
                       }).SetEase(A::Ease::Linear));
        if (k >= 1 && c.CanvasGroupTarget != nullptr) {
            seq.Insert(at, A::Float(0, 1, 0.1f, [g = c.CanvasGroupTarget](float v) { g->alpha = v; }));
        }
    }
    // The last pop ends at 0.1 · (n − 1) + 0.5, and the labels start to go 0.5 s after it: at 1.0
    // s for one item, at 1.3 s for four.
    const float labels = 0.1f * (n - 1) + 1.0f;
    for (const auto i : _items) {
        auto& c = _currencyContainers[i];
        seq.Insert(labels, A::Float(0, 1, 0.3f, [item = c.Item](float p) {
                               // The item grows to 1.3 while its counter shrinks and fades. The
                               // first leg of the flight takes over at 1.3, so a change to one
                               // value needs the same change in the other or the size jumps.
                               item.SetScale(1 + 0.3f * p);
                               item.SetCounterScale(1 - 0.5f * p);
                               item.SetCounterAlpha(1 - p);
                           }).SetEase(DefaultCurve));
    }
    for (std::size_t k = 0; k < _items.size(); ++k) {
        auto& c = _currencyContainers[_items[k]];
        auto* item = c.Item.Root;
        const float start = labels + 0.3f + 0.1f * static_cast<float>(k);
        const Vector2 stop = _points1[k];
        const float finalScale = _finalIconScales[_items[k]];
        // The position is read when the leg begins, not when Play builds the sequence; the shared
        // pointer carries it from the callback to the tween.
        auto from = std::make_shared<Vector2>();
        seq.InsertCallback(start, [item, from] {
            const auto p = item->GetTransform().Position();
            *from = {p.x, p.y};
        });
        seq.Insert(start, A::Float(0, 1, 0.15f, [item, from, stop](float p) {
                              MoveTo(*item, Lerp(*from, stop, p));
                              SetScale(*item, 1.3f + (1.56f - 1.3f) * p);
                          }).SetEase(A::Ease::Linear));
        auto* target = c.Target;
        // The target's centre is read on each update, so the arc follows a counter that moves
        // during the flight. Without a target the end equals the stop, and the item only changes
        // size in place.
        seq.Insert(start + 0.15f, A::Float(0, 1, 0.35f, [item, stop, target, finalScale](float u) {
                                      const Vector2 end = target != nullptr ? WorldCenter(*target) : stop;
                                      Vector2 h1, h2;
                                      GetBezierArcHandles(stop, end, h1, h2, true, -1);
                                      MoveTo(*item, CalculateBezierPoint(u, stop, h1, h2, end));
                                      SetScale(*item, 1.56f + (finalScale - 1.56f) * u);
                                  }).SetEase(A::Ease::Linear));
        // The first item's glow fades on its way down.
        if (k == 0 && c.Item.Backs != nullptr) {
            seq.Insert(start + 0.2f,
                       A::Float(1, 0, 0.3f, [item = c.Item](float a) { item.SetBacksAlpha(a); }).SetEase(DefaultCurve));
        }
        std::function<void()> landed = k < onCompleteCurrency.size() ? onCompleteCurrency[k] : nullptr;
        // Landing hides just the icon and the glow; the root stays active until Reset, which also
        // restores both. If the callback list is shorter than the shown items, the remaining ones
        // land without a callback.
        seq.InsertCallback(start + 0.5f, [item = c.Item, landed, audio = _audio] {
            item.SetActiveIcon(false);
            item.SetBacksAlpha(0);
            if (audio != nullptr) audio->PlaySound(Core::Data::SoundType::ShopCollect);
            if (landed) landed();
        });
    }
    // The last item lands at 0.2 · (n − 1) + 1.8, and the closing fade starts 0.4 s later. One
    // item gives 1.8 and 2.2 s, four give 2.4 and 2.8 s; the backdrop's fade then ends the
    // sequence at 2.78 or 3.38 s.
    const float fade = 0.2f * (n - 1) + 2.2f;
    for (std::size_t k = 1; k < _items.size(); ++k) {
        auto& c = _currencyContainers[_items[k]];
        seq.Insert(fade, A::Float(1, 0, 0.3f, [root = c.TargetRoot, group = c.CanvasGroupTarget](float v) {
                             if (root != nullptr) root->SetLocalScale({v, v, 1});
                             if (group != nullptr) group->alpha = v;
                         }).SetEase(DefaultCurve));
    }
    seq.Insert(fade + 0.13f, A::Float(_startBackAlpha, 0, 0.45f, backAlpha).SetEase(DefaultCurve));
    // onComplete runs before Reset, while the items are still listed. A Prepare made inside it
    // would be undone, because Reset then empties the lists and hides the items.
    seq.AppendCallback([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        Reset();
    });
    // The link ties the sequence to the game object's life, which matters because its lambdas hold
    // this and raw pointers.
    seq.SetLink(GetGameObject());
    _sequence = seq;
}

void CurrencyAnimation::Stop() {
    // With nothing playing this returns at once, so items that were prepared but not yet played
    // stay shown.
    if (!_sequence.IsActive()) return;
    _sequence.Kill();
    _sequence = {};
    // The closing fade was killed with the sequence, so the backdrop has to be cleared by hand.
    if (_back != nullptr) {
        auto color = _back->GetColor();
        color.a = 0;
        _back->SetColor(color);
    }
    for (std::size_t i = 1; i < _currencyContainers.size(); ++i) {
        if (auto* root = _currencyContainers[i].TargetRoot) root->SetLocalScale({1, 1, 1});
    }
    Reset();
}

// Goes over all containers with a root, shown or not, and undoes what a flight leaves behind: the
// shrunken, transparent counter, the hidden icon and glow, and the final scale.
void CurrencyAnimation::Reset() {
    for (std::size_t i = 0; i < _currencyContainers.size(); ++i) {
        auto& c = _currencyContainers[i];
        if (c.Item.Root == nullptr) continue;
        c.Item.SetCounterScale(1);
        c.Item.SetCounterAlpha(1);
        c.Item.SetBacksAlpha(1);
        c.Item.SetScale(1);
        c.Item.SetAlpha(1);
        c.Item.SetActive(false);
        c.Item.SetActiveIcon(true);
        // Index 0 is taken to be the coins, whose counter stays visible; the counters after it go
        // back to hidden. This is why the containers must start with the coins.
        if (i >= 1) {
            if (c.CanvasGroupTarget != nullptr) c.CanvasGroupTarget->alpha = 0;
            if (c.TargetRoot != nullptr) c.TargetRoot->SetLocalScale({1, 1, 1});
        }
    }
    _items.clear();
    _points1.clear();
}

void SetUpCurrencyAnimation(CurrencyAnimation& animation, const Engine::Transform& fly,
                            const std::function<Engine::UI::RectTransform*(BundleRewardType)>& targetOf) {
    animation._back = fly.GetGameObject().GetComponent<Engine::UI::Image>().get();
    const std::pair<BundleRewardType, const char*> kinds[] = {{BundleRewardType::Coins, "FlyCoins"},
                                                              {BundleRewardType::Joker, "FlyJoker"},
                                                              {BundleRewardType::Hint, "FlyHint"},
                                                              {BundleRewardType::Undo, "FlyUndo"}};
    animation._currencyContainers.clear();
    for (const auto& [type, itemName] : kinds) {
        auto* item = Engine::FindDescendant(fly, itemName);
        // A kind without its item gets no container, so the list can be shorter than the table
        // above.
        if (item == nullptr) continue;
        CurrencyAnimationContainer c;
        c.RewardType = type;
        c.Item.Root = &item->GetGameObject();
        c.Item.Group = item->GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
        if (auto* counter = Engine::FindDescendant(*item, "Counter"))
            c.Item.Counter = counter->GetGameObject().GetComponent<Engine::UI::Text>().get();
        c.Item.Icon = static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(*item, "Icon"));
        if (auto* backs = Engine::FindDescendant(*item, "Backs"))
            c.Item.Backs = backs->GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
        c.Target = targetOf(type);
        // Measured once, in world space: the layout must be in place by now, and moving the item
        // later does not move its stop.
        c.SingleMediumTarget = WorldCenter(*static_cast<Engine::UI::RectTransform*>(item));
        c.DoubleMediumTarget = c.SingleMediumTarget;
        // Coins get no group here, so neither Init nor Reset hides their counter.
        if (type != BundleRewardType::Coins && c.Target != nullptr) {
            c.CanvasGroupTarget = c.Target->GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
        }
        animation._currencyContainers.push_back(c);
    }
    // Init reads the backdrop's alpha, so it must come before the clearing below.
    animation.Init();
    // The backdrop stays clear until rewards fly (the animation fades it in to its template alpha).
    if (animation._back != nullptr) {
        auto color = animation._back->GetColor();
        color.a = 0;
        animation._back->SetColor(color);
    }
}

}  // namespace Harrowdeck::Shop
