/*
 * Runs SlidePager against a fake row that logs each hook call as text, so the tests compare both
 * which hooks ran and in what order. The first test feeds a table of drags, the second the button
 * and the back key. No window or tween takes part: the row's x and its sliding flag are set by
 * hand.
 */
#include "sdk/ui/standard/slide_pager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Quillfern::UI {
namespace {

// A row of pages that only records what the pager asks of it.
struct Row {
    std::vector<std::string> calls;
    float x = 0;
    bool sliding = false;

    // The hooks capture this Row, so it must outlive the pager and stay where it is.
    SlidePager Pager(bool snapBackAtEnds) {
        SlidePager::Hooks hooks;
        hooks.Move = [this](int target, int from) {
            calls.push_back("move " + std::to_string(from) + ">" + std::to_string(target));
        };
        hooks.Sound = [this] { calls.push_back("sound"); };
        hooks.Close = [this] { calls.push_back("close"); };
        // Tells whether a slide was running and stops it in one step, so a second ask answers
        // false.
        hooks.StopSlide = [this] { return std::exchange(sliding, false); };
        hooks.ContentX = [this] { return x; };
        hooks.SnapBackAtEnds = snapBackAtEnds;
        return SlidePager(std::move(hooks));
    }
};

using Calls = std::vector<std::string>;

TEST(SlidePagerTest, ADragTurnsOnePageByItsDirectionAndSettlesAtTheEnds) {
    struct Case {
        const char* name;
        int current;
        bool sliding;   // a slide runs when the drag starts
        float dx;       // how far the row went during the drag
        bool snapBack;  // SnapBackAtEnds
        Calls calls;
        int after;
    };
    // All cases use three pages, so index 2 is the last. A turn logs "sound" and then the move,
    // while settling back is a silent move from a page to itself, such as "move 2>2".
    const Case cases[] = {
        {"left: the next page", 1, false, -40, false, {"sound", "move 1>2"}, 2},
        {"right: the previous page", 1, false, 40, false, {"sound", "move 1>0"}, 0},
        {"past the last page: nothing", 2, false, -40, false, {}, 2},
        {"past the first page: nothing", 0, false, 40, false, {}, 0},
        {"past the last page after a stopped slide: back", 2, true, -40, false, {"move 2>2"}, 2},
        {"past the first page, snapping back", 0, false, 40, true, {"move 0>0"}, 0},
        {"past the last page, snapping back", 2, false, -40, true, {"move 2>2"}, 2},
        {"no move after a stopped slide: back", 1, true, 0, false, {"move 1>1"}, 1},
        {"no move: nothing", 1, false, 0, true, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Row row;
        auto pager = row.Pager(c.snapBack);
        pager.Reset(3, c.current);
        row.sliding = c.sliding;
        // Starting at 100 and not at 0 shows that the drag is measured from its start: -40 ends at
        // 60, which is still positive but turns to the next page.
        row.x = 100;
        pager.OnDragStarted();
        row.x += c.dx;
        pager.OnDragEnded();
        EXPECT_EQ(row.calls, c.calls);
        EXPECT_EQ(pager.Current(), c.after);
    }
}

TEST(SlidePagerTest, TheButtonTurnsPagesAndClosesOnTheLastAndBackNeverCloses) {
    Row row;
    auto pager = row.Pager(false);
    pager.Reset(2, 0);
    pager.OnActiveButtonPressed();
    EXPECT_TRUE(pager.IsLast());
    pager.OnActiveButtonPressed();
    // The second press is on the last of two pages, so it sounds and closes without a move.
    EXPECT_EQ(row.calls, (Calls{"sound", "move 0>1", "sound", "close"}));
    row.calls.clear();
    pager.Previous();
    // This one is already on the first page and adds nothing to the log.
    pager.Previous();
    EXPECT_EQ(row.calls, (Calls{"sound", "move 1>0"}));
    EXPECT_EQ(pager.Current(), 0);
}

}  // namespace
}  // namespace Quillfern::UI
