#include "engine/render/sdl/sdl_window_backend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/draw_list_diff.h"
#include "engine/render/golden_image.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

// What the one open window shows, read back from its renderer.
Color32 WindowPixel(int x, int y) {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    Color32 pixel{};
    const SDL_Rect at{x, y, 1, 1};
    if (!renderer || SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGBA32, &pixel, 4) != 0) ADD_FAILURE();
    return pixel;
}

// Runs under SDL_VIDEODRIVER=dummy (set for every test): no display opens.
TEST(SdlWindowBackendTest, OpensPresentsAndClosesWithoutADisplay) {
    SdlWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"test", 64, 48}, error)) << error;
    EXPECT_EQ(window.Width(), 64);
    (void)window.PollEvents();
    DrawList frame;
    frame.Clear(64, 48);
    window.Present(frame, TableColor);
    window.Close();
    window.Close();
    EXPECT_FALSE(window.Open({"test", 0, 48}, error));
}

// The window draws the same picture as the software rasteriser behind
// screenshots (up to filtering details), through SDL's own renderer.
TEST(SdlWindowBackendTest, WindowFrameMatchesTheOffscreenFrame) {
    SdlWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"test", 120, 80}, error)) << error;
    auto tex = Texture::Create(8, 8, "checker");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tex->SetPixel(x, y, (x < 4) == (y < 4) ? Color32{220, 40, 40, 255} : Color32{40, 40, 220, 255});
    tex->SetFilter(FilterMode::Point);
    DrawList frame;
    frame.Clear(120, 80);
    DrawItem sprite;
    sprite.texture = tex;
    frame.AddQuad(sprite, {10, 10, 40, 40}, {0, 0, 1, 1}, {255, 255, 255, 255});
    DrawItem half;
    half.clip = Rect{60, 0, 30, 80};
    frame.AddQuad(half, {55, 20, 50, 30}, {0, 0, 1, 1}, {255, 255, 0, 128});
    frame.Sort();
    const auto shown = window.ReadFrame(frame, TableColor);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(window.DrawsGeometry()) << "the dummy driver's renderer is SDL's software one";
    Texture expected(120, 80, "expected");
    SoftwareRasterizer().Render(frame, expected, TableColor);
    const ImageDifference d = CompareImages(*shown, expected, 40);
    if (const char* dump = std::getenv("HD_DUMP_FRAMES")) {
        std::string e;
        (void)shown->WritePng(std::string(dump) + "/window.png", e);
        (void)expected.WritePng(std::string(dump) + "/offscreen.png", e);
    }
    EXPECT_TRUE(d.sameSize);
    EXPECT_LT(d.meanAbs, 2.0);
    EXPECT_LT(d.overFraction, 0.02);
    EXPECT_EQ(shown->GetPixel(20, 40), (Color32{220, 40, 40, 255})) << "top-left quarter of the sprite";
    EXPECT_EQ(shown->GetPixel(57, 45), TableColor) << "clipped away";
}

// The geometry path (GPU renderers) blends vertex colours and clips as the
// rasteriser does; checked on untextured quads, which every renderer maps
// exactly.
TEST(SdlWindowBackendTest, GeometryPathBlendsAndClips) {
    SdlWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"test", 100, 60}, error)) << error;
    window.SetDrawsGeometry(true);
    DrawList frame;
    frame.Clear(100, 60);
    DrawItem half;
    half.clip = Rect{50, 0, 50, 60};
    frame.AddQuad(half, {20, 10, 60, 40}, {0, 0, 1, 1}, {255, 255, 255, 128});
    const auto shown = window.ReadFrame(frame, {0, 0, 0, 255});
    ASSERT_TRUE(shown);
    const Color32 p = shown->GetPixel(70, 30);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(shown->GetPixel(30, 30), (Color32{0, 0, 0, 255})) << "clipped away";
}

