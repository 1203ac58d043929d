/*
 * Tests the lazy reference against a real resource store opened on a temporary folder with one
 * JSON file. The store's reference counts show when an asset is loaded, kept and given back, and a
 * table of cases covers references that lead to no asset.
 */
#include "sdk/native/assets/lazy_load_reference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace Quillfern::Native {
namespace {

namespace fs = std::filesystem;
using Engine::Assets::JsonAsset;
using Engine::Assets::TextAsset;

class LazyLoadReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: the cases run side by side as separate processes.
        _folder = fs::path(::testing::TempDir()) / ("lazy_load_reference_" + std::to_string(::getpid()));
        // Removes what an earlier process with the same id may have left behind.
        fs::remove_all(_folder);
        fs::create_directories(_folder / "Configs");
        std::ofstream(_folder / "Configs" / "texts.json") << R"({"title":"Rate us"})";
        _resources = std::make_unique<Engine::Assets::Resources>(_folder.string());
    }
    void TearDown() override {
        // The store is dropped before the folder it was opened on.
        _resources.reset();
        fs::remove_all(_folder);
    }

    fs::path _folder;
    std::unique_ptr<Engine::Assets::Resources> _resources;
};

TEST_F(LazyLoadReferenceTest, LoadsOnFirstAccessAndHandsOutOnlyItsOwnKind) {
    const std::type_index json = typeid(JsonAsset);
    {
        // The inner scope ends the reference while the store is still alive, so the count can be
        // read after the destructor has run.
        LazyLoadReferenceWithType reference(*_resources, "JsonAsset", "Configs/texts");
        EXPECT_TRUE(reference.isSet());
        EXPECT_EQ(_resources->RefCount(json, "Configs/texts"), 0) << "nothing is read before the first access";

        auto asset = reference.GetAsset<JsonAsset>();
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->value["title"], "Rate us");
        EXPECT_EQ(reference.GetAsset<JsonAsset>(), asset) << "kept, not loaded again";
        // Two GetAsset calls took one store reference, as the second returned the kept pointer.
        EXPECT_EQ(_resources->RefCount(json, "Configs/texts"), 1);
        // The asset is loaded by now, but its type id is not TextAsset's, so the cast is refused.
        EXPECT_EQ(reference.GetAsset<TextAsset>(), nullptr) << "another kind gives nothing";
        EXPECT_FALSE(reference.isBroken());
    }
    EXPECT_EQ(_resources->RefCount(json, "Configs/texts"), 0) << "the holder's reference goes with it";
}

TEST_F(LazyLoadReferenceTest, ReferencesWithoutAnAssetBehindThemAreBroken) {
    struct Case {
        const char* type;
        const char* name;
        bool set;
        bool broken;
        const char* error;
    };
    // The first row fails in the store's load and the second already at the type name, although a
    // file of that name exists. The third is not set, which does not count as broken.
    const Case cases[] = {
        {"JsonAsset", "Configs/missing", true, true, "Configs/missing"},
        {"Material", "Configs/texts", true, true, "unknown asset type 'Material'"},
        {"JsonAsset", "", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.name);
        LazyLoadReferenceWithType reference(*_resources, c.type, c.name);
        EXPECT_EQ(reference.isSet(), c.set);
        EXPECT_EQ(reference.isBroken(), c.broken);
        // For the rows that are set, isBroken has already tried the load, so this returns the kept
        // null.
        EXPECT_EQ(reference.asset(), nullptr);
        EXPECT_NE(reference.LastError().find(c.error), std::string::npos) << reference.LastError();
    }
    // A default-made reference has no store; asset() stops at isSet before it would use the null
    // pointer.
    LazyLoadReferenceWithType empty;
    EXPECT_FALSE(empty.isSet());
    EXPECT_FALSE(empty.isBroken());
    EXPECT_EQ(empty.GetAsset<JsonAsset>(), nullptr);
}

}  // namespace
}  // namespace Quillfern::Native
