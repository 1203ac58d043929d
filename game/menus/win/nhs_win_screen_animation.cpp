/*
 * Flies a copy of the game picture into the window's slot while the real picture and shadow are
 * hidden. Init stores the targets and timings, Play starts a routine that waits and records the
 * start state, and from then on Update moves, sizes and fades everything from one elapsed time.
 * Both the timed end and PlayInstant go through Finish, which sets the end state, swaps the real
 * objects back in and raises Finished. Init has to run before Play, because it supplies the layout
 * and the objects to swap.
 */
#include "game/menus/win/nhs_win_screen_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/win/win_screen_decor.h"
#include "game/menus/win/win_screen_layout.h"

namespace Harrowdeck::Menus {

void NHSWinScreenAnimation::Awake() {
    Engine::RebindPart(*this, _gameView);
    Engine::RebindPart(*this, _gameViewFake);
    Engine::RebindPart(*this, _shadow);
    Engine::RebindPart(*this, _gameViewBorder);
    Engine::RebindPart(*this, _canvasGroup);
    Engine::RebindPart(*this, _randomDealText);
}

void NHSWinScreenAnimation::Init(std::shared_ptr<const Engine::Texture> picture, float windowHeight,
                                 const ViewBounds& tableView, const IWinScreenLayout& winScreen,
                                 Engine::UI::RectTransform* realGameView, Engine::GameObject* realShadow,
                                 const Core::Data::NHSWinScreenAnimationConfig& config) {
    _winScreen = &winScreen;
    if (_gameViewBorder) _gameViewBorder->SetSize();
    if (_gameView) _gameView->texture = std::move(picture);
    if (_gameViewFake) {
        const auto at = _gameViewFake->Position();
        // Centres the copy on the table's view and keeps its own depth. The anchored y set below
        // then replaces the vertical part, so only the horizontal centre lasts.
        _gameViewFake->SetPosition({tableView.center.x, tableView.center.y, at.z});
        const float fakeHeight = _gameViewFake->GetRect().height;
        // Half the height difference, downwards: a window of 800 and a copy of 300 give (800 -
        // 300) * -0.5 = -250.
        _gameViewFake->SetAnchoredPosition({_gameViewFake->AnchoredPosition().x, (windowHeight - fakeHeight) * -0.5f});
    }
    _realGameView = realGameView;
    _realShadow = realShadow;
    if (_randomDealText) {
        // The built alpha is read before the text is made transparent, since the fade and
        // PlayInstant both return to it.
        _randomDealTextFinishAlpha = _randomDealText->GetColor().a;
        SetDealTextAlpha(0);
    }
    _startDelay = config.StartDelay;
    _moveDuration = config.MoveDuration;
    _particlesOffset = config.ParticlesOffset;
    _ease = config.Ease;
    _randomDealTimeOffset = config.LevelNumberOffset;
}

float NHSWinScreenAnimation::TargetHeight() const {
    return _winScreen ? _winScreen->GameViewHeight() : 0;
}

Engine::Vector2 NHSWinScreenAnimation::TargetShadowSize() const {
    return _winScreen ? _winScreen->TargetShadowSize() : Engine::Vector2{0, 0};
}

void NHSWinScreenAnimation::SetDealTextAlpha(float alpha) {
    if (!_randomDealText) return;
    auto color = _randomDealText->GetColor();
    color.a = alpha;
    _randomDealText->SetColor(color);
}

void NHSWinScreenAnimation::Play() {
    StartRoutine(DelayedStart());
}

Engine::Routine NHSWinScreenAnimation::DelayedStart() {
    if (_canvasGroup) _canvasGroup->alpha = 0;
    co_await Engine::Wait::Seconds(_startDelay);
    if (_gameViewFake) {
        // Measured after the delay, so a layout change during the wait is still part of the start
        // state.
        _startPosition = _gameViewFake->Position();
        _startSize = _gameViewFake->GetRect().height;
    }
    // The real picture and shadow stay hidden while the copy flies, or both would be seen at once;
    // Finish shows them again.
    if (_realGameView) _realGameView->GetGameObject().SetActive(false);
    if (_realShadow) _realShadow->SetActive(false);
    if (_shadow && _gameViewFake) _shadow->SetSize(_gameViewFake->GetRect().width, _gameViewFake->GetRect().height);
    _initialBorderSize = GameViewBorder::DefaultBorderSize;
    if (_randomDealText) {
        auto* text = _randomDealText;
        // The fade waits for the offset and takes the rest of the move: with a move of 1 and an
        // offset of 0.3 it runs 0.7 after a delay of 0.3.
        auto tween = Engine::Anim::To<float>([text] { return text->GetColor().a; },
                                             [text](float a) {
                                                 auto c = text->GetColor();
                                                 c.a = a;
                                                 text->SetColor(c);
                                             },
                                             _randomDealTextFinishAlpha, _moveDuration - _randomDealTimeOffset);
        tween.SetDelay(_randomDealTimeOffset).SetEase(_ease).SetLink(GetGameObject());
        _randomDealTweener = tween;
    }
    _passedTime = 0;
    _isPlaying = true;
}

void NHSWinScreenAnimation::Update() {
    if (!_isPlaying) return;
    // The time is advanced at the end of the frame, so the first frame draws the start state at 0.
    const float p = _passedTime;
    if (p >= _particlesOffset) PlayParticle.Raise();
    // Checked before the division below, so a move duration of 0 finishes at once and never
    // divides by zero.
    if (p >= _moveDuration) {
        Finish();
        return;
    }
    const float t = p / _moveDuration;
    const float c = std::clamp(t, 0.0f, 1.0f);
    const float target = TargetHeight();
    if (_gameViewFake) {
        // The size grows linearly while the position follows the ease. From 300 to a target of
        // 200, halfway gives 300 + 0.5 * (200 - 300) = 250.
        const float side = _startSize + c * (target - _startSize);
        _gameViewFake->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, side);
        _gameViewFake->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, side);
        if (_realGameView) {
            // The slot's position is read again each frame, so the copy still arrives if the
            // window's layout shifts during the move.
            const auto to = _realGameView->Position();
            const float e = Engine::Anim::Evaluate(_ease, t);
            _gameViewFake->SetPosition(_startPosition + (to - _startPosition) * e);
        }
    }
    if (_canvasGroup) _canvasGroup->alpha = t;
    if (_shadow) {
        const auto to = TargetShadowSize();
        _shadow->SetSize(_startShadowSize.x + (to.x - _startShadowSize.x) * c,
                         _startShadowSize.y + (to.y - _startShadowSize.y) * c);
    }
    if (_gameViewBorder) _gameViewBorder->SetSize(_initialBorderSize);
    _passedTime += Engine::Time::DeltaTime();
}

