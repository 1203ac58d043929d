// Pictures decoded from PNG give their pixels back and decode them again on
// the next use: every reader sees the same bytes and revision as before, and
// a write keeps the written pixels for good.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// A 37×23 picture with every channel varying and partly transparent texels,
// as a PNG decoded texture.
std::shared_ptr<Texture> Picture() {
    auto source = Texture::Create(37, 23, "source");
    for (int y = 0; y < source->Height(); ++y)
        for (int x = 0; x < source->Width(); ++x)
            source->SetPixel(
                x, y,
                {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                 static_cast<std::uint8_t>((x + y) * 3), static_cast<std::uint8_t>(x % 4 == 0 ? 90 : 255)});
    std::string error;
    auto decoded = Texture::DecodePng(source->EncodePng(), "picture", error);
    EXPECT_TRUE(decoded) << error;
    return decoded;
}

std::vector<std::uint8_t> Bytes(const Texture& t) {
    const auto p = t.Pixels();
    return {p.begin(), p.end()};
}

// The picture drawn over a 50×30 frame, scaled, by the software rasteriser.
std::vector<std::uint8_t> Rasterised(const std::shared_ptr<Texture>& picture) {
    DrawList frame;
    frame.Clear(50, 30);
    DrawItem item;
    item.texture = picture;
    frame.AddQuad(item, {3, 2, 44, 25}, {0, 0, 1, 1}, {255, 255, 255, 255});
    frame.Sort();
    Texture target(50, 30, "target");
    SoftwareRasterizer().Render(frame, target, {10, 20, 30, 255});
    return Bytes(target);
}

