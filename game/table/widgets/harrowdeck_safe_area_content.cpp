/*
 * Fits a rectangle to the safe area in stages: Initialize reads the parent's size, Apply turns it
 * to the screen's orientation and sets inset and height, and LateUpdate compares the screen with
 * what Apply last recorded. A difference, or a rotation, leads through ApplyNextFrame to another
 * Apply a frame later. An Apply that gives up leaves the record alone, so the difference is still
 * there to trigger another try.
 */
#include "game/table/widgets/harrowdeck_safe_area_content.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::Utils::UI {

using Engine::UI::RectTransform;
using Quillfern::Core::ScreenUtils;

RectTransform* HarrowdeckSafeAreaContent::OwnRect() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void HarrowdeckSafeAreaContent::Start() {
    if (!_manualApply) Apply();
}

void HarrowdeckSafeAreaContent::CheckForceReInitNeeded() {
    if (!_deviceTypeProvider) return;
    _forceReInit = !_deviceTypeProvider->IsTablet();
    // A size that is read again gets its two square retries back.
    if (_forceReInit) _ratioCheckCount = 0;
}

void HarrowdeckSafeAreaContent::Initialize() {
    if (_isInitialized && !_forceReInit) return;
    _isInitialized = true;
    auto* own = OwnRect();
    const Engine::Rect rect = own ? own->GetRect() : Engine::Rect{};
    const Engine::Vector2 parent = _parentRectTransform ? _parentRectTransform->Size() : Engine::Vector2{};
    _initialRect = {rect.x, rect.y, parent.x, parent.y};
    // A square size means the parent is not laid out yet; after two retries
    // a square is taken as it is.
    if (_ratioCheckCount <= 1 && static_cast<int>(parent.x) == static_cast<int>(parent.y)) {
        // Whole units are compared, so 600.2 by 600.7 is square. Counts 0 and 1 refuse it; the
        // third try, at count 2, keeps it.
        ++_ratioCheckCount;
        _isInitialized = false;
    }
}

void HarrowdeckSafeAreaContent::Apply() {
    Initialize();
    auto* own = OwnRect();
    if (!_isInitialized || !own) return;
    // The stored sides may date from the other orientation: 2340 by 1080 becomes 1080 by 2340 on a
    // portrait screen.
    const float shorter = std::min(_initialRect.width, _initialRect.height);
    const float longer = std::max(_initialRect.width, _initialRect.height);
    const bool portrait = Engine::Screen::Width() < Engine::Screen::Height();
    _initialRect.width = portrait ? shorter : longer;
    _initialRect.height = portrait ? longer : shorter;
    const Engine::Rect scaled = ScreenUtils::ScaledSafeArea({0, 0, _initialRect.width, _initialRect.height});
    _width = Engine::Screen::Width();
    _lastArea = ScreenUtils::SafeArea();
    _bottomSafeAreaSize = scaled.y;
    // For a height of 2340 and an area 2150 high starting at 100, the top gets 2340 - 2150 - 100 =
    // 90.
    _topSafeAreaSize = _initialRect.height - scaled.height - _bottomSafeAreaSize;
    const float inset = _ignoreBottom ? 0 : _bottomSafeAreaSize;
    float height = scaled.height;
    // Tested first because the inset is already 0 when the bottom is ignored too, so this one
    // formula serves both cases.
    if (_ignoreTop)
        height = _initialRect.height - inset;
    else if (_ignoreBottom)
        height = scaled.height + _bottomSafeAreaSize;
    own->SetInsetAndSizeFromParentEdge(Engine::UI::Edge::Bottom, inset, height);
    MarkApplied();
}

void HarrowdeckSafeAreaContent::LateUpdate() {
    if (ScreenUtils::SafeArea() != _lastArea || Engine::Screen::Width() != _width) ApplyNextFrame(true);
}

void HarrowdeckSafeAreaContent::ApplyNextFrame(bool checkForceReInit) {
    // The lambda captures nothing: its parameters live in the coroutine's frame, while captures
    // would die with the temporary lambda. The handle covers a component destroyed during the
    // wait.
    StartRoutine([](Engine::Handle<HarrowdeckSafeAreaContent> self, bool check) -> Engine::Routine {
        co_await Engine::Wait::NextFrame();
        auto content = self.Get();
        if (!content) co_return;
        if (check) content->CheckForceReInitNeeded();
        content->Apply();
    }(Engine::Handle<HarrowdeckSafeAreaContent>(*this), checkForceReInit));
}

void HarrowdeckSafeAreaContent::OnRotate(Quillfern::UI::QuillScreenOrientation orientation) {
    if (orientation == _currentOrientation) return;
    _currentOrientation = orientation;
    std::swap(_initialRect.width, _initialRect.height);
    if (auto* own = OwnRect()) {
        own->SetAnchors({0, 0}, {1, 1});
        own->SetAnchoredPosition({0, 0});
        own->SetSizeDelta({0, 0});
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
    }
    ApplyNextFrame(false);
}

}  // namespace Harrowdeck::Utils::UI
