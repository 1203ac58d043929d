/*
 * Checks the screenshot square's arithmetic on its own, then real captures of a dealt table. The
 * capture tests share a fixture that builds the table for a device profile and gives the maker
 * callbacks reading the fixture's mode and style, so a test changes these members between
 * captures. Pixels are compared by mapping world points through the table's camera and subtracting
 * the corner of the square, which the tests compute again with the same FromCardArea call.
 */
#include "game/table/screenshot/screenshot_maker.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/table/effects/effect_sprites.h"
#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::Core {
namespace {

TEST(ScreenshotRect, AsWideAsTheCardAreaWithASmallMarginAndAlwaysInside) {
    struct Case {
        const char* name;
        Engine::Vector3 left;
        float rightX;
        int width, height;
        int x, y, side;
    };
    // The expected values follow from the margin and the clamps. Close to the top, the row would
    // be 1920 - (1910 + 27) = -17 and is cut to 0. Wider than the screen, the width of 1300 leaves
    // no margin, the side is cut to the height of 768, and both offsets can only be 0. With the
    // edges swapped the width counts as 0, so just the two margins of 27 remain, a side of 54.
    const Case cases[] = {
        {"phone", {40, 1500, 0}, 1040, 1080, 1920, 13, 393, 1054},
        {"as wide as the screen", {0, 1500, 0}, 1080, 1080, 1920, 0, 420, 1080},
        {"close to the top", {40, 1910, 0}, 1040, 1080, 1920, 13, 0, 1054},
        {"wider than the screen", {-100, 700, 0}, 1200, 1024, 768, 0, 0, 768},
        {"right edge left of the left", {500, 900, 0}, 400, 1080, 1920, 473, 993, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenshotRect r = ScreenshotRect::FromCardArea(c.left, c.rightX, c.width, c.height);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.side, c.side);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.side, c.width);
        EXPECT_LE(r.y + r.side, c.height);
    }
}

class Screenshot : public GameView::Testing::DealtTable {
protected:
    void Build(const std::string& profile) {
        TableOn(profile);
        std::string error;
        auto effects = GameView::EffectSprites::Load(HD_ART_DIR, error);
        ASSERT_TRUE(effects) << error;
        // The lambdas read the members at each capture, so assigning mode or style after Build
        // takes effect without a new maker.
        maker = std::make_unique<ScreenshotMaker>(
            *camera, table->ViewData(), [this] { return mode; }, [this] { return style; }, effects->Get("vignette"));
    }
    void TearDown() override {
        // The maker holds references to the camera and the table's view data, so it is destroyed
        // before the base class takes the table down.
        maker.reset();
        DealtTable::TearDown();
    }
    std::unique_ptr<ScreenshotMaker> maker;
    GameMode mode = GameMode::Random;
    BackgroundStyle style = BackgroundStyle::Background1;
};

TEST_F(Screenshot, VignettesAndTheKeptPictureFollowTheModeAndTheBackground) {
    Build("phone-portrait");
    struct Case {
        GameMode mode;
        BackgroundStyle style;
        bool darkCorner;  // the vignette darkens the picture's corner
        bool kept;
    };
    // The style reaches the maker only through its callback. HighScore is a mode that keeps no
    // picture, so there the background alone decides about the vignettes; Random rules them out
    // even on Background1.
    const Case cases[] = {{GameMode::HighScore, BackgroundStyle::Background1, true, false},
                          {GameMode::HighScore, BackgroundStyle::Background2, false, false},
                          {GameMode::Random, BackgroundStyle::Background1, false, true}};
    Engine::Color32 plain{};
    for (const Case& c : cases) {
        // Style values run from 10 to 90, so the last two digits of the trace are the style and
        // the digits before them the mode.
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + static_cast<int>(c.style));
        mode = c.mode;
        style = c.style;
        maker->Clear();
        auto picture = maker->CaptureGameViewAsTexture(false);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), picture->Height());
        EXPECT_EQ(picture->Name(), "screenshot");
        EXPECT_EQ(maker->BeforeWinAnimationTexture == picture, c.kept);
        EXPECT_FALSE(maker->VignettesActive()) << "the live table is never darkened";
        // Rows count from the top, so this is the lower left corner, one pixel in from both edges.
        const Engine::Color32 corner = picture->GetPixel(1, picture->Height() - 2);
        // The last case without a vignette, Random on Background1, leaves its corner here for the
        // comparison after the loop.
        if (!c.darkCorner) plain = corner;
    }
    // The vignetted corner is darker than the plain one.
    mode = GameMode::HighScore;
    style = BackgroundStyle::Background1;
    auto dark = maker->CaptureGameViewAsTexture(false);
    const Engine::Color32 d = dark->GetPixel(1, dark->Height() - 2);
    EXPECT_LT(d.r + d.g + d.b, plain.r + plain.g + plain.b);
}

