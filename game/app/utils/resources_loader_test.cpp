/*
 * Runs the loader against real files in a temporary folder, rebuilt for each test. The fixture
 * creates the loader as a component of a game object and points it at that folder, then the tests
 * go through direct, folder and background loads and the unloading of unused assets. Background
 * results arrive when the pump steps a frame, so those tests first let the store finish its work
 * and then step.
 */
#include "game/app/utils/resources_loader.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Harrowdeck::Utils {
namespace {

using Engine::Assets::JsonAsset;
using Engine::Assets::TextAsset;

class ResourcesLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        folder = std::filesystem::temp_directory_path() / ("resources_loader_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Write("Configs/b.json", R"({"n": 2})");
        Write("Configs/a.json", R"({"n": 1})");
        Write("Configs/broken.json", "{");
        Write("Configs/notes.txt", "not a settings asset");
        Write("Configs/deeper/c.json", R"({"n": 3})");
        object = Engine::GameObject::Create("ResourcesLoader");
        loader = object->AddComponent<ResourcesLoader>();
        loader->SetDataFolder(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }

    // Declared first, so it is built before the object and the loader and destroyed after them.
    Engine::FramePump pump;
    std::filesystem::path folder;
    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<ResourcesLoader> loader;
};

TEST_F(ResourcesLoaderTest, AssetsLoadAtOnceOneByOneOrAFolderAtATimeAndMissingOnesAreNone) {
    auto a = loader->LoadAsset<JsonAsset>("Configs/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->value["n"], 1);
    EXPECT_EQ(loader->LoadAsset<JsonAsset>("Configs/missing"), nullptr);
    EXPECT_EQ(loader->LoadAsset<JsonAsset>("Configs/broken"), nullptr);

    // The folder's settings assets in name order; the damaged one, the text and the sub-folder are left out.
    std::vector<int> numbers;
    loader->LoadAssets<JsonAsset>("Configs", [&](std::vector<std::shared_ptr<JsonAsset>> assets) {
        for (const auto& asset : assets) numbers.push_back(asset->value["n"]);
    });
    // Name order puts a.json (1) before b.json (2), although b was written first.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    std::size_t texts = 0;
    loader->LoadAssets<TextAsset>("Configs/",
                                  [&](std::vector<std::shared_ptr<TextAsset>> assets) { texts = assets.size(); });
    // The trailing slash gives the same names as "Configs" does, since a separator is added only
    // when it is absent.
    EXPECT_EQ(texts, 1u);
}

TEST_F(ResourcesLoaderTest, ABackgroundLoadAnswersInALaterFrameUnlessTheLoaderIsGone) {
    std::optional<std::shared_ptr<JsonAsset>> got;
    loader->LoadAssetAsync<JsonAsset>("Configs/b", [&](std::shared_ptr<JsonAsset> asset) { got = asset; });
    std::optional<std::shared_ptr<JsonAsset>> missing;
    loader->LoadAssetAsync<JsonAsset>("Configs/none", [&](std::shared_ptr<JsonAsset> asset) { missing = asset; });
    EXPECT_FALSE(got.has_value());
    // Waiting finishes the loading itself; the callbacks still need the frame stepped below.
    loader->Store()->WaitIdle();
    pump.Step();
    ASSERT_TRUE(got.has_value() && *got);
    EXPECT_EQ((*got)->value["n"], 2);
    // The outer optional tells an answer of null from no answer at all.
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(*missing, nullptr);

    bool late = false;
    loader->LoadAssetAsync<JsonAsset>("Configs/a", [&](std::shared_ptr<JsonAsset>) { late = true; });
    // Destroying the object renews the loader's lifetime, which cuts off the guarded callback even
    // though the test still holds a pointer to the loader.
    Engine::DestroyImmediate(*object);
    pump.Step();
    EXPECT_FALSE(late);
}

TEST_F(ResourcesLoaderTest, UnloadingFreesOnlyTheAssetsNobodyHolds) {
    auto held = loader->LoadAsset<JsonAsset>("Configs/a");
    loader->LoadAsset<JsonAsset>("Configs/b");
    // The pointer returned for b was dropped at once, yet the store still counts it until the
    // unload.
    EXPECT_EQ(loader->Store()->LoadedCount(), 2u);
    loader->UnloadUnusedAssets();
    EXPECT_EQ(loader->Store()->LoadedCount(), 1u);
    EXPECT_EQ(loader->LoadAsset<JsonAsset>("Configs/a"), held);
}

}  // namespace
}  // namespace Harrowdeck::Utils