// On the geometry path a picture decoded from PNG frees its pixels once the
// renderer holds them; the window shows the same, and a later rasterisation
// decodes them again.
TEST(SdlWindowBackendTest, GeometryPathFreesTheUploadedPicturesPixels) {
    auto checker = Texture::Create(8, 8, "checker");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checker->SetPixel(x, y, (x < 4) == (y < 4) ? Color32{220, 40, 40, 255} : Color32{40, 40, 220, 255});
    std::string error;
    const std::vector<std::uint8_t> png = checker->EncodePng();
    auto frameOf = [](std::shared_ptr<Texture> picture) {
        DrawList frame;
        frame.Clear(60, 40);
        DrawItem sprite;
        sprite.texture = std::move(picture);
        frame.AddQuad(sprite, {10, 10, 40, 20}, {0, 0, 1, 1}, {255, 255, 255, 255});
        frame.Sort();
        return frame;
    };
    std::vector<std::shared_ptr<Texture>> shown;
    for (const bool release : {false, true}) {
        SCOPED_TRACE(release ? "releasing" : "keeping");
        SdlWindowBackend window;
        ASSERT_TRUE(window.Open({"test", 60, 40}, error)) << error;
        window.SetDrawsGeometry(true);
        window.SetReleasesUploadedPixels(release);
        const auto picture = Texture::DecodePng(png, "picture", error);
        ASSERT_TRUE(picture) << error;
        picture->SetFilter(FilterMode::Point);
        const DrawList frame = frameOf(picture);
        shown.push_back(window.ReadFrame(frame, TableColor));
        ASSERT_TRUE(shown.back());
        EXPECT_EQ(picture->PixelsResident(), !release);
        // Shown again: not uploaded again, so nothing reads the pixels.
        window.Present(frame, TableColor);
        EXPECT_EQ(picture->PixelsResident(), !release);
        EXPECT_TRUE(std::ranges::equal(picture->Pixels(), checker->Pixels())) << "decoded again, the same pixels";
        // Made in memory: nothing to decode it from, so it stays.
        window.Present(frameOf(checker), TableColor);
        EXPECT_TRUE(checker->PixelsResident());
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(std::ranges::equal(shown[0]->Pixels(), shown[1]->Pixels())) << "the window shows the same";
}

// The rasterising path draws and uploads only the damage it is given, and the
// whole frame again once the window was uncovered.
TEST(SdlWindowBackendTest, RasterisingPathDrawsOnlyTheDamageUntilTheWindowIsExposed) {
    SdlWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"test", 100, 60}, error)) << error;
    ASSERT_FALSE(window.DrawsGeometry());
    auto frameWith = [](Rect card, Color32 label) {
        DrawList frame;
        frame.Clear(100, 60);
        frame.AddQuad({}, card, {0, 0, 1, 1}, {250, 250, 250, 255});
        frame.AddQuad({}, {70, 40, 20, 10}, {0, 0, 1, 1}, label);
        frame.Sort();
        return frame;
    };
    const DrawList first = frameWith({10, 10, 20, 30}, {200, 0, 0, 255});
    EXPECT_TRUE(window.NeedsRedraw());
    window.Present(first, TableColor);
    EXPECT_FALSE(window.NeedsRedraw());

    // The card moves and the label turns blue, but only the card's damage is handed over.
    const DrawList second = frameWith({40, 10, 20, 30}, {0, 0, 200, 255});
    const auto cardOnly = FrameDamage(FrameSignature::Of(first, TableColor), FrameSignature::Of(second, TableColor));
    std::vector<PixelRect> damage;
    for (const PixelRect& r : cardOnly)
        if (r.x < 65) damage.push_back(r);
    ASSERT_FALSE(damage.empty());
    window.PresentDamaged(second, TableColor, damage);
    const Texture* shown = window.RasterisedFrame();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetPixel(15, 30), TableColor) << "the card's old place redrawn";
    EXPECT_EQ(shown->GetPixel(45, 30), (Color32{250, 250, 250, 255})) << "and its new one";
    EXPECT_EQ(shown->GetPixel(80, 15), (Color32{200, 0, 0, 255})) << "outside the damage: not drawn";
    // The window shows the same: the damage copied over what the last present left.
    for (const auto& [x, y] : {std::pair{15, 30}, std::pair{45, 30}, std::pair{80, 15}, std::pair{5, 5}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(WindowPixel(x, y), shown->GetPixel(x, y));
    }

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    (void)window.PollEvents();
    EXPECT_TRUE(window.NeedsRedraw());
    window.PresentDamaged(second, TableColor, damage);
    EXPECT_EQ(window.RasterisedFrame()->GetPixel(80, 15), (Color32{0, 0, 200, 255})) << "drawn whole";
}

// An event that arrived while the loop waited is read by the poll right after the wait, not
// left to the frame after (a tap waking a resting game was answered a frame late). On a desktop
// the wait's own pump leaves SDL's end-of-poll marker ahead of what then arrives; that queue is
// made here by hand, since the display-less driver pumps again after each wake.
TEST(SdlWindowBackendTest, AnEventQueuedBehindTheWaitsPollMarkerIsReadByTheNextPoll) {
    SdlWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"test", 64, 48}, error)) << error;
    (void)window.PollEvents();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        SDL_Event marker{};
        marker.type = SDL_POLLSENTINEL;
        ASSERT_EQ(SDL_PushEvent(&marker), 1);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1);
        EXPECT_TRUE(window.WaitEvents(1000));
        const auto events = window.PollEvents();
        EXPECT_TRUE(std::ranges::any_of(events, [](const WindowEvent& e) {
            return e.kind == WindowEvent::Kind::CloseRequested;
        })) << "the close request read in the poll right after the wait";
        (void)window.PollEvents();
    }
}

