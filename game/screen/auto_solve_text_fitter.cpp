/*
 * Polls the label's size and resizes the button from it, idle until both rectangles are set.
 */
#include "game/screen/auto_solve_text_fitter.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace Harrowdeck::GameScreen {

void AutoSolveTextFitter::Update() {
    if (!_content || !_self) return;
    const Engine::Vector2 size = _content->Size();
    const Engine::Vector2 target{size.x + _delta.x, size.y + _delta.y};
    // Compares diagonals: after 120 x 44 (127.8), 120.6 x 44.5 (128.5) is skipped and 122 x 44
    // (129.7) applied.
    if (std::abs(target.Magnitude() - _currentSize.Magnitude()) <= 1) return;
    _currentSize = target;
    _self->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, target.x);
    _self->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, target.y);
}

}  // namespace Harrowdeck::GameScreen
