// The month page and its day cells on their own (no module behind them):
// the grid keys from the month's first weekday, the selection rule, the
// ring of a started day, the look held back for the star flight, taps that
// are ignored, the picture cells with the host's previews, and the weekday
// row's spacing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/q_time.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_layouts.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_template.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_number_sprites.h"
#include "sdk/dailychallenge/ui/calendar_month/testing/daily_challenge_previews.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;
namespace T = UI::Templates;

// Builds a month's data by hand. Entry 0 of progress belongs to day 1, and days past the end of
// the list get 0, so {1, 1, 1, 0.999F} for March means three done days, one at 0.999 and 27
// untouched. The weekday offset is stored as passed, not worked out from the date.
DailyChallengeCalendarMonthData Month(int year, int month, int firstDayOfWeek, std::vector<float> progress = {}) {
    DailyChallengeCalendarMonthData data;
    data.MonthDate = DateTime(year, month, 1);
    data.FirstDayOfWeek = firstDayOfWeek;
    for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
        const float p = static_cast<size_t>(day - 1) < progress.size() ? progress[static_cast<size_t>(day - 1)] : 0;
        data.Days.push_back({DateTime(year, month, day), data.MonthDate, p, false});
    }
    return data;
}

// Shares one page, one colour config and one lazily built view among the steps of a test. Today is
// 15 March 2026 throughout, and the expected selections, locked days and digit weights all depend
// on that date.
class DailyChallengeCalendarMonthTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
        Core::ScreenUtils::Reset();
        // Fixes the present, so that in March 2026 days 1 to 15 are open and 16 to 31 lie ahead.
        // Moving this date means reworking the expected values in the tests below.
        Core::QTime::SetClock([] { return DateTime(2026, 3, 15, 10, 0); });
        Colors->UpdateColors();
        Page = T::Child(*Ui.canvasObject, "Page", {0, 0}, {0, 1}, {375, 0});
    }
    // The clock and the screen state are set through static calls and would outlive the fixture,
    // so they are put back here; otherwise a later test in the same process would start with this
    // one's date.
    void TearDown() override {
        Core::QTime::SetClock({});
        Core::ScreenUtils::Reset();
    }
    // Binds a month and runs one frame. The view is built on the first call only, so a second call
    // rebinds the same cells, which is how the tests check that nothing stays behind from the
    // month before. The record is kept in a member because tests edit its days afterwards and pass
    // them to cells by pointer.
    DailyChallengeCalendarMonthBehaviour& Show(const DailyChallengeCalendarMonthData& month) {
        Record = std::make_shared<DailyChallengeCalendarMonthViewData>(month, Colors);
        // Reads the member at the time of the call, so a test can flip Subscribed after the month
        // is bound and the next tap sees the new value.
        Record->IsSubscribe = [this] { return Subscribed; };
        if (!View) View = BuildDailyChallengeCalendarMonth(*Page);
        View->SetData(*Record);
        Ui.Step();
        return *View;
    }
    // Gives the default DateTime both when no day is selected and when the selected cell has no
    // data, so a comparison with a real date fails cleanly instead of following a null pointer.
    [[nodiscard]] DateTime Selected() const {
        auto* day = View->SelectedDay();
        return day && day->Data() ? day->Data()->Date : DateTime();
    }

    // Declared first and so destroyed last: members go in reverse order, which releases the view,
    // the record and the page before the canvas they were used on.
    Engine::UI::Testing::UiFixture Ui{375, 667};
    std::shared_ptr<DailyChallengeCalendarDayColorConfig> Colors =
        std::make_shared<DailyChallengeCalendarDayColorConfig>();
    std::shared_ptr<Engine::GameObject> Page;
    std::shared_ptr<DailyChallengeCalendarMonthViewData> Record;
    std::shared_ptr<DailyChallengeCalendarMonthBehaviour> View;
    bool Subscribed = true;
};

