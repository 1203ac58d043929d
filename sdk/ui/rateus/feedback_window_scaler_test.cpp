/*
 * Checks the popup's height arithmetic and the handling of typed feedback text with tables of
 * plain values, without opening a window. The scaler is used on its own through Places, which
 * needs no rectangles, and the text functions take and return plain characters and strings.
 */
#include "sdk/ui/rateus/feedback_window_scaler.h"

#include <gtest/gtest.h>

#include "sdk/ui/rateus/rate_us_windows.h"

namespace Quillfern::RateUs {
namespace {

// Below 296 + 2 x 16 of available height the popup uses the small spacings; its height is at most 395.
TEST(FeedbackWindowScalerTest, TheAvailableHeightPicksThePopupsHeightAndSpacings) {
    struct Case {
        float available;
        float height;
        bool small;
        float before, bottom;
    };
    // 320 - 32 = 288 is small; 328 sits exactly on the limit and is normal; 800 - 32 = 768 is held
    // at 395.
    const Case cases[] = {
        {320, 288, true, 32, 16},
        {328, 296, false, 44, 24},
        {800, 395, false, 44, 24},
    };
    const FeedbackWindowScaler scaler;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.available);
        const auto places = scaler.Places(c.available, 28, 44);
        EXPECT_FLOAT_EQ(places.Height, c.height);
        EXPECT_EQ(places.Small, c.small);
        EXPECT_FLOAT_EQ(places.TitleTop, c.before);
        EXPECT_FLOAT_EQ(places.InputTop, c.before + 28 + 16);
        EXPECT_FLOAT_EQ(places.InputBottom, 2 * c.bottom + 44);
        EXPECT_FLOAT_EQ(places.ButtonsBottom, c.bottom);
    }
}

TEST(FeedbackTextTest, ArabicAndThaiLettersAreRefusedAndOtherScriptsKept) {
    struct Case {
        char32_t c;
        bool refused;
    };
    // The cases sit on both sides of the range ends, such as U+05FF kept and U+0600 refused, or
    // U+0E7F refused and U+0E80 kept.
    const Case cases[] = {{U'a', false},      {U'\u0416', false},    {U'\u4E2D', false}, {U'\u05D0', false},
                          {U'\u05FF', false}, {U'\u0600', true},     {U'\u06FF', true},  {U'\u0750', true},
                          {U'\u08A0', true},  {U'\u0E00', true},     {U'\u0E7F', true},  {U'\u0E80', false},
                          {U'\uFB50', true},  {U'\uFDFF', true},     {U'\uFE70', true},  {U'\uFEFF', true},
                          {U'\uFF00', false}, {U'\U0001F600', false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(c.c));
        EXPECT_EQ(IsRefusedFeedbackCharacter(c.c), c.refused);
    }
    // Refused letters vanish with all their UTF-8 bytes, while the kept two-byte and four-byte
    // characters come through whole.
    EXPECT_EQ(WithoutRefusedFeedbackCharacters("G\u0628o\u0e01\u0416\U0001F600!"), "Go\u0416\U0001F600!");
    // A cut-off sequence at the end is kept as typed rather than read past the text.
    EXPECT_EQ(WithoutRefusedFeedbackCharacters(std::string("a\xE4\xB8", 3)), std::string("a\xE4\xB8", 3));
}

TEST(FeedbackTextTest, TheTicketsDescriptionHasSpacesForNewlines) {
    // Each newline becomes its own space, so an empty line leaves two.
    EXPECT_EQ(FeedbackDescription("a\nb\n\nc"), "a b  c");
}

}  // namespace
}  // namespace Quillfern::RateUs
