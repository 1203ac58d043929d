/*
 * Builds one tween sequence that flies a spawned item from this component's place to each entry's
 * gift and then removes the items. CreateFlyAnimation spawns the template per entry, sets the
 * item's art, shadow and sorting through TournamentsFlyGiftAnimationItem, and nests its size and
 * flight tweens in the main sequence, where the entry adds its own appear and scale tweens. The
 * spawned objects are held in _items until the closing callback destroys them, so the tweens can
 * work on raw pointers to their parts.
 */
#include "sdk/tournaments/ui/finished/tournaments_fly_gift_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace {
using C = Constants;
namespace Anim = Engine::Anim;
}  // namespace

// Looks the parts up once, at the first call of an accessor or setter. A part that is not found
// stays null and is not looked for again. The copy constructor leaves these pointers and the flag
// at their defaults, so a copied item binds its own parts and not those of its source.
void TournamentsFlyGiftAnimationItem::Bind() {
    if (_bound) return;
    _bound = true;
    _rectTransform = UI::FindRect(*this, ".");
    _giftImage = UI::FindPart<Engine::UI::Image>(*this, "Gift");
    _shadow = UI::FindObject(*this, "Shadow");
    _canvasGroup = GetComponent<Engine::UI::CanvasGroup>().get();
    _canvas = GetComponent<Engine::UI::Canvas>().get();
}

Engine::UI::RectTransform* TournamentsFlyGiftAnimationItem::Rt() {
    Bind();
    return _rectTransform;
}

Engine::UI::CanvasGroup* TournamentsFlyGiftAnimationItem::CanvasGroup() {
    Bind();
    return _canvasGroup;
}

void TournamentsFlyGiftAnimationItem::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    Bind();
    if (_giftImage != nullptr) _giftImage->SetSprite(std::move(sprite));
}

void TournamentsFlyGiftAnimationItem::SetShadowState(bool on) {
    Bind();
    if (_shadow != nullptr) _shadow->SetActive(on);
}

void TournamentsFlyGiftAnimationItem::SetSortingOrder(int order) {
    Bind();
    if (_canvas == nullptr) return;
    _canvas->overrideSorting = order >= 0;
    _canvas->sortingOrder = order;
}

Anim::Sequence TournamentsFlyGiftAnimation::CreateFlyAnimation(const std::vector<IFlyGiftEntry*>& entries,
                                                               int sortingOrder) {
    auto sequence = Anim::Sequence::Create();
    // No entries or no template gives a sequence without tweens or callback, which the caller can
    // still append to.
    if (entries.empty() || !_itemTemplate) return sequence;
    sequence.AppendInterval(C::FlyGiftAnimationPreDelay);
    const int count = static_cast<int>(entries.size());
    const int last = count - 1;
    // Runs from the last entry down, because the last one's size tween is appended and gives the
    // other tweens the start time they join at.
    for (int i = count - 1; i >= 0; --i) {
        auto* entry = entries[static_cast<std::size_t>(i)];
        auto object = UI::Spawn(*_itemTemplate, &GetTransform());
        // Kept before the checks below, so an item that gets skipped is still destroyed by the
        // closing callback.
        _items.push_back(object);
        auto item = object->GetComponent<TournamentsFlyGiftAnimationItem>();
        auto* rect = item ? item->Rt() : nullptr;
        if (!item || rect == nullptr || entry == nullptr) continue;
        item->SetSortingOrder(sortingOrder + i);
        item->SetShadowState(i == last);
        item->SetSprite(entry->GetGiftAvatarSprite());
        const int first = count - i - 1;

        // Every size part starts together, after the pre-delay.
        auto size = Anim::Sequence::Create();
        size.Append(Anim::To<Engine::Vector2>(
                        [rect] { return rect->SizeDelta(); }, [rect](Engine::Vector2 v) { rect->SetSizeDelta(v); },
                        {C::FlyGiftAnimationTargetSize, C::FlyGiftAnimationTargetSize}, C::FlyGiftAnimationSizeDuration)
                        .SetEase(C::DefaultAnimationCurve));
        if (i == last) {
            sequence.Append(size);
        } else {
            sequence.Join(size);
        }

        // Later items start later and fly faster, so that all land together.
        const float d = static_cast<float>(last) * C::FlyGiftAnimationDurationDiff + C::FlyGiftAnimationMinDuration -
                        static_cast<float>(first) * C::FlyGiftAnimationDurationDiff;
        // The target is read once, while the sequence is built; a gift that moves later is not
        // followed.
        const auto target = entry->GetGiftPosition();
        auto flight = Anim::Sequence::Create();
        // Wait plus flight is the same for every item. With three entries the last waits 0 and
        // flies 2 * Diff + Min, the middle one waits Diff and flies Diff + Min, and the first
        // waits 2 * Diff and flies Min.
        flight.AppendInterval(static_cast<float>(first) * C::FlyGiftAnimationDurationDiff);
        // x and y are separate tweens, and each writes the other coordinates back as they are now,
        // so the two can run at once without undoing each other.
        flight.Append(Anim::To<float>([rect] { return rect->Position().x; },
                                      [rect](float x) {
                                          auto p = rect->Position();
                                          rect->SetPosition({x, p.y, p.z});
                                      },
                                      target.x, d)
                          .SetEase(C::DefaultAnimationCurve));
        flight.Join(Anim::To<float>([rect] { return rect->Position().y; },
                                    [rect](float y) {
                                        auto p = rect->Position();
                                        rect->SetPosition({p.x, y, p.z});
                                    },
                                    target.y, d)
                        .SetEase(C::DefaultAnimationCurve));
        const float scale = C::FlyGiftAnimationTargetScaleMultiplier;
        flight.Join(Anim::To<Engine::Vector3>([rect] { return rect->LocalScale(); },
                                              [rect](Engine::Vector3 v) { rect->SetLocalScale(v); },
                                              {scale, scale, scale}, d)
                        .SetEase(C::DefaultAnimationCurve));
        // Fade, appear and grow start this long into the flight itself, so the fade ends on
        // landing, at d.
        const float lead = d - C::FlyGiftAnimationFadeDuration;
        if (auto* group = item->CanvasGroup()) {
            auto fade = Anim::Sequence::Create();
            fade.AppendInterval(lead);
            fade.Append(Anim::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f,
                                        C::FlyGiftAnimationFadeDuration));
            fade.SetEase(C::DefaultAnimationCurve);
            flight.Join(fade);
        }
        auto appear = Anim::Sequence::Create();
        appear.AppendInterval(lead);
        entry->AppendGiftAppearAnimation(appear);
        flight.Join(appear);
        auto grow = Anim::Sequence::Create();
        grow.AppendInterval(lead);
        entry->AppendGiftScaleAnimation(grow);
        flight.Join(grow);
        sequence.Join(flight);
    }
    // The callback holds a handle and not `this`, because the component may be gone when the
    // sequence ends.
    const Engine::Handle<TournamentsFlyGiftAnimation> self(*this);
    sequence.AppendCallback([self] {
        auto animation = self.Get();
        if (!animation) return;
        for (auto& object : animation->_items) {
            if (auto item = object->GetComponent<TournamentsFlyGiftAnimationItem>()) item->SetSprite(nullptr);
            Engine::Destroy(*object);
        }
        animation->_items.clear();
    });
    return sequence;
}

}  // namespace Quillfern::Tournaments
