/*
 * Builds whole maps through a MapHost and checks the result that a player would see: how levels
 * are cut into nodes, how the pieces are stacked, and where medals and decorations land. A test
 * may first change the look through the host's callback, then calls Build with the level count of
 * each stage, and afterwards reads the map, its holder and its background layer. Expected values
 * rest on the host's built-in look unless the test replaces a part of it, so a change to that look
 * changes the numbers here.
 */
#include "sdk/liveops/ui/map/live_ops_map_builder.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/render/texture.h"
#include "engine/ui/gradient.h"
#include "engine/ui/text.h"
#include "sdk/liveops/ui/map/testing/map_host.h"

namespace LiveOps::Map {
namespace {

using Testing::MapHost;

// The size of the texture is of no importance, since the tests only compare which sprite a view
// ends up with.
Engine::UI::SpritePtr Sprite(const std::string& name) {
    return Engine::Sprite::FromTexture(Engine::Texture::Create(4, 4, name), 100, name);
}

// Reads the nodes in map order, so one list comparison checks the number of nodes, their order and
// how far each was cut.
std::vector<int> Capacities(const MapController& map) {
    std::vector<int> out;
    for (auto* node : map.Nodes()) out.push_back(node->LevelsCapacity());
    return out;
}

// With 10 levels the Start node takes 3 and leaves 7, one Middle node takes 4, and the remaining 3
// go to a finish node. With 15 levels 12 are left after the start, which makes two Middle nodes
// and a last group of 4 rather than a third Middle node and an empty finish.
TEST(LiveOpsMapBuilderTest, EachStageIsCutIntoAStartNodeMiddleNodesAndAFinishNodeThatFitsTheRest) {
    // Start holds 3, Middle 4, the finish nodes 2, 3 and 5.
    struct Case {
        int levels;
        std::vector<int> nodes;
    };
    const std::vector<Case> cases = {
        {10, {3, 4, 3}},     // remainder 3: the finish node of 3
        {8, {3, 4, 1}},      // remainder 1: the finish node of 2, cut to 1
        {15, {3, 4, 4, 4}},  // remainder 0 counts as 4: the node of 5, cut to 4
        {3, {2, 1}},         // a full Start node keeps one place free for the finish node
        {2, {2}},            // fewer than the Start node holds: one cut Start node
        {1, {1}},           {4, {3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        // A fresh host for each case keeps nodes of the previous map out of the counts.
        MapHost host;
        host.Build({c.levels});
        EXPECT_EQ(Capacities(*host.Map), c.nodes);
        ASSERT_EQ(host.Map->LevelsCount(), c.levels);
        EXPECT_EQ(host.Map->BridgesCount(), 0) << "one stage has no bridge";
    }
}

TEST(LiveOpsMapBuilderTest, WhenNoFinishNodeIsLargeEnoughTheOneChosenBeforeFillsTheRest) {
    MapHost host(375, 667, [](MapVisualSettings& look) { look._templatesFinish = {look._templatesFinish.front()}; });
    // Stage 1 picks the finish node of 2; stage 2's remainder of 3 finds none
    // and keeps it, so two finish nodes end the stage.
    host.Build({3, 10});
    // Stage 1 gives 2 + 1. Stage 2 gives 3 + 4 and leaves 3, which the finish node of 2 covers as
    // 2 + 1, so no level is lost: 3 + 10 = 13.
    EXPECT_EQ(Capacities(*host.Map), (std::vector<int>{2, 1, 3, 4, 2, 1}));
    EXPECT_EQ(host.Map->LevelsCount(), 13);
}

TEST(LiveOpsMapBuilderTest, StagesStackFromTheBottomWithABridgeBetweenTwoStagesAndLevelsInOrder) {
    MapHost host;
    host.Build({4, 3, 2});
    // By stage this reads 3 + 1, then 2 + 1, then a single cut Start node of 2. The level indices
    // are therefore 0 to 3, 4 to 6 and 7 to 8, which the bridge checks below rely on.
    EXPECT_EQ(Capacities(*host.Map), (std::vector<int>{3, 1, 2, 1, 2}));
    ASSERT_EQ(host.Map->LevelsCount(), 9);
    ASSERT_EQ(host.Map->BridgesCount(), 2);

    // Every level sits in its node, numbered in map order; the first one is
    // current, every other one locked.
    float lastY = -1;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        auto* level = host.Map->GetLevel(i);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->Index(), i);
        EXPECT_EQ(level->State(), i == 0 ? MapLevelStateType::Current : MapLevelStateType::Locked);
        // The centre is taken through the host rather than from the level's own anchored position,
        // which is relative to its parent and could not be compared across nodes.
        const float y = MapHost::CentreOf(level->RT()).y;
        EXPECT_GT(y, lastY) << "levels climb the map";
        lastY = y;
    }
    // The pieces stand on each other: bottom, nodes, bridge 0, nodes, bridge 1, nodes, top.
    float stacked = 0;
    // Starts at 1 because child 0 is the background layer, which lies behind the pieces and adds
    // no height to the stack.
    for (std::size_t i = 1; i < host.Holder->GetTransform().ChildCount(); ++i) {
        auto* piece =
            host.Holder->GetTransform().GetChild(i).GetGameObject().GetComponent<MapElementWithBackground>().get();
        ASSERT_TRUE(piece);
        stacked += piece->MapElementHeight;
    }
    // The holder's height and the background's offset must both equal the summed pieces, or the
    // scroll range and the backdrop would part from the map.
    EXPECT_FLOAT_EQ(host.Holder->GetRect().height, stacked);
    EXPECT_FLOAT_EQ(host.Background->Offset(), stacked);
    for (int b = 0; b < 2; ++b) {
        auto* bridge = host.Map->GetBridgeByIndex(b);
        EXPECT_EQ(bridge->ID(), b);
        EXPECT_FALSE(bridge->IsUnlocked());
        EXPECT_FLOAT_EQ(bridge->Locker()->Alpha(), 1) << "a new bridge is locked";
        const float bridgeY = bridge->RT().AnchoredPosition().y;
        // Bridge b lies above every level of stage b and below the next stage.
        const int lastOfStage = b == 0 ? 3 : 6;
        // The bridge is compared with the nodes that hold the levels, not with the levels
        // themselves, because a level's anchored position counts from its node.
        EXPECT_GT(bridgeY, host.Map->GetLevel(lastOfStage)->Parent()->SelfRectTransform().AnchoredPosition().y);
        EXPECT_LT(bridgeY, host.Map->GetLevel(lastOfStage + 1)->Parent()->SelfRectTransform().AnchoredPosition().y);
    }
    // Bridge 1 leads from the second stage into the third of three, hence "3/3".
    auto text = host.Map->GetBridgeByIndex(1)->Locker()->GetGameObject().GetComponentInChildren<Engine::UI::Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "3/3") << "the locker names the stage it opens";

