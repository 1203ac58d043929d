#include "game/shop/ui/shop_content_fit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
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
    SpreadRows(height / _scale - DesignSize.y);
}

void ShopContentFit::SpreadRows(float spare) {
    // Parts of one row (the cells side by side) share its design height; the rows stand at their
    // design heights first, to measure the room left under the lowest one.
    std::vector<RectTransform*> parts;
    std::vector<bool> starts;  // the part begins a shown row
    int shownRows = 0;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        auto* part = dynamic_cast<RectTransform*>(Engine::FindDescendant(GetTransform(), Rows[i].name));
        parts.push_back(part);
        if (part != nullptr) part->SetAnchoredPosition({part->AnchoredPosition().x, Rows[i].y});
        const bool sameRow = i > 0 && Rows[i].y == Rows[i - 1].y;
        starts.push_back(!sameRow && part != nullptr && part->GetGameObject().ActiveSelf());
        if (starts.back()) ++shownRows;
    }
    auto* self = dynamic_cast<RectTransform*>(&GetTransform());
    const auto box = self->GetWorldCorners();
    const float unitsPerWorld = DesignSize.y / std::max(1e-6f, box[1].y - box[0].y);
    float lowest = DesignSize.y;  // above the content's bottom, in design units
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == nullptr || !parts[i]->GetGameObject().ActiveSelf()) continue;
        lowest = std::min(lowest, (parts[i]->GetWorldCorners()[0].y - box[0].y) * unitsPerWorld);
    }
    // The gaps go above each shown row and under the last one.
    spare += std::max(0.0f, lowest);
    _gap = shownRows > 0 && spare > 0 ? std::min(MaxGap, spare / static_cast<float>(shownRows + 1)) : 0;
    float steps = 0;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (parts[i] == nullptr) continue;
        // A hidden row stands where it would if shown, so the row taking its place lines up with it.
        const bool sameRow = i > 0 && Rows[i].y == Rows[i - 1].y;
        if (starts[i]) ++steps;
        const float at = starts[i] || sameRow ? steps : steps + 1;
        parts[i]->SetAnchoredPosition({parts[i]->AnchoredPosition().x, Rows[i].y - at * _gap});
    }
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
