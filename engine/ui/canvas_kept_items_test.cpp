// A canvas keeps the draw items of graphics that did not change: a frame that
// changed nothing under a canvas makes none of its items again, and any change
// that alters what a graphic shows is drawn (pixels read back).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/ui_draw_submitter.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

// A 400 x 300 screen; coordinates centred on the canvas, y up.
class CanvasKeptItemsTest : public ::testing::Test, public UiFixture {
public:
    FrameRenderer renderer;
    std::shared_ptr<Texture> shot;
    std::shared_ptr<GameObject> stage;   // everything drawn, made anew by Build
    std::shared_ptr<GameObject> holder;  // moves the red box with it
    std::shared_ptr<Image> red, blue;

    void SetUp() override { AttachCanvases(renderer); }
    // A white back, a red box under a holder on the left, a blue box on the right.
    void Build() {
        if (stage) DestroyImmediate(*stage);
        stage = MakeRect("stage", *canvasObject, {0, 0}, {400, 300});
        Box("back", *stage, {0, 0}, {400, 300}, {1, 1, 1, 1});
        holder = MakeRect("holder", *stage, {-100, 0}, {60, 60});
        red = Box("red", *holder, {0, 0}, {60, 60}, {1, 0, 0, 1});
        blue = Box("blue", *stage, {100, 0}, {60, 60}, {0, 0, 1, 1});
    }
    // Runs a frame, draws it and returns the items made by it.
    long Draw() {
        const long before = Canvas::DrawItemsMade();
        Step();
        renderer.BuildFrame(400, 300);
        shot = renderer.Capture();
        return Canvas::DrawItemsMade() - before;
    }
    Color32 At(float x, float y) const {
        return shot->GetPixel(static_cast<int>(200 + x), static_cast<int>(300 - 1 - (150 + y)));
    }
    std::shared_ptr<Image> Box(const std::string& name, GameObject& parent, Vector2 center, Vector2 size, Color c) {
        auto image = MakeTarget<Image>(name, parent, center, size)->GetComponent<Image>();
        image->SetColor(c);
        return image;
    }
};

constexpr Color32 White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Green{0, 255, 0, 255};

TEST_F(CanvasKeptItemsTest, AStillCanvasMakesNoItemsAgainAndKeepsItsPicture) {
    Build();
    EXPECT_EQ(Draw(), 3);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Draw(), 0) << "frame " << frame;
        EXPECT_EQ(At(-100, 0), Red);
        EXPECT_EQ(At(100, 0), Blue);
        EXPECT_EQ(At(0, 0), White);
    }
    // Setting what is already there changes nothing either.
    RectOf(*holder).SetAnchoredPosition({-100, 0});
    blue->SetColor({0, 0, 1, 1});
    EXPECT_EQ(Draw(), 0);
}

