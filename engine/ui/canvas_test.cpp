/*
 * Exercises Canvas on small trees: where a camera canvas sits and which screen points hit its
 * rects, how nested canvases number and sort their graphics, what a collapsed rect covers, and
 * whether draw items follow changes in the tree. Except in the collapsed rect test, a call to Step
 * brings the canvases up to date between a change and the checks that depend on it. Results are
 * read from the canvas and its rects, from the collected UI items, or from a frame built by the
 * renderer.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/ui_draw_submitter.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

class CanvasTest : public ::testing::Test, protected UiFixture {};

TEST_F(CanvasTest, CameraCanvasSitsOnTheCameraPlaneAndTakesScreenPoints) {
    auto camObject = GameObject::Create("Camera");
    auto camera = camObject->AddComponent<Camera>();
    camera->SetOrthographicSize(5);  // 10 units over 300 px
    camObject->GetTransform().SetPosition({2, 1, -10});
    auto o = MakeCanvas("Hud", 0);
    auto hud = o->GetComponent<Canvas>();
    hud->renderMode = RenderMode::ScreenSpaceCamera;
    hud->worldCamera = std::make_shared<CameraCanvasAdapter>(camera);
    // The camera stands at z -10, so a plane 10 in front of it lies at z 0, and the canvas is
    // centred on the camera's own x and y, (2, 1).
    hud->planeDistance = 10;
    auto target = MakeTarget<Image>("target", *o, {50, 0}, {40, 40});
    Step();
    const Vector3 p = hud->Rect().Position();
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    // One canvas unit covers one screen pixel: 300 units of height times 10 / 300 fill the 10
    // world units the camera shows.
    EXPECT_NEAR(hud->Rect().LocalScale().x, 10.0f / 300, 1e-6);
    EXPECT_FLOAT_EQ(hud->Rect().Size().x, 400);
    // The target's centre is 50 right of the screen's centre, so it spans x 230 to 270: 250 hits
    // and 200 misses.
    EXPECT_TRUE(hud->RectangleContainsScreenPoint(RectOf(*target), {250, 150}));
    EXPECT_FALSE(hud->RectangleContainsScreenPoint(RectOf(*target), {200, 150}));

    // Drawn by the camera's stage, at the same screen pixels.
    FrameRenderer renderer;
    AttachCanvases(renderer);
    const DrawList& list = renderer.BuildFrame(400, 300);
    const DrawItem* item = nullptr;
    for (const auto& i : list.Items()) {
        if (i.name == "target") item = &i;
    }
    ASSERT_TRUE(item);
    EXPECT_NE(item->key.stage, DrawStage::Overlay);
    EXPECT_NEAR(item->bounds.Center().x, 250, 0.01);
    EXPECT_NEAR(item->bounds.width, 40, 0.01);
}

TEST_F(CanvasTest, NestedCanvasesDrawInTheirRootsOrderUnlessTheyOverride) {
    auto inner = MakeRect("inner", *canvasObject, {0, 0}, {100, 100});
    auto nested = inner->AddComponent<Canvas>();
    auto a = MakeTarget<Image>("a", *inner, {0, 0}, {10, 10});
    auto b = MakeTarget<Image>("b", *canvasObject, {0, 0}, {10, 10});
    Step();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(&nested->RootCanvas(), canvas.get());
    // Without an override both canvases share one numbering in hierarchy order, and inner comes
    // before b, so a gets 0 and b gets 1.
    EXPECT_EQ(a->GetComponent<Graphic>()->Depth(), 0);
    EXPECT_EQ(b->GetComponent<Graphic>()->Depth(), 1);
    nested->overrideSorting = true;
    nested->sortingOrder = 3;
    Step();
    EXPECT_EQ(nested->EffectiveSortingOrder(), 3);
    EXPECT_EQ(b->GetComponent<Graphic>()->Depth(), 0) << "the overriding canvas numbers its own graphics";
    // With b now at depth 0 in its own canvas, depth no longer places a after it; the sorting
    // order must, which moves a from first to last.
    const auto items = Canvas::CollectAllDrawItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.back().graphic, a->GetComponent<Graphic>().get()) << "order 3 draws after order 0";
}

}  // namespace
}  // namespace Engine::UI

namespace Engine::UI {
namespace {

// A scale of 0 on an axis cannot be inverted, so no screen point can be mapped back into the rect.
// The answer must be a plain miss, both at the point that hit before and at one that lay outside.
TEST_F(CanvasTest, ARectScaledToNothingCoversNoPoint) {
    auto parent = MakeRect("parent", *canvasObject, {0, 0}, {200, 200});
    auto target = MakeTarget<Image>("target", *parent, {0, 0}, {100, 100});
    EXPECT_TRUE(canvas->RectangleContainsScreenPoint(RectOf(*target), {200, 150}));
    for (Vector3 scale : {Vector3{0, 0, 1}, Vector3{1, 0, 1}, Vector3{0, 1, 1}}) {
        // Gives each scale its own number in the trace: 0 for both axes collapsed, 1 for y alone,
        // 2 for x alone.
        SCOPED_TRACE(scale.x + 2 * scale.y);
        // The parent is scaled, not the target, so the check has to count inherited scale. No Step
        // follows, so the answer must come from the transforms as they are now.
        RectOf(*parent).SetLocalScale(scale);
        EXPECT_FALSE(canvas->RectangleContainsScreenPoint(RectOf(*target), {200, 150}));
        EXPECT_FALSE(canvas->RectangleContainsScreenPoint(RectOf(*target), {10, 10}));
    }
}

}  // namespace
}  // namespace Engine::UI

namespace Engine::UI {
namespace {

// A frame that changes nothing in the tree reuses the numbering and what it
// found above each graphic; every change must still reach the drawn items.
TEST_F(CanvasTest, DrawItemsFollowChangesWithAndWithoutRenumbering) {
    auto panel = MakeRect("panel", *canvasObject, {0, 0}, {200, 200});
    auto group = panel->AddComponent<CanvasGroup>();
    auto image = MakeTarget<Image>("image", *panel, {0, 0}, {100, 100});
    // A second branch outside the panel: whatever is moved here leaves the panel's group and clip.
    auto side = MakeRect("side", *canvasObject, {100, 0}, {50, 50});
    Step();
    struct Seen {
        std::vector<std::string> names;
        // Stays -1 when no item is called "image", which is what the last row of the table
        // expects.
        float alpha = -1;  // of "image"
        bool clipped = false;
    };
    auto seen = [] {
        Seen s;
        for (const auto& item : Canvas::CollectAllDrawItems()) {
            const std::string& name = item.graphic->GetGameObject().Name();
            s.names.push_back(name);
            if (name == "image") {
                s.alpha = item.tint.a;
                s.clipped = item.clipped;
            }
        }
        return s;
    };
    // Declared ahead of the table because one row creates the object and a later row switches it
    // off, both through a captured reference.
    std::shared_ptr<GameObject> added;
    struct Change {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> names;
        float alpha;
        bool clipped;
    };
    // The rows build on each other, so their order matters: the clip row expects alpha 1 only
    // because the row before it switched the group off. After the move "added" comes first, since
    // "image" joins the side branch as its last child.
    const std::vector<Change> changes{
        {"group alpha alone", [&] { group->alpha = 0.5f; }, {"image"}, 0.5f, false},
        {"graphic added",
         [&] {
             added = MakeTarget<Image>("added", *side, {0, 0}, {10, 10});
         },
         {"image", "added"},
         0.5f,
         false},
        {"group switched off", [&] { group->SetEnabled(false); }, {"image", "added"}, 1, false},
        {"clip added above", [&] { panel->AddComponent<RectMask2D>(); }, {"image", "added"}, 1, true},
        {"moved out from under the clip",
         [&] { image->GetTransform().SetParent(&side->GetTransform()); },
         {"added", "image"},
         1,
         false},
        {"switched off", [&] { added->SetActive(false); }, {"image"}, 1, false},
        {"destroyed", [&] { Destroy(*image); }, {}, -1, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        Step();
        const Seen now = seen();
        EXPECT_EQ(now.names, c.names);
        EXPECT_FLOAT_EQ(now.alpha, c.alpha);
        EXPECT_EQ(now.clipped, c.clipped);
    }
}

}  // namespace
}  // namespace Engine::UI
