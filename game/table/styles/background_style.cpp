/*
 * Converts background styles to and from their numbers and text; a style's value is ten times its
 * number.
 */
#include "game/table/styles/background_style.h"

#include "game/table/styles/card_style.h"

namespace Harrowdeck::Scripts::GameView::Style::Enums {
std::string BackgroundStyleExtension::GetStringNumber(BackgroundStyle style) {
    return std::to_string(GetNumber(style));
}

int BackgroundStyleExtension::GetNumber(BackgroundStyle style) {
    return static_cast<int>(style) / 10;
}

BackgroundStyle BackgroundStyleExtension::GetBackgroundStyleFromString(const std::string& text) {
    // "Background4" gives 4 and so the value 40, while a result of 0 selects Background1.
    const int n = StyleNumberFromText(text, "Background", 9);
    return n == 0 ? BackgroundStyle::Background1 : static_cast<BackgroundStyle>(n * 10);
}

}  // namespace Harrowdeck::Scripts::GameView::Style::Enums
