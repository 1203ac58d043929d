#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/frame_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/ui_draw_submitter.h"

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

class TextLayoutCacheTest : public ::testing::Test, protected UiFixture {
protected:
    std::shared_ptr<Text> Label(const std::string& name, const TextSettings& settings, const std::string& text) {
        auto label = MakeRect(name, *canvasObject, {0, 0}, {120, 40})->AddComponent<Text>();
        label->SetSettings(settings);
        label->SetText(text);
        return label;
    }
    // What a change of one setting shows in a layout.
    struct Seen {
        float size;
        std::u32string plain;
        std::size_t lines;
        std::size_t glyphs;
        float firstX;
        const FontFace* firstFace;
        bool operator==(const Seen&) const = default;
    };
    static Seen SeenIn(const TextLayout& l) {
        const PositionedGlyph* first = l.Glyphs().empty() ? nullptr : &l.Glyphs().front();
        return {l.FontSize(),      l.PlainText(),        l.LineCount(),
                l.Glyphs().size(), first ? first->x : 0, first ? first->face.face : nullptr};
    }
};

// A label laid out once and then given one changed setting shows the layout
// of that setting, not the one it had before.
TEST_F(TextLayoutCacheTest, ChangingOneSettingLaysTheTextOutAgain) {
    TextSettings base;
    base.autoSize = true;
    base.minSize = 10;
    base.maxSize = 24;
    base.height = 0;
    struct Case {
        const char* name;
        const char* text;
        std::function<void(TextSettings&)> change;
    };
    const Case cases[] = {
        {"a lower largest size", "Play", [](TextSettings& s) { s.maxSize = 14; }},
        {"a higher smallest size", "Sommerwiesen Sommerwiesen", [](TextSettings& s) { s.minSize = 16; }},
        {"bold", "Sommerwiesen", [](TextSettings& s) { s.bold = true; }},
        {"right to left", "ab \u05D0\u05D1", [](TextSettings& s) { s.rightToLeft = true; }},
        {"rich text off", "<b>Go</b>", [](TextSettings& s) { s.richText = false; }},
        {"truncated", "one two three four five six seven eight nine ten eleven twelve thirteen fourteen",
         [](TextSettings& s) { s.overflow = TextOverflow::Truncate; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto label = Label("label", base, c.text);
        ASSERT_NE(label->Layout(), nullptr) << "no default font";
        const Seen before = SeenIn(*label->Layout());
        TextSettings changed = base;
        c.change(changed);
        label->SetSettings(changed);
        const Seen fresh = SeenIn(*Label("fresh", changed, c.text)->Layout());
        ASSERT_FALSE(before == fresh) << "the change shows in a new label";
        EXPECT_TRUE(SeenIn(*label->Layout()) == fresh) << "the label kept its old layout";
    }
}

// A label that leaves its digits to the language draws them as the language was last said to,
// from its next layout on; one that keeps Latin digits never changes.
TEST_F(TextLayoutCacheTest, ALabelDrawsTheLanguagesDigitsFromItsNextLayout) {
    TextSettings latin;
    latin.digits = DigitShapes::Latin;
    auto following = Label("following", TextSettings{}, "30");
    auto keeping = Label("keeping", latin, "30");
    ASSERT_NE(following->Layout(), nullptr) << "no default font";
    EXPECT_EQ(following->Layout()->PlainText(), U"30");
    Text::SetLanguageDigits(DigitShapes::ArabicIndic);
    EXPECT_EQ(following->Layout()->PlainText(), U"\u0663\u0660");
    EXPECT_EQ(keeping->Layout()->PlainText(), U"30");
    EXPECT_EQ(following->PreferredWidth(), following->PreferredWidthOf("\u0663\u0660"))
        << "measured with other digits than drawn";
    Text::SetLanguageDigits(DigitShapes::Latin);
    EXPECT_EQ(following->Layout()->PlainText(), U"30");
}

// The change of the largest size alone, on a label that auto-sizes to it.
TEST_F(TextLayoutCacheTest, ALabelFollowsItsSizeBoundsAtRunTime) {
    TextSettings s;
    s.autoSize = true;
    s.minSize = 10;
    s.maxSize = 24;
    auto label = Label("label", s, "Play");
    ASSERT_NE(label->Layout(), nullptr) << "no default font";
    EXPECT_FLOAT_EQ(label->Layout()->FontSize(), 24);
    for (float largest : {12.0f, 20.0f, 24.0f}) {
        s.maxSize = largest;
        label->SetSettings(s);
        EXPECT_FLOAT_EQ(label->Layout()->FontSize(), largest);
    }
}

// Drawn: a long word in a narrow auto-sized label is one smaller line inside
// its box, not a cut word on two lines.
TEST_F(TextLayoutCacheTest, ALongWordIsDrawnSmallerOnOneLine) {
    auto back = MakeTarget<Image>("back", *canvasObject, {0, 0}, {120, 40});
    back->GetComponent<Image>()->SetColor({0.1f, 0.1f, 0.3f, 1});
    TextSettings s;
    s.autoSize = true;
    s.minSize = 10;
    s.maxSize = 24;
    s.horizontal = HorizontalAlignment::Center;
    s.vertical = VerticalAlignment::Middle;
    auto label = Label("label", s, "Sommerwiesen");
    ASSERT_NE(label->Layout(), nullptr) << "no default font";
    FrameRenderer renderer;
    AttachCanvases(renderer);
    pump.Step(1.0 / 60);
    renderer.BuildFrame(400, 300);
    const auto shot = renderer.Capture();
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Testing::SaveScreenshot(*shot, "text-autosize-long-word", error)) << error;
    // The box spans x 140..260 and rows 130..170 from the top; text ink is the bright pixels.
    int top = 300, bottom = -1, left = 400, right = -1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (shot->GetPixel(x, y).r > 160) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(bottom, 0) << "nothing drawn";
    EXPECT_GE(left, 140);
    EXPECT_LE(right, 260);
    EXPECT_GE(top, 130);
    EXPECT_LE(bottom, 170);
    EXPECT_LT(bottom - top, 24) << "one line of ink, not two";
    EXPECT_GT(right - left, 80) << "the word spans most of the box";
}

}  // namespace
}  // namespace Engine::UI
