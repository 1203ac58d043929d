// Checks the generated art: every atlas holds what the table asks for, and
// sample cards, a back, the skin and a background match small references of
// our own (tools/art/testdata) within a tolerance. Regenerate the references
// on purpose with tools/art/regenerate_goldens.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/golden_image.h"
#include "engine/render/sprite_atlas.h"
#include "hd_source_dir.h"

namespace {

const std::string ArtDir = HD_ART_DIR;
const std::string GoldenDir = std::string(HD_SOURCE_DIR) + "/tools/art/testdata/";

std::shared_ptr<Engine::SpriteAtlas> Atlas(const std::string& name) {
    std::string error;
    auto atlas =
        Engine::SpriteAtlas::Load(ArtDir + "/cards/" + name + ".png", ArtDir + "/cards/" + name + ".json", error);
    EXPECT_TRUE(atlas) << error;
    return atlas;
}

// The sprite's pixels as a texture of their own.
std::shared_ptr<Engine::Texture> Cut(const Engine::Sprite& sprite) {
    const Engine::Rect r = sprite.GetRect();
    auto out = Engine::Texture::Create(int(r.width), int(r.height));
    for (int y = 0; y < int(r.height); ++y)
        for (int x = 0; x < int(r.width); ++x)
            out->SetPixel(x, y, sprite.GetTexture()->GetPixel(int(r.x) + x, int(r.y) + y));
    return out;
}

TEST(ArtTest, EveryFaceStyleHasAFullDeckWithJokersAndMarks) {
    const char* suits[] = {"clubs", "diamonds", "hearts", "spades"};
    const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int style = 1; style <= 8; ++style) {
        SCOPED_TRACE(style);
        const auto atlas = Atlas("faces_" + std::to_string(style));
        ASSERT_TRUE(atlas);
        for (const char* suit : suits) {
            for (const char* rank : ranks) {
                const auto card = atlas->GetSprite(std::string(suit) + "_" + rank);
                ASSERT_TRUE(card) << suit << " " << rank;
                EXPECT_EQ(card->GetRect().width, 200);
                EXPECT_EQ(card->GetRect().height, 280);
            }
            EXPECT_TRUE(atlas->GetSprite(std::string("joker_") + suit));
            EXPECT_TRUE(atlas->GetSprite(std::string("suit_") + suit));
        }
        for (const char* rank : ranks) EXPECT_TRUE(atlas->GetSprite(std::string("number_") + rank));
        EXPECT_TRUE(atlas->GetSprite("preview"));
    }
    const auto backs = Atlas("backs");
    ASSERT_TRUE(backs);
    EXPECT_EQ(backs->Count(), 24u);
    const auto skin = Atlas("skin");
    ASSERT_TRUE(skin);
    for (const char* name : {"pile_outline", "ace_sign", "waste_empty", "waste_recycle", "card_shadow"})
        EXPECT_TRUE(skin->GetSprite(name)) << name;
    EXPECT_FALSE(skin->GetSprite("pile_outline")->Border().IsZero()) << "pile outlines stretch as 9-slices";
}

TEST(ArtTest, CardCornersAreRoundAndTransparent) {
    const auto atlas = Atlas("faces_1");
    ASSERT_TRUE(atlas);
    const auto card = Cut(*atlas->GetSprite("spades_A"));
    EXPECT_EQ(card->GetPixel(0, 0).a, 0) << "the corner outside the rounding is clear";
    EXPECT_EQ(card->GetPixel(199, 279).a, 0);
    EXPECT_EQ(card->GetPixel(100, 20).a, 255);
    const Engine::Color32 paper = card->GetPixel(100, 20);
    EXPECT_GT(paper.r, 240);
    // Partly covered pixels along the rounded edge: anti-aliased.
    int partial = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int a = card->GetPixel(x, y).a;
            partial += a > 0 && a < 255 ? 1 : 0;
        }
    EXPECT_GT(partial, 8);
}

// The rate prompt's stars are star-shaped: solid in the middle and in each
// point, clear between the points and in the corners; the empty one is a rim
// over a faint fill.
TEST(ArtTest, TheRateStarsAreFivePointedStars) {
    std::string error;
    const auto atlas = Engine::SpriteAtlas::Load(ArtDir + "/ui/ui.png", ArtDir + "/ui/ui.json", error);
    ASSERT_TRUE(atlas) << error;
    for (const char* name : {"rate_star", "rate_star_empty"}) {
        SCOPED_TRACE(name);
        const auto sprite = atlas->GetSprite(name);
        ASSERT_TRUE(sprite);
        const auto star = Cut(*sprite);
        ASSERT_EQ(star->Width(), 128);
        ASSERT_EQ(star->Height(), 128);
        // Rows run from the top of the picture here.
        const auto alpha = [&](int x, int y) { return star->GetPixel(x, y).a; };
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{127, 0}, std::pair{0, 127}, std::pair{127, 127}})
            EXPECT_EQ(alpha(x, y), 0) << "corner " << x << "," << y;
        // Between the top point and the side points, and between the two lower points.
        EXPECT_EQ(alpha(30, 22), 0);
        EXPECT_EQ(alpha(97, 22), 0);
        EXPECT_EQ(alpha(64, 118), 0);
        // The top point, the two side points' rims and the two lower points' rims are drawn.
        EXPECT_GT(alpha(64, 16), 200);
        EXPECT_GT(alpha(12, 52), 100);
        EXPECT_GT(alpha(116, 52), 100);
        const bool filled = std::string(name) == "rate_star";
        if (filled) {
            EXPECT_EQ(alpha(64, 68), 255) << "the filled star is solid";
            EXPECT_GT(star->GetPixel(64, 68).r, 200) << "white, to be tinted";
        } else {
            EXPECT_LT(alpha(64, 68), 120) << "the empty star's middle lets the panel through";
        }
    }
}

