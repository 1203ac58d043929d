/*
 * Runs each converter over a table of raw numbers, cast into the old enum and compared as
 * integers, so values that no enumerator names are covered too.
 */
#include "game/save/migrations/legacy_style_converters.h"

#include <gtest/gtest.h>

#include <string>

namespace Harrowdeck::Migration {
namespace {

struct Case {
    std::int32_t from;
    std::int32_t to;
};

TEST(LegacyStyleConverters, BackgroundsKeepStyle2To7) {
    // 80 to 100 are named old styles that still fall back; 25 fails only the step check, and -10,
    // a multiple of 10, only the lower bound.
    const Case cases[] = {{0, 10}, {10, 10}, {20, 20}, {70, 70}, {80, 10}, {90, 10}, {100, 10}, {25, 10}, {-10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from));
        EXPECT_EQ(static_cast<std::int32_t>(
                      BackgroundStyle_v2_4_1Extension::ConvertToV250(static_cast<BackgroundStyle_v2_4_1>(c.from))),
                  c.to);
    }
}

TEST(LegacyStyleConverters, CardFacesMoveUpOneForStyle1To4) {
    const Case cases[] = {{0, 10}, {10, 20}, {20, 30}, {30, 40}, {40, 50}, {50, 10}, {60, 10}, {25, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from));
        EXPECT_EQ(
            static_cast<std::int32_t>(CardStyle_v2_4_1Extension::ConvertToV250(static_cast<CardStyle_v2_4_1>(c.from))),
            c.to);
    }
}

TEST(LegacyStyleConverters, CardBacksKeepStyle1To22) {
    // 0 reaches 170 through the fallback while 170 keeps its own number; 230 is the first multiple
    // of 10 past the upper bound.
    const Case cases[] = {{0, 170}, {10, 10}, {170, 170}, {220, 220}, {230, 170}, {25, 170}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from));
        EXPECT_EQ(static_cast<std::int32_t>(
                      CardBackStyle_v2_4_1Extension::ConvertToV250(static_cast<CardBackStyle_v2_4_1>(c.from))),
                  c.to);
    }
}

}  // namespace
}  // namespace Harrowdeck::Migration