TEST_F(DailyChallengeCalendarMonthTest, TheGridIsKeyedFromTheFirstWeekdayAndCellsPastTheMonthHide) {
    // The last key is the first plus 30 whatever the month's length, since 31 cells get a key.
    // February from 0 has keys 0 to 30 but shows 28 cells, leaving three hidden; an offset of 5
    // runs from 5 to 35.
    struct Case {
        int year, month, firstDayOfWeek, firstKey, lastKey, shown;
    };
    for (const auto& c : {Case{2026, 2, 0, 0, 30, 28}, Case{2026, 1, 5, 5, 35, 31}}) {
        SCOPED_TRACE(c.month);
        auto& view = Show(Month(c.year, c.month, c.firstDayOfWeek));
        const auto& keys = view.Layout()->DaysRects;
        // Relies on the keys being kept in ascending order, so that the first and last entries are
        // the smallest and the largest key.
        EXPECT_EQ(keys.begin()->first, c.firstKey);
        EXPECT_EQ(keys.rbegin()->first, c.lastKey);
        int shown = 0;
        for (const auto& cell : view.Days()) shown += cell->GetGameObject().ActiveSelf();
        EXPECT_EQ(shown, c.shown);
        // Key k: column k mod 7, row k div 7.
        const auto* first = keys.at(c.firstKey);
        // Seven keys on is the same column one row down. The y axis points up, so the lower row
        // has the smaller y.
        const auto* below = keys.at(c.firstKey + 7);
        EXPECT_FLOAT_EQ(first->AnchoredPosition().x, below->AnchoredPosition().x);
        EXPECT_LT(below->AnchoredPosition().y, first->AnchoredPosition().y);
    }
}

