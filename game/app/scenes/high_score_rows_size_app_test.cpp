// The new loop's high-score records table in the whole app, in a long language, a short one and a
// mirrored one: the four row titles print at one size (the smallest that each fits at) and each
// fits its box. Each screen is written out for a person to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/win_app.h"

namespace Harrowdeck::App {
namespace {

class HighScoreRowSizesApp : public Testing::WinApp, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WinApp::SetUp();
        UseNewLoopScreen("phone-portrait", GetParam());
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    }
};

TEST_P(HighScoreRowSizesApp, TheRowTitlesShareOneSizeAndEachFits) {
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    SolveTable();
    auto& window = EnteredWindow();
    pump.StepFor(1.5);
    Shoot(std::string("HighScoreRowSizes-phone-") + GetParam());
    std::vector<float> sizes;
    for (int period = 1; period <= 4; ++period) {
        const std::string cell = "Cell" + std::to_string(period);
        SCOPED_TRACE(cell);
        auto* row = Engine::FindDescendant(window.GetTransform(), cell);
        ASSERT_NE(row, nullptr);
        auto* label = Engine::FindDescendant(*row, "Label");
        ASSERT_NE(label, nullptr);
        auto text = label->GetGameObject().GetComponent<Engine::UI::Text>();
        ASSERT_NE(text, nullptr);
        ASSERT_FALSE(text->GetText().empty());
        const auto* layout = text->Layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_TRUE(layout->Fits()) << "the title runs out of its box: " << text->GetText();
        sizes.push_back(layout->FontSize() / text->PixelScale());
    }
    ASSERT_EQ(sizes.size(), 4u);
    for (const float size : sizes) EXPECT_NEAR(size, sizes[0], 0.01f) << "the row titles print at different sizes";
}

INSTANTIATE_TEST_SUITE_P(Languages, HighScoreRowSizesApp, ::testing::Values("de", "en", "ar"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Harrowdeck::App
