/*
 * Exercises release through the two helpers: dropping a sprite gives up one shared reference, so
 * the texture goes with its last holder. The first test watches lifetimes through weak pointers,
 * while the second keeps a second holder alive.
 */
#include "sdk/core/extensions/image_ext.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::Extensions {
namespace {

TEST(ImageExtTest, ReleasingAnImagesOwnSpriteFreesItsTextureAndClearsTheImage) {
    Engine::FramePump pump;
    auto object = Engine::UI::RectTransform::Create("image");
    auto image = object->AddComponent<Engine::UI::Image>();
    std::weak_ptr<const Engine::Texture> texture;
    std::weak_ptr<const Engine::Sprite> sprite;
    {
        // `made` ends with this block, which leaves the image as the holder that keeps sprite and
        // texture alive.
        auto made = Engine::Sprite::FromTexture(Engine::Texture::Create(4, 4, "made"));
        texture = made->GetTexture();
        sprite = made;
        image->SetSprite(made);
    }
    // Without this check the expiry tests below would also pass if the image had never kept the
    // sprite.
    ASSERT_FALSE(texture.expired());
    ImageExt::DestroySprite(image.get());
    EXPECT_EQ(image->Sprite(), nullptr);
    EXPECT_EQ(image->MainTexture(), nullptr);
    EXPECT_TRUE(sprite.expired());
    EXPECT_TRUE(texture.expired());

    // Absent image, image without sprite, absent sprite: nothing happens.
    ImageExt::DestroySprite(nullptr);
    // The image was cleared above, so a null sprite reaches DestroyWithTexture here.
    ImageExt::DestroySprite(image.get());
    Engine::UI::SpritePtr none;
    SpriteExt::DestroyWithTexture(none);
    EXPECT_EQ(none, nullptr);
}

TEST(ImageExtTest, ASpriteStillDrawnElsewhereKeepsItsTexture) {
    Engine::FramePump pump;
    auto object = Engine::UI::RectTransform::Create("other");
    auto other = object->AddComponent<Engine::UI::Image>();
    Engine::UI::SpritePtr mine = Engine::Sprite::FromTexture(Engine::Texture::Create(4, 4, "shared"));
    other->SetSprite(mine);
    SpriteExt::DestroyWithTexture(mine);
    EXPECT_EQ(mine, nullptr);
    ASSERT_NE(other->Sprite(), nullptr);
    EXPECT_NE(other->MainTexture(), nullptr);
}

}  // namespace
}  // namespace Quillfern::Extensions
