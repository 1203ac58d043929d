#include "game/menus/win/shared_label_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Menus {
namespace {

using Engine::UI::Testing::UiFixture;

// A panel of rows, each with a label of 18 (shrinking down to 10) in a box of the same width.
struct SharedLabelSizeTest : ::testing::Test, UiFixture {
    SharedLabelSizeTest() {
        panel = MakeRect("Stats", *canvasObject, {0, 0}, {300, 200});
        shared = panel->AddComponent<SharedLabelSize>().get();
        for (int i = 0; i < 4; ++i) {
            const auto name = "Cell" + std::to_string(i);
            auto row = MakeRect(name, *panel, {0, 60.0f - 40 * i}, {300, 36});
            auto label = MakeRect("Label", *row, {0, 0}, {150, 30});
            auto* text = label->AddComponent<Engine::UI::Text>().get();
            auto settings = text->Settings();
            settings.fontSize = 18;
            settings.autoSize = true;
            settings.minSize = 10;
            settings.maxSize = 18;
            settings.wrap = false;
            text->SetSettings(settings);
            labels.push_back(text);
            shared->Labels.push_back(name + "/Label");
            rows.push_back(row);
        }
    }
    void SetTexts(const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) labels[i]->SetText(texts[i]);
        Step();
    }
    [[nodiscard]] std::vector<float> Sizes() const {
        std::vector<float> sizes;
        for (auto* text : labels) sizes.push_back(text->Layout()->FontSize() / text->PixelScale());
        return sizes;
    }

    std::shared_ptr<Engine::GameObject> panel;
    SharedLabelSize* shared = nullptr;
    std::vector<std::shared_ptr<Engine::GameObject>> rows;
    std::vector<Engine::UI::Text*> labels;
};

TEST_F(SharedLabelSizeTest, TheRowsPrintAtTheSizeTheLongestNeedsAndEachFits) {
    SetTexts({"Bester Punktestand aller Zeiten", "Monat", "Woche", "Heute"});
    const auto sizes = Sizes();
    EXPECT_LT(sizes[0], 18) << "the long title should have shrunk";
    EXPECT_GE(sizes[0], 10);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(sizes[i], sizes[0]) << "rows of one panel at different sizes";
        EXPECT_TRUE(labels[i]->Layout()->Fits());
    }
    // The smallest needed, not smaller: the long title just fits at it and not one step larger.
    auto probe = labels[0]->Settings();
    probe.autoSize = false;
    probe.fontSize = sizes[0] + 1;
    labels[0]->SetSettings(probe);
    EXPECT_FALSE(labels[0]->Layout()->Fits());
}

// A new language with short titles: the rows grow back to their own size; a box grown by a
// rotation is measured again.
TEST_F(SharedLabelSizeTest, ShorterTextsOrWiderBoxesGrowTheSizeBack) {
    SetTexts({"Bester Punktestand aller Zeiten", "Monat", "Woche", "Heute"});
    const float shrunk = Sizes()[0];
    SetTexts({"All time", "Month", "Week", "Today"});
    for (const float size : Sizes()) EXPECT_FLOAT_EQ(size, 18);
    SetTexts({"Bester Punktestand aller Zeiten", "Monat", "Woche", "Heute"});
    EXPECT_FLOAT_EQ(Sizes()[0], shrunk);
    for (auto& row : rows)
        static_cast<Engine::UI::RectTransform&>(*row->GetTransform().Find("Label")).SetSizeDelta({280, 30});
    Step();
    const auto wider = Sizes();
    EXPECT_GT(wider[0], shrunk);
    for (const float size : wider) EXPECT_FLOAT_EQ(size, wider[0]);
}

// A missing label (a path that names nothing) leaves the others to share their size.
TEST_F(SharedLabelSizeTest, APathThatNamesNoLabelIsSkipped) {
    shared->Labels.push_back("Cell9/Label");
    SetTexts({"Bester Punktestand aller Zeiten", "Monat", "Woche", "Heute"});
    const auto sizes = Sizes();
    for (const float size : sizes) EXPECT_FLOAT_EQ(size, sizes[0]);
}

}  // namespace
}  // namespace Harrowdeck::Menus
