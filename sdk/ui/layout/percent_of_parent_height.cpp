/*
 * Places a rectangle vertically within its parent, either at a percentage of the parent's height
 * or midway between two lines taken from border rectangles. The percentage version recalculates
 * when its settings change, when the safe-area borders first apply and when the windows manager
 * reports an orientation. Both subscriptions are made on demand, reach the object through a
 * handle, and are dropped on destruction.
 */
#include "sdk/ui/layout/percent_of_parent_height.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/windows/find_windows_manager.h"

namespace Quillfern::UI {

namespace {
Engine::UI::RectTransform* RectOf(Engine::Transform* t) {
    return dynamic_cast<Engine::UI::RectTransform*>(t);
}

}  // namespace

void PercentOfParentHeight::SetPercent(float value) {
    if (value == _percent) return;
    _percent = value;
    Calculate();
}

void PercentOfParentHeight::SetPercentOnLandscape(float value) {
    if (value == _percentOnLandscape) return;
    _percentOnLandscape = value;
    Calculate();
}

void PercentOfParentHeight::SetChangeOnLandscape(bool value) {
    if (value == _changeOnLandscape) return;
    _changeOnLandscape = value;
    if (value)
        SubscribeToLandscape();
    else
        UnsubscribeFromLandscape();
    Calculate();
}

void PercentOfParentHeight::Calculate() {
    auto* rect = RectOf(&GetGameObject().GetTransform());
    auto* parent = rect ? RectOf(rect->Parent()) : nullptr;
    if (!rect || !parent) return;
    // Until the borders apply, the position is worked out without the bottom strip; the callback
    // then runs the calculation once more.
    if (_safeArea && !_safeArea->IsApplied() && !_isSubscribed) {
        // One subscription however often this runs before the borders apply.
        _isSubscribed = true;
        _subscribedBorders = Engine::Handle<SafeAreaBorders>(*_safeArea);
        Engine::Handle<PercentOfParentHeight> self(*this);
        _appliedToken = _safeArea->Applied().Subscribe([self] {
            if (auto p = self.Get()) {
                p->UnsubscribeFromBorders();
                p->Calculate();
            }
        });
    }
    float percent = _percent;
    if (_changeOnLandscape) {
        SubscribeToLandscape();
        // An orientation that includes the portrait flag, alone or with others, keeps the normal
        // percentage.
        if (_windowsManager && !SharesFlag(_windowsManager->Orientation(), QuillScreenOrientation::Portrait))
            percent = _percentOnLandscape;
    }
    const float parentHeight = parent->GetRect().height;
    // For 25 percent of an 800 high parent with a 17 high bottom strip, the offset is 200 + 17 =
    // 217 from the parent's bottom; an anchor at 0.5 then gives 217 - 400 = -183.
    float offset = percent * parentHeight / 100;
    if (_safeArea && _safeArea->IsApplied() && _safeArea->bottom) offset += _safeArea->bottom->GetRect().height;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, offset - parentHeight * rect->AnchorMin().y});
}

void PercentOfParentHeight::SubscribeToLandscape() {
    // Calculate comes here on each run while the landscape option is on, so repeated calls must
    // not subscribe again.
    if (_orientation.IsSubscribed()) return;
    if (!_windowsManager) _windowsManager = FindWindowsManager(GetGameObject());
    if (!_windowsManager) return;
    Engine::Handle<PercentOfParentHeight> self(*this);
    _orientation.Subscribe(*_windowsManager, [self](QuillScreenOrientation) {
        if (auto p = self.Get()) p->Calculate();
    });
}

void PercentOfParentHeight::UnsubscribeFromLandscape() {
    _orientation.Unsubscribe();
}

void PercentOfParentHeight::UnsubscribeFromBorders() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _appliedToken.Reset();
}

void PercentOfParentHeight::OnDestroy() {
    UnsubscribeFromBorders();
    UnsubscribeFromLandscape();
}

void CenterRectTransform::Awake() {
    _rt = RectOf(&GetGameObject().GetTransform());
    _parentRt = _rt ? RectOf(_rt->Parent()) : nullptr;
    UpdatePosition();
}

void CenterRectTransform::UpdatePosition() {
    if (!_topBorder || !_bottomBorder || !_rt || !_parentRt) return;
    const float a = _topBorder->AnchoredPosition().y, b = _bottomBorder->AnchoredPosition().y;
    // Compares with the positions last used, not last seen, so slow drift adds up until it reaches
    // 0.01.
    if (_hasPrevious && std::fabs(a - _previousTop) < 0.01f && std::fabs(b - _previousBottom) < 0.01f) return;
    _hasPrevious = true;
    _previousTop = a;
    _previousBottom = b;
    const float p = _parentRt->GetRect().height;
    // Top edge of the bottom border, measured from the parent's bottom.
    const float bottomLine =
        b + p * _bottomBorder->AnchorMin().y + _bottomBorder->GetRect().height * (1 - _bottomBorder->Pivot().y);
    const float topLine =
        a + p * _topBorder->AnchorMax().y - _topBorder->GetRect().height * (1 - _topBorder->Pivot().y);
    // Taking off the anchor's height turns the midpoint into an anchored position: lines at 50 and
    // 650 in an 800 high parent with the anchor at 0.5 give 350 - 400 = -50.
    _rt->SetAnchoredPosition(
        {_rt->AnchoredPosition().x, bottomLine + (topLine - bottomLine) / 2 - p * _rt->AnchorMin().y});
}

}  // namespace Quillfern::UI