// The screens' badges and emblems show what they stand for: solid where their
// shape is, clear where it is not (points in the 96 x 96 icon, rows from the top).
TEST(ArtTest, TheScreensIconsHaveTheirShapes) {
    std::string error;
    const auto atlas = Engine::SpriteAtlas::Load(ArtDir + "/ui/ui.png", ArtDir + "/ui/ui.json", error);
    ASSERT_TRUE(atlas) << error;
    struct Point {
        int x, y;
    };
    struct Case {
        const char* sprite;
        std::vector<Point> solid;
        std::vector<Point> clear;
    };
    const Case cases[] = {
        {"disc", {{48, 48}, {6, 48}, {90, 48}}, {{2, 2}, {93, 93}}},
        {"cross", {{48, 48}, {28, 28}, {68, 28}, {28, 68}}, {{48, 20}, {20, 48}, {48, 80}}},
        // The page's rings and frame, the tick on the day; the page's hole beside the tick.
        {"calendar_tick", {{30, 12}, {14, 30}, {44, 70}, {60, 52}}, {{26, 44}, {70, 74}, {4, 4}}},
        // The ring's filled part and its knob, the star; the hole between star and ring.
        {"day_ring", {{48, 10}, {86, 48}, {10, 48}, {48, 48}}, {{48, 22}, {2, 2}}},
        // The podium's steps and the question mark's dot; between the steps' tops.
        {"podium_question", {{48, 70}, {20, 80}, {75, 84}, {48, 47}}, {{20, 60}, {75, 66}, {4, 4}}},
        {"sparkle", {{48, 48}, {48, 30}, {68, 48}}, {{20, 20}, {76, 76}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        const auto sprite = atlas->GetSprite(c.sprite);
        ASSERT_TRUE(sprite);
        const auto icon = Cut(*sprite);
        ASSERT_EQ(icon->Width(), 96);
        for (const Point& p : c.solid) {
            EXPECT_GT(icon->GetPixel(p.x, p.y).a, 200) << "no shape at " << p.x << "," << p.y;
            EXPECT_GT(icon->GetPixel(p.x, p.y).r, 200) << "white, to be tinted";
        }
        for (const Point& p : c.clear) EXPECT_EQ(icon->GetPixel(p.x, p.y).a, 0) << "drawn at " << p.x << "," << p.y;
    }
}

// The mean difference of two cards' pixels, each channel 0..255, over small copies of both.
double MeanDifference(const Engine::Sprite& a, const Engine::Sprite& b) {
    const auto small = [](const Engine::Sprite& s) { return Engine::Downscale(*Cut(s), 25, 35); };
    const auto x = small(a), y = small(b);
    double sum = 0;
    for (int j = 0; j < 35; ++j)
        for (int i = 0; i < 25; ++i) {
            const auto p = x->GetPixel(i, j), q = y->GetPixel(i, j);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (25 * 35 * 3);
}

// A player tells the backs apart at a glance: no two of the 24 look nearly alike (the closest pair is
// named).
TEST(ArtTest, EveryBackLooksItsOwn) {
    const auto backs = Atlas("backs");
    ASSERT_TRUE(backs);
    double closest = 1e9;
    std::string pair;
    for (int a = 1; a <= 24; ++a)
        for (int b = a + 1; b <= 24; ++b) {
            const auto x = backs->GetSprite("back_" + std::to_string(a));
            const auto y = backs->GetSprite("back_" + std::to_string(b));
            ASSERT_TRUE(x && y);
            const double d = MeanDifference(*x, *y);
            if (d < closest) {
                closest = d;
                pair = std::to_string(a) + " and " + std::to_string(b);
            }
        }
    EXPECT_GT(closest, 8) << "backs " << pair << " look nearly alike";
}

TEST(ArtTest, SamplesMatchTheirReferences) {
    struct Case {
        const char* atlas;
        const char* sprite;
        const char* golden;
    };
    const Case cases[] = {
        {"faces_1", "hearts_K", "faces1_hearts_K.png"},
        {"faces_1", "spades_A", "faces1_spades_A.png"},
        {"faces_2", "diamonds_10", "faces2_diamonds_10.png"},
        {"faces_6", "clubs_Q", "faces6_clubs_Q.png"},
        {"faces_5", "joker_hearts", "faces5_joker_hearts.png"},
        {"faces_3", "spades_7", "faces3_spades_7.png"},
        {"backs", "back_17", "back_17.png"},
        {"skin", "waste_recycle", "skin_waste_recycle.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const auto atlas = Atlas(c.atlas);
        ASSERT_TRUE(atlas);
        const auto sprite = atlas->GetSprite(c.sprite);
        ASSERT_TRUE(sprite);
        const auto cut = Cut(*sprite);
        const auto small = Engine::Downscale(*cut, cut->Width() / 4, cut->Height() / 4);
        EXPECT_EQ(Engine::CheckGolden(*small, GoldenDir + c.golden), "");
    }
    std::string error;
    const auto background = Engine::Texture::LoadPng(ArtDir + "/backgrounds/background_1_preview.png", error);
    ASSERT_TRUE(background) << error;
    EXPECT_EQ(background->Width(), 216);
    EXPECT_EQ(Engine::CheckGolden(*Engine::Downscale(*background, 54, 96), GoldenDir + "background_1_preview.png"), "");
}

}  // namespace
