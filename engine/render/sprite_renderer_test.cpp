/*
 * Checks sprite drawing from scene objects down to pixels, with a camera that shows 10×20 world
 * units on a 200×400 screen, so one unit is 20 pixels. The fixture supplies that camera, a plain
 * white texture and a helper that adds 1×1 unit sprites. The drawing tests place their objects,
 * step the pump, build a frame and then look at the draw list or at captured pixels. World and
 * screen y point up but image rows count down, so expected rows are 400 minus the screen y.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sorting_layers.h"

namespace Engine {
namespace {

class SceneFixture : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetProfile(*FindDeviceProfile("phone-portrait"));
        Screen::SetSize(200, 400);
        auto camObject = GameObject::Create("Main Camera");
        camera = camObject->AddComponent<Camera>();
        camera->SetOrthographicSize(10);  // 20 units high, 10 wide
        camera->SetBackgroundColor({0, 0, 0, 1});
        white = Texture::Create(4, 4, "white");
        white->Fill({255, 255, 255, 255});
    }
    // Sorting layers are global, so the ones a test defines are cleared before the next test runs.
    void TearDown() override { SortingLayers::Define({}); }

    // `at` is relative to `parent` when one is given. The sprite is 4 pixels at 4 pixels per unit
    // with its pivot in the middle, so it reaches half a unit to each side of its position.
    std::shared_ptr<SpriteRenderer> AddSprite(const std::string& name, Vector3 at, Color color,
                                              const std::string& layer = "Default", int order = 0,
                                              Transform* parent = nullptr) {
        auto object = GameObject::Create(name, parent);
        object->GetTransform().SetLocalPosition(at);
        auto r = object->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(white, {0, 0, 4, 4}, {0.5f, 0.5f}, 4, {}, name));  // 1×1 unit
        r->SetColor(color);
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    FramePump pump;
    FrameRenderer frames;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Texture> white;
};

TEST_F(SceneFixture, CameraConvertsBetweenScreenViewportAndWorld) {
    // An off-centre camera makes the test notice a conversion that forgets the camera's position.
    // For world (4, -1, 5) the offset is (1, 1), giving 100 + 20 and 200 + 20, and the depth is 5
    // - (-10) = 15.
    camera->GetTransform().SetLocalPosition({3, -2, -10});
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {{3, -2, 0}, {100, 200, 10}},  // centre
        {{-2, -12, 0}, {0, 0, 10}},    // bottom-left corner
        {{8, 8, 0}, {200, 400, 10}},   // top-right corner
        {{4, -1, 5}, {120, 220, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y);
        const Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_FLOAT_EQ(s.x, c.screen.x);
        EXPECT_FLOAT_EQ(s.y, c.screen.y);
        EXPECT_FLOAT_EQ(s.z, c.screen.z);
        const Vector3 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
    }
    // Half of 10×20 to each side of (3, -2) puts the lower left corner at (-2, -12).
    EXPECT_EQ(camera->WorldBounds(), (Rect{-2, -12, 10, 20}));
    EXPECT_FLOAT_EQ(camera->WorldToViewportPoint({8, 8, 0}).x, 1.0f);
    EXPECT_THROW(camera->SetOrthographicSize(0), std::invalid_argument);
}

// Sprites are added out of drawing order, so the expected list can't come from creation order
// alone. The layer outranks the order within it: "effect" at -10 still comes after "card-face" at
// 1. An undefined layer sorts with Default, where order 1 puts it after the table and its
// children, and the disabled sprite is absent.
TEST_F(SceneFixture, DrawListOrdersSpritesByLayerOrderAndSibling) {
    SortingLayers::Define({"Default", "Card", "Effect", "UI"});
    AddSprite("effect", {}, Color::White(), "Effect", -10);
    AddSprite("card-back", {}, Color::White(), "Card", -97);
    AddSprite("card-face", {}, Color::White(), "Card", 1);
    auto parent = AddSprite("table", {}, Color::White());
    AddSprite("first-child", {}, Color::White(), "Default", 0, &parent->GetTransform());
    AddSprite("second-child", {}, Color::White(), "Default", 0, &parent->GetTransform());
    AddSprite("unknown-layer", {}, Color::White(), "NoSuchLayer", 1);
    auto hidden = AddSprite("hidden", {}, Color::White(), "UI");
    hidden->SetEnabled(false);
    pump.Step();
    const DrawList& list = frames.BuildFrame(200, 400);
    std::vector<std::string> order;
    for (const DrawItem& item : list.Items()) order.push_back(item.name);
    EXPECT_EQ(order, (std::vector<std::string>{"table", "first-child", "second-child", "unknown-layer", "card-back",
                                               "card-face", "effect"}));
    EXPECT_EQ(list.Items()[0].space, DrawSpace::World);
    EXPECT_EQ(list.Items()[0].worldBounds, (Rect{-0.5f, -0.5f, 1, 1}));
}

TEST_F(SceneFixture, ColouredSpriteLandsWhereTheCameraShowsIt) {
    AddSprite("red", {2, 3, 0}, {1, 0, 0, 1});  // 1×1 unit = 20×20 px
    pump.Step();
    frames.BuildFrame(200, 400);
    const auto shot = frames.Capture();
    ASSERT_TRUE(shot);
    // World (2, 3) → screen (140, 260) → image row 400 - 260 = 140.
    EXPECT_EQ(shot->GetPixel(140, 140), (Color32{255, 0, 0, 255}));
    // The sprite covers columns and rows 130 to 150. The samples at 131, 129 and 151 sit one pixel
    // to either side of its edges, so a shift of a few pixels fails the test.
    EXPECT_EQ(shot->GetPixel(131, 131), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel(129, 140), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel(151, 140), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(frames.ClearColor(), (Color32{0, 0, 0, 255}));
}

TEST_F(SceneFixture, MaterialColourTintsWhatTheRendererDraws) {
    auto sprite = AddSprite("red", {2, 3, 0}, {1, 0.5f, 0, 1});
    sprite->SetMaterialColor({0.5f, 1, 1, 1});
    pump.Step();
    frames.BuildFrame(200, 400);
    auto shot = frames.Capture();
    ASSERT_TRUE(shot);
    // The colours multiply per channel: (1, 0.5, 0) times (0.5, 1, 1) is (0.5, 0.5, 0), and 0.5 ×
    // 255 = 127.5 rounds to 128.
    EXPECT_EQ(shot->GetPixel(140, 140), (Color32{128, 128, 0, 255}));
    sprite->SetMaterialColor({1, 1, 1, 0});
    frames.BuildFrame(200, 400);
    EXPECT_TRUE(frames.BuildFrame(200, 400).Items().empty()) << "a transparent material draws nothing";
}

TEST_F(SceneFixture, SlicedSpriteRendererStretchesToItsSize) {
    auto tex = Texture::Create(8, 8, "frame");
    // Point filtering keeps red and blue from blending where the border meets the centre, so exact
    // colours can be compared.
    tex->SetFilter(FilterMode::Point);
    tex->Fill({255, 0, 0, 255});
    // Paints the inner 4×4 pixels blue and leaves a red frame 2 pixels thick, matching the border
    // given to the sprite below.
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) tex->SetPixel(x, y, {0, 0, 255, 255});
    auto object = GameObject::Create("frame");
    auto r = object->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(tex, {0, 0, 8, 8}, {0.5f, 0.5f}, 4, {2, 2, 2, 2}, "frame"));
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({6, 4});
    pump.Step();
    frames.BuildFrame(200, 400);
    const auto shot = frames.Capture();
    // 6×4 units = 120×80 px centred: x 40..160, rows 160..240; borders are
    // 0.5 units = 10 px.
    EXPECT_EQ(shot->GetPixel(45, 200), (Color32{255, 0, 0, 255}));
    // Columns 55 and 145 tell slicing from plain stretching: stretched evenly, the border would be
    // 2/8 of 120 = 30 pixels wide and both would be red.
    EXPECT_EQ(shot->GetPixel(55, 200), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shot->GetPixel(145, 200), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shot->GetPixel(155, 200), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(r->Bounds(), (Rect{-3, -2, 6, 4}));
}

// The mask covers world x from -4 to 0, screen columns 20 to 100. The sprite, scaled to 6 units,
// covers columns 40 to 160. Column 60 lies in both and shows green, while column 140 lies only in
// the sprite and keeps the background.
TEST_F(SceneFixture, SpriteMaskShowsMaskedRenderersOnlyInside) {
    auto maskObject = GameObject::Create("mask");
    maskObject->GetTransform().SetLocalPosition({-2, 0, 0});
    auto mask = maskObject->AddComponent<SpriteMask>();
    mask->SetSprite(Sprite::Create(white, {0, 0, 4, 4}, {0.5f, 0.5f}, 1, {}, "mask"));  // 4×4 units
    auto r = AddSprite("masked", {}, {0, 1, 0, 1});
    r->GetTransform().SetLocalScale({6, 1, 1});
    r->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    pump.Step();
    frames.BuildFrame(200, 400);
    const auto shot = frames.Capture();
    EXPECT_EQ(shot->GetPixel(60, 200), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(shot->GetPixel(140, 200), (Color32{0, 0, 0, 255}));
}

TEST_F(SceneFixture, CameraWithTargetTextureRendersOnDemandOnly) {
    AddSprite("red", {}, {1, 0, 0, 1});
    auto target = Texture::Create(50, 100, "capture");
    auto second = GameObject::Create("capture")->AddComponent<Camera>();
    // The same 20 units of height on a 100 pixel high target make 5 pixels per unit, so the sprite
    // is a small square around (25, 50) and (5, 5) shows only the background.
    second->SetOrthographicSize(10);
    second->SetTargetTexture(target);
    pump.Step();
    EXPECT_EQ(frames.BuildFrame(200, 400).Items().size(), 1u) << "only the main camera draws into the frame";
    second->Render();
    EXPECT_EQ(target->GetPixel(25, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(target->GetPixel(5, 5), TableColor);
    // A second camera with a target texture must not take the place of the main one.
    EXPECT_EQ(Camera::Main(), camera);
}

}  // namespace
}  // namespace Engine