    // A new map replaces the old one.
    host.Build({2});
    host.Frames(1);
    EXPECT_EQ(host.Map->LevelsCount(), 2);
    EXPECT_EQ(host.Holder->GetTransform().ChildCount(), 4u) << "background, bottom, one node, top";
}

TEST(LiveOpsMapBuilderTest, StagesWithoutLevelsFailTheBuildAndBuildNothing) {
    // The total is zero in each of these lists. {2, -2} shows that one stage with levels is not
    // enough when the sum comes to nothing.
    for (const auto& stages : std::vector<std::vector<int>>{{}, {0}, {0, 0}, {2, -2}}) {
        SCOPED_TRACE(stages.size());
        MapHost host;
        try {
            host.Build(stages);
            // Reached only if Build returns without throwing. The failure is not fatal, so the
            // checks after the catch still run.
            ADD_FAILURE() << "built";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "LevelsByStage<=0");
        }
        EXPECT_EQ(host.Map->LevelsCount(), 0);
        EXPECT_EQ(host.Holder->GetTransform().ChildCount(), 1u) << "only the background layer";
    }
}

TEST(LiveOpsMapBuilderTest, AwardLevelsGetTheMedalsInRankAndLaterOnesReuseTheLast) {
    Engine::UI::SpritePtr gold;
    Engine::UI::SpritePtr silver;
    // The sprites are made inside the callback and carried out by reference, so the loop below can
    // compare against the very ones the look received.
    MapHost host(375, 667, [&](MapVisualSettings& look) {
        gold = Sprite("gold");
        silver = Sprite("silver");
        look.MapMedals = {gold, silver};
    });
    // The award list holds level numbers counted from 1, in order of rank: level 4 (index 3) gets
    // gold, level 2 (index 1) silver, and level 9 (index 8) finds no third medal and gets silver
    // again.
    host.Build({6, 4}, {4, 2, 9});
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        auto* level = host.Map->GetLevel(i);
        auto* badge = level->Badge();
        const auto image = badge->BadgeObject()->GetComponent<Engine::UI::Image>();
        const Engine::UI::SpritePtr expected = i == 3 ? gold : (i == 1 || i == 8) ? silver : nullptr;
        EXPECT_EQ(level->HasBadge(), expected != nullptr);
        EXPECT_EQ(badge->IsShown(), expected != nullptr);
        EXPECT_EQ(badge->BadgeObject()->ActiveSelf(), expected != nullptr);
        if (expected) {
            ASSERT_TRUE(image);
            EXPECT_EQ(image->Sprite(), expected);
        }
    }
}

