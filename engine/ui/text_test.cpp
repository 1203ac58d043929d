#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/testing/ui_fixture.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

class TextScaleTest : public ::testing::Test, protected UiFixture {
protected:
    // A 20-point label under a holder scaled by `scale`.
    std::shared_ptr<Text> LabelUnder(Vector3 scale) {
        auto holder = MakeRect("holder", *canvasObject, {0, 0}, {300, 60});
        holder->GetTransform().SetLocalScale(scale);
        auto object = MakeRect("label", *holder, {0, 0}, {200, 40});
        auto text = object->AddComponent<Text>();
        TextSettings settings;
        settings.fontSize = 20;
        text->SetSettings(settings);
        text->SetText("Score 250");
        return text;
    }
};

// A text mirrored by its own or a parent's negative x scale (as right-to-left
// screens do) is laid out at the size of its scale's magnitude.
TEST_F(TextScaleTest, AMirroredTextIsLaidOutAtItsScalesMagnitude) {
    auto plain = LabelUnder({2, 2, 1});
    ASSERT_NE(plain->Layout(), nullptr) << "no default font";
    const float plainWidth = plain->Layout()->Lines().front().width;
    struct Case {
        const char* name;
        Vector3 scale;
        float pixels;
    };
    for (const Case& c : {Case{"mirrored at twice the size", {-2, 2, 1}, 2}, Case{"mirrored at scale 1", {-1, 1, 1}, 1},
                          Case{"mirrored at half the size", {-0.5f, 0.5f, 1}, 0.5f}}) {
        SCOPED_TRACE(c.name);
        auto text = LabelUnder(c.scale);
        EXPECT_FLOAT_EQ(text->PixelScale(), c.pixels);
        const TextLayout* layout = text->Layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_FLOAT_EQ(layout->FontSize(), 20 * c.pixels);
        ASSERT_FALSE(layout->Lines().empty());
        EXPECT_NEAR(layout->Lines().front().width / c.pixels, plainWidth / 2, 1.0f)
            << "the line keeps its width in canvas units";
        // Caret places stay in the rect's units whichever way the text faces.
        EXPECT_NEAR(text->CaretAt(5).x, plain->CaretAt(5).x, 1.0f);
    }
    EXPECT_FLOAT_EQ(LabelUnder({0, 1, 1})->PixelScale(), 1) << "a flattened text falls back to scale 1";
}

}  // namespace
}  // namespace Engine::UI
