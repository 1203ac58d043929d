#include "sdk/ui/standard/language_font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/packaged_settings.h"

namespace Quillfern::UI {
namespace {

namespace L10n = Quillfern::Localization;
using Engine::UI::Testing::UiFixture;

// The language's fonts: one body face, from a system font file, that a test
// switches as a language change would.
class SwitchableFonts final : public L10n::RichTextFontsControllerBase {
public:
    SwitchableFonts() { RegisterInstance(this); }
    std::string File = "NotoSans-Regular.ttf";
    std::shared_ptr<L10n::IRichTextFont> GetFont(L10n::ProjectFontStyle style) override {
        if (style != L10n::ProjectFontStyle::BodyDefault) return nullptr;
        auto asset = std::make_shared<L10n::FontAsset>();
        asset->Name = File;
        asset->Path = L10n::PackagedSettings::FindSystemFont(File);
        return std::make_shared<L10n::RichTextFont>(style, asset, 34, 0, 0);
    }
    void Switch(const std::string& file) {
        File = file;
        InvokeFontsUpdated();
    }
};

std::string FileOf(const Engine::UI::Text& text) {
    if (!text.font) return "<none>";
    return std::filesystem::path(text.font->Primary().Path()).filename().string();
}

class LanguageFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (L10n::PackagedSettings::FindSystemFont("NotoSans-Regular.ttf").empty() ||
            L10n::PackagedSettings::FindSystemFont("NotoSansArabic-Regular.ttf").empty())
            GTEST_SKIP() << "the Noto fonts are not installed";
        root = UiFixture::MakeRect("Window", *screen.canvasObject, {0, 0}, {200, 100});
        label = UiFixture::MakeRect("Label", *root, {0, 0}, {200, 40})->AddComponent<Engine::UI::Text>();
        label->SetText("Harrowdeck");
    }
    // A font of the text's own, neither of the language's sets.
    void GiveOwnFont() {
        std::string error;
        own = Engine::Font::Default(error);
        ASSERT_NE(own, nullptr) << error;
        label->SetFont(own);
    }

    SwitchableFonts fonts;
    UiFixture screen;
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Engine::UI::Text> label;
    std::shared_ptr<const Engine::Font> own;
};

TEST_F(LanguageFontsTest, TextsTakeTheFontsWhenShownAndAreLeftAloneUntilTheFontsChange) {
    root->AddComponent<LanguageFonts>();
    EXPECT_EQ(FileOf(*label), "NotoSans-Regular.ttf");
    screen.Step();

    // Between changes the root does nothing per frame: a font given to a
    // text stays (each frame's pass used to set the language's set again).
    GiveOwnFont();
    for (int i = 0; i < 5; ++i) screen.Step();
    EXPECT_EQ(label->font, own);

    // A language with other fonts: applied once, at the end of the frame.
    fonts.Switch("NotoSansArabic-Regular.ttf");
    EXPECT_EQ(label->font, own);
    screen.Step();
    EXPECT_EQ(FileOf(*label), "NotoSansArabic-Regular.ttf");
}

TEST_F(LanguageFontsTest, AHiddenRootFollowsAChangeWhenShownAgain) {
    root->AddComponent<LanguageFonts>();
    screen.Step();
    root->SetActive(false);
    fonts.Switch("NotoSansArabic-Regular.ttf");
    screen.Step();
    EXPECT_EQ(FileOf(*label), "NotoSans-Regular.ttf");
    root->SetActive(true);
    EXPECT_EQ(FileOf(*label), "NotoSansArabic-Regular.ttf");
}

TEST_F(LanguageFontsTest, PartsAddedInTheFrameOfTheFirstShowAreCovered) {
    root->AddComponent<LanguageFonts>();
    auto late = UiFixture::MakeRect("Row", *root, {0, 30}, {200, 20})->AddComponent<Engine::UI::Text>();
    late->SetText("row");
    screen.Step();
    EXPECT_EQ(FileOf(*late), "NotoSans-Regular.ttf");
}

TEST_F(LanguageFontsTest, ATextAddedToTheShownScreenTakesTheLanguagesFontsThatFrame) {
    fonts.File = "NotoSansArabic-Regular.ttf";
    root->AddComponent<LanguageFonts>();
    screen.Step();
    screen.Step();
    GiveOwnFont();

    // A row the screen adds frames after it was shown, with no font of its own.
    auto late = UiFixture::MakeRect("Row", *root, {0, 30}, {200, 20})->AddComponent<Engine::UI::Text>();
    late->SetText("row");
    screen.Step();
    EXPECT_EQ(FileOf(*late), "NotoSansArabic-Regular.ttf");
    EXPECT_EQ(label->font, own) << "a font of the text's own stays";
}

// Between passes only the tree's changes bring new texts: each kind of change that puts a text
// under the shown root is seen at the end of its frame.
TEST_F(LanguageFontsTest, ATextBroughtUnderTheShownRootByAnyChangeOfTheTreeTakesTheFonts) {
    fonts.File = "NotoSansArabic-Regular.ttf";
    root->AddComponent<LanguageFonts>();
    auto bare = UiFixture::MakeRect("Bare", *root, {0, 30}, {200, 20});
    auto outside = UiFixture::MakeRect("Outside", *screen.canvasObject, {0, -60}, {200, 20});
    auto moved = outside->AddComponent<Engine::UI::Text>();
    for (int i = 0; i < 3; ++i) screen.Step();
    ASSERT_EQ(moved->font, nullptr);

    struct Case {
        const char* name;
        std::function<std::shared_ptr<Engine::UI::Text>()> bring;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"made under it",
              [&] {
                  return UiFixture::MakeRect("Made", *root, {0, 0}, {200, 20})->AddComponent<Engine::UI::Text>();
              }},
             {"added to an object under it", [&] { return bare->AddComponent<Engine::UI::Text>(); }},
             {"moved under it",
              [&] {
                  outside->GetTransform().SetParent(&root->GetTransform());
                  return moved;
              }},
         }) {
        SCOPED_TRACE(c.name);
        const auto text = c.bring();
        screen.Step();
        EXPECT_EQ(FileOf(*text), "NotoSansArabic-Regular.ttf");
        screen.Step();
    }
}

}  // namespace
}  // namespace Quillfern::UI