// Frames presented with only their damage leave the window showing, byte for byte, what a
// full render of each frame draws: cards flying apart (more damage than rectangles kept), a
// see-through veil fading over them (the whole window), and a list drawn at a smaller size.
TEST(SdlWindowBackendTest, DamagedFramesShowWhatAFullRenderDraws) {
    struct Case {
        const char* name;
        int listWidth, listHeight;
        bool veil;
    };
    const Case cases[] = {
        {"cards flying", 120, 80, false},
        {"cards under a fading veil", 120, 80, true},
        {"a list at half the window's size", 60, 40, false},
    };
    const Color32 clear{20, 90, 40, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlWindowBackend window;
        std::string error;
        ASSERT_TRUE(window.Open({"test", 120, 80}, error)) << error;
        ASSERT_FALSE(window.DrawsGeometry());
        const float scale = static_cast<float>(c.listWidth) / 120.0f;
        auto frameAt = [&](int step) {
            DrawList frame;
            frame.Clear(c.listWidth, c.listHeight);
            for (int card = 0; card < 12; ++card) {
                const float t = static_cast<float>(step * (card + 1)) / 40.0f;
                const Rect at{(8.0f + 7.5f * card * t) * scale, (6.0f + 3.0f * card * t) * scale, 14.0f * scale,
                              20.0f * scale};
                frame.AddQuad({}, at, {0, 0, 1, 1},
                              {static_cast<std::uint8_t>(250 - card * 9), 240, static_cast<std::uint8_t>(card * 20),
                               card % 3 == 0 ? std::uint8_t{160} : std::uint8_t{255}});
            }
            if (c.veil) {
                frame.AddQuad({}, {0, 0, static_cast<float>(c.listWidth), static_cast<float>(c.listHeight)},
                              {0, 0, 1, 1}, {255, 255, 255, static_cast<std::uint8_t>(200 - step * 25)});
            }
            frame.Sort();
            return frame;
        };
        FrameSignature shown;
        for (int step = 0; step < 8; ++step) {
            SCOPED_TRACE(testing::Message() << "frame " << step);
            const DrawList frame = frameAt(step);
            const FrameSignature now = FrameSignature::Of(frame, clear);
            const std::vector<PixelRect> damage = FrameDamage(shown, now);
            shown = now;
            window.PresentDamaged(frame, clear, damage);
            Texture expected(120, 80, "expected");
            SoftwareRasterizer().Render(frame, expected, clear);
            Texture onScreen(120, 80, "window");
            SDL_Renderer* renderer = nullptr;
            for (Uint32 id = 1; id < 1000 && !renderer; ++id)
                if (SDL_Window* w = SDL_GetWindowFromID(id)) renderer = SDL_GetRenderer(w);
            ASSERT_TRUE(renderer);
            ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, onScreen.MutablePixels().data(),
                                           120 * 4),
                      0);
            ASSERT_TRUE(std::ranges::equal(onScreen.Pixels(), expected.Pixels()))
                << "the window differs from a full render";
        }
    }
}

// The renderer strings real drivers report: only the CPU rasterisers count, not a GPU
// driver that names the compiler it uses.
TEST(SdlWindowBackendTest, SoftwareGlDriversAreToldFromGpuOnes) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1660/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareGlRenderer(c.renderer), c.software) << c.renderer;
}

// A GPU shows as a DRM node or NVIDIA's control device; a machine with neither (a container,
// a virtual machine without a GPU, a CI runner) draws GL on the CPU.
TEST(SdlWindowBackendTest, GpuDevicesAreToldByTheirNodes) {
    const struct {
        const char* name;
        std::vector<std::string> files;
        bool gpu;
    } cases[] = {
        {"no dri folder", {"null", "zero"}, false},          {"an empty dri folder", {"dri/"}, false},
        {"a render node", {"dri/renderD128"}, true},         {"a card node only", {"dri/card0"}, true},
        {"NVIDIA's driver", {"nvidiactl", "nvidia0"}, true}, {"other things under dri", {"dri/by-path/"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "hd-gpu-devices";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        for (const std::string& file : c.files) {
            const auto path = root / file;
            if (file.ends_with('/')) {
                std::filesystem::create_directories(path);
            } else {
                std::filesystem::create_directories(path.parent_path());
                std::ofstream(path).put('\0');
            }
        }
        EXPECT_EQ(GpuDevicesPresent(root), c.gpu);
        std::filesystem::remove_all(root);
    }
}

TEST(SdlWindowBackendTest, FitsTheDisplayKeepingTheAspect) {
    struct Case {
        int w, h, areaW, areaH, wantW, wantH;
    };
    const Case cases[] = {
        {1080, 2340, 1920, 1050, 436, 945},    // phone on a laptop: 90% of the height
        {400, 300, 1920, 1050, 400, 300},      // small enough: unchanged
        {2048, 1536, 1600, 2000, 1520, 1140},  // tablet on a tall display: 95% of the width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " in " << c.areaW << "x" << c.areaH);
        const FittedSize got = FitToDisplay(c.w, c.h, c.areaW, c.areaH);
        EXPECT_EQ(got.width, c.wantW);
        EXPECT_EQ(got.height, c.wantH);
    }
}

}  // namespace
}  // namespace Engine
