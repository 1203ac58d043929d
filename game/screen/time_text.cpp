/*
 * Formats seconds as minutes-and-seconds text and compares floats within a tolerance, with no
 * shared state.
 */
#include "game/screen/time_text.h"

#include <cmath>

namespace Harrowdeck::GameScreen {
namespace {

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// Hours stay in the minutes: 3725 gives 62:05.
std::string FloatExtension::ConvertToMMSS(int seconds) {
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string FloatExtension::ConvertToMMSS(float seconds) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return ConvertToMMSS(static_cast<int>(std::nearbyint(seconds)));
}

std::string FloatExtension::ConvertToMMSS_Monospaced(int seconds) {
    return "<mspace=0.7em>" + TwoDigits(seconds / 60) + "</mspace>:<mspace=0.7em>" + TwoDigits(seconds % 60) +
           "</mspace>";
}

// A larger accuracy is stricter: 10 accepts differences below 0.01.
bool FloatExtension::IsFloatsEqual(float first, float second, int accuracy) {
    return std::fabs(first - second) < 1.0f / (static_cast<float>(accuracy) * 10.0f);
}

}  // namespace Harrowdeck::GameScreen
