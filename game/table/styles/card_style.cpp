/*
 * Converts between style values, which are the style number times ten, and their text forms. Both
 * FromString-like methods go through one shared parser that answers 0 for unusable text, and each
 * then picks its own default style.
 */
#include "game/table/styles/card_style.h"

#include <charconv>

namespace Harrowdeck::Scripts::GameView::Style::Enums {
namespace {

int ParseDecimal(const std::string& text, int& value) {
    // from_chars skips no spaces and fails on overflow. Checking where it stopped rejects trailing
    // text such as "30x".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

}  // namespace

int StyleNumberFromText(const std::string& text, const std::string& prefix, int count) {
    int value = 0;
    if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0) {
        const std::string digits = text.substr(prefix.size());
        // With "CardFace" and count 8, "CardFace3" gives 3, while "CardFace03" and "CardFace9"
        // give 0. Text with the prefix is not tried as a plain value.
        if (digits[0] != '0' && ParseDecimal(digits, value) && value >= 1 && value <= count) return value;
        return 0;
    }
    // "30" gives 3 and "35" gives 0; with count 8, "90" is past the limit of 80 and also gives 0.
    if (ParseDecimal(text, value) && value % 10 == 0 && value >= 10 && value <= count * 10) return value / 10;
    return 0;
}

std::string CardStyleExtension::GetStringNumber(CardStyle style) {
    return std::to_string(GetNumber(style));
}
int CardStyleExtension::GetNumber(CardStyle style) {
    return static_cast<int>(style) / 10;
}
CardStyle CardStyleExtension::FromString(const std::string& text) {
    const int n = StyleNumberFromText(text, "CardFace", 8);
    return n == 0 ? CardStyle::CardFace1 : static_cast<CardStyle>(n * 10);
}

std::string CardBackStyleExtension::GetStringNumber(CardBackStyle style) {
    return std::to_string(GetNumber(style));
}
int CardBackStyleExtension::GetNumber(CardBackStyle style) {
    return static_cast<int>(style) / 10;
}
CardBackStyle CardBackStyleExtension::GetCardBackStyleFromString(const std::string& text) {
    const int n = StyleNumberFromText(text, "CardBack", 24);
    return n == 0 ? CardBack17 : CardBack(n);
}

}  // namespace Harrowdeck::Scripts::GameView::Style::Enums
