/*
 * Turns line counts and heights into scroll positions and back for a text field, as free functions
 * that keep no state. The most-visible count from the first function goes into the next two, and
 * the reduced line count then sets how near an end a fade goes out. Zero lines and an empty list
 * are answered before anything is divided or indexed.
 */
#include "sdk/ui/rateus/feedback_input_scroll.h"

#include <algorithm>
#include <cmath>

namespace Quillfern::RateUs::FeedbackInputScroll {

int MostVisibleLines(float visibleHeight, float neededHeight, float heightOffset, float preferredHeight,
                     std::size_t lines) {
    if (visibleHeight > neededHeight || lines == 0 || preferredHeight <= 0) return -1;
    const float lineHeight = preferredHeight / static_cast<float>(lines);
    const int visible = static_cast<int>(std::floor((visibleHeight + heightOffset) / lineHeight));
    return std::max(visible - 1, 0);
}

std::size_t TopLine(float y, std::size_t lines, int mostVisible) {
    if (lines == 0) return 0;
    const float span = static_cast<float>(static_cast<long>(lines) - std::max(mostVisible, 0));
    // 2.5 becomes 2 and 3.5 becomes 4 here, whereas lround alone would take 2.5 up to 3.
    const long line = std::lround(std::nearbyint((1 - y) * span));  // the default rounding: half to even
    return static_cast<std::size_t>(std::clamp<long>(line, 0, static_cast<long>(lines) - 1));
}

float PositionForCaret(std::size_t caretLine, std::size_t& lines, int mostVisible) {
    if (mostVisible > 0 && static_cast<std::size_t>(mostVisible) < lines)
        lines -= static_cast<std::size_t>(mostVisible);
    if (lines < 2) return 1;
    if (lines < caretLine) return 0;
    return 1 - static_cast<float>(caretLine - (caretLine > 0 ? 1 : 0)) / static_cast<float>(lines);
}

Fades FadesAt(float y, std::size_t lines, bool active) {
    if (!active || lines == 0) return {};
    const float d = 1.0f / static_cast<float>(lines) / 3.0f;
    return {y <= 1 - d, y >= d};
}

std::string PickFontName(const std::vector<std::string>& names) {
    for (const char* wanted : {"Roboto", "Noto"}) {
        for (const auto& name : names)
            if (name.find(wanted) != std::string::npos) return name;
    }
    return names.empty() ? std::string() : names.front();
}

}  // namespace Quillfern::RateUs::FeedbackInputScroll