// Each change redraws the red box where and as it now shows (and only its item is made again); the blue box is
// left as it was.
TEST_F(CanvasKeptItemsTest, EachChangeToAGraphicOrAboveItIsDrawn) {
    struct Case {
        const char* what;
        std::function<void(CanvasKeptItemsTest&)> prepare;  // before the first frame
        std::function<void(CanvasKeptItemsTest&)> change;
        Vector2 probe;  // a point the change turns from white or red to `seen`
        Color32 seen;
        Vector2 vacated;  // a point it turns from red to white, or the probe again
    };
    auto nothing = [](CanvasKeptItemsTest&) {};
    const Case cases[] = {
        {"the parent moved",
         nothing,
         [](CanvasKeptItemsTest& t) {
             RectOf(*t.holder).SetAnchoredPosition({-100, 80});
         },
         {-100, 80},
         Red,
         {-100, 0}},
        {"the parent scaled",
         nothing,
         [](CanvasKeptItemsTest& t) {
             RectOf(*t.holder).SetLocalScale({2, 2, 1});
         },
         {-50, 0},
         Red,
         {-50, 0}},
        {"the graphic's own place",
         nothing,
         [](CanvasKeptItemsTest& t) {
             RectOf(t.red->GetGameObject()).SetAnchoredPosition({0, -80});
         },
         {-100, -80},
         Red,
         {-100, 0}},
        {"its colour",
         nothing,
         [](CanvasKeptItemsTest& t) {
             t.red->SetColor({0, 1, 0, 1});
         },
         {-100, 0},
         Green,
         {-100, 0}},
        {"its size",
         nothing,
         [](CanvasKeptItemsTest& t) {
             RectOf(t.red->GetGameObject()).SetSizeDelta({20, 20});
         },
         {-100, 0},
         Red,
         {-80, 0}},
        {"its tint",
         nothing,
         [](CanvasKeptItemsTest& t) {
             t.red->SetTint({0, 0, 0, 1});
         },
         {-100, 0},
         (Color32{0, 0, 0, 255}),
         {-100, 0}},
        {"a group's alpha above it",
         [](CanvasKeptItemsTest& t) { t.holder->AddComponent<CanvasGroup>(); },
         [](CanvasKeptItemsTest& t) { t.holder->GetComponent<CanvasGroup>()->alpha = 0; },
         {-100, 0},
         White,
         {-100, 0}},
        {"a clip above it",
         [](CanvasKeptItemsTest& t) { t.holder->AddComponent<RectMask2D>(); },
         [](CanvasKeptItemsTest& t) {
             RectOf(*t.holder).SetSizeDelta({20, 60});
         },
         {-100, 0},
         Red,
         {-80, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        c.prepare(*this);
        Draw();
        Draw();  // the objects destroyed by Build leave their parents' lists in the first frame
        ASSERT_EQ(At(-100, 0), Red);
        ASSERT_EQ(At(100, 0), Blue);
        c.change(*this);
        EXPECT_LE(Draw(), 1) << "only the red box's item is made again";
        EXPECT_EQ(At(c.probe.x, c.probe.y), c.seen);
        if (c.vacated != c.probe) EXPECT_EQ(At(c.vacated.x, c.vacated.y), White);
        EXPECT_EQ(At(100, 0), Blue);
    }
}

// When the tree changes shape, the graphics still there keep their items once the canvas has numbered them anew,
// unless their own place changed: a sibling destroyed makes none again (the frame whose numbering its going left
// stale draws all afresh), a graphic moved under another parent is drawn where it now is.
TEST_F(CanvasKeptItemsTest, GraphicsKeepTheirItemsWhenTheTreeChangesShapeAroundThem) {
    Build();
    Draw();
    Draw();
    Destroy(blue->GetGameObject());
    Draw();
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Draw(), 0) << "the back and the red box are kept";
    EXPECT_EQ(At(100, 0), White);
    EXPECT_EQ(At(-100, 0), Red);

    RectOf(red->GetGameObject()).SetParent(&RectOf(*stage), WorldPositionStays::No);
    long made = 0;
    for (int frame = 0; frame < 3; ++frame) made += Draw();
    EXPECT_EQ(made, 1) << "only the red box is made again";
    EXPECT_EQ(At(0, 0), Red) << "at its place under its new parent";
    EXPECT_EQ(At(-100, 0), White);
}

// A graphic that drew nothing for a while (its group at alpha 0) and was moved meanwhile shows up where it now is.
TEST_F(CanvasKeptItemsTest, AGraphicMovedWhileItDrewNothingIsDrawnWhereItNowIs) {
    Build();
    auto group = holder->AddComponent<CanvasGroup>();
    Draw();
    group->alpha = 0;
    Draw();
    RectOf(*holder).SetAnchoredPosition({-100, 80});
    Draw();
    group->alpha = 1;
    Draw();
    EXPECT_EQ(At(-100, 80), Red);
    EXPECT_EQ(At(-100, 0), White);
}

}  // namespace
}  // namespace Engine::UI