TEST(TextureRelease, EveryReaderOfReleasedPixelsSeesTheDecodedPicture) {
    const auto original = Picture();
    ASSERT_TRUE(original);
    const std::vector<std::uint8_t> pixels = Bytes(*original);
    const std::vector<std::uint8_t> drawn = Rasterised(original);
    struct Reader {
        const char* name;
        std::function<void(const std::shared_ptr<Texture>&)> check;
    };
    const std::vector<Reader> readers = {
        {"Pixels", [&](const std::shared_ptr<Texture>& t) { EXPECT_EQ(Bytes(*t), pixels); }},
        {"GetPixel",
         [&](const std::shared_ptr<Texture>& t) {
             const std::size_t at = (static_cast<std::size_t>(20) * 37 + 8) * 4;
             EXPECT_EQ(t->GetPixel(8, 20), (Color32{pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]}));
         }},
        {"rasteriser", [&](const std::shared_ptr<Texture>& t) { EXPECT_EQ(Rasterised(t), drawn); }},
        {"Blit source",
         [&](const std::shared_ptr<Texture>& t) {
             auto copy = Texture::Create(37, 23);
             copy->Blit(*t, 0, 0);
             EXPECT_EQ(Bytes(*copy), pixels);
         }},
        {"PNG",
         [&](const std::shared_ptr<Texture>& t) {
             std::string error;
             EXPECT_EQ(Bytes(*Texture::DecodePng(t->EncodePng(), "again", error)), pixels);
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        const auto t = Picture();
        const std::uint64_t revision = t->Revision();
        ASSERT_TRUE(t->CanReleasePixels());
        EXPECT_TRUE(t->ReleasePixels());
        EXPECT_FALSE(t->PixelsResident());
        EXPECT_FALSE(t->ReleasePixels()) << "freed already";
        reader.check(t);
        // The rasteriser reads them to make its premultiplied copy, and gives them back then.
        EXPECT_EQ(t->PixelsResident(), std::string(reader.name) != "rasteriser");
        EXPECT_EQ(t->Revision(), revision) << "the same pixels: nothing to upload again";
        EXPECT_EQ(t->Width(), 37);
        EXPECT_TRUE(t->CanReleasePixels()) << "still the decoded picture: it can go again";
        (void)t->ReleasePixels();
        EXPECT_FALSE(t->PixelsResident());
        EXPECT_EQ(Bytes(*t), pixels);
    }
}

// The picture drawn as one triangle, turned (the exact path, which samples the
// texture's own pixels).
std::vector<std::uint8_t> RasterisedTurned(const std::shared_ptr<Texture>& picture) {
    DrawList frame;
    frame.Clear(50, 30);
    DrawItem item;
    item.texture = picture;
    const DrawVertex vertices[3] = {{{5, 3}, {0, 1}}, {{44, 9}, {1, 1}}, {{12, 27}, {0, 0}}};
    const std::uint32_t indices[3] = {0, 1, 2};
    frame.Add(item, vertices, indices);
    frame.Sort();
    Texture target(50, 30, "target");
    SoftwareRasterizer().Render(frame, target, {10, 20, 30, 255});
    return Bytes(target);
}

// The software rasteriser samples its premultiplied copy of a picture with
// transparent texels, so the picture's own pixels go once the copy is made and
// stay away while it serves; the exact path brings them back. Every drawing is
// the one of a picture that kept its pixels.
TEST(TextureRelease, TheRasterisersCopyStandsInForAPicturesPixels) {
    // Made in memory (a copy of the picture): nothing to decode it from, so it keeps its pixels.
    const auto kept = Texture::Create(37, 23, "kept");
    kept->Blit(*Picture(), 0, 0);
    const auto straight = Bytes(*kept);
    const auto drawn = Rasterised(kept);
    const auto turned = RasterisedTurned(kept);
    EXPECT_TRUE(kept->PixelsResident());

    const auto t = Picture();
    EXPECT_EQ(Rasterised(t), drawn);
    EXPECT_FALSE(t->PixelsResident()) << "the copy is made: the pixels went";
    EXPECT_EQ(Rasterised(t), drawn);
    EXPECT_FALSE(t->PixelsResident()) << "the copy served again";
    EXPECT_EQ(RasterisedTurned(t), turned);
    EXPECT_TRUE(t->PixelsResident()) << "decoded again for the exact path";
    EXPECT_EQ(Bytes(*t), straight);
}

TEST(TextureRelease, AWrittenTextureKeepsItsPixels) {
    struct Write {
        const char* name;
        std::function<void(Texture&)> write;
        // The pixel (3, 4) afterwards.
        Color32 expected;
    };
    const Color32 mark{1, 2, 3, 4};
    const std::vector<Write> writes = {
        {"SetPixel", [&](Texture& t) { t.SetPixel(3, 4, mark); }, mark},
        {"Fill", [&](Texture& t) { t.Fill(mark); }, mark},
        {"MutablePixels",
         [&](Texture& t) {
             auto p = t.MutablePixels();
             const std::size_t at = (static_cast<std::size_t>(4) * t.Width() + 3) * 4;
             p[at] = mark.r, p[at + 1] = mark.g, p[at + 2] = mark.b, p[at + 3] = mark.a;
             t.MarkChanged();
         },
         mark},
        {"Blit into",
         [&](Texture& t) {
             auto dot = Texture::Create(1, 1);
             dot->SetPixel(0, 0, mark);
             t.Blit(*dot, 3, 4);
         },
         mark},
        {"DeferDrawing", [&](Texture& t) { t.DeferDrawing([&](Texture& self) { self.SetPixel(3, 4, mark); }); }, mark},
    };
    const auto reference = Picture();
    for (const Write& w : writes) {
        for (const bool releasedFirst : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (releasedFirst ? " after a release" : ""));
            const auto t = Picture();
            if (releasedFirst) ASSERT_TRUE(t->ReleasePixels());
            w.write(*t);
            EXPECT_FALSE(t->CanReleasePixels());
            EXPECT_FALSE(t->ReleasePixels());
            EXPECT_TRUE(t->PixelsResident());
            EXPECT_EQ(t->GetPixel(3, 4), w.expected);
            if (std::string(w.name) != "Fill")
                EXPECT_EQ(t->GetPixel(10, 7), reference->GetPixel(10, 7)) << "the rest as decoded";
        }
    }
}

