/*
 * Computes popup card sizes from plain numbers and from a label's laid-out line count, keeping no
 * state between calls.
 */
#include "sdk/tournaments/ui/localization/popup_card_layout.h"

#include <algorithm>

#include "engine/text/text_layout.h"
#include "engine/ui/text.h"

namespace Quillfern::Tournaments {

float PopupCardLayout::FitWidth(float rootWidth, float preferred, float minimum, float padding) {
    const float room = rootWidth - 2 * padding;
    // With padding 20 and minimum 300, a root of 400 leaves room 360, so a preferred 500 becomes
    // 360; a root of 300 leaves only 260, so 500 becomes 300, which is wider than the room.
    return preferred <= room ? preferred : std::max(room, minimum);
}

int PopupCardLayout::LineCount(Engine::UI::Text* label) {
    if (label == nullptr) return 0;
    const auto* layout = label->Layout();
    return layout != nullptr ? static_cast<int>(layout->LineCount()) : 0;
}

float PopupCardLayout::ExtraLinesHeight(Engine::UI::Text* label, float perLine) {
    const int lines = LineCount(label);
    return lines >= 2 ? perLine * static_cast<float>(lines - 1) : 0;
}

}  // namespace Quillfern::Tournaments
