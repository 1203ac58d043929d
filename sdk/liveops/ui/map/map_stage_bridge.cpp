/*
 * Runs a bridge piece with a lock that opens in steps and two banks of clouds that part as the map
 * scrolls. An animated unlock goes from the bridge to the locker, whose step and completion
 * callbacks come back and are raised as bridge states. Scrolling takes another path:
 * ApplyScrollRectValues works out the band of positions in which the clouds move, and SetPercent
 * places them by it, so the first has to run before the second and again when sizes or the
 * bridge's position change.
 */
#include "sdk/liveops/ui/map/map_stage_bridge.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace LiveOps::Map {

namespace {
using Engine::UI::RectTransform;
namespace Tweens = Engine::UI::Tweens;
using Step = LockerController::LockerAnimationState;
}  // namespace

// --- LockerController ---

LockerController::Parts& LockerController::Find() const {
    auto& p = _parts.value;
    if (p.found) return p;
    p.found = true;
    p._lockerText = Engine::FindPart<Engine::UI::Text>(*this, "LockerText");
    p._lockerCG = GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
    p._lockerArc = dynamic_cast<RectTransform*>(Engine::FindDescendant(GetTransform(), "Arc"));
    return p;
}

float LockerController::Alpha() const {
    const auto& p = Find();
    return p._lockerCG ? p._lockerCG->alpha : 1;
}

Engine::Vector2 LockerController::ArcPosition() const {
    const auto& p = Find();
    return p._lockerArc ? p._lockerArc->AnchoredPosition() : Engine::Vector2{};
}

void LockerController::Setup(bool unlocked, const std::string& text) {
    if (auto* label = Find()._lockerText) label->SetText(text);
    SetState(unlocked, false, nullptr, nullptr);
}

void LockerController::SetState(bool unlocked, bool animated, std::function<void(LockerAnimationState)> step,
                                std::function<void()> done) {
    // A running animation cannot be interrupted: the new call is dropped with both its callbacks,
    // and those of the running one stay in place.
    if (_state == LockerState::Animation) return;
    const LockerState target = unlocked ? LockerState::Unlocked : LockerState::Locked;
    if (_state == target) {
        if (done) done();
        return;
    }
    auto& p = Find();
    p._onAnimationStep = std::move(step);
    p._onAnimationDone = std::move(done);
    if (!animated) {
        // The animation below ends on these same values, so both ways leave the same view.
        if (p._lockerCG) p._lockerCG->alpha = unlocked ? 0.0f : 1.0f;
        if (p._lockerArc)
            p._lockerArc->SetAnchoredPosition(unlocked ? Engine::Vector2{_lockerArcFinishPosX, _lockerArcFinishPosY}
                                                       : Engine::Vector2{_lockerArcStartPosX, _lockerArcStartPosY});
        _state = target;
        return;
    }
    _state = LockerState::Animation;
    _requiredUnlock = unlocked;
    Engine::Handle<LockerController> self(*this);
    auto raise = [self](Step s) {
        return [self, s] {
            auto host = self.Get();
            if (host && host->_parts->_onAnimationStep) host->_parts->_onAnimationStep(s);
        };
    };
    auto sequence = Engine::Anim::Sequence::Create();
    // A missing arc or canvas group adds no tween and so takes no time, but its step is still
    // raised in order.
    auto arcY = [&](float y) {
        if (p._lockerArc) sequence.Append(Tweens::AnchorPosY(*p._lockerArc, y, _lockerArcDurationY).SetEase(_easeMove));
    };
    auto arcX = [&](float x) {
        if (p._lockerArc) sequence.Append(Tweens::AnchorPosX(*p._lockerArc, x, _lockerArcDurationX).SetEase(_easeMove));
    };
    auto alpha = [&](float a) {
        if (p._lockerCG) sequence.Append(Tweens::Fade(*p._lockerCG, a, _lockerDurationAlpha).SetEase(_easeAlpha));
    };
    // After Start, each step is raised when the move it names has ended. Unlocking gives ArcY,
    // ArcX, Alpha: the arc moves vertically, then sideways, then the locker fades out. Locking
    // runs the moves in reverse and gives Alpha, ArcX, ArcY.
    sequence.AppendCallback(raise(Step::Start));
    if (unlocked) {
        arcY(_lockerArcFinishPosY);
        sequence.AppendCallback(raise(Step::ArcY));
        arcX(_lockerArcFinishPosX);
        sequence.AppendCallback(raise(Step::ArcX));
        alpha(0);
        sequence.AppendCallback(raise(Step::Alpha));
    } else {
        alpha(1);
        sequence.AppendCallback(raise(Step::Alpha));
        arcX(_lockerArcStartPosX);
        sequence.AppendCallback(raise(Step::ArcX));
        arcY(_lockerArcStartPosY);
        sequence.AppendCallback(raise(Step::ArcY));
    }
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(GetGameObject());
    // The state leaves Animation before `done` runs, so `done` may call SetState again. It is
    // moved out and the field cleared first, because clearing afterwards would erase a callback
    // stored by that nested call.
    sequence.OnComplete([self, target] {
        auto host = self.Get();
        if (!host) return;
        host->_parts->_onAnimationStep = nullptr;
        host->_state = target;
        auto done = std::move(host->_parts->_onAnimationDone);
        host->_parts->_onAnimationDone = nullptr;
        if (done) done();
    });
    p._sequence = sequence;
}

