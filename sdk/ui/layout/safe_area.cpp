/*
 * Turns the screen's safe area into UI sizes, either as four border strips around it or as one
 * rectangle fitted inside it. Both Apply methods scale the area to their own rectangle, set the
 * sizes and finish with MarkApplied, so listeners to Applied find the new layout in place. After a
 * rotation the content rectangle is first stretched over its parent, and Update applies the safe
 * area again later.
 */
#include "sdk/ui/layout/safe_area.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::UI {

using Engine::UI::Axis;
using Engine::UI::RectTransform;

void SafeAreaBorders::Apply() {
    if (!_fullScreen) return;
    const Engine::Rect r = _fullScreen->GetRect();
    const Engine::Rect s = Core::ScreenUtils::ScaledSafeArea(r);
    _width = Engine::Screen::Width();
    _lastArea = Core::ScreenUtils::SafeArea();
    // Each strip takes what the safe area leaves on its side. For a 400 x 300 rectangle with the
    // area {0, 20, 400, 280}, the bottom gets 20 and the top 300 - 20 - 280 = 0.
    if (top) top->SetSizeWithCurrentAnchors(Axis::Vertical, r.height - s.y - s.height);
    if (bottom) bottom->SetSizeWithCurrentAnchors(Axis::Vertical, s.y);
    if (left) left->SetSizeWithCurrentAnchors(Axis::Horizontal, s.x);
    if (right) right->SetSizeWithCurrentAnchors(Axis::Horizontal, r.width - s.x - s.width);
    MarkApplied();
}

void SafeAreaContent::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    if (!_isInitialized) {
        const auto size = rect->Size();
        // A size that is square in whole units is not accepted at once: the first two calls return
        // without marking anything applied, and the third takes it as it is.
        if (static_cast<int>(size.x) == static_cast<int>(size.y) && _ratioCheckCount <= 1) {
            ++_ratioCheckCount;
            return;
        }
        _initialSize = size;
        _isInitialized = true;
    }
    const float shorter = std::min(_initialSize.x, _initialSize.y);
    const float longer = std::max(_initialSize.x, _initialSize.y);
    const bool portrait = Engine::Screen::Height() > Engine::Screen::Width();
    // The sides are ordered by the screen's current shape, whatever order they were stored in; a
    // square screen counts as landscape.
    _initialSize = portrait ? Engine::Vector2{shorter, longer} : Engine::Vector2{longer, shorter};
    const float height = _initialSize.y;
    const Engine::Rect s = Core::ScreenUtils::ScaledSafeArea({0, 0, _initialSize.x, _initialSize.y});
    _width = Engine::Screen::Width();
    _lastArea = Core::ScreenUtils::SafeArea();
    BottomSafeAreaSize = s.y;
    TopSafeAreaSize = height - s.height - BottomSafeAreaSize;
    const float inset = ignoreBottom ? 0 : BottomSafeAreaSize;
    // With height 800, a bottom inset of 30 and a safe height of 720, the size is 720 from 30.
    // ignoreTop gives 770 from 30, ignoreBottom 750 from 0, and both together 800 from 0.
    float size = s.height;
    if (ignoreTop)
        size = height - inset;
    else if (ignoreBottom)
        size = s.height + BottomSafeAreaSize;
    rect->SetInsetAndSizeFromParentEdge(Engine::UI::Edge::Bottom, inset, size);
    MarkApplied();
}

void SafeAreaContent::OnRotate(QuillScreenOrientation orientation) {
    if (orientation == _currentOrientation) return;
    _currentOrientation = orientation;
    std::swap(_initialSize.x, _initialSize.y);
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    _applyInFrames = 1;
}

void SafeAreaContent::Update() {
    if (_applyInFrames < 0) return;
    // OnRotate sets the counter to 1, so the first Update only lowers it to 0 and the second one
    // applies; it then rests at -1.
    if (_applyInFrames-- == 0) Apply();
}

}  // namespace Quillfern::UI
