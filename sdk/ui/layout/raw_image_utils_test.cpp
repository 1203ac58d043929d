/*
 * Checks the captured picture from three sides: the texture's size, its pixels, and how long the
 * image and camera root stay visible. The fixture builds a small scene with its own camera and
 * leaves the image and the camera root hidden, so a test sees them appear only through
 * RawImageUtils. The last test is separate and covers how ColorProviderGraphic picks the graphic
 * whose colour it returns.
 */
#include "sdk/ui/layout/raw_image_utils.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/ui/layout/color_provider_graphic.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

// A red square in front of a capture camera, and a raw image on the canvas
// that shows what the camera sees.
struct RawImageTest : ::testing::Test, UiFixture {
    std::shared_ptr<Engine::Texture> white = Engine::Texture::Create(4, 4, "white");
    std::shared_ptr<Engine::GameObject> square = Engine::GameObject::Create("Square");
    std::shared_ptr<Engine::GameObject> cameraRoot = Engine::GameObject::Create("CaptureRoot");
    std::shared_ptr<Engine::GameObject> cameraObject =
        Engine::GameObject::Create("Capture", &cameraRoot->GetTransform());
    std::shared_ptr<Engine::Camera> camera = cameraObject->AddComponent<Engine::Camera>();
    std::shared_ptr<Engine::GameObject> picture = MakeRect("Picture", *canvasObject, {0, 0}, {100, 50});
    std::shared_ptr<Engine::UI::RawImage> image = picture->AddComponent<Engine::UI::RawImage>();
    std::shared_ptr<RawImageUtils> utils = canvasObject->AddComponent<RawImageUtils>();

    RawImageTest() {
        white->Fill({255, 255, 255, 255});
        auto sprite = square->AddComponent<Engine::SpriteRenderer>();
        sprite->SetSprite(Engine::Sprite::Create(white, {0, 0, 4, 4}, {0.5f, 0.5f}, 4, {}, "square"));
        // The texture is plain white, so this tint alone makes the square red.
        sprite->SetColor({1, 0, 0, 1});
        camera->SetOrthographicSize(1);
        // The background starts opaque, so an alpha of 0 in the drawn texture can only come from
        // Initialize.
        camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
        utils->_rawImage = image.get();
        utils->_targetCamera = camera.get();
        utils->_targetCameraRoot = cameraRoot.get();
        // Both start hidden, so a test that finds them active knows that StartRender did it.
        cameraRoot->SetActive(false);
        picture->SetActive(false);
        Step();
    }

    void Resize(Engine::Vector2 size) { RectOf(*picture).SetSizeDelta(size); }
};

TEST_F(RawImageTest, TheTextureFollowsTheImageSizeTimesTheFactorAndTinyTargetsAreRefused) {
    struct Case {
        Engine::Vector2 size;
        float factor;
        bool drawn;
        int width, height;
    };
    // The cases sit around the limit of 3 pixels: 4 x 4 is drawn, a side of 3 is not, and 3.9 is
    // cut to 3 and refused too. The limit applies after scaling, so 8 x 8 at 0.5 still passes as 4
    // x 4.
    const Case cases[] = {
        {{100, 50}, 1, true, 100, 50}, {{100, 50}, 0.5f, true, 50, 25}, {{100, 50}, 0, false, 0, 0},
        {{100, 50}, -1, false, 0, 0},  {{4, 4}, 1, true, 4, 4},         {{3, 40}, 1, false, 0, 0},
        {{40, 3.9f}, 1, false, 0, 0},  {{8, 8}, 0.5f, true, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y << " * " << c.factor);
        // Without this a texture from the case before would still be set, and the null check for a
        // refused case would fail.
        camera->SetTargetTexture(nullptr);
        Resize(c.size);
        utils->_textureScaleFactor = c.factor;
        EXPECT_EQ(utils->Initialize(), c.drawn);
        if (!c.drawn) {
            EXPECT_EQ(camera->TargetTexture(), nullptr);
            continue;
        }
        ASSERT_NE(camera->TargetTexture(), nullptr);
        EXPECT_EQ(camera->TargetTexture()->Width(), c.width);
        EXPECT_EQ(camera->TargetTexture()->Height(), c.height);
        EXPECT_EQ(image->texture, camera->TargetTexture());
    }
}

