/*
 * Marks layouts for rebuild when a LayoutElement changes, and resolves the one size per axis that
 * layout code reads from an object. The size queries share one search over the object's components
 * and differ in the getter they pass. Axis 0 is the width; any other value is treated as the
 * height.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>
#include <climits>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

// Does nothing while there is no game object or its transform is not a RectTransform.
void LayoutElement::SetDirty() {
    if (auto* rt = ComponentCast<RectTransform>(GameObjectOrNull() ? &GetTransform() : nullptr)) {
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
    }
}

void LayoutElement::SetLayoutPriority(int v) {
    if (_layoutPriority == v) return;
    _layoutPriority = v;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool v) {
    if (_ignoreLayout == v) return;
    _ignoreLayout = v;
    SetDirty();
}

namespace LayoutUtility {
namespace {

// Picks one value from competing elements, whatever their component order. With priority 0 giving
// 120 and priority 1 giving 80, the result is 80; if priority 1 gives -1, it is 120.
template <typename F>
float Property(const RectTransform& rect, F get, float fallback) {
    float value = fallback;
    int best = INT_MIN;
    for (const auto& c : rect.GetGameObject().Components()) {
        auto* e = ComponentCast<ILayoutElement>(c.get());
        if (!e) continue;
        if (auto* b = ComponentCast<Behaviour>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        const int priority = e->LayoutPriority();
        if (priority < best) continue;
        const float v = get(*e);
        // Must come before best is raised, or an unset value would shut out lower priorities that
        // do have one.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float p = axis == 0 ? Property(
                                    rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                              : Property(
                                    rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // A minimum of 50 with a preferred size of 30 gives 50, so callers can interpolate from min up
    // to preferred.
    return std::max(GetMinSize(rect, axis), p);
}

// The fallback of 0 means that elements left at -1 read as not flexible.
float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

}  // namespace LayoutUtility
}  // namespace Engine::UI