TEST(LiveOpsMapBuilderTest, DecorationsCycleTheirOwnListsOverTheWholeMapAndOnlyTheFirstBottomPlaceIsFilled) {
    std::vector<Engine::UI::SpritePtr> left;
    std::vector<Engine::UI::SpritePtr> right;
    Engine::UI::SpritePtr bottom;
    MapHost host(375, 667, [&](MapVisualSettings& look) {
        left = {Sprite("l0"), Sprite("l1")};
        right = {Sprite("r0"), Sprite("r1"), Sprite("r2")};
        bottom = Sprite("bottom");
        look.BackgroundObjectsLeft = left;
        look.BackgroundObjectsRight = right;
        look.BackgroundBottomObject = bottom;
    });
    host.Build({10, 8});  // six nodes
    // The counters run on across nodes and stages, as the builder's cycle must: over six nodes the
    // left side shows l0, l1, l0 and so on, while the right side starts again only after r2.
    int l = 0;
    int r = 0;
    int bottoms = 0;
    for (auto* node : host.Map->Nodes()) {
        for (auto* place : node->BackgroundObjects()) {
            auto* image = place->GetImage();
            switch (place->Positioning()) {
                case MapNodeBackgroundObject::PositionType::Left:
                    ASSERT_TRUE(image);
                    EXPECT_EQ(image->Sprite(), left[static_cast<std::size_t>(l++) % left.size()]);
                    break;
                case MapNodeBackgroundObject::PositionType::Right:
                    ASSERT_TRUE(image);
                    EXPECT_EQ(image->Sprite(), right[static_cast<std::size_t>(r++) % right.size()]);
                    break;
                case MapNodeBackgroundObject::PositionType::Bottom:
                    if (bottoms++ == 0) {
                        ASSERT_TRUE(image);
                        EXPECT_EQ(image->Sprite(), bottom);
                        EXPECT_TRUE(image->Enabled());
                    } else {
                        EXPECT_TRUE(!image || !image->Enabled());
                    }
                    break;
            }
        }
    }
    // These totals also prove that the Left and Right cases above were reached, since a map
    // without places would pass the loop unchecked.
    EXPECT_EQ(l, 6);
    EXPECT_EQ(r, 6);

    // A map with one picture behind it places no decorations and shows the picture.
    host.Build({10, 8}, {}, MapType::WithBackImage);
    for (auto* node : host.Map->Nodes())
        for (auto* place : node->BackgroundObjects()) EXPECT_TRUE(!place->GetImage() || !place->GetImage()->Enabled());
    EXPECT_TRUE(Engine::FindPartObject(*host.Background, "BackImage")->ActiveSelf());
    EXPECT_FALSE(Engine::FindPartObject(*host.Background, "Gradient")->ActiveSelf());
}

TEST(LiveOpsMapBuilderTest, TheSideDecorationsMoveByDeviceAndOrientation) {
    struct Case {
        bool tablet, landscape;
        float leftX;
    };
    // The built-in left places sit at 34 (phone), 60 (tablet) and 140 (tablet landscape).
    for (const auto& c : {Case{false, false, 34}, Case{true, false, 60}, Case{true, true, 140}}) {
        SCOPED_TRACE(testing::Message() << c.tablet << c.landscape);
        MapHost host;
        host.Build({3}, {}, MapType::WithBackObjects, c.tablet, c.landscape);
        auto* place = host.Map->Nodes().front()->GetBackgroundObject(0);
        ASSERT_EQ(place->Positioning(), MapNodeBackgroundObject::PositionType::Left);
        EXPECT_FLOAT_EQ(place->GetImage()->Rect().AnchoredPosition().x, c.leftX);
    }
    MapHost host;
    host.Build({3}, {}, MapType::WithBackObjects, true, false);
    // Turns a finished map instead of building a new one: the same left place has to move from 60
    // to 140.
    host.Map->ApplyBackgrounds(Quillfern::UI::QuillScreenOrientation::Landscape);
    EXPECT_FLOAT_EQ(host.Map->Nodes().front()->GetBackgroundObject(0)->GetImage()->Rect().AnchoredPosition().x, 140);
}

TEST(LiveOpsMapBuilderTest, ThePathKeepsItsSideMarginsOnANarrowScreen) {
    struct Case {
        int width;
        float path;
    };
    // A width of 320 leaves 32 beside the path, but 375 leaves 51, so the path is not simply the
    // screen's width less a fixed margin.
    for (const auto& c : {Case{375, 324}, Case{320, 288}}) {
        SCOPED_TRACE(c.width);
        MapHost host(c.width, 600);
        host.Build({3});
        EXPECT_FLOAT_EQ(host.Builder->Width(), c.path);
        // The builder's width must also reach the node's content, not just be reported by the
        // builder.
        EXPECT_FLOAT_EQ(host.Map->Nodes().front()->ScalableContentRectTransform()->SizeDelta().x, c.path);
    }
}

}  // namespace
}  // namespace LiveOps::Map