TEST_F(RawImageTest, OneFrameDrawsTheSceneOnAClearBackgroundAndHidesBothAgain) {
    utils->RenderOneFrame();
    // Holding the first texture keeps it alive, so the later comparisons cannot be misled by a new
    // texture at the same address.
    const auto texture = camera->TargetTexture();
    ASSERT_NE(texture, nullptr);
    // The middle of the 100 x 50 texture falls on the square, while (2, 2) near the corner shows
    // only background.
    EXPECT_EQ(texture->GetPixel(50, 25), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel(2, 2).a, 0) << "the camera clears with its colour made transparent";
    EXPECT_FALSE(picture->ActiveSelf());
    EXPECT_FALSE(cameraRoot->ActiveSelf());

    utils->RenderOneFrame();
    EXPECT_EQ(camera->TargetTexture(), texture) << "the same size keeps the texture";
    // The new size no longer matches the 100 x 50 texture, so Initialize has to replace it.
    Resize({60, 60});
    utils->RenderOneFrame();
    EXPECT_NE(camera->TargetTexture(), texture);
    EXPECT_EQ(camera->TargetTexture()->Width(), 60);
}

TEST_F(RawImageTest, RenderForSecondsShowsThePictureUntilTheLastWaitEnds) {
    for (const bool realtime : {false, true}) {
        SCOPED_TRACE(realtime);
        utils->RenderForSeconds(1, realtime);
        EXPECT_TRUE(picture->ActiveSelf());
        EXPECT_TRUE(cameraRoot->ActiveSelf());
        // The first wait would end at 1.0 s. The second call at 0.6 s moves the end to 1.6 s, so
        // the picture is still up at about 1.2 s and gone at about 1.7 s.
        pump.StepFor(0.6);
        utils->RenderForSeconds(1, realtime);  // replaces the first wait
        pump.StepFor(0.6);
        EXPECT_TRUE(picture->ActiveSelf());
        pump.StepFor(0.5);
        EXPECT_FALSE(picture->ActiveSelf());
        EXPECT_FALSE(cameraRoot->ActiveSelf());
    }
    // The loop left the picture hidden, and with a factor of 0 Initialize refuses before
    // StartRender activates anything.
    utils->_textureScaleFactor = 0;
    utils->RenderForSeconds(1, false);
    EXPECT_FALSE(picture->ActiveSelf()) << "a refused target shows nothing";
}

TEST(ColorProviderGraphic, GivesTheGraphicsColourOrTransparentBlackWithoutOne) {
    UiFixture screen;
    auto plain = UiFixture::MakeRect("Plain", *screen.canvasObject, {0, 0}, {10, 10});
    auto provider = plain->AddComponent<ColorProviderGraphic>();
    // This object has no graphic and none is assigned, so the provider has nothing to take a
    // colour from.
    EXPECT_EQ(provider->GetColor(), Engine::Color::Clear());
    auto tinted = UiFixture::MakeRect("Tinted", *screen.canvasObject, {0, 0}, {10, 10});
    auto image = tinted->AddComponent<Engine::UI::Image>();
    image->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    auto own = tinted->AddComponent<ColorProviderGraphic>();
    EXPECT_EQ(own->GetColor(), image->GetColor()) << "falls back to the graphic on its own object";
    // An assigned graphic may sit on another object: the provider on `plain` now returns the
    // colour of the image on `tinted`.
    provider->_graphic = image.get();
    EXPECT_EQ(provider->GetColor(), image->GetColor());
}

}  // namespace
}  // namespace Quillfern::UI
