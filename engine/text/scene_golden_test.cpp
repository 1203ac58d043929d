// A rendered test scene — world sprites under a camera, a 9-slice panel, a
// clipped child, a masked sprite and texts (Latin with outline and shadow,
// Arabic) on an overlay — compared with a small reference image kept in
// testdata/ within a tolerance. Regenerate with tools/art/regenerate_goldens.

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/golden_image.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"
#include "hd_source_dir.h"

namespace Engine {
namespace {

// A vertical gradient: row 0 has the top colour and the last row the bottom one. The height must
// be at least 2, because the factor divides by h - 1.
std::shared_ptr<Texture> Gradient(int w, int h, Color32 top, Color32 bottom) {
    auto t = Texture::Create(w, h, "gradient");
    for (int y = 0; y < h; ++y) {
        const float k = static_cast<float>(y) / static_cast<float>(h - 1);
        const auto mix = [k](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + (b - a) * k); };
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255});
    }
    return t;
}

// A rounded frame for 9-slicing: light rim, dark inside.
std::shared_ptr<Texture> Frame() {
    auto t = Texture::Create(24, 24, "frame");
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // dx and dy say how far a texel lies outside the square from 6 to 17, and are 0 within
            // it, so they are both non-zero only in the corners. Texel (0, 0) gives 36 + 36 = 72,
            // beyond the squared radius of 36, and is transparent; (2, 2) gives 32 and belongs to
            // the rim.
            const int dx = std::max({0, 6 - x, x - 17}), dy = std::max({0, 6 - y, y - 17});
            const bool outside = dx * dx + dy * dy > 36;
            // The rim is the outer three texels along the straight sides and, in the corners, what
            // lies between radius 4 and radius 6.
            const bool rim = x < 3 || x > 20 || y < 3 || y > 20 || dx * dx + dy * dy > 16;
            t->SetPixel(x, y,
                        outside ? Color32{0, 0, 0, 0}
                        : rim   ? Color32{240, 220, 160, 255}
                                : Color32{40, 30, 60, 230});
        }
    return t;
}

TEST(SceneGoldenTest, RenderedSceneMatchesItsReference) {
    FramePump pump;
    FrameRenderer frames;
    Screen::SetSize(270, 480);
    SortingLayers::Define({"Default", "Card", "UI"});
    auto cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->SetOrthographicSize(4.8f);  // 50 pixels per unit
    cam->SetBackgroundColor({0, 0, 0, 1});
    auto bg = GameObject::Create("bg")->AddComponent<SpriteRenderer>();
    bg->SetSprite(Sprite::FromTexture(Gradient(27, 48, {30, 120, 70, 255}, {10, 40, 25, 255}), 5));
    bg->SetSortingOrder(-10);
    auto white = Texture::Create(4, 4, "white");
    white->Fill({255, 255, 255, 255});
    const Color colours[3] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1}};
    // The cards are 1.4 units wide but only 0.8 apart, so they overlap and the sorting order shows
    // in the image. They are turned by -10, 0 and 10 degrees, which brings slanted edges into the
    // comparison as well.
    for (int i = 0; i < 3; ++i) {
        auto card = GameObject::Create("card")->AddComponent<SpriteRenderer>();
        card->SetSprite(Sprite::Create(white, {0, 0, 4, 4}, {0.5f, 0.5f}, 4, {}, "card"));
        card->GetTransform().SetLocalPosition({-1.2f + i * 0.8f, 1.5f - i * 0.3f, 0});
        card->GetTransform().SetLocalScale({1.4f, 2.0f, 1});
        card->GetTransform().SetLocalEulerAngles({0, 0, -10.0f + i * 10});
        card->SetColor(colours[i]);
        card->SetSortingLayerName("Card");
        card->SetSortingOrder(i);
    }
    // The borders of 8 texels contain the whole rounded corner, whose curve ends after 6, so
    // stretching the middle leaves the corners' shape alone.
    auto panelSprite = Sprite::Create(Frame(), {0, 0, 24, 24}, {0.5f, 0.5f}, 10, {8, 8, 8, 8}, "panel");
    std::string error;
    const auto font = Font::Default(error);
    ASSERT_TRUE(font) << error;
    // The callback refers to panelSprite and font by reference, so both must be alive whenever it
    // is called.
    frames.Sources.Add([&](DrawList& list) {
        DrawItem panel;
        panel.key = {DrawStage::Overlay, 0, 0};
        panel.texture = panelSprite->GetTexture();
        std::vector<DrawList::Quad> quads;
        for (const SpriteQuad& q : SlicedQuads(*panelSprite, {20, 20, 230, 170}, 1))
            quads.push_back({q.rect, q.uv, {255, 255, 255, 255}});
        list.AddQuads(panel, quads);
        // A child sliding out of the panel is clipped to it.
        DrawItem child;
        child.key = panel.key;
        // The panel's rectangle moved in by 8 on each side. The child runs from x = 180 to 300 and
        // is cut off at 28 + 214 = 242.
        child.clip = Rect{28, 28, 214, 154};
        list.AddQuad(child, {180, 40, 120, 40}, {0, 0, 1, 1}, {90, 200, 255, 255});
        TextSettings s;
        s.fontSize = 26;
        // As wide as the panel and submitted at the panel's x of 20, so centred text is centred in
        // the panel.
        s.width = 230;
        s.horizontal = HorizontalAlignment::Center;
        TextEffects fx;
        fx.outlineWidth = 1.5f;
        fx.shadow = true;
        DrawItem text;
        text.key = panel.key;
        SubmitText(list, TextLayout::Build(*font, "Well <b>done</b>! <color=#FFD54A>+250</color>", s), text, {20, 176},
                   fx);
        // The width and the centring carry over from the first text; this one is submitted without
        // the outline and shadow.
        s.fontSize = 24;
        SubmitText(list, TextLayout::Build(*font, "أحسنت", s), text, {20, 130});
    });
    pump.Step();
    frames.BuildFrame(270, 480);
    const auto shot = frames.Capture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(CheckGolden(*shot, std::string(HD_SOURCE_DIR) + "/engine/text/testdata/scene_golden.png"), "");
}

}  // namespace
}  // namespace Engine
