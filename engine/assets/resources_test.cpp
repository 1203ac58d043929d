/*
 * Tests the asset store against real files in a temporary folder, with a frame pump standing for
 * the game's main loop. Synchronous tests check sharing, reference counts and errors. Background
 * tests follow a fixed order: start the load, see that nothing arrived inside the call, let the
 * workers finish with WaitIdle, then deliver with pump.Step.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/frame_pump.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("hd_assets_" + std::to_string(::getpid()));
    FramePump pump;

    void SetUp() override {
        fs::create_directories(dir / "Configs");
        fs::create_directories(dir / "Backgrounds");
        std::ofstream(dir / "Configs/rules.json") << R"({"draw": 3})";
        // Cut off after the colon, so the file can be read but does not parse.
        std::ofstream(dir / "Configs/broken.json") << R"({"draw": )";
        auto t = Texture::Create(8, 4);
        t->Fill({255, 0, 0, 255});
        std::string error;
        ASSERT_TRUE(t->WritePng((dir / "Backgrounds/felt.png").string(), error)) << error;
        // 50 differs from the loader's default of 100, so a test can tell that these settings were
        // read.
        std::ofstream(dir / "Backgrounds/felt.sprite.json") << R"({"pixelsPerUnit": 50, "border": [1, 1, 1, 1]})";
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ResourcesTest, SyncLoadsShareOneCopyAndUnloadAtZeroReferences) {
    Resources res(dir.string());
    std::string error;
    auto a = res.Load<JsonAsset>("Configs/rules", error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(a->value["draw"], 3);
    auto b = res.Load<JsonAsset>("Configs/rules", error);
    EXPECT_EQ(a, b);
    // Each Load added one, the second from the cache, so two releases are needed: 2 to 1 gives
    // false, 1 to 0 gives true.
    EXPECT_EQ(res.RefCount(typeid(JsonAsset), "Configs/rules"), 2);
    EXPECT_FALSE(res.Release<JsonAsset>("Configs/rules"));
    EXPECT_TRUE(res.Release<JsonAsset>("Configs/rules"));
    EXPECT_EQ(res.LoadedCount(), 0u);
    // `a` still holds the first copy, so the new one cannot land at the same address.
    EXPECT_NE(res.Load<JsonAsset>("Configs/rules", error), a) << "read again after the unload";

    auto sprite = res.Load<Sprite>("Backgrounds/felt", error);
    ASSERT_TRUE(sprite) << error;
    EXPECT_EQ(sprite->PixelsPerUnit(), 50);
    EXPECT_EQ(sprite->Border().left, 1);
    EXPECT_EQ(sprite->GetTexture()->Width(), 8);
}

TEST_F(ResourcesTest, BadFilesGiveAnErrorNamingTheFile) {
    Resources res(dir.string());
    std::string error;
    EXPECT_FALSE(res.Load<JsonAsset>("Configs/broken", error));
    EXPECT_NE(error.find("Configs/broken.json: not valid JSON"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(res.Load<TextAsset>("Configs/missing", error));
    EXPECT_NE(error.find("Configs/missing.txt"), std::string::npos) << error;
    // Failed loads are not stored, so a later Load tries the file again.
    EXPECT_EQ(res.LoadedCount(), 0u);
}

TEST_F(ResourcesTest, BackgroundLoadsCompleteOnTheMainThreadInALaterFrame) {
    Resources res(dir.string());
    res.AttachFrames(pump.GetWorld());
    std::shared_ptr<JsonAsset> got;
    // A value no load would give: it tells a delivery with an empty error from no delivery at all.
    std::string gotError = "unset";
    res.LoadAsync<JsonAsset>("Configs/rules", [&](std::shared_ptr<JsonAsset> a, const std::string& e) {
        got = std::move(a);
        gotError = e;
    });
    std::string missingError;
    res.LoadAsync<Sprite>("Backgrounds/none", [&](std::shared_ptr<Sprite> s, const std::string& e) {
        EXPECT_FALSE(s);
        missingError = e;
    });
    EXPECT_FALSE(got) << "never inside the call";
    // Waits until both jobs have queued their completions, so the single step below delivers both.
    res.WaitIdle();
    EXPECT_FALSE(got) << "not before the next frame";
    pump.Step();
    ASSERT_TRUE(got);
    EXPECT_EQ(gotError, "");
    EXPECT_EQ(got->value["draw"], 3);
    EXPECT_NE(missingError.find("none.png"), std::string::npos) << missingError;
    std::string error;
    // This Load finds the entry that the completion stored, so it returns the same pointer without
    // reading the file.
    EXPECT_EQ(res.Load<JsonAsset>("Configs/rules", error), got) << "the background copy is the shared one";

    // Font faces load on the main thread, still in a later frame.
    std::string fontError;
    bool fontDone = false;
    res.LoadAsync<FontFace>("Fonts/none", [&](std::shared_ptr<FontFace> f, const std::string& e) {
        EXPECT_FALSE(f);
        fontError = e;
        fontDone = true;
    });
    EXPECT_FALSE(fontDone);
    // No WaitIdle is needed: the whole font load is a queued step that reads and completes within
    // this frame.
    pump.Step();
    EXPECT_TRUE(fontDone);
    EXPECT_NE(fontError.find("none.otf"), std::string::npos) << fontError;
}

// A picture the store holds is handed over again, not decoded a second time
// beside it (a full-screen background is megabytes): even with its file gone,
// a later background load gets the held copy, in a later frame as ever. Once
// unloaded it is read afresh.
TEST_F(ResourcesTest, BackgroundLoadOfAHeldAssetDeliversTheHeldCopy) {
    Resources res(dir.string());
    res.AttachFrames(pump.GetWorld());
    std::string error;
    const auto held = res.Load<Sprite>("Backgrounds/felt", error);
    ASSERT_TRUE(held) << error;
    // With the picture gone, any attempt to decode it again would fail and deliver null.
    fs::rename(dir / "Backgrounds/felt.png", dir / "Backgrounds/felt.moved");
    std::shared_ptr<Sprite> got;
    std::string gotError = "unset";
    res.LoadAsync<Sprite>("Backgrounds/felt", [&](std::shared_ptr<Sprite> s, const std::string& e) {
        got = std::move(s);
        gotError = e;
    });
    EXPECT_FALSE(got) << "never inside the call";
    pump.Step();
    EXPECT_EQ(got, held);
    EXPECT_EQ(gotError, "");
    // One reference from the Load and one from the delivery.
    EXPECT_EQ(res.RefCount(typeid(Sprite), "Backgrounds/felt"), 2);

    // Unloaded between the call and the delivery: read from the file then.
    fs::rename(dir / "Backgrounds/felt.moved", dir / "Backgrounds/felt.png");
    got.reset();
    res.LoadAsync<Sprite>("Backgrounds/felt",
                          [&](std::shared_ptr<Sprite> s, const std::string&) { got = std::move(s); });
    // The load above has queued its step but not yet counted a reference, so these two releases
    // take the count from 2 to 0 before the delivery.
    EXPECT_FALSE(res.Release<Sprite>("Backgrounds/felt"));
    EXPECT_TRUE(res.Release<Sprite>("Backgrounds/felt"));
    // The first step finds the asset gone and starts a real background load, which WaitIdle lets
    // finish; the second step delivers it. The limit of 3 ends the loop if nothing ever arrives.
    for (int frame = 0; frame < 3 && !got; ++frame) {
        pump.Step();
        res.WaitIdle();
    }
    pump.Step();
    ASSERT_TRUE(got);
    // `held` keeps the old sprite alive, so a different pointer proves a new object.
    EXPECT_NE(got, held) << "a fresh copy";
    EXPECT_EQ(got->GetTexture()->GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    // The unload forgot the old count, and the fresh copy starts again at 1.
    EXPECT_EQ(res.RefCount(typeid(Sprite), "Backgrounds/felt"), 1);
}

}  // namespace
}  // namespace Engine::Assets
