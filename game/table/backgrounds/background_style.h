#pragma once
// BackgroundStyle: the nine table backgrounds, stored by value in the
// player's customization record.

#include <cstdint>
#include <string>

namespace Harrowdeck::Scripts::GameView::Style::Enums {

enum class BackgroundStyle : std::int32_t {
    Background1 = 10,
    Background2 = 20,
    Background3 = 30,
    Background4 = 40,
    Background5 = 50,
    Background6 = 60,
    Background7 = 70,
    Background8 = 80,
    Background9 = 90,
};

struct BackgroundStyleExtension {
    // "1" … "9": the member name without "Background".
    [[nodiscard]] static std::string GetStringNumber(BackgroundStyle style);
    [[nodiscard]] static int GetNumber(BackgroundStyle style);
    // The style whose member name ("Background4") or decimal value ("40") the
    // text is; Background1 for any other text.
    [[nodiscard]] static BackgroundStyle GetBackgroundStyleFromString(const std::string& text);
};

}  // namespace Harrowdeck::Scripts::GameView::Style::Enums
