/*
 * Checks the list code in three layers: the arithmetic of an item line, the order in which a
 * recycling list gives back, takes and fills views, and the per-key reuse of the view pools.
 * Fixture joins the last two, since the list's hooks take from and return to a real pool and write
 * each call to a log. The tests compare that log because the order of the calls decides which view
 * serves which index.
 */
#include "sdk/ui/list/recycling_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/ui/list/item_line.h"
#include "sdk/ui/list/view_pools.h"

namespace Quillfern::UI {
namespace {

TEST(ItemLineTest, MeetingFindsTheItemsPartlyInsideTheWindow) {
    // Sized: 10, 0, 30, 20 -> starts 0, 10, 10, 40, ends at 60.
    const auto sized = ItemLine::Sized(4, [](int i) { return std::vector<float>{10, 0, 30, 20}[i]; });
    const auto fixed = ItemLine::Fixed(5, 10);
    struct Case {
        const char* what;
        const ItemLine& line;
        float from, to;
        IndexRange expected;
    };
    // The fixed items cover 0-10, 10-20 and so on, so 12..28 meets items 1 and 2. In the sized
    // line, 5..15 meets item 0 (0-10), item 1 (empty, at 10) and item 2 (10-40).
    const Case cases[] = {
        {"fixed, inside", fixed, 12, 28, {1, 2}},
        {"fixed, on item edges (touching is not meeting)", fixed, 10, 30, {1, 2}},
        {"fixed, before the start", fixed, -20, 1, {0, 0}},
        {"fixed, past the end", fixed, 50, 80, {}},
        {"fixed, the whole line", fixed, -1, 100, {0, 4}},
        {"sized, the empty item inside the window counts", sized, 5, 15, {0, 2}},
        {"sized, a window inside one item", sized, 20, 30, {2, 2}},
        {"sized, the last edge", sized, 39.5f, 60, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const IndexRange got = c.line.Meeting(c.from, c.to);
        // An empty result is checked only through Empty(), so the test does not fix which bounds
        // an empty range carries.
        if (c.expected.Empty()) {
            EXPECT_TRUE(got.Empty());
        } else {
            EXPECT_EQ(got, c.expected);
        }
    }
    EXPECT_TRUE(ItemLine::Fixed(0, 10).Meeting(-5, 5).Empty());
}

TEST(ItemLineTest, ScrollTargetsStayInTheScrollRange) {
    const auto line = ItemLine::Fixed(10, 50);  // 500 long
    const float viewport = 200;                 // scrolls 0..300
    EXPECT_FLOAT_EQ(line.ScrollRange(viewport), 300);
    EXPECT_FLOAT_EQ(line.ScrollRange(800), 0);
    struct Case {
        int index;
        float start, centre, end;
    };
    // Item 4 covers 200..250: its start is 200, centring gives 225 - 100 = 125, its end gives 250
    // - 200 = 50. Item 9 starts at 450, which is cut to 300; -3 and 25 act like the first and last
    // item.
    const Case cases[] = {
        {0, 0, 0, 0}, {4, 200, 125, 50}, {9, 300, 300, 300}, {-3, 0, 0, 0}, {25, 300, 300, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(line.StartAt(c.index, viewport), c.start);
        EXPECT_FLOAT_EQ(line.CentreAt(c.index, viewport), c.centre);
        EXPECT_FLOAT_EQ(line.EndAt(c.index, viewport), c.end);
    }
}

struct View {
    int made = 0;
    int index = -1;
};

// A list over one pool that records each take and give.
struct Fixture {
    // The list's hooks use the pool and the log through this, so both are declared before the
    // list: members are destroyed in reverse order and the list goes first.
    ViewPools<View> pools;
    int made = 0;
    std::vector<std::string> log;
    bool refuse = false;
    RecyclingList<View> list{
        [this](int i) -> std::shared_ptr<View> {
            if (refuse) return nullptr;
            // The counter moves only when the pool has no spare, so a view's number in the log
            // tells a reused view from a new one.
            auto view = pools.Take(0, [this] { return std::make_shared<View>(View{made++}); });
            view->index = i;
            log.push_back("take " + std::to_string(i) + "<-v" + std::to_string(view->made));
            return view;
        },
        [this](int i, View& view) {
            log.push_back("give " + std::to_string(i));
            view.index = -1;
            pools.Return(0, &view);
        },
        [this](int i, View& view) {
            // The filling may look the view up already.
            log.push_back((list.ViewAt(i) == &view ? "fill " : "fill unbound ") + std::to_string(i));
        }};
};

TEST(RecyclingListTest, AMoveGivesBackFirstThenReusesTheLastViewGivenBack) {
    Fixture f;
    EXPECT_EQ(f.list.Show({0, 2}), (std::vector<int>{0, 1, 2}));
    f.log.clear();
    // One step down: 0 leaves, 3 comes with 0's view.
    EXPECT_EQ(f.list.Show({1, 3}), (std::vector<int>{3}));
    EXPECT_EQ(f.log, (std::vector<std::string>{"give 0", "take 3<-v0", "fill 3"}));
    f.log.clear();
    // A jump: every view goes back in index order and serves again from the last one.
    f.list.Show({10, 11});
    // v1, v2 and v0 go back in that order, so 10 gets v0, 11 gets v2 and v1 stays spare.
    EXPECT_EQ(f.log, (std::vector<std::string>{"give 1", "give 2", "give 3", "take 10<-v0", "fill 10", "take 11<-v2",
                                               "fill 11"}));
    EXPECT_EQ(f.list.ShownRange(), (IndexRange{10, 11}));
    EXPECT_EQ(f.list.ViewAt(10)->index, 10);
    EXPECT_EQ(f.list.ViewAt(3), nullptr);
    EXPECT_EQ(f.pools.Made(), 3u);
    EXPECT_EQ(f.pools.Spares(), 1u);
    f.list.HideAll();
    EXPECT_TRUE(f.list.Empty());
    EXPECT_TRUE(f.list.ShownRange().Empty());
    EXPECT_EQ(f.pools.Spares(), 3u);
}

TEST(RecyclingListTest, AnIndexWithoutAViewStaysUnshown) {
    Fixture f;
    f.refuse = true;
    EXPECT_TRUE(f.list.Show({0, 1}).empty());
    EXPECT_FALSE(f.list.ShowIndex(4));
    EXPECT_TRUE(f.list.Empty());
    f.refuse = false;
    EXPECT_TRUE(f.list.ShowIndex(4));
    EXPECT_TRUE(f.list.ShowIndex(4));  // shown already: no second take
    // The refused takes returned before they reached the pool, so only index 4 made a view.
    EXPECT_EQ(f.pools.Made(), 1u);
    // A copy (its owner's copy) shares neither the views nor the hooks.
    const RecyclingList<View> copy(f.list);
    EXPECT_TRUE(copy.Empty());
    EXPECT_FALSE(RecyclingList<View>(f.list).ShowIndex(5));
    EXPECT_EQ(f.pools.Made(), 1u);
}

TEST(ViewPoolsTest, EachTemplateReusesOnlyItsOwnViews) {
    ViewPools<View, std::string> pools;
    int made = 0;
    auto make = [&made] { return std::make_shared<View>(View{made++}); };
    auto header = pools.Take("header", make);
    auto row = pools.Take("row", make);
    EXPECT_TRUE(pools.Return("row", row));
    EXPECT_FALSE(pools.Return("row", row));  // a second hand-back is refused
    // The header pool's one view is in use, and row's spare does not serve another key, so a third
    // view is made.
    EXPECT_EQ(pools.Take("header", make)->made, 2);
    EXPECT_EQ(pools.Take("row", make), row);
    EXPECT_EQ(pools.Made(), 3u);
    ASSERT_NE(pools.Find("header"), nullptr);
    EXPECT_EQ(pools.Find("header")->InUseCount(), 2u);
    EXPECT_EQ(pools.Find("footer"), nullptr);
}

}  // namespace
}  // namespace Quillfern::UI
