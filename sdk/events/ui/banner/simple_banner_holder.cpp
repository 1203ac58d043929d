/*
 * Shows and hides the slot by fading a canvas group, holding at most one fade at a time. Each show
 * or hide first looks up missing parts and stops the held fade, then either finishes at once or
 * leaves the rest to the new fade's completion. Focus is kept apart from the fades and reaches
 * listeners through an event.
 */
#include "sdk/events/ui/banner/simple_banner_holder.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Quillfern::Events::Core {

void SimpleBannerHolder::FindParts() {
    // Fills empty parts only, so parts set beforehand stay.
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    if (!_layoutElement) _layoutElement = GetComponent<Engine::UI::LayoutElement>();
    if (!_contentParent) _contentParent = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
}

Engine::UI::RectTransform* SimpleBannerHolder::ContentParent() const {
    if (_contentParent) return _contentParent;
    return dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
}

void SimpleBannerHolder::PreConfigure(float requiredWidth) {
    FindParts();
    if (_canvasGroup) _canvasGroup->alpha = 0;
    if (_layoutElement) {
        _layoutElement->SetMinWidth(requiredWidth);
        _layoutElement->SetPreferredWidth(requiredWidth);
    }
}

void SimpleBannerHolder::FocusChanged(bool isFocus) {
    // Stored first, so a listener that asks IsFocus during the event gets the new value.
    _isFocus = isFocus;
    _onFocusChanged.Raise(isFocus);
}

void SimpleBannerHolder::StopTween() {
    _tween.Kill();
    _tween = {};
}

void SimpleBannerHolder::DoAnimationShow(bool isFirstShow, std::function<void()> done) {
    FindParts();
    StopTween();
    if (!isFirstShow || !_canvasGroup) {
        if (_canvasGroup) _canvasGroup->alpha = 1;
        if (done) done();
        return;
    }
    Engine::Handle<SimpleBannerHolder> self(*this);
    _tween = Engine::UI::Tweens::Fade(*_canvasGroup, 1, FadeDuration)
                 .SetLink(GetGameObject())
                 .OnComplete([self, done = std::move(done)] {
                     // Cleared before done runs: done may start another show or hide, and clearing
                     // afterwards would drop that new fade's tween. If the holder is already gone,
                     // done still runs.
                     if (auto holder = self.Get()) holder->_tween = {};
                     if (done) done();
                 });
}

void SimpleBannerHolder::DoAnimationHide(std::function<void()> done) {
    FindParts();
    StopTween();
    if (!_canvasGroup) {
        if (done) done();
        return;
    }
    Engine::Handle<SimpleBannerHolder> self(*this);
    _tween = Engine::UI::Tweens::Fade(*_canvasGroup, 0, FadeDuration)
                 .SetLink(GetGameObject())
                 .OnComplete([self, done = std::move(done)] {
                     if (auto holder = self.Get()) holder->_tween = {};
                     if (done) done();
                 });
}

void SimpleBannerHolder::DoDestroy() {
    StopTween();
    Engine::Destroy(GetGameObject());
}

void SimpleBannerHolder::OnDestroy() {
    // Listeners hear of the lost focus while the holder's event still exists.
    FocusChanged(false);
    StopTween();
}

}  // namespace Quillfern::Events::Core
