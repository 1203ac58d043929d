/*
 * Converts background styles to and from text and numbers, resting on the rule that a style's
 * value is ten times its number.
 */
#include "game/table/backgrounds/background_style.h"

#include <charconv>

namespace Harrowdeck::Scripts::GameView::Style::Enums {
namespace {

bool IsStyleValue(int value) {
    return value >= 10 && value <= 90 && value % 10 == 0;
}

}  // namespace

std::string BackgroundStyleExtension::GetStringNumber(BackgroundStyle style) {
    return std::to_string(GetNumber(style));
}

int BackgroundStyleExtension::GetNumber(BackgroundStyle style) {
    return static_cast<int>(style) / 10;
}

BackgroundStyle BackgroundStyleExtension::GetBackgroundStyleFromString(const std::string& text) {
    const std::string prefix = "Background";
    // The length check admits one digit: "Background4" gives 40, while "Background10" falls
    // through and ends as Background1.
    if (text.size() == prefix.size() + 1 && text.compare(0, prefix.size(), prefix) == 0) {
        const char d = text.back();
        if (d >= '1' && d <= '9') return static_cast<BackgroundStyle>((d - '0') * 10);
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "40" passes, "40x" and "45" do not.
    if (ec == std::errc{} && end == text.data() + text.size() && !text.empty() && IsStyleValue(value))
        return static_cast<BackgroundStyle>(value);
    return BackgroundStyle::Background1;
}

}  // namespace Harrowdeck::Scripts::GameView::Style::Enums
