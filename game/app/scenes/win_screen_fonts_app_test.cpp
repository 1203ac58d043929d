// The win screen's own texts in the running app are drawn in the current
// language's font set (Japanese and Arabic have sets of their own), as the
// menus' are, and each screen is written out for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/win_app.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/ui/standard/language_font.h"

namespace Harrowdeck::App {
namespace {

struct Language {
    const char* code;
    const char* bodyFontFile;  // the language's regular body face
};

class WinScreenFontsApp : public Testing::WinApp, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        WinApp::SetUp();
        UseNewLoopScreen("phone-portrait", GetParam().code);
    }
    static std::string FileOf(const Engine::Font* font) {
        if (!font) return "<the engine's default chain>";
        return std::filesystem::path(font->Primary().Path()).filename().string();
    }
};

TEST_P(WinScreenFontsApp, TheWinScreensTextsTakeTheLanguagesFontSet) {
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    SolveTable();
    auto& window = EnteredWindow();
    pump.StepFor(0.6);
    ASSERT_EQ(FileOf(Quillfern::UI::LanguageFontChain().get()), GetParam().bodyFontFile);
    int seen = 0;
    for (const auto& text : window.GetGameObject().GetComponentsInChildren<Engine::UI::Text>()) {
        // A kit label takes its style's font from its own component.
        if (text->GetGameObject().GetComponent<Quillfern::Localization::LocalizedRichTextComponent>()) continue;
        if (text->GetText().empty() || !text->GetGameObject().ActiveInHierarchy()) continue;
        SCOPED_TRACE(text->GetGameObject().Name() + " \"" + text->GetText() + "\"");
        EXPECT_EQ(FileOf(text->font.get()), GetParam().bodyFontFile);
        ++seen;
    }
    EXPECT_GT(seen, 2) << "the win screen shows its texts";
    Shoot(std::string("WinScreenFonts-phone-") + GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Languages, WinScreenFontsApp,
                         ::testing::Values(Language{"ja", "wqy-microhei.ttc"},
                                           Language{"ar", "NotoSansArabic-Regular.ttf"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace Harrowdeck::App