void LockerController::CloseLogic() {
    _parts->_sequence.Kill(Engine::Anim::Complete::No);
}

// --- CloudsController ---

CloudsController::Parts& CloudsController::Find() const {
    auto& p = _parts.value;
    if (p.found) return p;
    p.found = true;
    p._cloudsLeft = dynamic_cast<RectTransform*>(Engine::FindDescendant(GetTransform(), "CloudsLeft"));
    p._cloudsRight = dynamic_cast<RectTransform*>(Engine::FindDescendant(GetTransform(), "CloudsRight"));
    p._transparentClouds = Engine::FindParts<Engine::UI::Image>(*this, "Transparent");
    p._solidClouds = Engine::FindParts<Engine::UI::Image>(*this, "Solid");
    return p;
}

void CloudsController::Setup(bool unlocked, bool tablet, bool landscape, Engine::Color transparent,
                             Engine::Color solid) {
    _isTablet = tablet;
    _isLandscape = landscape;
    _isUnlocked = unlocked;
    SetColors(transparent, solid);
}

void CloudsController::SetColors(Engine::Color transparent, Engine::Color solid) {
    auto& p = Find();
    for (auto* image : p._transparentClouds) image->SetColor(transparent);
    for (auto* image : p._solidClouds) image->SetColor(solid);
}

float CloudsController::GetPos(bool unlocked) const {
    if (!unlocked) return _lockedPos;
    return SelectByDevice(_unlockedPosPhone, _unlockedPosTablet, _unlockedPosTablet_Landscape);
}

std::pair<float, float> CloudsController::GetScreenPercents() const {
    return SelectByDevice(std::pair{_percentScreenTopPhone, _percentScreenBottomPhone},
                          std::pair{_percentScreenTopTablet, _percentScreenBottomTablet},
                          std::pair{_percentScreenTopTabletLandscape, _percentScreenBottomTabletLandscape});
}

// Turns two fractions of the viewport's height into positions on the scroll range. With a viewport
// of 1000, content of 3000, `y` 1500 and fractions 0.25 and 0.75, `_topPercent` is (1500 - 1000 +
// 250) / 2000 = 0.375 and `_bottomPercent` is 0.625. Results are not clamped, and the content must
// be taller than the viewport, since the difference is the divisor.
void CloudsController::ApplyScrollRectValues(float viewportHeight, float contentHeight, float y) {
    const auto [top, bottom] = GetScreenPercents();
    const float range = contentHeight - viewportHeight;
    _topPercent = (y - viewportHeight + top * viewportHeight) / range;
    _bottomPercent = (y - viewportHeight + bottom * viewportHeight) / range;
}

float CloudsController::LeftX() const {
    const auto& p = Find();
    return p._cloudsLeft ? p._cloudsLeft->AnchoredPosition().x : 0;
}

// The banks mirror each other: the left one goes to `x`, the right one to `-x`. An earlier move is
// completed first, so two tweens do not pull on the same bank.
void CloudsController::MoveBanks(float x, float seconds) {
    auto& p = Find();
    p._moveSequence.Kill(Engine::Anim::Complete::Yes);
    p._moveSequence = {};
    if (seconds <= 0) {
        if (p._cloudsLeft) Exts::SetAnchoredPositionX(*p._cloudsLeft, x);
        if (p._cloudsRight) Exts::SetAnchoredPositionX(*p._cloudsRight, -x);
        return;
    }
    auto sequence = Engine::Anim::Sequence::Create();
    if (p._cloudsLeft) sequence.Join(Tweens::AnchorPosX(*p._cloudsLeft, x, seconds));
    if (p._cloudsRight) sequence.Join(Tweens::AnchorPosX(*p._cloudsRight, -x, seconds));
    sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(GetGameObject());
    p._moveSequence = sequence;
}

