// World renderers (particle bursts) placed inside a UI canvas draw with the
// canvas, between the graphics around them, and no camera draws them again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/ui_draw_submitter.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

// The scene holds a camera as well as the fixture's canvas, so a burst has two possible drawers,
// and the tests tell from the number of items and their stage which of them drew it.
class CanvasRenderersTest : public ::testing::Test, protected UiFixture {
protected:
    CanvasRenderersTest() {
        auto camObject = GameObject::Create("Camera");
        camObject->AddComponent<Camera>()->SetOrthographicSize(5);
        camObject->GetTransform().SetPosition({0, 0, -10});
        _canvases = AttachCanvases(_renderer);
    }

    // A burst of one particle that stays where it was emitted.
    static std::shared_ptr<Anim::ParticleSystem> Burst(GameObject& parent, Vector2 center) {
        auto o = MakeRect("Burst", parent, center, {10, 10});
        auto ps = o->AddComponent<Anim::ParticleSystem>();
        // Without looping or a steady rate the burst list is the only source of particles, and
        // zero speed leaves the particle at the emitter. The lifetime of 10 outlasts the 0.1
        // simulated below, so it is still alive when the frame is built.
        ps->loop = false;
        ps->rateOverTime = 0;
        ps->bursts = {{0, 1}};
        ps->startSpeed = {0, 0};
        ps->startSize = 6;
        ps->startLifetime = 10;
        ps->Play();
        ps->Simulate(0.1f);
        return ps;
    }

    // The pointers lead into the list that BuildFrame hands out by reference, so read them before
    // building another frame.
    std::vector<const DrawItem*> Drawn() {
        const DrawList& list = _renderer.BuildFrame(400, 300);
        std::vector<const DrawItem*> out;
        for (const auto& item : list.Items()) out.push_back(&item);
        return out;
    }

    static std::vector<std::string> Names(const std::vector<const DrawItem*>& items) {
        std::vector<std::string> out;
        for (const auto* item : items) out.push_back(item->name);
        return out;
    }

    FrameRenderer _renderer;
    CallbackList<DrawList&>::Token _canvases;
};

TEST_F(CanvasRenderersTest, ABurstDrawsOnceBetweenTheGraphicsAroundItInTheCanvasesScale) {
    // At scale 2 the offset (20, 10) becomes (40, 20) pixels and the size 6 becomes 12, so a burst
    // drawn without the canvas's scale would fail the bounds checks.
    canvas->SetScaleFactor(2);
    MakeTarget<Image>("Below", *canvasObject, {0, 0}, {50, 50});
    auto burst = Burst(*canvasObject, {20, 10});
    MakeTarget<Image>("Above", *canvasObject, {0, 0}, {20, 20});
    Step();

    const auto items = Drawn();
    // Comparing the exact list also catches a second drawing by the camera, which would add a
    // fourth name.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Below", "Burst", "Above"}))
        << "drawn by the canvas alone, in hierarchy order";
    const DrawItem& drawn = *items[1];
    EXPECT_EQ(drawn.key.stage, DrawStage::Overlay);
    // The canvas's rect is centred on the screen (200, 150) at scale 2.
    EXPECT_NEAR(drawn.bounds.Center().x, 200 + 20 * 2, 0.01);
    EXPECT_NEAR(drawn.bounds.Center().y, 150 + 10 * 2, 0.01);
    EXPECT_NEAR(drawn.bounds.width, 6 * 2, 0.01) << "sized in the canvas's units";
}

TEST_F(CanvasRenderersTest, AGroupsAlphaFadesTheBurstAndAHiddenGroupHidesIt) {
    auto holder = MakeRect("Holder", *canvasObject, {0, 0}, {100, 100});
    auto group = holder->AddComponent<CanvasGroup>();
    auto burst = Burst(*holder, {0, 0});
    group->alpha = 0.5f;
    Step();
    auto items = Drawn();
    ASSERT_EQ(items.size(), 1u);
    const auto vertices = _renderer.LastFrame().VerticesOf(*items[0]);
    ASSERT_FALSE(vertices.empty());
    // Half of 255 is 127.5, so a tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(vertices[0].color.a, 127, 1);

    // At alpha 0 the burst must leave the list altogether, not stay in it as a transparent item.
    group->alpha = 0;
    Step();
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasRenderersTest, ABurstTakenOutOfTheCanvasIsDrawnByTheCameraAgain) {
    auto burst = Burst(*canvasObject, {0, 0});
    Step();
    ASSERT_EQ(Drawn().size(), 1u);
    burst->GetTransform().SetParent(nullptr);
    Step();
    const auto items = Drawn();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NE(items[0]->key.stage, DrawStage::Overlay) << "a world renderer again";

    // And a canvas that goes lets its renderers go with it.
    auto again = Burst(*canvasObject, {0, 0});
    // This frame lets the canvas take the burst first, so that the null below comes from the
    // canvas being switched off.
    Step();
    canvasObject->SetActive(false);
    Step();
    EXPECT_EQ(again->DrawingCanvas(), nullptr);
}

}  // namespace
}  // namespace Engine::UI
