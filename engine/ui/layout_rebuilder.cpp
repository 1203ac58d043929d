/*
 * Marks are reduced to a list of distinct root handles, and a rebuild walks down from a root four
 * times, looking up the enabled components afresh in each walk. The list and the rebuilding flag
 * are shared by the whole process without a lock, so marking and rebuilding belong on one thread.
 */
#include "engine/ui/layout_rebuilder.h"

#include <vector>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {
namespace {

// Handles and not pointers, so a root destroyed before the next rebuild is skipped.
std::vector<Handle<RectTransform>>& Dirty() {
    static std::vector<Handle<RectTransform>> roots;
    return roots;
}
bool rebuilding = false;

template <typename T>
std::vector<T*> Enabled(const RectTransform& rect) {
    std::vector<T*> out;
    for (const auto& c : rect.GetGameObject().Components()) {
        auto* t = ComponentCast<T>(c.get());
        if (!t) continue;
        // Components that are not behaviours have no enabled state and are kept.
        if (auto* b = ComponentCast<Behaviour>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        out.push_back(t);
    }
    return out;
}

bool HasGroup(const RectTransform& rect) {
    return !Enabled<ILayoutGroup>(rect).empty();
}

template <typename F>
void Calculate(RectTransform& rect, F action) {
    if (!rect.GetGameObject().ActiveInHierarchy()) return;
    auto elements = Enabled<ILayoutElement>(rect);
    // A rect with neither element nor group ends the walk, so nothing below it is measured.
    if (elements.empty() && !HasGroup(rect)) return;
    for (std::size_t i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = ComponentCast<RectTransform>(&rect.GetChild(i))) Calculate(*child, action);
    }
    // Children were handled first because a group's totals are built from their values.
    for (auto* e : elements) action(*e);
}

template <typename F>
void Control(RectTransform& rect, F action) {
    if (!rect.GetGameObject().ActiveInHierarchy()) return;
    auto controllers = Enabled<ILayoutController>(rect);
    // A nested group below a rect without controllers is not reached from here; marking stops
    // climbing at such a gap, so that group becomes a root itself.
    if (controllers.empty()) return;
    for (auto* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    }
    for (auto* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    }
    for (std::size_t i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = ComponentCast<RectTransform>(&rect.GetChild(i))) Control(*child, action);
    }
}

void Rebuild(RectTransform& rect) {
    // Marks are ignored while any rebuild runs, also when a component throws.
    struct Guard {
        // Initialised before the constructor body sets the flag, so it records the earlier state;
        // a nested rebuild therefore leaves the flag set for the outer one.
        bool outer = !rebuilding;
        Guard() { rebuilding = true; }
        ~Guard() {
            if (outer) rebuilding = false;
        }
    } guard;
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (rebuilding || rect.IsDestroyed() || !rect.GameObjectOrNull()) return;
    RectTransform* root = &rect;
    for (RectTransform* p = rect.ParentRect(); p && HasGroup(*p); p = p->ParentRect()) root = p;
    // No group above and no controller on the rect itself means there is nothing to lay out.
    if (root == &rect && Enabled<ILayoutController>(rect).empty()) return;
    auto& dirty = Dirty();
    for (const auto& h : dirty) {
        if (h.Get().get() == root) return;
    }
    dirty.emplace_back(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Rebuild(rect);
}

void LayoutRebuilder::RebuildDirty() {
    // The list is taken over first so the loop runs on a local copy; clear() then gives the
    // moved-from vector a definite empty state.
    auto roots = std::move(Dirty());
    Dirty().clear();
    for (const auto& h : roots) {
        if (auto rt = h.Get()) Rebuild(*rt);
    }
}

std::size_t LayoutRebuilder::PendingCount() {
    return Dirty().size();
}

}  // namespace Engine::UI