TEST_F(DailyChallengeCalendarMonthTest, TheSelectionFollowsTheMonthsRule) {
    std::vector<float> done(31, 1.0F);
    struct Case {
        const char* name;
        DailyChallengeCalendarMonthData month;
        bool completedMonth, completedAvailable;
        DateTime completedLevel, want;
    };
    auto current = Month(2026, 3, 0, {1, 1, 1, 0.999F});
    auto allUpToToday = Month(2026, 3, 0, std::vector<float>(15, 1.0F));
    // An empty wanted date stands for no selection at all. A completed month selects its last day,
    // a current month selects today whether or not its days are done, and the date of a level just
    // completed takes precedence over today.
    const Case cases[] = {
        {"today unfinished", current, false, false, DateTime(), DateTime(2026, 3, 15)},
        {"all days up to today done", allUpToToday, false, true, DateTime(), DateTime(2026, 3, 15)},
        {"a past completed month", Month(2026, 1, 4, done), true, false, DateTime(), DateTime(2026, 1, 31)},
        {"back from a completed level", current, false, false, DateTime(2026, 3, 2), DateTime(2026, 3, 2)},
        {"a future month", Month(2026, 4, 3), false, false, DateTime(), DateTime()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto month = c.month;
        // Both flags are inputs to the view: the Month helper does not work them out from the
        // progress values, so each case has to state them.
        month.IsCompletedMonth = c.completedMonth;
        month.IsCompletedAllAvailableDays = c.completedAvailable;
        // The record is built here and not through Show, because the completed level's date has to
        // be in place before SetData reads it.
        Record = std::make_shared<DailyChallengeCalendarMonthViewData>(month, Colors);
        Record->CompletedLevelDate = c.completedLevel;
        if (!View) View = BuildDailyChallengeCalendarMonth(*Page);
        View->SetData(*Record);
        if (c.want == DateTime()) {
            EXPECT_FALSE(View->SelectionMarker()->ActiveSelf());
        } else {
            EXPECT_EQ(Selected(), c.want);
            EXPECT_TRUE(View->SelectionMarker()->ActiveSelf());
        }
        // SetData takes the date and clears it, so binding the same record again would not jump
        // back to that level. Only the case that sets 2 March really exercises this; in the others
        // the date is empty from the start.
        EXPECT_EQ(Record->CompletedLevelDate, DateTime()) << "used once";
    }
    // 0.999 is not done: three days of the current month count.
    Show(current);
    EXPECT_EQ(View->MonthInfo()->ProgressText()->GetText(), "3/31");
}

TEST_F(DailyChallengeCalendarMonthTest, ADayShowsItsRingItsHeldBackLookAndIgnoresTapsItMayNotTake) {
    auto month = Month(2026, 3, 0, {0.999F, 1});
    auto& view = Show(month);
    auto& started = *view.Days()[0];
    EXPECT_TRUE(started.IsRingShown());
    // An unfinished day's fill stops at 0.975, so 0.999 cannot look like a closed ring. Smaller
    // values are not scaled: 0.5 is drawn as 0.5 in a later test.
    EXPECT_FLOAT_EQ(started.ProgressFill(), 0.975F);
    // The knob sits at the end of the arc: 0.975 of 360 degrees is 351, negative because it turns
    // clockwise. The angle is compared as signed, not wrapped to 9.
    EXPECT_NEAR(UI::FindObject(started, "Knob")->GetTransform().LocalEulerAngles().z, -351, 1e-3);

    // Done but held back for the star flight: the number, no ring, no star.
    Record->Days[1].IgnoreProgressForAnimation = true;
    auto& held = *view.Days()[1];
    // A cell does not notice a change in its record by itself; it has to be given the day again
    // before the new flag shows.
    held.SetData(&Record->Days[1], DateTime(2026, 3, 15), false);
    EXPECT_FALSE(held.IsRingShown());
    EXPECT_FALSE(held.IsCompletedShown());
    // The day is found by its date, and the call ends the hold: the same cell now counts as
    // completed without another SetData from the test.
    view.UpdateDayStateAfterStarAnimation(DateTime(2026, 3, 2));
    EXPECT_TRUE(view.Days()[1]->IsCompletedShown());

    // Taps: a locked day, and any day while the calendar takes no input.
    Ui.Step();
    auto tap = [&](DailyChallengeCalendarDayAbstractBehaviour& cell) {
        // Corners 0 and 2 are diagonally opposite, so their average is the middle of the cell.
        const auto c = cell.Rect()->GetWorldCorners();
        Ui.Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    };
    // Index 19 is day 20, five days after today and therefore locked, so the selection stays on
    // the 15th.
    tap(*view.Days()[19]);
    EXPECT_EQ(Selected(), DateTime(2026, 3, 15));
    // The same open day, the 5th, is tapped twice, first with input off and then with it on. That
    // shows the flag alone blocked the first tap, not the state of the day.
    Subscribed = false;
    tap(*view.Days()[4]);
    EXPECT_EQ(Selected(), DateTime(2026, 3, 15));
    Subscribed = true;
    tap(*view.Days()[4]);
    EXPECT_EQ(Selected(), DateTime(2026, 3, 5));
    // Index 14 is today's cell. Choosing another day has to clear the old one, so that two cells
    // never claim the selection together.
    EXPECT_FALSE(view.Days()[14]->IsSelected());
}

TEST_F(DailyChallengeCalendarMonthTest, TheDayNumberIsDrawnWithDigitSpritesThatMeetInTheMiddle) {
    auto& view = Show(Month(2026, 3, 0));
    const auto sprites = GetDailyChallengeNumberSprites();
    for (int digit = 0; digit < 10; ++digit) {
        ASSERT_NE(sprites->Get(digit, true), nullptr) << digit;
        ASSERT_NE(sprites->Get(digit, false), nullptr) << digit;
    }
    struct Case {
        int day;
        bool bold;          // days after the 15th are locked: the default cut
        int first, second;  // digits; second -1: one digit
    };
    // The cases cover a single digit, pairs of different digits in the default cut, and a pair of
    // equal digits, whose widths match and whose shift must therefore be 0.
    for (const auto& c : {Case{7, true, 7, -1}, Case{17, false, 1, 7}, Case{20, false, 2, 0}, Case{11, true, 1, 1}}) {
        SCOPED_TRACE(c.day);
        auto& cell = *view.Days()[static_cast<size_t>(c.day - 1)];
        EXPECT_TRUE(cell.IsNumberShown());
        auto* num1 = cell.Num1();
        ASSERT_NE(num1, nullptr);
        // Compares the pointers, not the pixels: the cell has to take its digits from the same
        // shared set that the test fetched above.
        EXPECT_EQ(num1->Sprite(), sprites->Get(c.first, c.bold));
        const auto* s1 = num1->Sprite().get();
        if (c.second < 0) {
            EXPECT_EQ(num1->Rect().Pivot(), (Engine::Vector2{0.5F, 0.5F})) << "one digit is centred";
            EXPECT_FLOAT_EQ(num1->Rect().AnchoredPosition().x, 0);
            // Both states are valid for one digit: the second image may not have been made yet, or
            // may be left hidden from an earlier two-digit day.
            EXPECT_TRUE(cell.Num2() == nullptr || !cell.Num2()->GetGameObject().ActiveSelf());
            continue;
        }
        auto* num2 = cell.Num2();
        ASSERT_NE(num2, nullptr);
        EXPECT_TRUE(num2->GetGameObject().ActiveSelf());
        EXPECT_EQ(num2->Sprite(), sprites->Get(c.second, c.bold));
        // The first digit hangs by its right edge and the second by its left, so giving both the
        // same x makes them touch without any sum of widths.
        EXPECT_EQ(num1->Rect().Pivot(), (Engine::Vector2{1, 0.5F}));
        EXPECT_EQ(num2->Rect().Pivot(), (Engine::Vector2{0, 0.5F}));
        // Only a wider second digit shifts the pair left, by the difference.
        const float w1 = s1->GetRect().width, w2 = num2->Sprite()->GetRect().width;
        // With widths 10 and 14 at 100 pixels per unit this gives (10 - 14) / 100 * 100 = -4; with
        // 14 and 10 the larger is the first, and the result is 0.
        const float shift = (w1 - std::max(w1, w2)) / s1->PixelsPerUnit() * 100;
        EXPECT_FLOAT_EQ(num1->Rect().AnchoredPosition().x, shift);
        EXPECT_FLOAT_EQ(num2->Rect().AnchoredPosition().x, shift);
        // The digits meet in the cell's middle (a shift aside) and neither is empty.
        const auto c1 = num1->Rect().GetWorldCorners(), c2 = num2->Rect().GetWorldCorners();
        EXPECT_NEAR(c1[2].x, c2[0].x, 1e-3);
        EXPECT_GT(c1[2].x - c1[0].x, 1);
        EXPECT_GT(c2[2].x - c2[0].x, 1);
    }
    // A day that changes from two digits to one hides its second digit.
    auto& cell = *view.Days()[16];
    // The cell in place 16 showed 17 and so already has a second image. Only the date is changed,
    // which makes the same cell draw a 7.
    Record->Days[16].Date = DateTime(2026, 3, 7);
    cell.SetData(&Record->Days[16], DateTime(2026, 3, 15), false);
    EXPECT_FALSE(cell.Num2()->GetGameObject().ActiveSelf());
    EXPECT_EQ(cell.Num1()->Rect().Pivot(), (Engine::Vector2{0.5F, 0.5F}));
}

// A language whose titles show Eastern Arabic digits gets day numbers in the same digits: their
// own pictures, not the Western ones.
TEST(DailyChallengeNumberSprites, EasternArabicDigitsAreTheirOwnPictures) {
    const auto western = GetDailyChallengeNumberSprites(NumberDigits::Western);
    const auto eastern = GetDailyChallengeNumberSprites(NumberDigits::EasternArabic);
    ASSERT_NE(western, eastern);
    // Turns a digit's part of the texture into a row-by-row list of 0 and 1. Pixels at half alpha
    // or less count as empty, so faint edges do not decide whether two shapes differ.
    const auto ink = [](const Engine::Sprite& sprite) {
        const auto& texture = *sprite.GetTexture();
        const Engine::Rect r = sprite.GetRect();
        std::vector<int> alpha;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
                alpha.push_back(texture.GetPixel(x, y).a > 127);
        return alpha;
    };
    for (int digit = 0; digit < 10; ++digit) {
        SCOPED_TRACE(digit);
        for (const bool bold : {false, true}) {
            const auto& e = eastern->Get(digit, bold);
            ASSERT_NE(e, nullptr);
            EXPECT_NE(e->GetTexture(), western->Get(digit, bold)->GetTexture());
            const auto shape = ink(*e);
            // Needed next to the comparison below, because a blank picture would also differ from
            // the Western digit and pass.
            EXPECT_GT(std::count(shape.begin(), shape.end(), 1), 0) << "the digit has ink";
            // Only 1 (a stroke) may look alike in both scripts.
            if (digit != 1) EXPECT_NE(shape, ink(*western->Get(digit, bold)));
        }
    }
}

TEST_F(DailyChallengeCalendarMonthTest, TheRingAndTheCompletedBackAreMadeOnFirstNeedAndKept) {
    auto& view = Show(Month(2026, 3, 0, {0, 1}));
    auto& cell = *view.Days()[0];
    EXPECT_EQ(UI::FindObject(cell, "ProgressBar"), nullptr);
    EXPECT_EQ(UI::FindObject(cell, "CompletedBack"), nullptr);
    // The cast to a reference throws if the page made another kind of cell, so the test stops here
    // and does not go on with a null pointer.
    auto& done = dynamic_cast<DailyChallengeCalendarDayStarBehaviour&>(*view.Days()[1]);
    EXPECT_TRUE(done.IsCompletedShown());
    auto* star = UI::FindPart<Engine::UI::Image>(done, "Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->GetColor(), done._colorCompletedStar);
    EXPECT_FALSE(done.IsNumberShown());

    // Started, then done, then started again: one ring and one back, reused.
    Record->Days[0].Progress = 0.5F;
    cell.SetData(&Record->Days[0], DateTime(2026, 3, 15), false);
    EXPECT_TRUE(cell.IsRingShown());
    EXPECT_FLOAT_EQ(cell.ProgressFill(), 0.5F);
    Record->Days[0].Progress = 1;
    cell.SetData(&Record->Days[0], DateTime(2026, 3, 15), false);
    EXPECT_FALSE(cell.IsRingShown());
    EXPECT_TRUE(cell.IsCompletedShown());
    Record->Days[0].Progress = 0.25F;
    cell.SetData(&Record->Days[0], DateTime(2026, 3, 15), false);
    EXPECT_TRUE(cell.IsRingShown());
    EXPECT_FALSE(cell.IsCompletedShown());
    int rings = 0, backs = 0;
    // Walks the direct children whether they are active or hidden. A ring or back made anew on a
    // later SetData, with the old one merely hidden, would raise the count to 2.
    for (std::size_t i = 0; i < cell.GetTransform().ChildCount(); ++i) {
        const auto& name = cell.GetTransform().GetChild(i).GetGameObject().Name();
        rings += name == "ProgressBar";
        backs += name == "CompletedBack";
    }
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(backs, 1);
}

TEST_F(DailyChallengeCalendarMonthTest, TheWeekdayLabelsAreSpacedEvenlyBetweenThePaddings) {
    auto row = T::Child(*Ui.canvasObject, "Row", {0, 0}, {0, 0}, {300, 20});
    auto layout = row->AddComponent<DailyChallengeCalendarRowLayoutController>();
    std::vector<std::shared_ptr<Engine::GameObject>> labels;
    for (int i = 0; i < 7; ++i) {
        labels.push_back(T::Child(*row, "Label", {0, 0}, {0, 1}, {34, 0}));
        // The layout holds bare pointers, while the labels list keeps the objects alive until the
        // test ends.
        layout->Rects[i] = &T::Rect(*labels.back());
    }
    layout->OnRectSizeChanged(300);
    // gap (300 - 40 - 238) / 6; label 6 at 20 + 6 * (34 + gap) plus half its width.
    EXPECT_NEAR(layout->Rects[6]->AnchoredPosition().x, 20 + 6 * (34 + 22.0F / 6) + 17, 1e-3);
    EXPECT_NEAR(layout->Rects[0]->AnchoredPosition().x, 37, 1e-3);

    // A template with fewer than two labels a row: they stand at the padding, never at no place.
    for (const int count : {1, 0}) {
        SCOPED_TRACE(count);
        // The even gap divides by the number of labels less one, which is 0 for a single label.
        // The finite check catches an infinity or a NaN from that division.
        layout->_rectsCount = count;
        layout->UpdateLayout(true);
        EXPECT_NEAR(layout->Rects[0]->AnchoredPosition().x, 37, 1e-3);
        EXPECT_TRUE(std::isfinite(layout->Rects[6]->AnchoredPosition().x));
    }
}

// The weekday names over the columns, read from the left: a reversed row (a
// right-to-left language on a page drawn as authored) ends with the week's
// first day, whichever day the locale's week starts on.
TEST(DailyChallengeCalendarWeekdayRow, EachColumnNamesItsWeekdayInBothDirections) {
    struct Case {
        const char* name;
        int firstDayOfWeek;
        bool reversed;
        std::vector<int> days;  // 1 Sunday .. 7 Saturday, columns from the left
    };
    const Case cases[] = {
        {"Sunday first", 0, false, {1, 2, 3, 4, 5, 6, 7}},
        {"Monday first", 1, false, {2, 3, 4, 5, 6, 7, 1}},
        {"Sunday first, reversed", 0, true, {7, 6, 5, 4, 3, 2, 1}},
        {"Monday first, reversed", 1, true, {1, 7, 6, 5, 4, 3, 2}},
        {"Saturday first, reversed", 6, true, {6, 5, 4, 3, 2, 1, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> days;
        for (int column = 0; column < DailyChallengeCalendarMonthBehaviour::_DaysPerRow; ++column)
            days.push_back(
                DailyChallengeCalendarMonthBehaviour::ShortDayOfColumn(column, c.firstDayOfWeek, c.reversed));
        EXPECT_EQ(days, c.days);
    }
}

// A grid template with one cell a row (or none) stacks the days at the
// padding instead of placing them at no position.
TEST_F(DailyChallengeCalendarMonthTest, AGridOfOneCellARowStacksTheDaysAtThePadding) {
    auto& view = Show(Month(2026, 3, 0));
    auto layout = view.GetComponent<DailyChallengeMonthContentLayoutController>();
    ASSERT_NE(layout, nullptr);
    // An empty grid would let the loops below pass without checking a single cell.
    ASSERT_FALSE(layout->DaysRects.empty());
    for (const int perRow : {1, 0}) {
        SCOPED_TRACE(perRow);
        // Column and row come from the key's remainder and quotient by this count, so 0 has to be
        // handled before dividing. The count is changed on a live layout and takes effect with the
        // next UpdateLayout.
        layout->_rectsPerRowCount = perRow;
        layout->UpdateLayout();
        for (const auto& [k, rect] : layout->DaysRects) {
            const auto at = rect->AnchoredPosition();
            EXPECT_NEAR(at.x, layout->_paddingsPhone, 1e-3) << "day key " << k;
            EXPECT_TRUE(std::isfinite(at.y)) << "day key " << k;
        }
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge

namespace Quillfern::DailyChallenge {
namespace {

using Testing::Previews;

// Runs the same page with picture cells and a preview host that answers only when told to, so a
// test can look at a cell before, during and after the wait for its picture.
class DailyChallengePictureDayTest : public DailyChallengeCalendarMonthTest {
protected:
    void SetUp() override {
        DailyChallengeCalendarMonthTest::SetUp();
        auto services = std::make_shared<DailyChallengeServices>();
        services->Previews = Host;
        // The services are handed to the page before the month is built under it, so the preview
        // host is already in place when cells start asking for pictures.
        HandDailyChallengeServices(*Page, std::move(services));
        View = BuildDailyChallengeCalendarMonth(*Page);
        // Must be swapped before the first SetData, which is when the cells are made. As the view
        // already exists, Show binds it and does not build another one.
        View->_dayFactory = BuildDailyChallengeImageDay;
    }
    void TearDown() override {
        // Base members outlive derived ones, so without this the fixture would still hold the view
        // after letting go of Host.
        View.reset();
        DailyChallengeCalendarMonthTest::TearDown();
    }
    static std::shared_ptr<Engine::Sprite> Picture() { return Testing::Previews::Picture(); }
    // Takes the day of the month, counted from 1. A day outside the cells or a cell of another
    // kind throws, so a wrong setup fails at once.
    DailyChallengeCalendarDayImageBehaviour& Day(int day) {
        return dynamic_cast<DailyChallengeCalendarDayImageBehaviour&>(*View->Days().at(static_cast<size_t>(day - 1)));
    }
    // Counts 60 frames to a second and rounds to the nearest whole frame: 0.4 gives 24 steps and
    // 0.45 gives 27.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5F); ++i) Ui.Step();
    }
    void Tap(int day) {
        const auto c = Day(day).Rect()->GetWorldCorners();
        Ui.Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        Ui.Step();
    }
    std::shared_ptr<Previews> Host = std::make_shared<Previews>();
};

TEST_F(DailyChallengePictureDayTest, ACompletedDayShowsItsPreviewOnceItArrivesAndItsPlaceholderUntilThen) {
    Show(Month(2026, 3, 0, {1, 1, 0.999F, 0, 1}));
    EXPECT_EQ(Host->AskedDays(), (std::vector<int>{1, 2, 5})) << "only complete days ask, once each";
    for (int day : {1, 2, 5}) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(Day(day).IsNumberShown());
        EXPECT_TRUE(Day(day).IsPlaceholderShown());
        EXPECT_FALSE(Day(day).IsCompletedShown());
        // Until a picture is there, a completed day keeps the ordinary selection look; the frame
        // is only for a cell that has something to frame.
        EXPECT_TRUE(Day(day).UseDefaultSelection());
    }
    Host->Answer(1, Picture());
    // A null answer must leave day 2 exactly as it was, still on its placeholder, and must not
    // count as a picture that arrived.
    Host->Answer(2, nullptr);  // no picture: ignored
    Ui.Step();
    EXPECT_TRUE(Day(1).IsCompletedShown());
    EXPECT_FALSE(Day(1).IsPlaceholderShown());
    EXPECT_FALSE(Day(1).UseDefaultSelection());
    EXPECT_TRUE(Day(2).IsPlaceholderShown());
    EXPECT_TRUE(Day(2).UseDefaultSelection());
    // A started day draws its ring on first need, a future day its locked number.
    EXPECT_TRUE(Day(3).IsRingShown());
    EXPECT_FLOAT_EQ(Day(3).ProgressFill(), 0.975F);
    EXPECT_NEAR(UI::FindObject(Day(3), "Knob")->GetTransform().LocalEulerAngles().z, -351, 1e-3);
    EXPECT_FALSE(Day(4).IsRingShown());
    EXPECT_EQ(UI::FindObject(Day(4), "ProgressBar"), nullptr) << "no ring made for a day that never needs one";
    EXPECT_TRUE(Day(20).IsLocked());
    EXPECT_EQ(Day(20).NumberColor(), Colors->ColorDayLocked);
}

TEST_F(DailyChallengePictureDayTest, TheSelectionFramesAPictureInFrontAndSitsBehindOtherDays) {
    Show(Month(2026, 3, 0, {1, 1}));
    Host->Answer(1, Picture());
    Ui.Step();
    auto* marker = View->SelectionMarker();
    auto* frame = UI::FindObject(*View, "PictureFrame");
    ASSERT_NE(frame, nullptr);
    Tap(1);
    EXPECT_EQ(Selected(), DateTime(2026, 3, 1));
    // There is one marker for the whole month, and it is moved under the selected cell. Its place
    // among that cell's children decides the drawing order: last is on top, 0 is at the back.
    EXPECT_EQ(&marker->GetTransform().Parent()->GetGameObject(), &Day(1).GetGameObject());
    EXPECT_EQ(marker->GetTransform().GetSiblingIndex(), Day(1).GetTransform().ChildCount() - 1) << "in front";
    EXPECT_TRUE(frame->ActiveSelf());
    Tap(2);
    EXPECT_EQ(marker->GetTransform().GetSiblingIndex(), 0U) << "behind";
    EXPECT_FALSE(frame->ActiveSelf());
    // A picture arriving for the selected day brings the frame to it.
    Host->Answer(2, Picture());
    Ui.Step();
    EXPECT_TRUE(frame->ActiveSelf());
    EXPECT_EQ(marker->GetTransform().GetSiblingIndex(), Day(2).GetTransform().ChildCount() - 1);
}

TEST_F(DailyChallengePictureDayTest, ACellGivenAnotherDateUnloadsItsPictureAndItsWinPulseGrowsThePicture) {
    Show(Month(2026, 3, 0, {1}));
    Host->Answer(1, Picture());
    Ui.Step();
    auto* picture = UI::FindRect(Day(1), "CompletedPicture");
    // A copy taken before the pulse, so the later comparison is with the resting size and not with
    // the size while it is growing.
    const auto size = picture->SizeDelta();
    // The pulse lasts 0.8 seconds. It is checked at the halfway point, where the picture is at
    // about 38, and again after 24 + 27 = 51 frames, or 0.85 seconds, when it has to be back at
    // its resting size.
    Day(1).ShowWinAnimation(0.8F);
    Seconds(0.4F);
    EXPECT_NEAR(picture->SizeDelta().x, 38, 0.5F);
    Seconds(0.45F);
    EXPECT_NEAR(picture->SizeDelta().x, size.x, 0.5F);

    // The cells are reused for February, where day 1 is not done and day 2 is. The first cell has
    // to give its March picture back to the host, while the second, which had none, starts waiting
    // on a placeholder.
    Show(Month(2026, 2, 0, {0, 1}));
    EXPECT_EQ(Host->Unloaded, (std::vector<int>{1}));
    EXPECT_FALSE(Day(1).IsSpriteSet());
    EXPECT_FALSE(Day(1).IsPlaceholderShown());
    EXPECT_TRUE(Day(2).IsPlaceholderShown());
    // A late answer for the day the cell no longer shows changes nothing.
    Host->Answer(1, Picture());
    EXPECT_FALSE(Day(1).IsCompletedShown());
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
