// Arabic texts that go through the shaper (the localized text field, its
// tag-keeping form, the line-order fix and the shaper used directly by code)
// must reach the screen as the same glyphs, in the same places, as the plain
// logical text set on a label: the text engine orders right-to-left runs
// itself, so a text turned around beforehand would read backwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/testing/test_files.h"

namespace Quillfern::Localization {
namespace {

using Testing::BinaryFile;
using Testing::Lang;

const std::string Salam = "\u0633\u0644\u0627\u0645\u0629";  // سلامة: initial, lam-alef ligature, initial, final
const std::string Bayt = "\u0628\u064A\u062A";               // بيت: initial, medial, final

// Glyph, pen x and baseline of every drawn glyph, top line first, left to right.
using Placed = std::vector<std::tuple<int, int, std::uint32_t>>;

class ArabicOrderTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        auto files = Testing::FileSet({BinaryFile("en", {Lang("en")}, {{"word", "word"}}, true),
                                       BinaryFile("ar", {Lang("ar")},
                                                  {{"word", Salam},
                                                   {"two", Salam + " " + Bayt},
                                                   {"tagged", "<b>" + Salam + "</b> " + Bayt},
                                                   {"digits", Bayt + " 12"},
                                                   {"lines", Salam + " " + Bayt + " " + Salam + " " + Bayt}},
                                                  false, true)});
        files->UseHinduFlag = true;
        auto fonts = std::make_shared<RichTextFontsControllerSettings>();
        for (const char* code : {"en", "ar"}) {
            auto meta = std::make_shared<RichTextFontFileMeta>();
            meta->Languages = {code};
            fonts->_fonts.push_back(meta);
        }
        auto provider = std::make_shared<LocalizationTextFileProvider>(
            nullptr, files, nullptr, std::make_shared<LocalizationSettingsChecker>(files, fonts));
        provider->Initialize();
        Controller = std::make_unique<LocalizationController>(provider);
        Controller->Initialize();
        Controller->SetLanguage("ar");
        ASSERT_TRUE(Controller->IsArabic());
    }

    static Engine::UI::Text& MakeLabel(Engine::UI::Testing::UiFixture& ui, float width) {
        auto object = Engine::UI::Testing::UiFixture::MakeRect("Label", *ui.canvasObject, {0, 0}, {width, 200});
        auto text = object->AddComponent<Engine::UI::Text>();
        auto settings = text->Settings();
        settings.fontSize = 30;
        text->SetSettings(settings);
        object->AddComponent<UiRichText>();
        return *text;
    }

    static Placed GlyphsOf(Engine::UI::Text& label) {
        Placed out;
        const auto* layout = label.Layout();
        if (!layout) return out;
        for (const auto& g : layout->Glyphs())
            out.emplace_back(static_cast<int>(g.y + 0.5f), static_cast<int>(g.x + 0.5f), g.glyph);
        std::sort(out.begin(), out.end());
        return out;
    }

    std::unique_ptr<LocalizationController> Controller;
};

TEST_F(ArabicOrderTest, ShapedTextsLookLikeTheLogicalText) {
    struct Case {
        const char* name;
        const char* key;
        bool preserveTags;
        bool fixLines;
        float width;
        std::string logical;  // what a plain label is given to show the same
    } cases[] = {
        {"one word", "word", false, false, 380, Salam},
        {"two words", "two", false, false, 380, Salam + " " + Bayt},
        {"digits become Arabic-Indic and stay after the word", "digits", false, false, 380, Bayt + " \u0661\u0662"},
        {"tags kept", "tagged", true, false, 380, "<b>" + Salam + "</b> " + Bayt},
        {"wrapped text with the line-order fix", "lines", false, true, 150,
         Salam + " " + Bayt + " " + Salam + " " + Bayt},
        {"wrapped tagged text with the line-order fix", "tagged", true, true, 90, "<b>" + Salam + "</b> " + Bayt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::UI::Testing::UiFixture ui(400, 300);
        auto& shaped = MakeLabel(ui, c.width);
        auto field = shaped.GetGameObject().AddComponent<LocalizedRichTextField>();
        field->NeedUpdateFonts = false;
        field->NeedArabicScaleInverse = false;
        field->NeedPreserveTags = c.preserveTags;
        field->NeedFixLinesOrder = c.fixLines;
        field->Key = c.key;
        ui.pump.Step();
        field->OnRectTransformDimensionsChange();  // a delayed line-order fix runs once the rect has its width

        auto& plain = MakeLabel(ui, c.width);
        plain.SetText(c.logical);
        const auto expected = GlyphsOf(plain);
        ASSERT_FALSE(expected.empty());
        if (c.fixLines) {
            ASSERT_GT(plain.Layout()->LineCount(), 1u) << "the case must wrap";
        }
        EXPECT_EQ(GlyphsOf(shaped), expected) << shaped.GetText();
    }
}

TEST_F(ArabicOrderTest, ShaperOutputSetByCodeLooksLikeTheLogicalText) {
    // Award, event and amount texts are shaped by code and then set on a label.
    struct Case {
        const char* name;
        std::string text;
        bool hindu;
        std::string logical;
    } cases[] = {
        {"word", Salam, false, Salam},
        {"words and a number", Salam + " 25 " + Bayt, false, Salam + " 25 " + Bayt},
        {"Arabic-Indic digits", "12 " + Bayt, true, "\u0661\u0662 " + Bayt},
        {"Latin inside Arabic", Bayt + " OK " + Salam, false, Bayt + " OK " + Salam},
        {"brackets", Bayt + " (12)", false, Bayt + " (12)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::UI::Testing::UiFixture ui(400, 300);
        auto& shaped = MakeLabel(ui, 380);
        shaped.SetText(ArabicShaper::Shape(c.text, false, c.hindu, true, false));
        auto& plain = MakeLabel(ui, 380);
        plain.SetText(c.logical);
        const auto expected = GlyphsOf(plain);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(GlyphsOf(shaped), expected);
    }
}

}  // namespace
}  // namespace Quillfern::Localization
