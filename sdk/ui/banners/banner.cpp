/*
 * Plays a banner's show, hide and view swap as one sequence at a time, with the caller's callback
 * held in _callback until the end. Each entry point that starts a sequence first completes the
 * running one, then stores its own callback. Animated and instant paths end in the same completion
 * steps, which set the final state and then pass through OnComplete to run the callback.
 */
#include "sdk/ui/banners/banner.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::UI {

DefaultBannerAnimation::DefaultBannerAnimation(Engine::GameObject& banner, Engine::UI::CanvasGroup* canvasGroup)
    : _banner(Engine::Handle<Engine::GameObject>(banner)) {
    if (canvasGroup)
        _canvasGroup = Engine::Handle<Engine::UI::CanvasGroup>(*canvasGroup);
    else
        _canvasGroup = banner.GetComponentInChildren<Engine::UI::CanvasGroup>(Engine::IncludeInactive::Yes);
}

// Binds a completion step to a weak reference, so a pending tween neither keeps this animation
// alive nor calls into it once it is gone. The object must already be owned by a shared pointer
// when this is called, or the weak reference is empty and the step never runs.
std::function<void()> DefaultBannerAnimation::Later(void (DefaultBannerAnimation::*step)()) {
    return [weak = weak_from_this(), step] {
        if (auto self = weak.lock()) (self.get()->*step)();
    };
}

void DefaultBannerAnimation::EndRunning() {
    // Completing, unlike killing, runs the sequence's completion step, so the interrupted
    // animation still reaches its final state and its callback is called.
    if (_sequence.IsActive()) _sequence.CompleteNow();
}

void DefaultBannerAnimation::Show(bool animated, Callback callback) {
    EndRunning();
    // Stored only after EndRunning, which would otherwise run the new callback as the end of the
    // old animation.
    _callback = std::move(callback);
    auto banner = _banner.Get();
    // An already active banner takes the instant path even when animated is true, so its callback
    // runs before Show returns.
    if (!banner || banner->ActiveSelf() || !animated) return OnShowComplete();
    banner->SetActive(true);
    auto& transform = banner->GetTransform();
    const Engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({1.3f, 1.3f, 1.3f});
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(Engine::UI::Tweens::Scale(transform, scale, AnimationShowBanner));
    if (auto group = _canvasGroup.Get()) {
        group->blocksRaycasts = false;
        auto* g = group.get();
        sequence.Join(Engine::UI::Tweens::Fade(*g, 1, AnimationShowBanner).OnStart([g] { g->alpha = 0; }));
        // Set here as well as in OnStart, so the group is transparent from the moment the banner
        // is activated.
        g->alpha = 0;
    }
    sequence.SetId(*banner).SetLink(*banner).SetEase(Engine::Anim::Ease::InOutQuad);
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled).OnComplete(Later(&DefaultBannerAnimation::OnShowComplete));
    _sequence = sequence;
}

void DefaultBannerAnimation::OnShowComplete() {
    auto banner = _banner.Get();
    if (banner) banner->SetActive(true);
    if (auto group = _canvasGroup.Get()) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
    if (banner) banner->GetTransform().SetLocalScale({1, 1, 1});
    OnComplete();
}

void DefaultBannerAnimation::Hide(bool animated, Callback callback) {
    EndRunning();
    _callback = std::move(callback);
    auto banner = _banner.Get();
    auto group = _canvasGroup.Get();
    // Without a canvas group there is nothing to fade, so the banner is just deactivated at once.
    if (!banner || !banner->ActiveSelf() || !animated || !group) return OnHideComplete();
    group->blocksRaycasts = false;
    auto* g = group.get();
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(Engine::UI::Tweens::Fade(*g, 0, AnimationHideLoadingBanner).OnStart([g] { g->alpha = 1; }));
    g->alpha = 1;
    sequence.SetId(g->GetGameObject()).SetLink(g->GetGameObject()).SetEase(Engine::Anim::Ease::InOutQuad);
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled).OnComplete(Later(&DefaultBannerAnimation::OnHideComplete));
    _sequence = sequence;
}

void DefaultBannerAnimation::OnHideComplete() {
    if (auto group = _canvasGroup.Get()) {
        group->blocksRaycasts = true;
        group->alpha = 0;
    }
    if (auto banner = _banner.Get()) banner->SetActive(false);
    OnComplete();
}

void DefaultBannerAnimation::OnComplete() {
    _sequence = {};
    if (!_callback) return;
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // another animation can store its own without losing it.
    auto callback = std::move(_callback);
    _callback = nullptr;
    callback();
}

void DefaultBannerAnimation::ChangeView(Engine::GameObject& from, Engine::GameObject& to, Callback onSwitch,
                                        Callback callback) {
    if (to.ActiveSelf() && !from.ActiveSelf()) return Run(callback);
    EndRunning();
    _callback = std::move(callback);
    auto group = _canvasGroup.Get();
    if (!group) throw std::logic_error("ChangeView needs a canvas group");
    auto* g = group.get();
    // Handles rather than references, because either view may be destroyed during the 0.8 seconds
    // before the switch.
    Engine::Handle<Engine::GameObject> fromHandle(from), toHandle(to);
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(Engine::UI::Tweens::Fade(*g, 0, AnimationHideLoadingBanner)
                        .OnStart([g] { g->alpha = 1; })
                        .OnComplete([fromHandle, toHandle, onSwitch] {
                            // Runs while the group is at alpha 0, so the swap is not seen; the
                            // fade back in then lasts from 0.8 to 1.6 seconds.
                            if (auto f = fromHandle.Get()) f->SetActive(false);
                            if (auto t = toHandle.Get()) t->SetActive(true);
                            Run(onSwitch);
                        }));
    sequence.Append(
        Engine::UI::Tweens::Fade(*g, 1, AnimationShowBanner).OnComplete(Later(&DefaultBannerAnimation::OnComplete)));
    sequence.SetId(g->GetGameObject()).SetLink(g->GetGameObject()).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    _sequence = sequence;
}

void DefaultBannerAnimation::DoFinalize() {
    EndRunning();
}

}  // namespace Quillfern::UI
