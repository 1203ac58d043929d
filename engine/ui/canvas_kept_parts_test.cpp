// Each canvas keeps its part of the frame's draw list while nothing in it
// changed: a still frame makes no part again, a change makes only its
// canvas's part again, and what is drawn then is what a scene built afresh in
// that state draws (pixels read back), canvases sharing one order included.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

// A camera that shows world points shifted on the screen.
class ShiftedCamera : public ICanvasCamera {
public:
    Vector2 shift{};
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screen, float depth) const override {
        return {screen.x - shift.x, screen.y - shift.y, depth};
    }
    [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 world) const override {
        return {world.x + shift.x, world.y + shift.y};
    }
};

// A 400 x 300 screen with three canvases: the fixture's (order 0: a label, a red box cut by a hidden mask),
// `top` (order 1: a blue box over the red one's right half) and a world canvas through a shifted camera (a
// green box).
class CanvasKeptPartsTest : public ::testing::Test, public UiFixture {
public:
    FrameRenderer renderer;
    std::shared_ptr<GameObject> stage, maskHolder, top, world;
    std::shared_ptr<Text> label;
    std::shared_ptr<Image> blue;
    std::shared_ptr<ShiftedCamera> camera = std::make_shared<ShiftedCamera>();

    void SetUp() override { AttachCanvases(renderer); }
    void Build() {
        for (auto* o : {&stage, &top, &world})
            if (*o) DestroyImmediate(**o);
        camera->shift = {};
        stage = MakeRect("stage", *canvasObject, {0, 0}, {400, 300});
        label = MakeRect("label", *stage, {-100, 80}, {180, 60})->AddComponent<Text>();
        TextSettings settings;
        settings.fontSize = 24;
        label->SetSettings(settings);
        label->SetColor({1, 1, 1, 1});
        label->SetText("Score 250");
        maskHolder = MakeTarget<Image>("mask", *stage, {-100, -60}, {80, 80});
        auto mask = maskHolder->AddComponent<Mask>();
        mask->showMaskGraphic = false;  // hides its graphic from its next enabling on
        mask->SetEnabled(false);
        mask->SetEnabled(true);
        MakeTarget<Image>("red", *maskHolder, {0, 0}, {120, 120})->GetComponent<Image>()->SetColor({1, 0, 0, 1});

        top = MakeCanvas("top", 1);
        blue = MakeTarget<Image>("blue", *top, {-60, -60}, {80, 80})->GetComponent<Image>();
        blue->SetColor({0, 0, 1, 1});

        world = RectTransform::Create("world");
        auto c = world->AddComponent<Canvas>();
        c->renderMode = RenderMode::WorldSpace;
        c->worldCamera = camera;
        RectOf(*world).SetSizeDelta({400, 300});
        RectOf(*world).SetPosition({200, 150, 0});
        MakeTarget<Image>("green", *world, {100, -80}, {60, 60})->GetComponent<Image>()->SetColor({0, 1, 0, 1});
    }
    // Runs and draws a frame; the canvases' parts it made.
    long Draw(std::vector<std::uint8_t>& pixels) {
        const long before = CanvasPartsMade();
        Step();
        renderer.BuildFrame(400, 300);
        const auto shot = renderer.Capture();
        pixels.assign(shot->Pixels().begin(), shot->Pixels().end());
        return CanvasPartsMade() - before;
    }
    Canvas& TopCanvas() const { return *top->GetComponent<Canvas>(); }
};

TEST_F(CanvasKeptPartsTest, AStillFrameKeepsEveryPartAndAChangeMakesOnlyItsCanvasPartAgain) {
    Build();
    ASSERT_NE(label->Layout(), nullptr) << "no default font";
    std::vector<std::uint8_t> first, later;
    EXPECT_EQ(Draw(first), 3);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Draw(later), 0) << "frame " << frame;
        EXPECT_EQ(later, first) << "frame " << frame;
    }
    blue->SetColor({0, 1, 1, 1});
    EXPECT_EQ(Draw(later), 1);
    EXPECT_NE(later, first);
    EXPECT_EQ(Draw(later), 0);
}

// Changes that keep every draw item of the canvas (nothing any graphic's item is made from changed) but not what
// its part draws.
TEST_F(CanvasKeptPartsTest, EachChangeDrawsWhatASceneBuiltAfreshInThatStateDraws) {
    struct Case {
        const char* what;
        std::function<void(CanvasKeptPartsTest&)> prepare;  // before the first frame
        std::function<void(CanvasKeptPartsTest&)> change;
    };
    auto nothing = [](CanvasKeptPartsTest&) {};
    auto sameOrder = [](CanvasKeptPartsTest& t) { t.TopCanvas().sortingOrder = 0; };
    const Case cases[] = {
        {"a label's text", nothing, [](CanvasKeptPartsTest& t) { t.label->SetText("Score 990"); }},
        {"the shape of a hidden mask graphic",
         [](CanvasKeptPartsTest& t) {
             auto shape = t.maskHolder->GetComponent<Image>();
             shape->SetType(Image::Type::Filled);
             shape->SetFillMethod(Image::FillMethod::Vertical);
         },
         [](CanvasKeptPartsTest& t) { t.maskHolder->GetComponent<Image>()->SetFillAmount(0.5f); }},
        {"a canvas's sorting order (below the other)", nothing,
         [](CanvasKeptPartsTest& t) { t.TopCanvas().sortingOrder = -1; }},
        // At one order the canvases' items interleave by depth: the red box (the third numbered) over the blue.
        {"a canvas's sorting order (the other's)", nothing, sameOrder},
        {"a graphic of one of two canvases drawn at one order", sameOrder,
         [](CanvasKeptPartsTest& t) {
             t.blue->SetColor({0, 1, 1, 1});
         }},
        {"a world canvas's camera", nothing,
         [](CanvasKeptPartsTest& t) {
             t.camera->shift = {-30, 20};
         }},
    };
    std::vector<std::uint8_t> before, after, fresh;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        c.prepare(*this);
        Draw(before);
        Draw(before);
        ASSERT_EQ(Draw(before), 0);
        c.change(*this);
        EXPECT_EQ(Draw(after), 1) << "only the changed canvas's part is made again";
        EXPECT_NE(after, before) << "the change shows";

        Build();
        c.prepare(*this);
        c.change(*this);
        Draw(fresh);
        Draw(fresh);
        EXPECT_TRUE(after == fresh) << "drawn as a scene built in that state";
    }
}

TEST_F(CanvasKeptPartsTest, ARenamedObjectIsNamedSoInTheNextFrame) {
    Build();
    std::vector<std::uint8_t> pixels;
    Draw(pixels);
    Draw(pixels);
    blue->GetGameObject().SetName("sky");
    Draw(pixels);
    const auto items = renderer.LastFrame().Items();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const DrawItem& item) { return item.name == "sky"; }));
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const DrawItem& item) { return item.name == "blue"; }));
}

}  // namespace
}  // namespace Engine::UI
