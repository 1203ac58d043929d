/*
 * Checks how a DrawList orders its items, which meshes it refuses and which items it finds at a
 * point. Each test first clears a list to a size and then adds to it; where draw order matters,
 * Sort runs before the items are read.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/software_rasterizer.h"

namespace Engine {
namespace {

// Stage outranks layer and layer outranks order, so camera1 follows all of stage 0 in spite of its
// order of -5000. The two pairs with equal keys must keep the order they were added in.
TEST(DrawListTest, SortsByStageLayerOrderThenSubmission) {
    struct Case {
        const char* name;
        SortKey key;
    };
    // Submitted in this order; expected draw order below.
    const Case submitted[] = {
        {"overlay", {DrawStage::Overlay, 0, 0}},
        {"card-top", {0, 2, 5}},
        {"card-low", {0, 2, -100}},
        {"default-a", {0, 0, 0}},
        {"ui-first-sibling", {0, 3, 0}},
        {"default-b", {0, 0, 0}},
        {"ui-second-sibling", {0, 3, 0}},
        {"camera1", {1, 0, -5000}},
    };
    DrawList list;
    list.Clear(100, 100);
    for (const Case& c : submitted) {
        DrawItem item;
        item.key = c.key;
        item.name = c.name;
        list.AddQuad(std::move(item), {0, 0, 10, 10}, {0, 0, 1, 1}, {255, 255, 255, 255});
    }
    list.Sort();
    std::vector<std::string> order;
    for (const DrawItem& item : list.Items()) order.push_back(item.name);
    EXPECT_EQ(order, (std::vector<std::string>{"default-a", "default-b", "card-low", "card-top", "ui-first-sibling",
                                               "ui-second-sibling", "camera1", "overlay"}));
}

TEST(DrawListTest, RejectsBadMeshesAndReportsBounds) {
    DrawList list;
    list.Clear(10, 10);
    const DrawVertex v[3] = {{{1, 2}, {}, {}}, {{5, 2}, {}, {}}, {{1, 7}, {}, {}}};
    // Index 3 is one past the last of three vertices; the next array fails for another reason, as
    // two indices make no whole triangle.
    const std::uint32_t bad[3] = {0, 1, 3};
    const std::uint32_t two[2] = {0, 1};
    EXPECT_THROW(list.Add({}, v, bad), std::invalid_argument);
    EXPECT_THROW(list.Add({}, v, two), std::invalid_argument);
    const std::uint32_t ok[3] = {0, 1, 2};
    const DrawItem& item = list.Add({}, v, ok);
    // The vertices span x 1 to 5 and y 2 to 7, which gives width 4 and height 5.
    EXPECT_EQ(item.bounds, (Rect{1, 2, 4, 5}));
    // No mask was added, so even index 0 is out of range.
    EXPECT_THROW(list.AddMaskShape(0, nullptr, v, ok), std::out_of_range);
}

TEST(DrawListTest, ItemsAtListsTopmostFirstAndHonoursClip) {
    DrawList list;
    list.Clear(100, 100);
    DrawItem under;
    under.name = "under";
    list.AddQuad(under, {0, 0, 50, 50}, {0, 0, 1, 1}, {});
    DrawItem over;
    over.name = "over";
    over.key.order = 1;
    list.AddQuad(over, {10, 10, 50, 50}, {0, 0, 1, 1}, {});
    DrawItem clipped;
    clipped.name = "clipped";
    clipped.key.order = 2;
    clipped.clip = Rect{0, 0, 15, 15};
    list.AddQuad(clipped, {0, 0, 100, 100}, {0, 0, 1, 1}, {});
    list.Sort();
    auto names = [&](Vector2 p) {
        std::vector<std::string> n;
        for (const DrawItem* item : list.ItemsAt(p)) n.push_back(item->name);
        return n;
    };
    EXPECT_EQ(names({12, 12}), (std::vector<std::string>{"clipped", "over", "under"}));
    // The clipped quad covers this point, but its clip ends at 15. At (80, 80) that quad is the
    // only one in reach, so nothing is found.
    EXPECT_EQ(names({40, 40}), (std::vector<std::string>{"over", "under"}));
    EXPECT_EQ(names({80, 80}), (std::vector<std::string>{}));
}

}  // namespace
}  // namespace Engine
