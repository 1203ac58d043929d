/*
 * Grows a bubble from scale 0 to 1, keeps it up for a set time and shrinks it again. Show and Hide
 * both go through ScaleBubble, whose callback finishes the change of state when the animation
 * ends. `_passedTime` links them to Update: 0 starts the count and -1 stops it.
 */
#include "game/menus/settings/tooltip.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::Menus {

void Tooltip::Awake() {
    Engine::RebindPart(*this, _bubble);
    Engine::RebindPart(*this, _closeButton);
    Engine::RebindPart(*this, _graphic);
    if (_closeButton) _closeButton->SetInteractable(false);
    if (_graphic) _graphic->raycastTarget = false;
    // A bubble at scale 0 still drew its text: it is off until it opens.
    if (_bubble && !_shown) _bubble->GetGameObject().SetActive(false);
}

void Tooltip::OnEnable() {
    // Paired with the removal in OnDisable, so repeated enabling leaves one listener.
    if (_closeButton) _closeToken = _closeButton->onClick.Add([this] { Hide(false); });
}

void Tooltip::OnDisable() {
    if (_closeButton) _closeButton->onClick.Remove(_closeToken);
    _closeToken = 0;
}

void Tooltip::SetPosition(Engine::Vector3 worldPosition) {
    if (_bubble) _bubble->SetPosition(worldPosition);
}

Engine::Anim::Tween Tooltip::ScaleBubble(float to, float seconds, std::function<void()> done) {
    if (!_bubble) {
        // Without a bubble the callback still runs, so Show and Hide complete their state changes.
        done();
        return {};
    }
    auto* bubble = _bubble;
    auto tween = Engine::Anim::To<float>([bubble] { return bubble->LocalScale().x; },
                                         [bubble](float s) {
                                             bubble->SetLocalScale({s, s, 1});
                                         },
                                         to, seconds);
    tween.SetEase(Engine::Anim::Ease::Linear).SetLink(GetGameObject()).OnComplete(std::move(done));
    return tween;
}

void Tooltip::Show(bool instant) {
    const float duration = instant ? 0 : _showDuration;
    for (auto* button : _bottomButtonsHighscore) button->SetInteractable(false);
    if (_hintButtonGraphic) _hintButtonGraphic->raycastTarget = false;
    _shown = true;
    // A hide still running would fight the new opening.
    if (_hideTween.IsActive()) _hideTween.Kill();
    if (_bubble) {
        // The tween starts from the current scale, so after a hide stopped halfway the growth
        // would otherwise begin there.
        _bubble->SetLocalScale({0, 0, 1});
        _bubble->GetGameObject().SetActive(true);
    }
    _showTween = ScaleBubble(1, duration, [this] {
        if (_closeButton) _closeButton->SetInteractable(true);
        if (_graphic) _graphic->raycastTarget = true;
        _passedTime = 0;
    });
}

void Tooltip::Hide(bool instant) {
    // This has to come first: completing the show runs its callback, which enables the close
    // button and sets `_passedTime` to 0. In the other order the shrinking bubble would take
    // clicks and count time.
    if (_showTween && _showTween->IsActive()) _showTween->CompleteNow();
    _showTween.reset();
    const float duration = instant ? 0 : _showDuration;
    _passedTime = -1;
    if (_closeButton) _closeButton->SetInteractable(false);
    if (_graphic) _graphic->raycastTarget = false;
    _hideTween = ScaleBubble(0, duration, [this] {
        for (auto* button : _bottomButtonsHighscore) button->SetInteractable(true);
        if (_hintButtonGraphic) _hintButtonGraphic->raycastTarget = true;
        _shown = false;
        if (_bubble) _bubble->GetGameObject().SetActive(false);
    });
}

void Tooltip::Update() {
    if (_showTime < 0 || _passedTime < 0) return;
    // With a show time of 3 and frames of 0.5 s, six calls bring the count to 3.0 and the seventh
    // hides.
    if (_passedTime >= _showTime) {
        Hide(false);
        return;
    }
    _passedTime += Engine::Time::DeltaTime();
}

}  // namespace Harrowdeck::Menus
