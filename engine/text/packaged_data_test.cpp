#include "engine/text/packaged_data.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Engine {
namespace {

TEST(PackagedDataTest, BuildTreeFilesAreFoundInTheBuildDataFolder) {
    // Tests run from the build tree: the source data/ folder has no fonts, so
    // the build's copy is used.
    const std::string font = PackagedDataPath("fonts/NotoSans-Regular.ttf");
    EXPECT_EQ(font, (std::filesystem::path(BuildDataDirectory()) / "fonts/NotoSans-Regular.ttf").string());
    EXPECT_TRUE(std::filesystem::exists(font));
    EXPECT_TRUE(std::filesystem::exists(PackagedDataPath("art/cards/faces_1.png")));
    EXPECT_TRUE(std::filesystem::exists(PackagedDataPath("sounds/Foundation16.wav")));
}

}  // namespace
}  // namespace Engine
