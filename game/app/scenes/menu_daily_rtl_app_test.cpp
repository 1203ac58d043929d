// The daily challenge in Arabic, in the running app: the banner on the main
// menu holds its shaped texts, and the calendar it opens reads from the
// right. The days of a week and the weekday labels run right to left, the
// previous month lies to the right and its arrow points that way, every text
// reads upright inside its box, and the arrows, tapped, page the way they
// point.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/daily_app.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_day_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"

namespace Harrowdeck::App {
namespace {

class MenuDailyRtlApp : public Testing::DailyApp, public ::testing::WithParamInterface<const char*> {
protected:
    static Engine::UI::RectTransform* Part(const Engine::Component& owner, const char* name) {
        return dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(owner.GetTransform(), name));
    }
    // Left and right screen edges of a part, mirrored or not.
    static std::array<float, 2> Span(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return {std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x)};
    }
    // Every shown text under `root` reads the right way round: its box is not drawn mirrored.
    static void ExpectTextsUpright(const Engine::Component& root) {
        for (const auto& text : root.GetGameObject().GetComponentsInChildren<Engine::UI::Text>()) {
            if (!text->GetGameObject().ActiveInHierarchy() || text->GetText().empty()) continue;
            const auto c = static_cast<Engine::UI::RectTransform&>(text->GetTransform()).GetWorldCorners();
            EXPECT_LT(c[0].x, c[2].x) << "\"" << text->GetText() << "\" is drawn mirrored";
        }
    }
};

TEST_P(MenuDailyRtlApp, TheBannerShowsItsShapedTextsUprightWithinTheCardAndOpensTheCalendar) {
    const std::string device = GetParam();
    ReachTheBanner(device, "ar", 1.0f);
    if (HasFatalFailure()) return;
    Shoot("MenuDailyBanner-ar-" + device);
    ExpectTextsUpright(*BannerCard());
    auto& card = *BannerCard();
    const auto edges = Span(card);
    for (const auto& text : card.GetGameObject().GetComponentsInChildren<Engine::UI::Text>()) {
        if (!text->GetGameObject().ActiveInHierarchy() || text->GetText().empty()) continue;
        SCOPED_TRACE("\"" + text->GetText() + "\"");
        EXPECT_EQ(text->GetText().find_first_of("0123456789{"), std::string::npos) << "an unshaped or unfilled text";
        const auto* layout = text->Layout();
        ASSERT_NE(layout, nullptr);
        const auto middle = Centre(static_cast<Engine::UI::RectTransform&>(text->GetTransform())).x;
        const float half = layout->Width() / text->PixelScale() / 2;
        EXPECT_GE(middle - half, edges[0]) << "out of the card at its left";
        EXPECT_LE(middle + half, edges[1]) << "out of the card at its right";
    }
    TapUi(card);
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr; }, 120)) << "the banner opened no calendar";
}

TEST_P(MenuDailyRtlApp, TheCalendarReadsFromTheRightAndItsArrowsPageTheWayTheyPoint) {
    const std::string device = GetParam();
    ReachTheBanner(device, "ar", 1.0f);
    if (HasFatalFailure()) return;
    TapUi(*BannerCard());
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr; }, 120)) << "the banner opened no calendar";
    pump.StepFor(1.5);
    Shoot("MenuDailyCalendar-ar-" + device);
    auto* calendar = Calendar();
    auto* month = calendar->GetCurrentMonth();
    ASSERT_NE(month, nullptr);
    ExpectTextsUpright(*calendar);

    // A week's days run right to left: of two days in one row, the later stands left.
    const auto& days = month->Days();
    int pairs = 0;
    for (std::size_t i = 0; i + 1 < days.size(); ++i) {
        if (!days[i]->GetGameObject().ActiveInHierarchy() || !days[i + 1]->GetGameObject().ActiveInHierarchy())
            continue;
        const auto a = Centre(*days[i]->Rect()), b = Centre(*days[i + 1]->Rect());
        if (std::abs(a.y - b.y) > 1.0f) continue;
        ++pairs;
        EXPECT_GT(a.x, b.x) << "day " << i + 1 << " stands left of day " << i + 2;
    }
    EXPECT_GT(pairs, 10) << "the month shows too few days side by side";
    // The weekday labels as well: the first of the week at the right.
    const auto& labels = month->ShortDays();
    ASSERT_EQ(labels.size(), 7U);
    EXPECT_GT(Centre(static_cast<Engine::UI::RectTransform&>(labels.front()->GetTransform())).x,
              Centre(static_cast<Engine::UI::RectTransform&>(labels.back()->GetTransform())).x);

    // The previous month lies to the right, its arrow there and pointing outwards.
    auto* previous = Part(*calendar, "PrevArrow");
    auto* next = Part(*calendar, "NextArrow");
    ASSERT_TRUE(previous && next);
    EXPECT_GT(Span(*previous)[0], Span(*next)[1]) << "the previous month's arrow is not at the right";
    auto* previousGlyph = Engine::FindPart<Engine::UI::Text>(*previous, "Glyph");
    auto* nextGlyph = Engine::FindPart<Engine::UI::Text>(*next, "Glyph");
    ASSERT_TRUE(previousGlyph && nextGlyph);
    EXPECT_EQ(previousGlyph->GetText(), ">") << "the previous month's arrow points away from it";
    EXPECT_EQ(nextGlyph->GetText(), "<") << "the next month's arrow points away from it";

    const int shown = calendar->CurrentMonthIndex();
    if (shown == 0) GTEST_SKIP() << "no earlier month to page to";
    TapUi(*previous);
    pump.StepFor(1.2);
    EXPECT_EQ(calendar->CurrentMonthIndex(), shown - 1) << "the right arrow did not page back";
    Shoot("MenuDailyCalendarPreviousMonth-ar-" + device);
    ExpectTextsUpright(*calendar);
    TapUi(*next);
    pump.StepFor(1.2);
    EXPECT_EQ(calendar->CurrentMonthIndex(), shown) << "the left arrow did not page forward";
}

// Arabic's font set draws taller lines than the other languages': the calendar's titles still fit
// their boxes, below the phone's notch, and the tablet tab bar's labels stay above a bottom inset.
TEST_P(MenuDailyRtlApp, TheCalendarsTextsFitTheirBoxesInsideTheSafeArea) {
    ReachTheBanner(GetParam(), "ar", 1.0f);
    if (HasFatalFailure()) return;
    TapUi(*BannerCard());
    ASSERT_TRUE(pump.StepUntil([] { return Calendar() != nullptr; }, 120)) << "the banner opened no calendar";
    pump.StepFor(1.5);
    ExpectShownTextsFit(*Calendar());
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuDailyRtlApp, ::testing::Values("phone-portrait", "tablet-landscape"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::App
