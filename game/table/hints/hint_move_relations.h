#pragma once
// How one move of a hint relates to the other moves of the same hint: a pile
// shared as target, or one move's source being another's target. A move is
// never compared with itself.

#include <vector>

#include "game/rules/hints/hint_model.h"

namespace Harrowdeck::GameView {

using HintItems = std::vector<Scripts::Klondike::Hint::HintItem>;

// Another move of `hints` goes to the pile `move` goes to.
[[nodiscard]] bool CardHasSameTarget(const Core::Move& move, const HintItems& hints);
// `move` takes its cards from the pile another move of `hints` goes to.
[[nodiscard]] bool IsSourceForOtherMove(const Core::Move& move, const HintItems& hints);
// `move` goes to the pile another move of `hints` takes its cards from.
[[nodiscard]] bool IsTargetForOtherMove(const Core::Move& move, const HintItems& hints);

}  // namespace Harrowdeck::GameView
