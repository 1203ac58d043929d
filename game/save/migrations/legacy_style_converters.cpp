/*
 * Converts stored 2.4.1 style numbers to today's by range and step checks on the raw integer, so a
 * number without an enumerator still gets a result.
 */
#include "game/save/migrations/legacy_style_converters.h"

namespace Harrowdeck::Migration {

using Core::Data::BackgroundStyle;
using Core::Data::CardBackStyle;
using Core::Data::CardStyle;

BackgroundStyle BackgroundStyle_v2_4_1Extension::ConvertToV250(BackgroundStyle_v2_4_1 style) {
    const auto n = static_cast<std::int32_t>(style);
    if (n >= 20 && n <= 70 && n % 10 == 0) return static_cast<BackgroundStyle>(n);
    return BackgroundStyle::Background1;
}

CardStyle CardStyle_v2_4_1Extension::ConvertToV250(CardStyle_v2_4_1 style) {
    const auto n = static_cast<std::int32_t>(style);
    // The shift cannot be repeated: 10 becomes 20, and a second pass would make that 30, so a
    // stored value must be converted only once.
    if (n >= 10 && n <= 40 && n % 10 == 0) return static_cast<CardStyle>(n + 10);
    return CardStyle::CardFace1;
}

CardBackStyle CardBackStyle_v2_4_1Extension::ConvertToV250(CardBackStyle_v2_4_1 style) {
    const auto n = static_cast<std::int32_t>(style);
    if (n >= 10 && n <= 220 && n % 10 == 0) return static_cast<CardBackStyle>(n);
    return CardBackStyle::CardBack17;
}

}  // namespace Harrowdeck::Migration
