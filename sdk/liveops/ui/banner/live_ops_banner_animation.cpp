/*
 * Fades and scales a banner object in and out, keeping a single tween sequence at a time. Show and
 * Hide first finish the running sequence, store the new callback, then either start a sequence or
 * jump to the end state. Both routes finish in ShowComplete or HideComplete, which write the final
 * values and leave through Complete, where the callback is called. The banner and its canvas group
 * are looked up through handles at each use, so either may disappear while a tween is still
 * running.
 */
#include "sdk/liveops/ui/banner/live_ops_banner_animation.h"

#include "engine/core/game_object.h"

namespace LiveOps {

namespace {
// Depth-first search that tests an object before its children, so a group on the banner itself
// wins over one deeper down. Null when the tree has none.
Engine::UI::CanvasGroup* FirstGroup(Engine::Transform& t) {
    if (auto group = t.GetGameObject().GetComponent<Engine::UI::CanvasGroup>()) return group.get();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        if (auto* found = FirstGroup(t.GetChild(i))) return found;
    return nullptr;
}
}  // namespace

DefaultBannerAnimation::DefaultBannerAnimation(Engine::GameObject& banner, Engine::UI::CanvasGroup* canvasGroup,
                                               float showTime, float hideTime)
    : _banner(banner), _showAnimationTime(showTime), _hideAnimationTime(hideTime) {
    auto* group = canvasGroup ? canvasGroup : FirstGroup(banner.GetTransform());
    if (group) _canvasGroup = Engine::Handle<Engine::UI::CanvasGroup>(*group);
}

void DefaultBannerAnimation::DoFinalize() {
    if (_sequence.IsActive()) _sequence.CompleteNow();
}

void DefaultBannerAnimation::Show(bool animated, Quillfern::UI::Callback callback) {
    // Has to come before the new callback is stored: finishing the old sequence may reach
    // Complete, which takes whatever _callback holds at that moment.
    DoFinalize();
    _callback = std::move(callback);
    auto banner = _banner.Get();
    // A banner that is already active takes this path even when animated is true, so it gets full
    // alpha and scale without a second pop. The callback then runs before Show returns.
    if (!banner || banner->ActiveSelf() || !animated) {
        ShowComplete();
        return;
    }
    banner->SetActive(true);
    auto& transform = banner->GetTransform();
    transform.SetLocalScale({0.5f, 0.5f, 1});
    auto sequence = Engine::Anim::Sequence::Create();
    const Engine::Handle<Engine::GameObject> target = _banner;
    auto scaleTo = [target](float to, float seconds) {
        return Engine::Anim::To<float>(
            [target] {
                auto b = target.Get();
                return b ? b->GetTransform().LocalScale().x : 1.0f;
            },
            [target](float s) {
                if (auto b = target.Get()) b->GetTransform().SetLocalScale({s, s, 1});
            },
            to, seconds);
    };
    if (auto group = _canvasGroup.Get()) {
        group->alpha = 0.15f;
        group->blocksRaycasts = false;
        const auto handle = _canvasGroup;
        sequence.Append(Engine::Anim::To<float>(
            [handle] {
                auto g = handle.Get();
                return g ? g->alpha : 1.0f;
            },
            [handle](float a) {
                if (auto g = handle.Get()) g->alpha = a;
            },
            1.0f, _showAnimationTime));
        sequence.Join(scaleTo(1.05f, 0.7f * _showAnimationTime));
    } else {
        sequence.Append(scaleTo(1.05f, 0.7f * _showAnimationTime));
    }
    // With the default 0.3 s, the scale rises from 0.5 to 1.05 in the first 0.21 s and settles
    // back to 1 in the last 0.09 s, so it ends together with the 0.3 s fade.
    sequence.Insert(0.7f * _showAnimationTime, scaleTo(1.0f, 0.3f * _showAnimationTime));
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    sequence.OnComplete([self = weak_from_this()] {
        if (auto animation = self.lock()) animation->ShowComplete();
    });
    _sequence = sequence;
}

void DefaultBannerAnimation::ShowComplete() {
    if (auto group = _canvasGroup.Get()) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
    if (auto banner = _banner.Get()) {
        banner->SetActive(true);
        banner->GetTransform().SetLocalScale({1, 1, 1});
    }
    Complete();
}

void DefaultBannerAnimation::Hide(bool animated, Quillfern::UI::Callback callback) {
    DoFinalize();
    _callback = std::move(callback);
    auto banner = _banner.Get();
    auto group = _canvasGroup.Get();
    // Only the alpha is animated here, so without a canvas group there is nothing to fade and the
    // banner is hidden at once.
    if (!banner || !banner->ActiveSelf() || !animated || !group) {
        HideComplete();
        return;
    }
    group->blocksRaycasts = false;
    group->alpha = 1;
    const auto handle = _canvasGroup;
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(Engine::Anim::To<float>(
        [handle] {
            auto g = handle.Get();
            return g ? g->alpha : 0.0f;
        },
        [handle](float a) {
            if (auto g = handle.Get()) g->alpha = a;
        },
        0.0f, _hideAnimationTime));
    sequence.SetEase(Engine::Anim::Ease::InOutQuad);
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    sequence.OnComplete([self = weak_from_this()] {
        if (auto animation = self.lock()) animation->HideComplete();
    });
    _sequence = sequence;
}

void DefaultBannerAnimation::HideComplete() {
    if (auto group = _canvasGroup.Get()) {
        group->blocksRaycasts = true;
        group->alpha = 0;
    }
    if (auto banner = _banner.Get()) banner->SetActive(false);
    Complete();
}

void DefaultBannerAnimation::Complete() {
    // The sequence and callback are cleared before the call because the callback may start another
    // Show or Hide; clearing them afterwards would wipe what that call had just stored.
    _sequence = {};
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

}  // namespace LiveOps
