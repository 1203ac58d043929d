#include "game/table/views/card_skin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace Harrowdeck::GameView
