/*
 * Pops a text bubble up at a spot by scaling it from nothing, slides it sideways to keep it within
 * the root canvas, and scales it away on a tap or when its show time runs out. Init comes first:
 * it stores the home placement that later moves return to, and leaves the object inactive. A show
 * turns on tap catching and the timer once the scaling is done; Update then watches both and ends
 * in Hide.
 */
#include "game/screen/tooltip_game_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::GameScreen {

// The right edge is tested first, so it decides when both sides overflow. With width 400, right
// 410 gives -(10 + 2 * OffsetX2) and left -10 gives 10 + OffsetX2; OffsetX caps either shift.
float TooltipGameScreen::SideShift(float left, float right, float width) {
    // Past the left margin: move right by the overflow and the margin; past the right one: left.
    if (right > width - OffsetX2) return -std::min(OffsetX, right - (width - OffsetX2) + OffsetX2);
    if (left < OffsetX2) return std::min(OffsetX, std::fabs(left) + OffsetX2);
    return 0;
}

void TooltipGameScreen::SetTapCatching(bool on) {
    if (!_close) return;
    _close->SetInteractable(on);
    SetRaycastTarget(on);
    // Counts from the next frame, so a press in the frame that turns catching on cannot close the
    // bubble.
    if (on) _closingFrom = Engine::Time::FrameCount() + 1;
}

bool TooltipGameScreen::PressBegan() {
    return Engine::Input::Current().PrimaryPressBegan();
}

void TooltipGameScreen::Init() {
    if (_close) {
        SetTapCatching(false);
        _closeToken = _close->onClick.Add([this] { Hide(false); });
    }
    if (_bubble) _startBubbleAnchorPos = _bubble->AnchoredPosition();
    if (_arrow) _arrowHome = {_arrow->AnchorMin(), _arrow->AnchorMax(), _arrow->Pivot()};
    GetGameObject().SetActive(false);
}

std::string TooltipGameScreen::Text() const {
    return _text ? _text->GetText() : std::string();
}

void TooltipGameScreen::ScaleTo(float to, bool instant, std::function<void()> done) {
    if (_tween.IsActive()) _tween.CompleteNow();
    auto* bubble = Popped();
    if (!bubble) {
        // With nothing to scale, the callback still runs, so a show or hide completes its state
        // changes.
        if (done) done();
        return;
    }
    const float from = bubble->LocalScale().x;
    if (instant) {
        bubble->SetLocalScale({to, to, 1});
        if (done) done();
        return;
    }
    _tween = Engine::Anim::Float(from, to, ShowDuration,
                                 [bubble](float s) {
                                     bubble->SetLocalScale({s, s, 1});
                                 })
                 .SetEase(Engine::Anim::Ease::Linear)
                 .SetLink(GetGameObject())
                 .OnComplete(std::move(done));
}

void TooltipGameScreen::Show(const std::string& text, bool instant) {
    if (_text) _text->SetText(text);
    ShowBubble(instant);
}

// The show time is kept: later Show calls do not set it and so hide on it too.
void TooltipGameScreen::ShowWithShowTime(const std::string& text, float showTime, bool instant) {
    if (_text) _text->SetText(text);
    _showTime = showTime;
    ShowBubble(instant);
}

void TooltipGameScreen::ShowBubble(bool instant, std::function<void()> onComplete) {
    // A negative value holds the timer; the callback sets it to 0 at full size, so the pop-up does
    // not count towards the show time.
    _passedTime = -1;
    _shown = true;
    GetGameObject().SetActive(true);
    if (auto* popped = Popped()) popped->SetLocalScale({0, 0, 1});
    ScaleTo(1, instant, [this, onComplete = std::move(onComplete)] {
        SetTapCatching(true);
        _passedTime = 0;
        if (onComplete) onComplete();
    });
}

void TooltipGameScreen::SetCloseButtonInteractable(bool interactable) {
    SetTapCatching(interactable);
}

bool TooltipGameScreen::CloseButtonInteractable() const {
    return _close && _close->Interactable();
}

void TooltipGameScreen::SetRaycastTarget(bool on) {
    if (auto tap = _close ? _close->GetComponent<Engine::UI::Image>() : nullptr) tap->raycastTarget = on;
}