TEST_F(Screenshot, ThePictureIsTheCardAreaOfTheFrame) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        Build(profile);
        mode = GameMode::Random;
        const bool tablet = Engine::Screen::IsTablet();
        auto picture = maker->CaptureGameViewAsTexture(tablet);
        std::filesystem::create_directories(HD_SCREENSHOT_DIR);
        std::string error;
        EXPECT_TRUE(picture->WritePng(std::string(HD_SCREENSHOT_DIR) + "/table_picture_" + profile + ".png", error));
        // Every top card of the tableaux shows in the picture.
        const auto border = BorderCardsPositionProvider(table->ViewData()).GetBorderCardsPositions();
        const Engine::Vector3 left = camera->WorldToScreenPoint({border[0].x, border[0].y, 0});
        const float rightX = camera->WorldToScreenPoint({border[1].x, border[1].y, 0}).x;
        const auto& p = Engine::Screen::Profile();
        const ScreenshotRect r = ScreenshotRect::FromCardArea(left, rightX, p.width, p.height);
        EXPECT_EQ(picture->Width(), r.side);
        // On phones the capture may use a fitted camera size of its own, so its pixels need not
        // match the live frame; there only the side of the square is checked.
        if (tablet) {
            // The same camera: the picture is the frame's square.
            frames.BuildFrame(p.width, p.height);
            auto frame = frames.Capture();
            for (const Card* card : {game->Pile(4)->TopCard(), game->Pile(10)->TopCard()}) {
                const Core::Vector3 at = table->ViewOf(card)->Position();
                const Engine::Vector3 s = camera->WorldToScreenPoint({at.x, at.y - 0.6f, 0});
                // Screen points count from the bottom and texture rows from the top: y 0 becomes
                // the last row, height - 1.
                const int fx = static_cast<int>(s.x), fy = p.height - 1 - static_cast<int>(s.y);
                EXPECT_EQ(picture->GetPixel(fx - r.x, fy - r.y), frame->GetPixel(fx, fy));
            }
        }
        // This maker refers to the current camera and view data, so it goes before the next Build
        // sets up a table again.
        maker.reset();
    }
}

// Effects left out of the picture (a flash over a card here) are not in it, and draw on the live table again
// after the capture.
TEST_F(Screenshot, RenderersLeftOutAreNotInThePictureAndDrawAgainAfterIt) {
    // A tablet capture uses the main camera's size, so the probe's points, mapped through that
    // camera, fall on the same spots in the picture. The fixture's Random mode keeps vignettes out
    // of the colours compared.
    Build("tablet-landscape");
    auto plain = maker->CaptureGameViewAsTexture(true);
    std::string error;
    auto effects = GameView::EffectSprites::Load(HD_ART_DIR, error);
    ASSERT_TRUE(effects) << error;
    auto root = Engine::GameObject::Create("Effects");
    auto flash = Engine::GameObject::Create("Flash", &root->GetTransform());
    auto renderer = flash->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(effects->Get("card_flash"));
    renderer->SetColor({1, 0, 1, 1});
    renderer->SetSortingLayerName("Effect");
    const Core::Vector3 at = table->ViewOf(game->Pile(4)->TopCard())->Position();
    flash->GetTransform().SetPosition({at.x, at.y, 0});
    // Reads the picture's pixel at the flash's centre, going from world point to screen point to a
    // position inside the square.
    const auto probe = [&](const Engine::Texture& picture) {
        const auto& p = Engine::Screen::Profile();
        const auto border = BorderCardsPositionProvider(table->ViewData()).GetBorderCardsPositions();
        const ScreenshotRect r = ScreenshotRect::FromCardArea(
            camera->WorldToScreenPoint({border[0].x, border[0].y, 0}),
            camera->WorldToScreenPoint({border[1].x, border[1].y, 0}).x, p.width, p.height);
        const Engine::Vector3 s = camera->WorldToScreenPoint({at.x, at.y, 0});
        return picture.GetPixel(static_cast<int>(s.x) - r.x, p.height - 1 - static_cast<int>(s.y) - r.y);
    };
    const auto card = probe(*plain);
    // Taken before LeaveOut as a control: it proves that the flash covers the probed pixel, so the
    // match further down comes from leaving it out.
    const auto flashed = probe(*maker->CaptureGameViewAsTexture(true));
    EXPECT_NE(flashed, card) << "the flash is in a picture that keeps it";
    maker->LeaveOut(root);
    EXPECT_EQ(probe(*maker->CaptureGameViewAsTexture(true)), card) << "the flash left out shows in the picture";
    EXPECT_TRUE(renderer->Enabled()) << "the flash is off on the live table after the capture";
}

}  // namespace
}  // namespace Harrowdeck::Core
