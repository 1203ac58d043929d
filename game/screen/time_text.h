#pragma once
// Minutes-and-seconds texts of the game screen's clock, and the float
// comparison of its layouts.

#include <string>

namespace Harrowdeck::GameScreen {

struct FloatExtension {
    // "mm:ss": minutes are not wrapped at 60, each part has at least two digits.
    [[nodiscard]] static std::string ConvertToMMSS(int seconds);
    // Rounded to the nearest second, halves to the even neighbour.
    [[nodiscard]] static std::string ConvertToMMSS(float seconds);
    // The same two parts, each in a monospace span.
    [[nodiscard]] static std::string ConvertToMMSS_Monospaced(int seconds);
    // |first - second| < 1 / (accuracy * 10).
    [[nodiscard]] static bool IsFloatsEqual(float first, float second, int accuracy);
};

}  // namespace Harrowdeck::GameScreen
