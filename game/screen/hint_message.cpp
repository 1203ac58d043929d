/*
 * Moves and fades one text through the states None, Showing, Shown and Hiding. Init records the
 * resting place once; Show and Hide both build their motion with Move and keep it in the single
 * tween they share, whose completion advances the state. With auto-hide on, the end of Show starts
 * Hide. Without a text, the calls do nothing.
 */
#include "game/screen/hint_message.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::GameScreen {
namespace {

// The text's box keeps `inset` from its holder's bottom and top.
void SetVerticalInsets(Engine::UI::RectTransform& rect, float inset) {
    rect.SetOffsetMin({rect.OffsetMin().x, inset});
    rect.SetOffsetMax({rect.OffsetMax().x, -inset});
}

}  // namespace

Engine::UI::RectTransform* HintMessage::TextRect() const {
    return _text ? static_cast<Engine::UI::RectTransform*>(&_text->GetTransform()) : nullptr;
}

float HintMessage::TextHeight() const {
    auto* rect = TextRect();
    return rect ? rect->GetRect().height : 0;
}

std::string HintMessage::Message() const {
    return _text ? _text->GetText() : std::string();
}

void HintMessage::SetMessage(const std::string& message) {
    if (_text) _text->SetText(message);
}

void HintMessage::SetAlpha(float alpha) {
    if (!_text) return;
    auto color = _text->GetColor();
    color.a = alpha;
    _text->SetColor(color);
}

void HintMessage::Start() {
    SetAlpha(0);
}

// Runs its body once. The device and game flags must therefore be set before the first Show or
// CorrectPosition; later changes to them don't alter the resting place.
void HintMessage::Init() {
    if (_inited) return;
    _inited = true;
    auto* rect = TextRect();
    if (!rect) return;
    rect->GetGameObject().SetActive(false);
    if (HighScore || AbNewloopOn()) {
        SetVerticalInsets(*rect, IsTablet ? 50.0f : 40.0f);
        _initialPosition = rect->AnchoredPosition();
        return;
    }
    _initialPosition = rect->AnchoredPosition();
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    // 1080 x 1920 gives 0.5625, just over 0.56, so the caption is raised by 40; 1080 x 2340 gives
    // 0.46 and stays.
    const bool widePhone =
        !IsTablet && height > 0 && static_cast<float>(width) / static_cast<float>(height) > WidePhoneAspect;
    if (widePhone) _initialPosition.y += WidePhoneRaise;
}

void HintMessage::CorrectPosition() {
    if (_positionCorrected || !IsTablet) return;
    _positionCorrected = true;
    // Init goes first; run later, it could overwrite the insets and the place set below.
    Init();
    auto* rect = TextRect();
    if (!rect) return;
    SetVerticalInsets(*rect, 100);
    _initialPosition = rect->AnchoredPosition();
}

Engine::Anim::Tween HintMessage::Move(Engine::Vector2 from, Engine::Vector2 to, float alphaFrom, float alphaTo,
                                      float seconds) {
    // Callers have checked the text already; the tween's callback uses this pointer unchecked.
    auto* rect = TextRect();
    auto tween = Engine::Anim::Float(0, 1, seconds, [this, rect, from, to, alphaFrom, alphaTo](float t) {
        const float k = std::clamp(t, 0.0f, 1.0f);
        rect->SetAnchoredPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
        SetAlpha(alphaFrom + (alphaTo - alphaFrom) * k);
    });
    tween.SetEase(Engine::Anim::Ease::Linear).SetLink(GetGameObject());
    return tween;
}

void HintMessage::Show(bool isDebug) {
    Init();
    auto* rect = TextRect();
    if (!rect) return;
    _state = States::Showing;
    rect->GetGameObject().SetActive(true);
    // Otherwise the old tween would go on moving the text against the new one.
    if (_tween.IsActive()) _tween.Kill(Engine::Anim::Complete::No);
    // With a height of 30 and a place at y = 100, the text rises from 70 to 100, and Hide takes it
    // on to 130.
    const Engine::Vector2 start{_initialPosition.x, _initialPosition.y - TextHeight()};
    const float seconds = _hintAnimationSettings.ShowMessageDurationKlondike * (isDebug ? 0.5f : 1.0f);
    _tween = Move(start, _initialPosition, 0, _visibleTextAlpha, seconds);
    _tween.OnComplete([this] {
        _tween = {};
        _state = States::Shown;
        if (IsAutoHide) Hide();
    });
}

void HintMessage::Hide() {
    if (_state == States::None || _state == States::Hiding) return;
    auto* rect = TextRect();
    if (!rect) return;
    if (_state == States::Showing && _tween.IsActive()) _tween.Kill(Engine::Anim::Complete::No);
    _state = States::Hiding;
    // Starts from the current place and alpha, so a show cut short at alpha 0.4 fades from 0.4
    // without a jump.
    const Engine::Vector2 from = rect->AnchoredPosition();
    const float alpha = _text->GetColor().a;
    _tween = Move(from, {from.x, from.y + TextHeight()}, alpha, 0, _hintAnimationSettings.HideMessageDurationKlondike);
    // The state is already Hiding during this pause, so another Hide has no effect.
    if (IsAutoHide) _tween.SetDelay(_hintAnimationSettings.AutoHideDelayKlondike);
    _tween.OnComplete([this, rect] {
        _tween = {};
        _state = States::None;
        rect->GetGameObject().SetActive(false);
    });
}

void HintMessage::HideDebug() {
    if (auto* rect = TextRect()) rect->GetGameObject().SetActive(false);
}

void HintMessage::OnDestroy() {
    // The tween's callbacks hold this object, so they must not outlive it.
    if (_tween.IsActive()) _tween.Kill(Engine::Anim::Complete::No);
}

}  // namespace Harrowdeck::GameScreen
