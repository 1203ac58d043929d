/*
 * Scans a hint's moves and stops at the first one that stands in the asked relation to the given
 * move. The public checks share this scan and differ only in the relation they pass in.
 */
#include "game/table/hints/hint_move_relations.h"

#include <algorithm>

namespace Harrowdeck::GameView {
namespace {

template <typename Related>
bool AnyOther(const Core::Move& move, const HintItems& hints, Related related) {
    // The move itself is recognised by address, so pass a reference into hints; a copy would be
    // compared with its own original.
    return std::any_of(hints.begin(), hints.end(),
                       [&](const auto& other) { return &other.Move != &move && related(other.Move); });
}

}  // namespace

bool CardHasSameTarget(const Core::Move& move, const HintItems& hints) {
    return AnyOther(move, hints, [&](const Core::Move& other) {
        return Core::MoveExtension::IsTargetTargetForOtherMove(move, other);
    });
}

bool IsSourceForOtherMove(const Core::Move& move, const HintItems& hints) {
    return AnyOther(move, hints, [&](const Core::Move& other) {
        return Core::MoveExtension::IsSourceTargetForOtherMove(move, other);
    });
}

bool IsTargetForOtherMove(const Core::Move& move, const HintItems& hints) {
    return AnyOther(move, hints, [&](const Core::Move& other) {
        // Arguments are swapped here: the other move's source is tested against this move's
        // target.
        return Core::MoveExtension::IsSourceTargetForOtherMove(other, move);
    });
}

}  // namespace Harrowdeck::GameView
