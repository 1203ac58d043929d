/*
 * Builds small object trees with marked Images, runs BramblerunPackagePicture::Dress over them and
 * checks sprites, colours and the names asked for. Mark makes one object of such a tree, and
 * Picture plays the package.
 */
#include "sdk/events/types/quest/ui/bramblerun_package_picture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::Events::Bramblerun {
namespace {

// Red and blue differ from the 1 that dressing sets, so the checks can tell a kept colour from a
// replaced one.
const Engine::Color StandIn{0.78f, 0.39f, 0.24f, 1};

struct Marked {
    std::shared_ptr<Engine::GameObject> object;
    // A plain pointer into object, which therefore has to stay alive; null when Mark was told to
    // add no Image.
    Engine::UI::Image* image = nullptr;
};

Marked Mark(Engine::GameObject& parent, const std::string& name, const std::string& picture, bool withImage = true) {
    auto object = Engine::UI::RectTransform::Create(name, &parent.GetTransform());
    Marked marked{object};
    if (withImage) {
        marked.image = object->AddComponent<Engine::UI::Image>().get();
        marked.image->SetColor(StandIn);
    }
    object->AddComponent<BramblerunPackagePicture>()->Picture = picture;
    return marked;
}

// The package's pictures by name; a name it lacks (or cannot decode) answers null.
Engine::UI::SpritePtr Picture(const std::string& name) {
    static std::map<std::string, Engine::UI::SpritePtr> pictures;
    // Tested before the map is indexed, since operator[] would add an entry for the unknown name.
    if (name != "sky" && name != "sea") return nullptr;
    // One sprite is kept per name, so a later Picture("sky") returns the same pointer and can be
    // compared with what Dress set.
    auto& picture = pictures[name];
    if (!picture) picture = Engine::Sprite::FromTexture(Engine::Texture::Create(4, 2));
    return picture;
}

// Objects live in a running engine world.
struct BramblerunPackagePictureTest : ::testing::Test {
    Engine::FramePump pump;
};

TEST_F(BramblerunPackagePictureTest, MarkedImagesShowTheirPicturesAndTheRestKeepTheirColour) {
    auto root = Engine::UI::RectTransform::Create("Content");
    root->SetActive(false);  // a template waits inactive
    const auto sky = Mark(*root, "Sky", "sky");
    // Placed under Sky, not under the root, so the search has to go deeper than direct children.
    const auto sea = Mark(*sky.object, "Sea", "sea");
    sea.object->SetActive(false);
    const auto missing = Mark(*root, "Missing", "not_in_the_package");
    const auto unnamed = Mark(*root, "Unnamed", "");
    // Uses a name the package does have: if the lookup ran before the Image check, "sky" would
    // appear twice in asked.
    Mark(*root, "NoImage", "sky", false);

    std::vector<std::string> asked;
    BramblerunPackagePicture::Dress(*root, [&](const std::string& name) {
        asked.push_back(name);
        return Picture(name);
    });

    EXPECT_EQ(sky.image->Sprite(), Picture("sky"));
    EXPECT_EQ(sea.image->Sprite(), Picture("sea")) << "an inactive marked object is dressed too";
    for (const auto* dressed : {sky.image, sea.image}) {
        EXPECT_FLOAT_EQ(dressed->GetColor().r, 1);
        EXPECT_FLOAT_EQ(dressed->GetColor().b, 1);
    }
    for (const auto* kept : {missing.image, unnamed.image}) {
        EXPECT_EQ(kept->Sprite(), nullptr);
        EXPECT_FLOAT_EQ(kept->GetColor().r, StandIn.r);
        EXPECT_FLOAT_EQ(kept->GetColor().b, StandIn.b);
    }
    // No lookup for an empty name or an object without an Image.
    EXPECT_EQ(asked, (std::vector<std::string>{"sky", "sea", "not_in_the_package"}));
}

TEST_F(BramblerunPackagePictureTest, NoLoaderLeavesTheTemplateAsItIs) {
    auto root = Engine::UI::RectTransform::Create("Content");
    const auto sky = Mark(*root, "Sky", "sky");
    // nullptr becomes an empty std::function, which would throw if it were called.
    BramblerunPackagePicture::Dress(*root, nullptr);
    EXPECT_EQ(sky.image->Sprite(), nullptr);
    EXPECT_FLOAT_EQ(sky.image->GetColor().r, StandIn.r);
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
