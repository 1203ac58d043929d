#include "game/shop/ui/shop_content_fit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::Shop {

using Engine::UI::RectTransform;

void ShopContentFit::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect || DesignSize.x <= 0 || DesignSize.y <= 0) return;
    const Engine::Vector2 parent = rect->ParentSize();
    const Engine::Rect safe = Quillfern::Core::ScreenUtils::ScaledSafeArea({0, 0, parent.x, parent.y});
    _lastParent = parent;
    _lastSafe = Quillfern::Core::ScreenUtils::SafeArea();
    const float width = safe.width - 2 * Margin;
    const float height = safe.height - 2 * Margin;
    if (width <= 0 || height <= 0) return;
    _scale = std::min(width / DesignSize.x, height / DesignSize.y);
    // The safe area is measured from the parent's bottom-left corner; the content hangs from its top centre.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta(DesignSize);
    rect->SetAnchoredPosition({safe.x + safe.width / 2, safe.y + safe.height - Margin});
    GetTransform().SetLocalScale({_scale, _scale, 1});
}

void ShopContentFit::LateUpdate() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    const auto parent = rect->ParentSize();
    const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
    if (parent.x != _lastParent.x || parent.y != _lastParent.y || safe.x != _lastSafe.x || safe.y != _lastSafe.y ||
        safe.width != _lastSafe.width || safe.height != _lastSafe.height)
        Apply();
}

}  // namespace Harrowdeck::Shop
