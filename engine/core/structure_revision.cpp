/*
 * Keeps one plain global counter that starts at 1 and rises with each noted change.
 */
#include "engine/core/structure_revision.h"

namespace Engine {

namespace {
std::uint64_t g_revision = 1;
}  // namespace

std::uint64_t StructureRevision() {
    return g_revision;
}

void Internal::NoteStructureChanged() {
    ++g_revision;
}

}  // namespace Engine
