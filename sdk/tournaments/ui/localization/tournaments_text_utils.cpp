/*
 * Measures names one code point at a time, and cuts or splits them for display. The check for fit
 * and the cut share the same per-character rounding, so the two agree, and cutting between code
 * points keeps a multi-byte character whole.
 */
#include "sdk/tournaments/ui/localization/tournaments_text_utils.h"

#include <cmath>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace Quillfern::Tournaments {

namespace {

// The code points of a UTF-8 text, each as its own UTF-8 piece.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (const char32_t codePoint : Engine::DecodeUtf8(text)) {
        characters.push_back(Localization::ArabicShaper::ToUtf8(std::u32string(1, codePoint)));
    }
    return characters;
}

int Advance(const Engine::UI::Text& component, const std::string& character) {
    // Rounding is done per character: two characters of 7.4 give 14, not the 15 that rounding
    // their sum would. Each is measured alone, so spacing that depends on its neighbours is not
    // counted.
    return static_cast<int>(std::lround(component.PreferredWidthOf(character)));
}

}  // namespace

int TournamentsTextUtils::GetTextWidth(const Engine::UI::Text* component, const std::string& text) {
    if (component == nullptr || text.empty()) return 0;
    int width = 0;
    for (const auto& character : Characters(text)) width += Advance(*component, character);
    return width;
}

std::string TournamentsTextUtils::GetTrunkedUsername(const std::string& text, const std::string& postfix,
                                                     float maxWidth, const Engine::UI::Text* component) {
    if (component == nullptr || static_cast<float>(GetTextWidth(component, text)) <= maxWidth) return text;
    // The postfix is counted first to reserve its room. With maxWidth 50, a postfix of 10 and six
    // characters of 10, the sums run 20, 30, 40, 50; the fourth is not below 50, so three
    // characters are kept and the result is 40 wide.
    float sum = static_cast<float>(GetTextWidth(component, postfix));
    std::string kept;
    for (const auto& character : Characters(text)) {
        sum += static_cast<float>(Advance(*component, character));
        if (sum >= maxWidth) break;
        kept += character;
    }
    return kept + postfix;
}

std::string TournamentsTextUtils::GetTwoLinesUsername(const std::string& text) {
    if (text.find(' ') == std::string::npos) return text;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        parts.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    std::string result = parts.front() + "\n";
    // "one two three" becomes "one", a break, then "two three" with a space at the end.
    // Neighbouring spaces give empty parts, which still add their space.
    for (std::size_t i = 1; i < parts.size(); ++i) result += parts[i] + " ";
    return result;
}

}  // namespace Quillfern::Tournaments
