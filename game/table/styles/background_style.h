#pragma once
// BackgroundStyle: the nine table backgrounds and their text forms.

#include <cstdint>
#include <string>

#include "game/save/records/customization_styles.h"

namespace Harrowdeck::Scripts::GameView::Style::Enums {

// The customization record's styles: Background1 = 10 … Background9 = 90.
using BackgroundStyle = Core::Data::BackgroundStyle;
inline constexpr BackgroundStyle Background(int number) {
    return static_cast<BackgroundStyle>(number * 10);
}

struct BackgroundStyleExtension {
    // "1" … "9": the member name without "Background".
    [[nodiscard]] static std::string GetStringNumber(BackgroundStyle style);
    [[nodiscard]] static int GetNumber(BackgroundStyle style);
    // The style whose member name ("Background4") or decimal value ("40") the
    // text is; Background1 for any other text.
    [[nodiscard]] static BackgroundStyle GetBackgroundStyleFromString(const std::string& text);
};

}  // namespace Harrowdeck::Scripts::GameView::Style::Enums
