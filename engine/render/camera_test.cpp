// A camera with a target texture draws into it only when its pixels are read,
// and not at all when the target already holds the same picture.

#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {
namespace {

class TargetCamera : public testing::Test {
protected:
    void SetUp() override {
        auto white = Texture::Create(4, 4, "white");
        white->Fill({255, 255, 255, 255});
        sprite = GameObject::Create("red")->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite::Create(white, {0, 0, 4, 4}, {0.5f, 0.5f}, 4, {}, "red"));  // 1×1 unit
        sprite->SetColor({1, 0, 0, 1});
        camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(5);  // 10 units high on 100 pixels
        camera->SetBackgroundColor({0, 0, 0, 1});
        target = Texture::Create(100, 100, "target");
        camera->SetTargetTexture(target);
        pump.Step();
    }

    FramePump pump;
    std::shared_ptr<SpriteRenderer> sprite;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Texture> target;
};

TEST_F(TargetCamera, DrawsWhenTheTargetIsReadAndNotAgainForTheSamePicture) {
    const auto before = target->Revision();
    camera->Render();
    EXPECT_TRUE(target->HasDeferredDrawing()) << "nothing drawn until something reads the target";
    const auto drawn = target->Revision();
    EXPECT_NE(drawn, before) << "the target counts as changed at once";
    EXPECT_EQ(target->GetPixel(50, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(target->GetPixel(5, 5), (Color32{0, 0, 0, 255}));
    EXPECT_FALSE(target->HasDeferredDrawing());
    EXPECT_EQ(target->Revision(), drawn) << "drawing fulfils the change already counted";

    camera->Render();
    EXPECT_FALSE(target->HasDeferredDrawing()) << "the same picture: nothing to draw";
    EXPECT_EQ(target->Revision(), drawn);

    // The scene taken at Render, not when the pixels are read.
    sprite->GetTransform().SetLocalPosition({3, 0, 0});
    camera->Render();
    sprite->GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_NE(target->Revision(), drawn);
    EXPECT_EQ(target->GetPixel(80, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(target->GetPixel(50, 50), (Color32{0, 0, 0, 255}));

    // Written by someone else since: drawn again though the picture is the one drawn last.
    camera->Render();
    target->Fill({9, 9, 9, 255});
    camera->Render();
    EXPECT_EQ(target->GetPixel(50, 50), (Color32{255, 0, 0, 255}));
}

// A picture of a target whose drawing is still put off, drawn by another camera: reading the
// other target draws both, the inner one first.
TEST_F(TargetCamera, ATargetStillToBeDrawnCanBeTheTextureOfAnotherDrawing) {
    camera->Render();
    ASSERT_TRUE(target->HasDeferredDrawing());
    auto picture = GameObject::Create("picture")->AddComponent<SpriteRenderer>();
    picture->SetSprite(Sprite::Create(target, {0, 0, 100, 100}, {0.5f, 0.5f}, 20, {}, "picture"));  // 5×5 units
    picture->GetTransform().SetLocalPosition({3, 0, 0});
    auto outer = GameObject::Create("outer camera")->AddComponent<Camera>();
    outer->SetOrthographicSize(5);
    outer->SetBackgroundColor({0, 0, 1, 1});
    auto outerTarget = Texture::Create(100, 100, "outer target");
    outer->SetTargetTexture(outerTarget);
    outer->Render();
    EXPECT_EQ(outerTarget->GetPixel(80, 50), (Color32{255, 0, 0, 255})) << "the picture shows the red sprite";
    EXPECT_EQ(outerTarget->GetPixel(50, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(outerTarget->GetPixel(5, 5), (Color32{0, 0, 255, 255}));
    EXPECT_FALSE(target->HasDeferredDrawing());
}

}  // namespace
}  // namespace Engine
