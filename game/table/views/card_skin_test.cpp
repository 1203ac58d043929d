#include "game/table/views/card_skin.h"
#include "game/table/views/kept_card_skin.h"

#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Harrowdeck::GameView {
namespace {

namespace fs = std::filesystem;

// A copy of the packaged card art with one file damaged or missing: the skin does not load and
// the error names the file, whichever of the pictures (decoded at once, on several threads) failed.
TEST(CardSkinLoad, AMissingOrDamagedPictureIsNamedInTheError) {
    const struct {
        const char* name;
        const char* file;  // under cards/; empty: nothing changed
        bool remove;
        int back;
        const char* named;
    } cases[] = {
        {"the packaged art", "", false, 1, ""},
        {"faces missing", "faces_1.png", true, 1, "faces_1.png"},
        {"faces damaged", "faces_1.png", false, 1, "faces_1.png"},
        {"card parts damaged", "skin.png", false, 1, "skin.png"},
        {"backs damaged", "backs.png", false, 1, "backs.png"},
        {"the frame list of the backs missing", "backs.json", true, 1, "backs.json"},
        {"a back the atlas lacks", "", false, 999, "no sprite back_999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path art = fs::path(::testing::TempDir()) / "hd-card-skin-art";
        fs::remove_all(art);
        fs::create_directories(art);
        fs::copy(fs::path(HD_ART_DIR) / "cards", art / "cards", fs::copy_options::recursive);
        if (*c.file) {
            const fs::path file = art / "cards" / c.file;
            if (c.remove) {
                fs::remove(file);
            } else {
                std::ofstream(file, std::ios::binary | std::ios::trunc) << "\x89PNG\r\n\x1a\n cut short";
            }
        }
        std::string error;
        const auto skin = CardSkin::Load(art.string(), 1, c.back, error);
        if (!*c.named) {
            EXPECT_NE(skin, nullptr) << error;
        } else {
            EXPECT_EQ(skin, nullptr);
            EXPECT_NE(error.find(c.named), std::string::npos) << error;
        }
        fs::remove_all(art);
    }
}

// The one back a table draws is cut out of the backs atlas with a margin round it: its pixels, and
// those its edges filter with, are the atlas's, and the atlas's picture is not held by the skin.
TEST(CardSkinLoad, TheBackIsCutOutOfItsAtlasWithTheSamePixelsAndTheAtlasIsLetGo) {
    const std::string cards = std::string(HD_ART_DIR) + "/cards";
    std::string error;
    const auto atlas = Engine::SpriteAtlas::Load(cards + "/backs.png", cards + "/backs.json", error);
    ASSERT_NE(atlas, nullptr) << error;
    for (const int backStyle : {1, 7}) {
        SCOPED_TRACE(backStyle);
        const auto skin = CardSkin::Load(HD_ART_DIR, 1, backStyle, error);
        ASSERT_NE(skin, nullptr) << error;
        const auto whole = atlas->GetSprite("back_" + std::to_string(backStyle));
        ASSERT_NE(whole, nullptr);
        const auto& back = *skin->Back();
        const Engine::Texture& cut = *back.GetTexture();
        EXPECT_LT(cut.Width(), whole->GetTexture()->Width());
        EXPECT_LE(cut.Width(), static_cast<int>(whole->GetRect().width) + 5);
        EXPECT_LE(cut.Height(), static_cast<int>(whole->GetRect().height) + 5);
        EXPECT_EQ(back.GetRect().width, whole->GetRect().width);
        EXPECT_EQ(back.GetRect().height, whole->GetRect().height);
        EXPECT_EQ(back.Pivot().x, whole->Pivot().x);
        EXPECT_EQ(back.PixelsPerUnit(), whole->PixelsPerUnit());
        const int dx = static_cast<int>(whole->GetRect().x - back.GetRect().x);
        const int dy = static_cast<int>(whole->GetRect().y - back.GetRect().y);
        int differing = 0;
        for (int y = 0; y < cut.Height(); ++y)
            for (int x = 0; x < cut.Width(); ++x)
                if (cut.GetPixel(x, y) != whole->GetTexture()->GetPixel(x + dx, y + dy)) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

// The art of the last table is kept for the next one: the same styles over the same files give the
// same pictures (nothing decoded again); another style, a changed file or a damaged one loads anew,
// and the kept art is let go once another takes its place.
TEST(KeptCardSkin, TheSameStylesOverTheSameFilesKeepThePicturesAndAnythingElseLoadsAnew) {
    const fs::path art = fs::path(::testing::TempDir()) / "hd-card-skin-kept";
    fs::remove_all(art);
    fs::create_directories(art);
    fs::copy(fs::path(HD_ART_DIR) / "cards", art / "cards", fs::copy_options::recursive);
    std::string error;
    auto load = [&](int face) {
        error.clear();
        return LoadKeptCardSkin(art.string(), face, 1, error);
    };
    const auto faceTexture = [](const CardSkin& skin) {
        return skin.Face(Core::CardSuit::Hearts, Core::CardRank::A)->GetTexture().get();
    };

    auto first = load(1);
    ASSERT_NE(first, nullptr) << error;
    auto again = load(1);
    EXPECT_EQ(again, first);
    EXPECT_EQ(faceTexture(*again), faceTexture(*first));

    // Another style takes the kept art's place; nothing else held it, so it is gone.
    const std::weak_ptr<CardSkin> firstKept = first;
    first.reset();
    again.reset();
    const auto other = load(2);
    ASSERT_NE(other, nullptr) << error;
    EXPECT_TRUE(firstKept.expired());
    const auto back = load(1);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_NE(back, other);

    // A picture written since (the same bytes, a later time) is read again.
    const fs::path backs = art / "cards" / "backs.png";
    fs::last_write_time(backs, fs::last_write_time(backs) + std::chrono::seconds(2));
    const auto rewritten = load(1);
    ASSERT_NE(rewritten, nullptr) << error;
    EXPECT_NE(rewritten, back);
    EXPECT_NE(rewritten->Back()->GetTexture(), back->Back()->GetTexture());

    // A damaged picture is not hidden by the kept art.
    std::ofstream(art / "cards" / "faces_1.png", std::ios::binary | std::ios::trunc) << "\x89PNG\r\n\x1a\n cut short";
    EXPECT_EQ(load(1), nullptr);
    EXPECT_NE(error.find("faces_1.png"), std::string::npos) << error;
    fs::remove_all(art);
}

}  // namespace
}  // namespace Harrowdeck::GameView
