#pragma once
// TournamentsTextUtils: fitting player names into leaderboard rows and prize
// cards. Widths are sums of whole-pixel character advances in the label's
// font, size and style.

#include <string>

namespace Engine::UI {
class Text;
}

namespace Quillfern::Tournaments {

struct TournamentsTextUtils {
    // `text` when it fits `maxWidth`; else its longest start that, with
    // `postfix` after it, stays below `maxWidth` (the postfix alone when not
    // even one character fits).
    [[nodiscard]] static std::string GetTrunkedUsername(const std::string& text, const std::string& postfix,
                                                        float maxWidth, const Engine::UI::Text* component);
    // The sum of the characters' whole-pixel advances; 0 without a component
    // or for an empty text.
    [[nodiscard]] static int GetTextWidth(const Engine::UI::Text* component, const std::string& text);
    // The first word, a line break, then every further word followed by one
    // space; a text without a space is given unchanged.
    [[nodiscard]] static std::string GetTwoLinesUsername(const std::string& text);
};

}  // namespace Quillfern::Tournaments