TEST(TextureRelease, OnlyPicturesDecodedFromPngCanGiveTheirPixelsBack) {
    const auto made = Texture::Create(4, 4, "made");
    made->Fill({9, 9, 9, 255});
    EXPECT_FALSE(made->CanReleasePixels());
    EXPECT_FALSE(made->ReleasePixels());
    EXPECT_EQ(made->GetPixel(1, 1), (Color32{9, 9, 9, 255}));

    // A target still to be drawn (a camera's) is not its PNG any more either.
    const auto target = Picture();
    target->DeferDrawing([](Texture& self) { self.SetPixel(0, 0, {5, 5, 5, 5}); });
    EXPECT_FALSE(target->ReleasePixels());
    EXPECT_EQ(target->GetPixel(0, 0), (Color32{5, 5, 5, 5}));
}

// Rasteriser lanes may read one released picture at once: it is decoded once,
// and each of them reads the whole of it.
TEST(TextureRelease, ReadersOnSeveralThreadsGetTheWholePicture) {
    const auto t = Picture();
    const std::vector<std::uint8_t> pixels = Bytes(*t);
    ASSERT_TRUE(t->ReleasePixels());
    std::vector<std::vector<std::uint8_t>> seen(4);
    std::vector<std::thread> threads;
    for (auto& out : seen) threads.emplace_back([&t, &out] { out = Bytes(*t); });
    for (auto& thread : threads) thread.join();
    for (const auto& out : seen) EXPECT_EQ(out, pixels);
}

// A background: an opaque picture decoded from PNG, every channel varying, so
// that a sampling at the wrong place or from the wrong bytes shows.
std::shared_ptr<Texture> Background() {
    auto source = Texture::Create(260, 330, "source");
    for (int y = 0; y < source->Height(); ++y)
        for (int x = 0; x < source->Width(); ++x)
            source->SetPixel(x, y,
                             {static_cast<std::uint8_t>(x * 5 + y), static_cast<std::uint8_t>(y * 3 ^ x),
                              static_cast<std::uint8_t>((x * y) >> 3), 255});
    std::string error;
    auto decoded = Texture::DecodePng(source->EncodePng(), "background", error);
    EXPECT_TRUE(decoded) << error;
    return decoded;
}

// A copy made in memory, which keeps its pixels: what every drawing must equal.
std::shared_ptr<Texture> KeptCopy(const Texture& picture) {
    auto copy = Texture::Create(picture.Width(), picture.Height(), "kept copy");
    copy->Blit(picture, 0, 0);
    return copy;
}

// A frame of 230×310 (rows enough for several bands) with `picture` stretched
// over `rect`.
constexpr int FrameW = 230, FrameH = 310;
DrawList BackgroundFrame(const std::shared_ptr<Texture>& picture, Rect rect) {
    DrawList frame;
    frame.Clear(FrameW, FrameH);
    DrawItem item;
    item.texture = picture;
    frame.AddQuad(item, rect, {0, 0, 1, 1}, {255, 255, 255, 255});
    frame.Sort();
    return frame;
}

std::vector<std::uint8_t> Render(const DrawList& frame, std::optional<PixelRect> region = std::nullopt) {
    Texture target(FrameW, FrameH, "target");
    if (region) {
        SoftwareRasterizer().Render(frame, target, {10, 20, 30, 255}, *region);
    } else {
        SoftwareRasterizer().Render(frame, target, {10, 20, 30, 255});
    }
    return Bytes(target);
}

const Rect WholeFrame{0, 0, FrameW, FrameH};

