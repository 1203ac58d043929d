// The started app's language services: the fonts of the loaded language
// from the packaged font sets (and their change with the language), the
// language as other modules hear it, and the UI kit's theme colours.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/root/testing/startup_fixture.h"
#include "sdk/core/extensions/enum_ext.h"
#include "sdk/core/i_localization_listener.h"
#include "sdk/services/key_text.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/kit/ui_kit_theme_keys.h"
#include "sdk/ui/standard/language_font.h"

namespace Harrowdeck::App {
namespace {

namespace L10n = Quillfern::Localization;
using Style = L10n::ProjectFontStyle;

class StartupLocalizationTest : public Testing::StartupFixture {
protected:
    // The font file the app's font controller serves for `style` now; empty without one.
    static std::string FontFileOf(Style style) {
        auto* fonts = L10n::RichTextFontsControllerBase::Instance();
        if (!fonts) return "<no font controller>";
        auto font = fonts->GetFont(style);
        return font && font->Asset() ? font->Asset()->Path.filename().string() : std::string();
    }
};

TEST_F(StartupLocalizationTest, EachLanguageGetsTheFontsOfItsPackagedFontSet) {
    struct Case {
        const char* language;
        const char* body;
        const char* headline;
    };
    for (const Case& c : {Case{"en", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
                          Case{"ru", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
                          Case{"ar", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
                          Case{"ja", "wqy-microhei.ttc", "wqy-microhei.ttc"}}) {
        SCOPED_TRACE(c.language);
        StartApp(c.language);
        ASSERT_TRUE(RunUntilSecondPhase());
        EXPECT_EQ(FontFileOf(Style::BodyDefault), c.body);
        EXPECT_EQ(FontFileOf(Style::HeadlineBold), c.headline);
        // The language as other modules hear it, and the detector it was chosen by.
        auto listener = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Core::ILocalizationListener>();
        ASSERT_NE(listener, nullptr);
        EXPECT_EQ(listener->GetLanguageCode(), c.language);
        EXPECT_EQ(listener->IsArabic(), std::string(c.language) == "ar");
        auto detector = Quillfern::Core::ProjectContext::GetInstance<L10n::ILanguageDetector>();
        ASSERT_NE(detector, nullptr);
        ASSERT_FALSE(detector->GetLocalizationCodes().empty());
        EXPECT_EQ(detector->GetLocalizationCodes().front(), c.language);
        StopApp();
    }
    // The controller goes with the app.
    EXPECT_EQ(L10n::RichTextFontsControllerBase::Instance(), nullptr);
}

TEST_F(StartupLocalizationTest, AKitLabelTakesTheLanguagesFontAndFollowsALanguageChange) {
    StartApp("en");
    ASSERT_TRUE(RunUntilSecondPhase());
    auto object = Engine::UI::RectTransform::Create("Label");
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetText("1 250");
    ASSERT_NE(Quillfern::UI::ApplyLanguageFont(label.get(), Style::HeadlineBold), nullptr);
    const auto fontOf = [](Style style) {
        return L10n::UiRichText::EngineFont(*L10n::RichTextFontsControllerBase::Instance()->GetFont(style)->Asset());
    };
    ASSERT_NE(label->font, nullptr) << "the label kept its own font";
    EXPECT_EQ(label->font, fontOf(Style::HeadlineBold));
    const auto latin = label->font;

    // Arabic has a font set of its own: the label is drawn with it from the change on.
    auto listener = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Core::ILocalizationListener>();
    std::string heard;
    auto token = listener->LocalizationChanged().Subscribe([&](const std::string& code) { heard = code; });
    Quillfern::Core::ProjectContext::GetInstance<L10n::LocalizationController>()->SetLanguage("ar");
    pump->Step();
    EXPECT_EQ(heard, "ar");
    EXPECT_EQ(FontFileOf(Style::HeadlineBold), "NotoSansArabic-Bold.ttf");
    EXPECT_EQ(label->font, fontOf(Style::HeadlineBold));
    EXPECT_NE(label->font, latin);
    Engine::Destroy(*object);
}

TEST_F(StartupLocalizationTest, ThePackagedThemeHasEveryColourOfTheUiKit) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    using Keys = Quillfern::UI::Elements::UiElementsThemeColorKey;
    for (const Keys key : Quillfern::Extensions::EnumMembers<Keys>::Values) {
        SCOPED_TRACE(Quillfern::Services::KeyText(key));
        Quillfern::Themes::Color color;
        EXPECT_TRUE(Quillfern::Themes::ThemeManager::GetColorStatic(key, color));
    }
}

}  // namespace
}  // namespace Harrowdeck::App
