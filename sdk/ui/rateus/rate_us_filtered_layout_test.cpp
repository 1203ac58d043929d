/*
 * Checks the layout arithmetic against hand-computed numbers, mostly with the default template
 * values. Lay fixes five stars and leaves the description heights at zero, so their minimums apply
 * and a case varies just the root width, the labels and the title. The last two tests go round it,
 * one for a degenerate template and one for the width comparison.
 */
#include "sdk/ui/rateus/rate_us_filtered_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quillfern::RateUs {
namespace {

RateUsFilteredLayoutResult Lay(float rootWidth, float w1, float w2, float title = 0) {
    RateUsFilteredLayoutInput input;
    input.RootWidth = rootWidth;
    input.TitleHeight = title;
    input.Button1LabelWidth = w1;
    input.Button2LabelWidth = w2;
    input.StarCount = 5;
    return ComputeFilteredLayout({}, input);
}

TEST(RateUsFilteredLayoutTest, ContentWidthIsTheRootLessPaddingWithinItsBoundsAndPicksTheStarSize) {
    struct Case {
        float root, width, star, space;
    };
    // The padding is 32, so the roots give 168, 300, 312 and 468 before the bounds of 288 and 327
    // apply. Small stars are used strictly below 312, which is why 312 itself gets 50.
    const Case cases[] = {
        {200, 288, 44, 0},  // narrower than the minimum
        {332, 300, 44, 0},  // below the small-star width
        {344, 312, 50, 1},  // at it
        {500, 327, 50, 1},  // wider than the maximum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        const auto r = Lay(c.root, 10, 10);
        EXPECT_FLOAT_EQ(r.ContentWidth, c.width);
        EXPECT_FLOAT_EQ(r.StarSize, c.star);
        EXPECT_FLOAT_EQ(r.StarSpace, c.space);
        ASSERT_EQ(r.StarInsets.size(), 5u);
        EXPECT_FLOAT_EQ(r.StarInsets[4], 4 * (c.star + c.space));
        EXPECT_FLOAT_EQ(r.StarsRowWidth, 5 * (c.star + c.space));
    }
}

TEST(RateUsFilteredLayoutTest, AButtonLabelThatDoesNotFitSharesTheRowInProportion) {
    // 327 wide: A = 279, H = 131.5; 120 + 32 does not fit, so the space narrows to 8 and H = 135.5, still too
    // narrow: the widths follow the labels.
    const auto shared = Lay(500, 120, 40);
    // The label shares are 0.75 and 0.25 of the 207 left after padding, plus 32 each.
    EXPECT_FLOAT_EQ(shared.ButtonSpace, 8);
    EXPECT_TRUE(shared.LabelsAutoSize);
    EXPECT_FLOAT_EQ(shared.Button1Width, 187.25f);
    EXPECT_FLOAT_EQ(shared.Button2Width, 83.75f);
    EXPECT_FLOAT_EQ(shared.Button2Inset, 187.25f + 8);

    // 100 + 32 fits only in the narrower space's H: equal halves, no auto sizing.
    const auto narrowed = Lay(500, 100, 40);
    // 132 is over 131.5 but under 135.5, so the second attempt succeeds.
    EXPECT_FLOAT_EQ(narrowed.ButtonSpace, 8);
    EXPECT_FALSE(narrowed.LabelsAutoSize);
    EXPECT_FLOAT_EQ(narrowed.Button1Width, 135.5f);
    EXPECT_FLOAT_EQ(narrowed.Button2Width, 135.5f);

    // 60 + 32 = 92 fits at the first attempt, so the default space stays.
    const auto fits = Lay(500, 60, 40);
    EXPECT_FLOAT_EQ(fits.ButtonSpace, 16);
    EXPECT_FLOAT_EQ(fits.Button1Width, 131.5f);
    EXPECT_FLOAT_EQ(fits.Button2Inset, 131.5f + 16);
}

TEST(RateUsFilteredLayoutTest, ATallTitlePushesTheStarsAndDescriptionsDownAndGrowsTheContent) {
    // A title height of 0 is raised to the minimum of 28, which makes this the layout the spacings
    // were written for.
    const auto base = Lay(500, 10, 10);
    EXPECT_FLOAT_EQ(base.ContentHeight, 338);
    EXPECT_FLOAT_EQ(base.StarsRowInset, 92);
    EXPECT_FLOAT_EQ(base.Description1.Inset, 166);
    EXPECT_FLOAT_EQ(base.Description2.Inset, 212);

    // The title is 32 above its minimum, so the star row, the first description and the content
    // height each grow by 32.
    const auto tall = Lay(500, 10, 10, 60);
    EXPECT_FLOAT_EQ(tall.Title.Size, 60);
    EXPECT_FLOAT_EQ(tall.StarsRowInset, 124);
    EXPECT_FLOAT_EQ(tall.Description1.Inset, 198);
    EXPECT_FLOAT_EQ(tall.ContentHeight, 370);
}

TEST(RateUsFilteredLayoutTest, TwoEmptyLabelsInATinyContentStillGetFiniteWidths) {
    RateUsFilteredWindowLayout layout;
    layout.ContentMinWidth = 0;
    // The content is 100 - 32 = 68 wide and the margins take 400, so the half width ends at -170.
    // With both labels at 0 the even share gives each button that same finite value.
    layout.ButtonMargins = 200;
    RateUsFilteredLayoutInput input;
    input.RootWidth = 100;
    const auto r = ComputeFilteredLayout(layout, input);
    EXPECT_TRUE(std::isfinite(r.Button1Width));
    EXPECT_FLOAT_EQ(r.Button1Width, r.Button2Width);
}

TEST(RateUsFilteredLayoutTest, OnlyAWidthChangeBeyondTheToleranceRelaysTheWindow) {
    // At 375 the tolerance is about 0.000375, so a step of 0.0001 is ignored and a step of 1
    // counts. From 0 the tolerance scales with the new width, so the change still shows.
    EXPECT_FALSE(RateUsWidthChanged(375, 375));
    EXPECT_FALSE(RateUsWidthChanged(375, 375.0001f));
    EXPECT_TRUE(RateUsWidthChanged(375, 376));
    EXPECT_TRUE(RateUsWidthChanged(0, 375));
}

}  // namespace
}  // namespace Quillfern::RateUs
