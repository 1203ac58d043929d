/*
 * Sizes and tints a cup's progress line over its track. The methods look up the parts on first
 * use, so they also work before Awake.
 */
#include "sdk/awards/ui/cells/progress_bar.h"

#include <algorithm>

#include "sdk/awards/ui/toast/awards_palette.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

void ProgressBar::Awake() {
    FindParts();
}

void ProgressBar::FindParts() {
    if (_parent) return;
    _parent = UI::FindRect(*this, ".");
    _background = GetGameObject().GetComponent<Engine::UI::Image>().get();
    _line = UI::FindPart<Engine::UI::Image>(*this, "Line");
}

void ProgressBar::SetProgress(float progress, bool showZero) {
    FindParts();
    const bool shown = progress != 0 || showZero;
    if (!_line) return;
    if (shown) {
        auto* rect = UI::FindRect(*_line, ".");
        const float width = _parent ? _parent->Size().x : 0;
        // The cap comes first, then the minimum: on a track 200 wide, 0.01 gives 2 and is raised
        // to 6, while 1.5 gives 200.
        rect->SetSizeDelta({std::max(MinimalWidth, std::min(progress, 1.0f) * width), 0});
    }
    _line->SetEnabled(shown);
}

void ProgressBar::UpdateColors() {
    FindParts();
    if (_background) _background->SetColor(Palette::awards_dc_progress_background);
    if (_line) _line->SetColor(Palette::awards_dc_progress_bar);
}

}  // namespace Quillfern::Awards
