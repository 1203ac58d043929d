// The running app's main menu and game screen draw their own texts in the
// current language's font set (Japanese and Arabic have sets of their own),
// on a phone and a tablet, and follow a language change; each screen is
// written out for a person to look at.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/table_app.h"
#include "sdk/core/project_context.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/language_font.h"

namespace Harrowdeck::App {
namespace {

namespace L10n = Quillfern::Localization;

struct Screen {
    const char* profile;
    const char* language;
    const char* bodyFontFile;  // the language's regular body face
};

class LanguageFontsApp : public Testing::TableApp, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        TableApp::SetUp();
        // The new loop's main menu, with its tab bar.
        UseNewLoopScreen(GetParam().profile, GetParam().language);
    }
    static std::string FileOf(const Engine::Font* font) {
        if (!font) return "<the engine's default chain>";
        return std::filesystem::path(font->Primary().Path()).filename().string();
    }
    // Every drawn text under `root` that no kit component gives a font of its own: its font's
    // regular face is `file`. Returns how many texts were looked at.
    static int ExpectTextsIn(const Engine::GameObject& root, const std::string& file) {
        int seen = 0;
        for (const auto& text : root.GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->GetGameObject().GetComponent<L10n::LocalizedRichTextComponent>()) continue;
            if (text->GetText().empty()) continue;
            SCOPED_TRACE(text->GetGameObject().Name() + " \"" + text->GetText() + "\"");
            EXPECT_EQ(FileOf(text->font.get()), file);
            ++seen;
        }
        return seen;
    }
    std::string Name(const char* screen) const {
        return std::string("Fonts-") + screen + "-" + GetParam().profile + "-" + GetParam().language;
    }
};

TEST_P(LanguageFontsApp, MenuAndGameScreenTextsTakeTheLanguagesFontSetAndFollowAChange) {
    StartAtMenuPastTheTutorial();
    ASSERT_NE(MainMenu(), nullptr);
    pump.StepFor(0.6);
    const std::string file = GetParam().bodyFontFile;
    ASSERT_EQ(FileOf(Quillfern::UI::LanguageFontChain().get()), file);
    EXPECT_GT(ExpectTextsIn(MainMenu()->GetGameObject(), file), 3) << "the menu shows its texts";
    // A character the language's faces lack is still drawn, by the engine's chain after them.
    EXPECT_GT(Quillfern::UI::LanguageFontChain()->FamilyCount(), 1u);
    Shoot(Name("Menu"));

    NewGameFromTheMenu();
    auto* screen = GameSceneUi::Current() ? GameSceneUi::Current()->GameScreen() : nullptr;
    ASSERT_NE(screen, nullptr);
    pump.StepFor(0.6);
    EXPECT_GT(ExpectTextsIn(screen->GetGameObject(), file), 0) << "the game screen shows its texts";
    Shoot(Name("GameScreen"));

    // English has the Latin set: the game screen's texts change over with the language.
    Quillfern::Core::ProjectContext::GetInstance<L10n::LocalizationController>()->SetLanguage("en");
    pump.Step(Frame);
    pump.Step(Frame);
    EXPECT_GT(ExpectTextsIn(screen->GetGameObject(), "NotoSans-Regular.ttf"), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, LanguageFontsApp,
                         ::testing::Values(Screen{"phone-portrait", "ja", "wqy-microhei.ttc"},
                                           Screen{"tablet-landscape", "ja", "wqy-microhei.ttc"},
                                           Screen{"phone-portrait", "ar", "NotoSansArabic-Regular.ttf"},
                                           Screen{"tablet-landscape", "ar", "NotoSansArabic-Regular.ttf"}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string name = std::string(info.param.profile) + "_" + info.param.language;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::App
