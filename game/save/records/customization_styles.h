#pragma once
// The card face, card back and background styles the player can choose.
// Their numbers run in steps of 10 and are what the customization record
// stores; the card table draws the style of each number.

#include <cstdint>

namespace Harrowdeck::Core::Data {

enum class CardStyle : std::int32_t {
    CardFace1 = 10,
    CardFace2 = 20,
    CardFace3 = 30,
    CardFace4 = 40,
    CardFace5 = 50,
    CardFace6 = 60,
    CardFace7 = 70,
    CardFace8 = 80,
};

enum class CardBackStyle : std::int32_t {
    CardBack1 = 10,
    CardBack17 = 170,
    CardBack22 = 220,
    CardBack24 = 240,
    // Every multiple of 10 from 10 to 240 names a back; only the ones the
    // code refers to are spelled out.
};

enum class BackgroundStyle : std::int32_t {
    Background1 = 10,
    Background2 = 20,
    Background7 = 70,
    Background9 = 90,
    // Every multiple of 10 from 10 to 90 names a background.
};

}  // namespace Harrowdeck::Core::Data