// Locked clouds ignore scrolling. Above the band the banks are open and below it closed;
// `_viewState` makes each of these ends start its move once per entry, not on every scroll report.
void CloudsController::SetPercent(float position, bool animated) {
    if (!_isUnlocked) return;
    if (position > _bottomPercent) {
        if (_viewState == ViewState::Unlocked) return;
        MoveBanks(GetPos(true), animated ? 0.01f : 0.0f);
        _viewState = ViewState::Unlocked;
    } else if (position < _topPercent) {
        if (_viewState == ViewState::Locked) return;
        MoveBanks(_lockedPos, 0.01f);
        _viewState = ViewState::Locked;
    } else {
        _viewState = ViewState::Mid;
        // Inside the band `t` goes from 0 at `_bottomPercent` (open) to 1 at `_topPercent`
        // (closed). With 0.625 and 0.375, position 0.5 gives -0.125 / -0.25 = 0.5, so the banks
        // stop halfway. Equal limits make the span 0, and `t` is then 0 without a division.
        const float span = _topPercent - _bottomPercent;
        const float t = span == 0 ? 0.0f : std::clamp((position - _bottomPercent) / span, 0.0f, 1.0f);
        const float open = GetPos(true);
        MoveBanks(open + t * (_lockedPos - open), 0.1f);
    }
}

void CloudsController::CloseLogic() {
    _parts->_moveSequence.Kill(Engine::Anim::Complete::No);
}

// --- MapStageBridge ---

LockerController* MapStageBridge::Locker() const {
    return Engine::FindPart<LockerController>(*this, "Locker");
}
CloudsController* MapStageBridge::Clouds() const {
    return Engine::FindPart<CloudsController>(*this, "Clouds");
}

// The unlocked argument is not used: `_isUnlocked`, which SetState writes, decides, so a repeated
// Setup does not change the lock. The closing SetState also clears an earlier state callback.
void MapStageBridge::Setup(int id, const std::string& lockerText, bool /*unlocked*/, bool tablet, bool landscape,
                           Engine::Color transparent, Engine::Color solid) {
    _id = id;
    _isTablet = tablet;
    _isLandscape = landscape;
    if (auto* locker = Locker()) locker->Setup(_isUnlocked, lockerText);
    if (auto* clouds = Clouds()) clouds->Setup(_isUnlocked, tablet, landscape, transparent, solid);
    SetState(_isUnlocked, false, nullptr, nullptr);
}

// Only an animated unlock passes callbacks to the locker. `onState` is stored first because a
// locker that is already unlocked calls OnLockerDone before its own SetState returns.
void MapStageBridge::SetState(bool unlocked, bool animated, const std::function<void()>& /*ignored*/,
                              StateAction onState) {
    _onAnimationStateChanged = std::move(onState);
    _isUnlocked = unlocked;
    if (auto* clouds = Clouds()) clouds->SetState(unlocked);
    auto* locker = Locker();
    if (!locker) return;
    if (!animated) {
        locker->SetState(unlocked, false, nullptr, nullptr);
    } else if (unlocked) {
        Engine::Handle<MapStageBridge> self(*this);
        locker->SetState(
            true, true,
            [self](LockerController::LockerAnimationState step) {
                if (auto bridge = self.Get()) bridge->OnLockerAnimationStateChanged(step);
            },
            [self] {
                if (auto bridge = self.Get()) bridge->OnLockerDone();
            });
    }
}

// Two of the locker's four steps are passed on. When ArcX arrives during an unlock, the arc has
// finished both its moves; a full unlock therefore raises Start, LockerUnlock, LockerDone, Done.
void MapStageBridge::OnLockerAnimationStateChanged(LockerController::LockerAnimationState step) {
    if (step == Step::Start) Raise(StageBridgeAnimationState::Start);
    if (step == Step::ArcX) Raise(StageBridgeAnimationState::LockerUnlock);
}

void MapStageBridge::OnLockerDone() {
    Raise(StageBridgeAnimationState::LockerDone);
    Raise(StageBridgeAnimationState::Done);
}

void MapStageBridge::SetPercent(float position, bool animated) {
    if (auto* clouds = Clouds()) clouds->SetPercent(position, animated);
}

void MapStageBridge::ApplyScrollRectValues(float viewportHeight, float contentHeight) {
    if (auto* clouds = Clouds())
        clouds->ApplyScrollRectValues(viewportHeight, contentHeight, RT().AnchoredPosition().y);
}

// Both parts kill their tweens without completing them, so the banks and the arc are not sent to
// their end positions.
void MapStageBridge::CloseLogic() {
    if (auto* clouds = Clouds()) clouds->CloseLogic();
    if (auto* locker = Locker()) locker->CloseLogic();
}

}  // namespace LiveOps::Map