// Needs both an interactable button and an image that takes raycasts; with no image the button
// alone decides.
bool TooltipGameScreen::CatchesTaps() const {
    if (!CloseButtonInteractable()) return false;
    auto tap = _close->GetComponent<Engine::UI::Image>();
    return tap == nullptr || tap->raycastTarget;
}

void TooltipGameScreen::SetCloseButtonAsLastSibling() {
    if (_close) _close->GetTransform().SetAsLastSibling();
}

// Pivot and anchors go to the middle, which makes anchored position 0,0 the parent's centre. This
// only places the arrow and bubble; it does not show them.
void TooltipGameScreen::ShowAtParent(Engine::Transform& parent) {
    if (!_arrow || !_bubble) return;
    _arrow->SetParent(&parent, Engine::WorldPositionStays::No);
    _arrow->SetPivot({0.5f, 0.5f});
    _arrow->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    _arrow->SetAnchoredPosition({0, 0});
    KeepInside();
}

void TooltipGameScreen::ReturnToInitialParent() {
    if (!_arrow) return;
    _arrow->SetParent(&GetTransform(), Engine::WorldPositionStays::No);
    _arrow->SetPivot(_arrowHome.Pivot);
    _arrow->SetAnchors(_arrowHome.AnchorMin, _arrowHome.AnchorMax);
    _arrow->SetAnchoredPosition({0, 0});
}

void TooltipGameScreen::Hide(bool instant) {
    // One tap can arrive twice, from Update and from the button's onClick; the second finds _shown
    // false and does nothing.
    if (!_shown) return;
    _shown = false;
    _passedTime = -1;
    SetTapCatching(false);
    ScaleTo(0, instant, [this] {
        // Undoes the shift from KeepInside once the bubble has shrunk, so it is not seen to jump.
        if (_arrow && _bubble) _bubble->SetAnchoredPosition(_startBubbleAnchorPos);
        GetGameObject().SetActive(false);
    });
}

void TooltipGameScreen::Update() {
    if (_shown && CatchesTaps() && Engine::Time::FrameCount() >= _closingFrom && PressBegan()) {
        Hide(false);
        return;
    }
    if (_showTime < 0 || _passedTime < 0) return;
    // Tested before the time is added, so the hide comes in the Update after the one that reaches
    // _showTime.
    if (_passedTime >= _showTime) {
        Hide(false);
        return;
    }
    _passedTime += Engine::Time::DeltaTime();
}

Engine::Vector3 TooltipGameScreen::TipPosition() const {
    auto* popped = Popped();
    return popped ? popped->Position() : Engine::Vector3{0, 0, 0};
}

void TooltipGameScreen::SetPosition(Engine::Vector3 world) {
    auto* popped = Popped();
    if (!_bubble || !popped) return;
    // Measured at full size: a hidden bubble is scaled to nothing.
    const Engine::Vector3 scaleBefore = popped->LocalScale();
    popped->SetLocalScale({1, 1, 1});
    popped->SetPosition(world);
    popped->SetLocalScale(scaleBefore);
    KeepInside();
}

void TooltipGameScreen::KeepInside() {
    auto* popped = Popped();
    if (!_bubble || !popped) return;
    const Engine::Vector3 scaleBefore = popped->LocalScale();
    popped->SetLocalScale({1, 1, 1});
    // Back to the home position first, so the shift of an earlier call is not added to the new
    // one.
    if (_arrow) _bubble->SetAnchoredPosition(_startBubbleAnchorPos);
    auto* canvas = GetGameObject().GetComponentInParent<Engine::UI::Canvas>().get();
    const float scale = canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
    const auto corners = _bubble->GetWorldCorners();
    const auto& rootRect = canvas ? canvas->RootCanvas().Rect() : *_bubble;
    const auto rootCorners = rootRect.GetWorldCorners();
    // World lengths are divided by the canvas scale to match anchored positions: at scale 2, a
    // root from 0 to 800 is 400 wide and a left edge at -20 counts as -10.
    const float width = (rootCorners[2].x - rootCorners[0].x) / scale;
    const float shift =
        SideShift((corners[0].x - rootCorners[0].x) / scale, (corners[2].x - rootCorners[0].x) / scale, width);
    const Engine::Vector2 at = _bubble->AnchoredPosition();
    _bubble->SetAnchoredPosition({at.x + shift, at.y});
    popped->SetLocalScale(scaleBefore);
}

}  // namespace Harrowdeck::GameScreen
