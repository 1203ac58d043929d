// The daily challenge in Arabic, in the running app: the banner on the main
// menu holds its shaped texts, and the calendar it opens reads from the
// right. The days of a week and the weekday labels run right to left (each
// label over its weekday's days), the
// previous month lies to the right and its arrow points that way, every text
// reads upright inside its box, and the arrows, tapped, page the way they
// point.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/daily_app.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_day_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_view_data.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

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
    // Each weekday's label stands over the column of that weekday's days, by where both are
    // drawn: the label's weekday is read from its text, each day's from its date.
    static void ExpectWeekdayLabelsOverTheirDays(
        const Quillfern::DailyChallenge::DailyChallengeCalendarMonthBehaviour& month) {
        ASSERT_NE(month.Data(), nullptr);
        const auto& first = month.Data()->MonthDate;
        auto* texts = Quillfern::Localization::LocalizationControllerBase::Instance();
        ASSERT_NE(texts, nullptr);
        // The label texts as shown, keyed "dc_short_1" (Sunday) to "dc_short_7" (Saturday).
        std::map<std::string, int> weekdayOf;
        for (int weekday = 0; weekday < 7; ++weekday) {
            std::string name = texts->GetValueByKey("dc_short_" + std::to_string(weekday + 1));
            if (texts->IsArabic())
                name = Quillfern::Localization::ArabicShaper::Shape(name, false, false, false, false);
            weekdayOf[name] = weekday;
        }
        ASSERT_EQ(weekdayOf.size(), 7U) << "two weekdays share a name";

        // Where each weekday's days stand: one column, below the labels.
        std::array<std::vector<Engine::Vector3>, 7> columns;
        const auto& days = month.Days();
        for (std::size_t i = 0; i < days.size(); ++i) {
            if (!days[i]->GetGameObject().ActiveInHierarchy()) continue;
            const int weekday = (first.DayOfWeek() + static_cast<int>(i)) % 7;
            columns[static_cast<std::size_t>(weekday)].push_back(Centre(*days[i]->Rect()));
        }
        std::array<float, 7> columnX{};
        float spacing = 1e9f;
        for (std::size_t weekday = 0; weekday < 7; ++weekday) {
            SCOPED_TRACE("weekday " + std::to_string(weekday));
            ASSERT_FALSE(columns[weekday].empty());
            columnX[weekday] = columns[weekday].front().x;
            for (const auto& day : columns[weekday]) EXPECT_NEAR(day.x, columnX[weekday], 1.0f) << "out of its column";
        }
        for (std::size_t a = 0; a < 7; ++a) {
            for (std::size_t b = a + 1; b < 7; ++b) spacing = std::min(spacing, std::abs(columnX[a] - columnX[b]));
        }
        ASSERT_GT(spacing, 4.0f) << "two weekdays share a column";

        const auto& labels = month.ShortDays();
        ASSERT_EQ(labels.size(), 7U);
        std::set<int> seen;
        for (const auto* label : labels) {
            SCOPED_TRACE("\"" + label->GetText() + "\"");
            const auto found = weekdayOf.find(label->GetText());
            ASSERT_NE(found, weekdayOf.end()) << "not a weekday's name";
            seen.insert(found->second);
            const auto& rect = static_cast<const Engine::UI::RectTransform&>(label->GetTransform());
            const auto at = Centre(rect);
            const auto span = Span(rect);
            const float x = columnX[static_cast<std::size_t>(found->second)];
            EXPECT_NEAR(at.x, x, spacing / 4) << "the label does not stand over its weekday's days";
            EXPECT_TRUE(span[0] <= x && x <= span[1]) << "its weekday's column lies outside the label";
            for (const auto& day : columns[static_cast<std::size_t>(found->second)])
                EXPECT_GT(at.y, day.y) << "the label stands below a day of its column";
        }
        EXPECT_EQ(seen.size(), 7U) << "a weekday has no label";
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
    ExpectWeekdayLabelsOverTheirDays(*month);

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
