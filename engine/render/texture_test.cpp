/*
 * Checks textures from their pixels up to the atlases built on them: PNG writing and reading,
 * refusal of bad or oversized pictures, sprite sheets sharing one decoded picture, row packing,
 * revisions and deferred drawing. Tests that need real files go through a fixture with a temporary
 * directory, while the others stay in memory. Pictures are mostly made with Create, given known
 * texels, passed through the code under test and compared texel by texel. Failures are judged by a
 * null result together with the text left in `error`.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_atlas.h"

namespace Engine {
namespace {

// SetUp makes the directory before each test body and TearDown removes it with everything inside,
// so a test may leave its files behind. The fixture's own address is part of the directory name,
// which keeps fixtures alive at the same time in one process apart.
class TextureFiles : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("hd_texture_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& bytes) {
        const auto path = (dir / name).string();
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before its path is returned. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(TextureFiles, PngRoundTripKeepsEveryPixel) {
    auto t = Texture::Create(3, 2, "t");
    t->SetPixel(0, 0, {255, 0, 0, 255});
    // Nearly transparent on purpose: if the colour were multiplied by its alpha on the way, 3 * 4
    // / 255 would round to 0 and could not come back.
    t->SetPixel(2, 1, {1, 2, 3, 4});
    std::string error;
    const auto path = (dir / "t.png").string();
    ASSERT_TRUE(t->WritePng(path, error)) << error;
    const auto back = Texture::LoadPng(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Width(), 3);
    EXPECT_EQ(back->Height(), 2);
    EXPECT_EQ(back->GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(back->GetPixel(2, 1), (Color32{1, 2, 3, 4}));
    // Never written, so this also shows that Create starts with clear texels.
    EXPECT_EQ(back->GetPixel(1, 0), (Color32{0, 0, 0, 0}));
}

TEST_F(TextureFiles, BadPngFilesGiveAnErrorNamingTheFile) {
    auto good = Texture::Create(4, 4)->EncodePng();
    const std::string truncated(reinterpret_cast<const char*>(good.data()), good.size() / 2);
    struct Case {
        const char* name;
        std::string bytes;
        bool create;
    };
    const Case cases[] = {
        {"missing.png", "", false},
        {"empty.png", "", true},
        {"text.png", "not an image at all", true},
        {"truncated.png", truncated, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.create ? Write(c.name, c.bytes) : (dir / c.name).string();
        std::string error;
        EXPECT_EQ(Texture::LoadPng(path, error), nullptr);
        // Searching backwards from position 0 can match only at the very start, so the message has
        // to begin with the path.
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    }
}

// `png` with its header's size replaced (and the header's checksum made to match).
std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), ... then the CRC of type and data.
    const auto put = [&](std::size_t at, std::uint32_t v) {
        // Most significant byte first, as PNG stores its integers: 4097 goes in as 0, 0, 16, 1.
        for (int i = 0; i < 4; ++i)
            png[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    std::uint32_t crc = 0xFFFFFFFFu;
    // The checksum covers the 4 type bytes and the 13 data bytes, 12 to 28, and is stored from
    // byte 29. It has to be computed after both sizes are in place; a stale one could get the
    // header refused for its checksum and not for its size.
    for (std::size_t i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= png[i];
        // Subtracting the low bit from 0 gives all ones or all zeros, so the polynomial is mixed
        // in only when the bit shifted out was set.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put(12 + 4 + 13, crc ^ 0xFFFFFFFFu);
    return png;
}

// A picture from a download is decoded only up to what a screen can show: a header claiming more
// is refused before any pixel memory is taken.
TEST(TextureTest, PicturesLargerThanAScreenCanShowAreRefusedFromTheirHeader) {
    const auto small = Texture::Create(2, 2)->EncodePng();
    struct Case {
        std::uint32_t width, height;
    };
    // One past the limit in each direction alone, then both far beyond it: 16384 x 16384 at 4
    // bytes a texel would take 1 GiB.
    for (const Case& c : {Case{4097, 1}, Case{1, 4097}, Case{16384, 16384}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::string error;
        EXPECT_EQ(Texture::DecodePng(WithClaimedSize(small, c.width, c.height), "download", error), nullptr);
        EXPECT_NE(error.find("download: "), std::string::npos) << error;
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    }
    std::string error;
    // The limit itself is still allowed: 4096 decodes where 4097 is refused.
    const auto widest = Texture::DecodePng(Texture::Create(4096, 2)->EncodePng(), "widest", error);
    ASSERT_TRUE(widest) << error;
    EXPECT_EQ(widest->Width(), 4096);
}

TEST_F(TextureFiles, AtlasLoadsNamedSpritesAndRejectsBadFrames) {
    std::string error;
    const auto png = (dir / "a.png").string();
    ASSERT_TRUE(Texture::Create(64, 32)->WritePng(png, error));
    const auto json = Write("a.json", R"({"pixelsPerUnit": 32, "sprites": [
        {"name": "card", "x": 0, "y": 0, "w": 20, "h": 30, "border": [2, 3, 4, 5]},
        {"name": "pip", "x": 32, "y": 0, "w": 8, "h": 8, "pivotX": 0, "pivotY": 1}]})");
    const auto atlas = SpriteAtlas::Load(png, json, error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"card", "pip"}));
    EXPECT_EQ(atlas->GetSprite("card")->Border(), (SpriteBorder{2, 3, 4, 5}));
    // The value given once for the whole sheet reaches a sprite that doesn't mention it.
    EXPECT_FLOAT_EQ(atlas->GetSprite("pip")->PixelsPerUnit(), 32);
    EXPECT_EQ(atlas->GetSprite("none"), nullptr);

    // Starts inside the 64 wide picture but ends at 60 + 20 = 80, so the far edge has to be
    // checked as well as the corner.
    const auto outside = Write("b.json", R"({"sprites": [{"name": "x", "x": 60, "y": 0, "w": 20, "h": 4}]})");
    EXPECT_EQ(SpriteAtlas::Load(png, outside, error), nullptr);
    EXPECT_EQ(error.rfind(outside + ": bad sprite frame", 0), 0u) << error;
    const auto broken = Write("c.json", "{");
    EXPECT_EQ(SpriteAtlas::Load(png, broken, error), nullptr);
    EXPECT_EQ(error, broken + ": not an atlas frame list");
}

// Two atlases of one file hold one picture while it lives; a file rewritten since,
// or a picture gone, is decoded anew. Every holder reads the file's pixels.
TEST_F(TextureFiles, AtlasesOfOneFileShareItsPictureWhileTheBytesStayTheSame) {
    std::string error;
    const auto png = (dir / "shared.png").string();
    auto first = Texture::Create(8, 4);
    first->Fill({200, 100, 50, 128});
    ASSERT_TRUE(first->WritePng(png, error));
    const auto json = Write("shared.json", R"({"sprites": [{"name": "all", "x": 0, "y": 0, "w": 8, "h": 4}]})");
    const auto a = SpriteAtlas::Load(png, json, error);
    // The same file under another spelling of its path, which comparing the path strings alone
    // would miss.
    const auto b = SpriteAtlas::Load((dir / "." / "shared.png").string(), json, error);
    ASSERT_TRUE(a && b) << error;
    EXPECT_EQ(a->GetTexture(), b->GetTexture()) << "one picture for the same file";
    EXPECT_EQ(b->GetTexture()->GetPixel(7, 3), (Color32{200, 100, 50, 128}));
    EXPECT_NE(Texture::LoadPng(png, error), a->GetTexture()) << "a picture that may be written is its own";

    // Same path and same size as the first picture, so neither can tell the two apart.
    auto second = Texture::Create(8, 4);
    second->Fill({1, 2, 3, 255});
    ASSERT_TRUE(second->WritePng(png, error));
    auto rewritten = SpriteAtlas::Load(png, json, error);
    ASSERT_TRUE(rewritten) << error;
    EXPECT_NE(rewritten->GetTexture(), a->GetTexture());
    EXPECT_EQ(rewritten->GetTexture()->GetPixel(0, 0), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(a->GetTexture()->GetPixel(0, 0), (Color32{200, 100, 50, 128})) << "the older holders keep theirs";

    // Watches the picture without keeping it alive; a shared pointer here would make the expiry
    // check below fail.
    const std::weak_ptr<const Texture> gone = rewritten->GetTexture();
    const std::uint64_t revision = rewritten->GetTexture()->Revision();
    // The atlas loaded here is gone at the end of the statement, leaving `rewritten` as the
    // picture's only holder in the test.
    EXPECT_EQ(SpriteAtlas::Load(png, json, error)->GetTexture(), rewritten->GetTexture());
    rewritten.reset();
    EXPECT_TRUE(gone.expired());
    const auto again = SpriteAtlas::Load(png, json, error);
    ASSERT_TRUE(again) << error;
    // Compares revisions and not addresses, since a new texture may be placed where the old one
    // was freed.
    EXPECT_NE(again->GetTexture()->Revision(), revision);
    EXPECT_EQ(again->GetTexture()->GetPixel(5, 2), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(SpriteAtlas::Load((dir / "none.png").string(), json, error), nullptr);
    EXPECT_NE(error.find("none.png: cannot read the file"), std::string::npos) << error;
}

TEST(AtlasPackerTest, FillsRowsLeftToRightWithPadding) {
    // Rows 10 wide with a gap of 1. The second box starts at 4 + 1 = 5 and ends at 9; the third
    // would start at 10 and not fit, so it opens a row at 5 + 1 = 6, below the tallest box of the
    // first. The height is then 6 + 2 = 8, with no gap after the last row, and the refused box
    // leaves it unchanged.
    AtlasPacker packer(10, 1);
    int x = 0, y = 0;
    ASSERT_TRUE(packer.Place(4, 3, x, y));
    EXPECT_EQ(x, 0);
    ASSERT_TRUE(packer.Place(4, 5, x, y));
    EXPECT_EQ(x, 5);
    ASSERT_TRUE(packer.Place(4, 2, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 6);
    EXPECT_FALSE(packer.Place(11, 1, x, y));
    EXPECT_EQ(packer.Height(), 8);
}

TEST(TextureTest, RevisionsDifferAcrossTexturesAndChangeWithEveryWrite) {
    auto a = Texture::Create(2, 2), b = Texture::Create(2, 2);
    EXPECT_NE(a->Revision(), b->Revision()) << "a new texture never shares a revision";
    const auto first = a->Revision();
    a->SetPixel(0, 0, {1, 2, 3, 4});
    EXPECT_GT(a->Revision(), first);
    // Textures counting for themselves could meet here: with a at 1 and b at 2, one write to a
    // would give both 2.
    EXPECT_NE(a->Revision(), b->Revision());
}

// Deferred drawing runs once, before the first read or write of the pixels, whichever it is.
TEST(TextureTest, DeferredDrawingRunsOnceAtTheFirstUseOfThePixels) {
    struct Use {
        const char* name;
        std::function<Color32(Texture&)> read;
    };
    const std::vector<Use> uses = {
        {"GetPixel", [](Texture& t) { return t.GetPixel(1, 1); }},
        {"Pixels",
         [](Texture& t) {
             const auto p = t.Pixels();
             // Texel (1, 1) of a 2 wide picture starts at byte (1 * 2 + 1) * 4 = 12.
             return Color32{p[12], p[13], p[14], p[15]};
         }},
        {"SetPixel elsewhere",
         [](Texture& t) {
             // Writes one texel and reads another, so the deferred fill must have reached the
             // texels this write leaves alone.
             t.SetPixel(0, 0, {0, 0, 0, 255});
             return t.GetPixel(1, 1);
         }},
        {"Blit source",
         [](Texture& t) {
             auto copy = Texture::Create(2, 2);
             copy->Blit(t, 0, 0);
             return copy->GetPixel(1, 1);
         }},
        {"PNG",
         [](Texture& t) {
             std::string error;
             const auto bytes = t.EncodePng();
             return Texture::DecodePng(bytes, "t", error)->GetPixel(1, 1);
         }},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.name);
        auto t = Texture::Create(2, 2);
        int runs = 0;
        t->DeferDrawing([&](Texture& self) {
            ++runs;
            self.Fill({200, 100, 50, 255});
        });
        // Taken after DeferDrawing and before any pixel is used; asking for the revision must not
        // set the drawing off.
        const auto revision = t->Revision();
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(use.read(*t), (Color32{200, 100, 50, 255}));
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(t->GetPixel(0, 1).a, 255);
        EXPECT_EQ(runs, 1);
        // The callback's own Fill must not show as a new revision to someone who only reads.
        // SetPixel is left out because it is a write of its own and moves the revision on.
        if (std::string(use.name) != "SetPixel elsewhere") EXPECT_EQ(t->Revision(), revision);
    }
    auto t = Texture::Create(2, 2);
    int runs = 0;
    t->DeferDrawing([&](Texture&) { ++runs; });
    // Unlike SetPixel, Fill covers every texel, so nothing of the deferred drawing could remain
    // visible. It is dropped, and the later read doesn't bring it back.
    t->Fill({1, 1, 1, 255});
    EXPECT_EQ(t->GetPixel(0, 0), (Color32{1, 1, 1, 255}));
    EXPECT_EQ(runs, 0) << "a fill overwrites what was put off";
}

}  // namespace
}  // namespace Engine
