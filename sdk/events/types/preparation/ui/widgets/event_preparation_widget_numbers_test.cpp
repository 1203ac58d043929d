// The progress card's numbers over two reward groups, levels 0-2 and 3-4:
// the resting card and each win's animation, and the arc and pivot helpers
// the gift's flight uses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/types/preparation/balance/event_balance.h"
#include "sdk/events/types/preparation/ui/widgets/bezier_curve_helper.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_numbers.h"

namespace Quillfern::Event::Preparation {
namespace {

// Five levels, of which 2 and 4 carry an item to show; those two close the groups 0-2 and 3-4.
// Prepare runs after the last level is added, and the lookups in the tests rely on it.
SegmentBalance TwoGroups() {
    SegmentBalance segment;
    segment.balance.emplace();
    for (int i = 0; i < 5; ++i) {
        LevelBalance level;
        level.levelId = "l" + std::to_string(i);
        if (i == 2 || i == 4) level.showItemIds.assign({"tree_" + std::to_string(i)});
        segment.balance->push_back(level);
    }
    segment.Prepare();
    return segment;
}

using N = EventPreparationWidgetNumbers;

TEST(EventPreparationWidgetNumbersTest, TheRestingCardShowsTheCurrentGroup) {
    const auto segment = TwoGroups();
    struct Case {
        const char* Name;
        int Current;
        bool IsWin, WidgetCompleted;
        int Progress, Target;
        bool Last, Completed;
    } cases[] = {
        {"before any win", 0, false, false, 0, 3, false, false},
        {"after level 0", 1, false, false, 1, 3, false, false},
        {"after level 2: the next group", 3, false, false, 0, 2, true, false},
        {"won, mark set", 4, true, true, 2, 2, true, true},
        {"won, mark not set yet", 4, true, false, 2, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto n = N::Resting(segment, c.Current, c.IsWin, c.WidgetCompleted);
        // Stops the test here, since the checks below dereference the optional.
        ASSERT_TRUE(n);
        EXPECT_EQ(n->ItemProgress, c.Progress);
        EXPECT_EQ(n->ItemTarget, c.Target);
        EXPECT_EQ(n->IsLastItem, c.Last);
        EXPECT_EQ(n->IsCompleted, c.Completed);
        // Resting leaves this flag at its default, even for a won event: only ForWin reports a
        // freshly closed group.
        EXPECT_FALSE(n->IsNewAwards);
    }
}

// The animation runs from ItemProgress to ItemProgress + 1 of ItemTarget.
TEST(EventPreparationWidgetNumbersTest, AWinAnimatesTheStepOfTheGroupItWasIn) {
    const auto segment = TwoGroups();
    struct Case {
        const char* Name;
        int Current;  // after the win
        bool IsWin, WidgetCompleted;
        int Progress, Target, Next;
        bool Last, NewAwards, Completed;
    } cases[] = {
        {"won level 0", 1, false, false, 0, 3, 2, false, false, false},
        {"won level 2: the group's reward", 3, false, false, 2, 3, 2, false, true, false},
        {"won level 3", 4, false, false, 0, 2, 0, true, false, false},
        {"won level 4, the last", 4, true, false, 1, 2, 0, true, true, false},
        {"the last, mark already set", 4, true, true, 1, 2, 0, true, true, true},
    };
    // Winning level 2 gives i = 3: the lookup at 2 finds group 0-2, the earlier count is 3 - 0 - 1
    // = 2 of 3, the group is closed, and group 3-4 makes the next target 2. Winning level 4 gives
    // i = 5 from the level count, so 5 - 3 - 1 = 1 of 2, with no next group and a next target of
    // 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto n = N::ForWin(segment, c.Current, c.IsWin, c.WidgetCompleted);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->ItemProgress, c.Progress);
        EXPECT_EQ(n->ItemTarget, c.Target);
        EXPECT_EQ(n->NextItemTarget, c.Next);
        EXPECT_EQ(n->IsLastItem, c.Last);
        EXPECT_EQ(n->IsNewAwards, c.NewAwards);
        EXPECT_EQ(n->IsCompleted, c.Completed);
    }
}

// The level list exists but is empty, so both lookups, at index 0, have no group to return.
TEST(EventPreparationWidgetNumbersTest, ASegmentWithoutGroupsHasNoNumbers) {
    SegmentBalance empty;
    empty.balance.emplace();
    empty.Prepare();
    EXPECT_FALSE(N::Resting(empty, 0, false, false));
    EXPECT_FALSE(N::ForWin(empty, 1, false, false));
}

TEST(BezierCurveHelperTest, TheArcsCentreSideRadiusAndDegenerateChord) {
    Engine::Vector3 centre;
    std::vector<Engine::Vector3> points;
    float radius = 5;
    // The chord is only 0.0005 long, too short to give a direction for the arc. The call must
    // refuse it and hand back no points and a zero centre.
    EXPECT_FALSE(
        BezierCurveHelper::TryGetBezierPointsForCurveOnCircle({1, 1}, {1.0005f, 1}, radius, false, centre, points));
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(centre.x, 0);
    EXPECT_EQ(centre.y, 0);

    // Half the chord from 0 to 2 is 1, so a radius of 1 would put the centre on the chord itself.
    // The helper is expected to raise it to 1.001, which moves the centre about 0.045 off the
    // chord, up or down by side.
    const float offset = std::sqrt(1.001f * 1.001f - 1);
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right side" : "left side");
        // The call changes the radius through its argument, so it is set again for the second
        // side.
        radius = 1;
        ASSERT_TRUE(
            BezierCurveHelper::TryGetBezierPointsForCurveOnCircle({0, 0}, {2, 0}, radius, right, centre, points));
        EXPECT_NEAR(radius, 1.001f, 1e-6f);
        EXPECT_NEAR(centre.x, 1, 1e-5f);
        EXPECT_NEAR(centre.y, right ? offset : -offset, 1e-4f);
        // The start is not in the list: the first point has the x of the chord's end, and Evaluate
        // takes the start as its own argument.
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[0].x, 2, 1e-6f);
        // The curve's middle lies on the circle.
        const auto mid = BezierCurveHelper::Evaluate({0, 0, 0}, points, 0.5f);
        EXPECT_NEAR(std::hypot(mid.x - centre.x, mid.y - centre.y), radius, 2e-3f);
    }
}

TEST(BezierCurveHelperTest, SetPivotKeepsTheRectWhereItIs) {
    Engine::UI::Testing::UiFixture fixture;
    auto object = Engine::UI::RectTransform::Create("Rect");
    auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
    rect.SetSizeDelta({100, 50});
    rect.SetLocalScale({2, 2, 1});
    // A copy, so it still holds the old position after the pivot moves.
    const auto before = rect.LocalPosition();
    SetPivot(rect, {0, 0});
    // Going from the centre to the corner shifts the pivot by half the size times the scale: 0.5 *
    // 100 * 2 = 100 and 0.5 * 50 * 2 = 50. Leaving out the scale would give half of that.
    EXPECT_FLOAT_EQ(rect.LocalPosition().x - before.x, -100);
    EXPECT_FLOAT_EQ(rect.LocalPosition().y - before.y, -50);
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