// An opaque picture is sampled from its own pixels. Drawn scaled the same way
// frame after frame, it is drawn from its kept scaled picture alone, and its
// pixels go; whatever still samples them keeps them.
TEST(TextureRelease, APictureDrawnFromItsKeptScaledPictureAloneGivesItsPixelsBack) {
    struct Case {
        const char* name;
        std::function<DrawList(const std::shared_ptr<Texture>&)> frame;
        std::optional<PixelRect> region;  // drawn in this part of the frame alone
        bool released;
    };
    const std::vector<Case> cases = {
        {"stretched over the window", [](const auto& p) { return BackgroundFrame(p, WholeFrame); }, {}, true},
        {"stretched, a region of the frame drawn", [](const auto& p) { return BackgroundFrame(p, WholeFrame); },
         PixelRect{0, 40, FrameW, 90}, false},  // the kept picture's other rows are still to sample
        {"at its own size",
         [](const auto& p) {
             return BackgroundFrame(p, {-5, -7, 260, 330});
         },
         {},
         false},
        {"stretched, and turned as a triangle",
         [](const auto& p) {
             DrawList frame = BackgroundFrame(p, WholeFrame);
             DrawItem item;
             item.texture = p;
             const DrawVertex vertices[3] = {{{5, 3}, {0, 1}}, {{144, 9}, {1, 1}}, {{12, 127}, {0, 0}}};
             const std::uint32_t indices[3] = {0, 1, 2};
             frame.Add(item, vertices, indices);
             frame.Sort();
             return frame;
         },
         {},
         false},
        {"stretched, and the shape of a mask",
         [](const auto& p) {
             DrawList frame = BackgroundFrame(p, WholeFrame);
             DrawItem item;
             item.mask = frame.AddMask();
             frame.AddMaskQuad(item.mask, p, {20, 20, 100, 100}, {0, 0, 1, 1});
             frame.AddQuad(item, {0, 0, 150, 150}, {0, 0, 1, 1}, {200, 0, 0, 255});
             frame.Sort();
             return frame;
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = Background();
        const auto expected = Render(c.frame(KeptCopy(*picture)), c.region);
        const DrawList frame = c.frame(picture);
        // Enough frames to show that the kept frames decode nothing (one decoded each frame
        // would soon be kept).
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            EXPECT_EQ(Render(frame, c.region), expected);
            // Sampled by the first two frames (the second keeps the scaled picture).
            EXPECT_EQ(picture->PixelsResident(), i < 2 || !c.released);
        }
        EXPECT_EQ(Bytes(*picture), Bytes(*KeptCopy(*picture)));
    }
}

// The kept scaled picture stands in for the pixels: drawn at another scale (a
// resized window), the picture is decoded again and sampled, and every part of
// each frame is what a picture that kept its pixels draws. One that must be
// decoded again and again keeps its pixels after a few times.
TEST(TextureRelease, APictureThatGaveItsPixelsBackDrawsAtAnotherScale) {
    const auto picture = Background();
    const auto kept = KeptCopy(*picture);
    const Rect narrow{0, 0, FrameW * 0.6f, FrameH};
    const auto wide = Render(BackgroundFrame(kept, WholeFrame));
    const auto resized = Render(BackgroundFrame(kept, narrow));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Render(BackgroundFrame(picture, WholeFrame)), wide);
    ASSERT_FALSE(picture->PixelsResident());
    // Regions drawn from the kept rows alone: nothing to decode.
    const PixelRect region{30, 200, 120, 70};
    EXPECT_EQ(Render(BackgroundFrame(picture, WholeFrame), region), Render(BackgroundFrame(kept, WholeFrame), region));
    EXPECT_FALSE(picture->PixelsResident());

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("resized, frame " + std::to_string(i + 1));
        EXPECT_EQ(Render(BackgroundFrame(picture, narrow)), resized);
        EXPECT_EQ(picture->PixelsResident(), i < 2);
    }
    // Every other frame at a scale of its own (each sampled once, never kept): the pixels go
    // after each frame drawn from a kept picture alone, and come back for the next, a few times.
    int released = 0;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("alternating, frame " + std::to_string(i + 1));
        const Rect once{0, 0, FrameW * (0.7f + 0.01f * static_cast<float>(i)), FrameH};
        EXPECT_EQ(Render(BackgroundFrame(picture, once)), Render(BackgroundFrame(kept, once)));
        EXPECT_EQ(Render(BackgroundFrame(picture, narrow)), resized);
        released += picture->PixelsResident() ? 0 : 1;
    }
    EXPECT_GE(released, 1);
    EXPECT_LE(released, 4);
    EXPECT_TRUE(picture->PixelsResident()) << "decoded once too often: kept";
}

}  // namespace
}  // namespace Engine
