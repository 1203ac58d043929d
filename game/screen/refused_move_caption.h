#pragma once
// The caption key that explains a refused move, from the moved cards and the
// pile they were dropped on; empty when the refusal needs no caption.

#include <string>

namespace Harrowdeck::Core {
class Move;
class ICardsColumn;
}  // namespace Harrowdeck::Core

namespace Harrowdeck::GameScreen {

// `move` is null for a stock tap the rules refused (no pass left); `target` null gives no caption.
[[nodiscard]] std::string RefusedMoveCaptionKey(const Core::Move* move, const Core::ICardsColumn* target);

}  // namespace Harrowdeck::GameScreen
