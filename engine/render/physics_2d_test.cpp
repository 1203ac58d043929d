/*
 * Checks the queries on small scenes whose expected hits can be worked out by hand. Each collider
 * sits on its own named object, and results are compared as lists of names, so both membership and
 * order are tested. The order of the calls that build a scene matters, because it sets the
 * creation order.
 */
#include "engine/render/physics_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Engine {
namespace {

class PhysicsFixture : public testing::Test {
protected:
    std::shared_ptr<BoxCollider2D> Box(const std::string& name, Vector2 at, Vector2 size, int layer = 0) {
        auto o = GameObject::Create(name);
        o->GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto c = o->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetLayer(layer);
        return c;
    }
    std::shared_ptr<CircleCollider2D> Circle(const std::string& name, Vector2 at, float r) {
        auto o = GameObject::Create(name);
        o->GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto c = o->AddComponent<CircleCollider2D>();
        c->SetRadius(r);
        return c;
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<Collider2D>>& cs) {
        std::vector<std::string> n;
        for (const auto& c : cs) n.push_back(c->Name());
        return n;
    }
    // Not used by name in the tests; gtest constructs the fixture anew for each test, so each gets
    // its own pump.
    FramePump pump;
};

TEST_F(PhysicsFixture, PointQueriesReturnCollidersInCreationOrder) {
    // Stacked cards: the later card is on top but creation order decides.
    Box("pile", {0, 0}, {2, 3}, 1);
    Box("card-a", {0, 0}, {1, 1.5f});
    Box("card-b", {0.2f, 0}, {1, 1.5f});
    auto off = Box("face-down", {0, 0}, {1, 1.5f});
    off->SetEnabled(false);
    Circle("coin", {0.3f, 0}, 0.5f);
    struct Case {
        Vector2 point;
        std::uint32_t mask;
        std::vector<std::string> want;
    };
    // At x = 0.65 card-a, which ends at 0.5, drops out, while card-b reaches 0.7 and the coin 0.8.
    // The disabled face-down card covers the origin but must not appear.
    const Case cases[] = {
        {{0, 0}, Physics2D::AllLayers, {"pile", "card-a", "card-b", "coin"}},
        {{0, 0}, 1u << 0, {"card-a", "card-b", "coin"}},
        {{0, 0}, 1u << 1, {"pile"}},
        {{0.65f, 0}, Physics2D::AllLayers, {"pile", "card-b", "coin"}},
        {{5, 5}, Physics2D::AllLayers, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " mask " << c.mask);
        EXPECT_EQ(Names(Physics2D::OverlapPointAll(c.point, c.mask)), c.want);
        std::vector<std::string> viaRay;
        // The zero direction sends RaycastAll down its point-query path.
        for (const auto& hit : Physics2D::RaycastAll(c.point, {0, 0}, 15, c.mask))
            viaRay.push_back(hit.collider->Name());
        EXPECT_EQ(viaRay, c.want) << "a ray along the camera axis is a point query";
    }
}

// The farthest box is created first, so creation order alone would fail here.
TEST_F(PhysicsFixture, RayHitsSortByDistanceThenCreation) {
    Box("far", {6, 0}, {1, 1});
    Box("near", {2, 0}, {1, 1});
    Box("near-twin", {2, 0}, {1, 1});
    Circle("ball", {4, 0}, 0.5f);
    Box("off-axis", {3, 5}, {1, 1});
    // The direction has length 2 on purpose: without normalising, the near boxes would report 0.75
    // instead of 1.5.
    const auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 10);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "near-twin", "ball", "far"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
    EXPECT_FLOAT_EQ(hits[2].distance, 3.5f);
    // Both near boxes are entered at 1.5, while the ball at 3.5 lies beyond the limit.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 3).size(), 2u) << "length limits the ray";
    // Four colliders lie on the ray, so a buffer of two shows that the count is capped.
    std::vector<RaycastHit2D> buffer(2);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, buffer, 10), 2);
}

TEST_F(PhysicsFixture, OverlapBoxFindsRotatedAndScaledShapes) {
    auto rotated = Box("rotated", {3, 0}, {4, 0.2f});
    rotated->GetTransform().SetLocalEulerAngles({0, 0, 90});  // now 0.2 wide, 4 high
    auto scaled = Box("scaled", {-3, 0}, {1, 1});
    scaled->GetTransform().SetLocalScale({4, 1, 1});
    // The turned box spans y from -2 to 2, so the query starting at y = 1.55 meets it; unturned it
    // would end at 0.1.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({3, 1.8f}, {0.5f, 0.5f}, 0)), (std::vector<std::string>{"rotated"}));
    // This query ends at x = 2.75, short of the turned box's side at 2.9, but would hit the box if
    // its rotation were ignored.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2.5f, 0}, {0.5f, 0.5f}, 0)), (std::vector<std::string>{}));
    // Scaling moves the right side from x = -2.5 to -1, just inside a query that starts at -1.45.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({-1.2f, 0}, {0.5f, 0.5f}, 0)), (std::vector<std::string>{"scaled"}));
    // The circle reaches x = -1.1, past that same side at -1.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({-0.5f, 0}, 0.6f)), (std::vector<std::string>{"scaled"}));
    EXPECT_THROW(scaled->SetLayer(32), std::out_of_range);
}

}  // namespace
}  // namespace Engine
