#pragma once
// The sizing rules the tournaments' popup cards share: the card's width for
// the screen, and the extra height that a label's lines after its first add.

namespace Engine::UI {
class Text;
}

namespace Quillfern::Tournaments {

struct PopupCardLayout {
    // `preferred` when it fits the root less `padding` on each side; else
    // that room, but never less than `minimum`.
    [[nodiscard]] static float FitWidth(float rootWidth, float preferred, float minimum, float padding);
    // The label's line count, laid out now so that it is current; 0 without
    // a label.
    [[nodiscard]] static int LineCount(Engine::UI::Text* label);
    // `perLine` for every line of the label after its first.
    [[nodiscard]] static float ExtraLinesHeight(Engine::UI::Text* label, float perLine);
};

}  // namespace Quillfern::Tournaments