void NHSWinScreenAnimation::Finish() {
    const float target = TargetHeight();
    if (_gameViewFake) {
        // The last moving frame stops short of the full duration, so the exact target size and
        // position are set here.
        _gameViewFake->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, target);
        _gameViewFake->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, target);
        if (_realGameView) _gameViewFake->SetPosition(_realGameView->Position());
    }
    if (_canvasGroup) _canvasGroup->alpha = 1;
    if (_realGameView) _realGameView->GetGameObject().SetActive(true);
    if (_realShadow) _realShadow->SetActive(true);
    if (_gameViewFake) _gameViewFake->GetGameObject().SetActive(false);
    _passedTime = 0;
    _isPlaying = false;
    // Raised last, so listeners find the real picture active and IsPlaying already false.
    Finished.Raise();
}

void NHSWinScreenAnimation::PlayInstant() {
    // A fade still running would go on writing its own alpha over the final one set below.
    if (_randomDealTweener && _randomDealTweener->IsActive()) _randomDealTweener->Kill();
    SetDealTextAlpha(_randomDealTextFinishAlpha);
    Finish();
}

void NHSWinScreenAnimation::OnDestroy() {
    if (_randomDealTweener && _randomDealTweener->IsActive()) _randomDealTweener->Kill();
}

}  // namespace Harrowdeck::Menus
