#pragma once
// A count of the changes to the shape of the object tree: objects made,
// parented, reordered, activated, deactivated or destroyed, components added,
// enabled, disabled or destroyed. What a frame works out from the tree (the
// cameras, the renderers, a canvas's graphics and the groups and masks above
// them) stays valid while the count stays the same, so it is kept and worked
// out again only after a change. Main thread only.

#include <cstdint>

namespace Engine {

// Never the same for two different shapes of the tree (it only grows).
[[nodiscard]] std::uint64_t StructureRevision();

namespace Internal {
void NoteStructureChanged();
}  // namespace Internal

}  // namespace Engine
