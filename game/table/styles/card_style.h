#pragma once
// The text forms of the card face and back styles the player picks
// (analytics ids, item ids of customization items).

#include <cstdint>
#include <string>

#include "game/save/records/customization_styles.h"

namespace Harrowdeck::Scripts::GameView::Style::Enums {

// The styles are the customization record's: CardFace1 = 10 … CardFace8 = 80,
// CardBack1 = 10 … CardBack24 = 240, every multiple of 10 naming one.
using CardStyle = Core::Data::CardStyle;
using CardBackStyle = Core::Data::CardBackStyle;
inline constexpr CardBackStyle CardBack(int number) {
    return static_cast<CardBackStyle>(number * 10);
}
inline constexpr CardBackStyle CardBack17 = CardBackStyle::CardBack17;

struct CardStyleExtension {
    // "1" … "8": the member name without "CardFace".
    [[nodiscard]] static std::string GetStringNumber(CardStyle style);
    [[nodiscard]] static int GetNumber(CardStyle style);
    // The style whose member name ("CardFace3") or decimal value ("30") the
    // text is; CardFace1 for any other text.
    [[nodiscard]] static CardStyle FromString(const std::string& text);
};

struct CardBackStyleExtension {
    // "1" … "24": the member name without "CardBack".
    [[nodiscard]] static std::string GetStringNumber(CardBackStyle style);
    [[nodiscard]] static int GetNumber(CardBackStyle style);
    // The style whose member name ("CardBack5") or decimal value ("50") the
    // text is; CardBack17 for any other text.
    [[nodiscard]] static CardBackStyle GetCardBackStyleFromString(const std::string& text);
};

// The number of a style named `prefix` + number (1 … `count`), or of a value
// number × 10 written in decimal; 0 for any other text.
[[nodiscard]] int StyleNumberFromText(const std::string& text, const std::string& prefix, int count);

}  // namespace Harrowdeck::Scripts::GameView::Style::Enums
