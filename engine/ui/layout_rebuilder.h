#pragma once
// LayoutRebuilder: the two-pass layout rebuild. Rebuild(root) runs
//   1. CalculateLayoutInputHorizontal on every layout element, children
//      before parents (only down subtrees that hold layout components);
//   2. SetLayoutHorizontal on every controller, parents before children
//      (self controllers such as fitters before groups on the same object);
//   3. and 4. the same for the vertical axis.
// Marking walks up to the topmost enclosing layout group, so a change deep
// in nested groups rebuilds from the group that owns them. Dirty roots are
// rebuilt by the canvas update each frame; marks made during a rebuild are
// ignored (the rebuild already covers them).

#include <cstddef>

namespace Engine::UI {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds every root marked since the last call.
    static void RebuildDirty();
    [[nodiscard]] static std::size_t PendingCount();
};

}  // namespace Engine::UI
