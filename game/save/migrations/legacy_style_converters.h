#pragma once
// The customization style numbers of version 2.4.1 and their conversion to
// today's numbering. Each conversion is total: numbers that no older style
// names fall back to the default style.

#include <cstdint>

#include "game/save/records/customization_styles.h"

namespace Harrowdeck::Migration {

enum class BackgroundStyle_v2_4_1 : std::int32_t {
    Default = 0,
    Cloth = 10,
    Style2 = 20,
    Style3 = 30,
    Style4 = 40,
    Style5 = 50,
    Style6 = 60,
    Style7 = 70,
    Style8 = 80,
    Style9 = 90,
    Style10 = 100,
};

enum class CardStyle_v2_4_1 : std::int32_t {
    Default = 0,
    Style1 = 10,
    Style2 = 20,
    Style3 = 30,
    Style4 = 40,
    Style5 = 50,
    Style6 = 60,
};

// `Default` 0, then `Style1` to `Style22` = 10 to 220 in steps of 10.
enum class CardBackStyle_v2_4_1 : std::int32_t {
    Default = 0,
    Style1 = 10,
    Style17 = 170,
    Style22 = 220,
};

struct BackgroundStyle_v2_4_1Extension {
    // 20..70 keep their number; everything else becomes Background1 (10).
    static Core::Data::BackgroundStyle ConvertToV250(BackgroundStyle_v2_4_1 style);
};

struct CardStyle_v2_4_1Extension {
    // Style1..Style4 move up one face (10 -> 20 ... 40 -> 50); everything
    // else becomes CardFace1 (10).
    static Core::Data::CardStyle ConvertToV250(CardStyle_v2_4_1 style);
};

struct CardBackStyle_v2_4_1Extension {
    // 10..220 in steps of 10 keep their number; everything else becomes
    // CardBack17 (170).
    static Core::Data::CardBackStyle ConvertToV250(CardBackStyle_v2_4_1 style);
};

}  // namespace Harrowdeck::Migration
