#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/frame_pump.h"
#include "engine/platform/file_system.h"
#include "engine/platform/testing/temp_dir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dir);  // the store makes its folder itself
        PreferenceStore::UseFile(file);
    }
    Testing::TempDir temp{"hd_prefs"};
    fs::path dir = temp.Path() / "data";
    std::string file = (dir / PreferenceStore::FileName).string();
};

TEST_F(PreferenceStoreTest, InstancesShareOneMapThatSurvivesAReload) {
    PreferenceStore a;
    PreferenceStore b;
    EXPECT_EQ(a.GetString("ThemeManager.Data"), std::nullopt);
    a.SetString("ThemeManager.Data", R"({"theme":"dark"})");
    a.SetString("empty", "");
    a.SetString("unicode", "Ünïcödé ☃");
    EXPECT_EQ(b.GetString("ThemeManager.Data"), R"({"theme":"dark"})");
    EXPECT_TRUE(b.HasKey("empty")) << "an empty value is still a key";
    EXPECT_EQ(b.GetString("empty"), "");
    b.SetString("gone", "x");
    b.DeleteKey("gone");
    b.DeleteKey("never there");
    EXPECT_FALSE(a.HasKey("gone"));

    ASSERT_TRUE(a.Flush().Ok());
    EXPECT_TRUE(FileSystem::FileExists(file)) << "the folder is made on demand";
    a.SetString("unsaved", "1");
    PreferenceStore::UseFile(file);  // reload from disk, as at the next start
    PreferenceStore c;
    EXPECT_EQ(c.GetString("ThemeManager.Data"), R"({"theme":"dark"})");
    EXPECT_EQ(c.GetString("unicode"), "Ünïcödé ☃");
    EXPECT_TRUE(c.HasKey("empty"));
    EXPECT_FALSE(c.HasKey("unsaved"));

    c.DeleteAll();
    EXPECT_FALSE(a.HasKey("unicode"));
    ASSERT_TRUE(c.Flush().Ok());
    PreferenceStore::UseFile(file);
    EXPECT_FALSE(PreferenceStore().HasKey("ThemeManager.Data"));
}

TEST_F(PreferenceStoreTest, QuitFlushesAndADamagedFileIsKeptAside) {
    {
        FramePump pump;
        PreferenceStore::FlushOnQuit();
        PreferenceStore().SetString("k", "v");
        pump.GetWorld().NotifyQuit();
    }
    PreferenceStore::UseFile(file);
    EXPECT_EQ(PreferenceStore().GetString("k"), "v");

    const struct {
        const char* name;
        const char* text;
    } damaged[] = {{"not json", "{\"k\": "}, {"not an object", "[1,2]"}, {"not strings", "{\"k\": 5}"}};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(FileSystem::WriteAllText(file, d.text).Ok());
        PreferenceStore::UseFile(file);
        EXPECT_FALSE(PreferenceStore().HasKey("k"));
        std::string kept;
        ASSERT_TRUE(FileSystem::ReadAllText(file + ".bad", kept).Ok());
        EXPECT_EQ(kept, d.text);
    }
}

TEST_F(PreferenceStoreTest, UnwritableFolderIsReported) {
    fs::create_directories(dir);
    const std::string blocked = (dir / "blocker").string();
    ASSERT_TRUE(FileSystem::WriteAllText(blocked, "file, not folder").Ok());
    PreferenceStore::UseFile(blocked + "/preferences.json");
    PreferenceStore store;
    store.SetString("k", "v");
    const Result<void> status = store.Flush();
    EXPECT_FALSE(status.Ok());
    EXPECT_NE(status.ErrorMessage().find("blocker"), std::string::npos) << status.ErrorMessage();
    EXPECT_EQ(store.GetString("k"), "v") << "the value stays in memory";
}

}  // namespace
}  // namespace Engine
