// A sample localized text drawn offscreen in English, German, Arabic (right to
// left, shaped) and Japanese with the packaged language files and fonts. The
// probes fail on missing glyphs: every glyph must come from the font (not its
// missing-glyph box), the text must leave ink, and it must not look like the
// same number of missing-glyph boxes.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/frame_renderer.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "hd_source_dir.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/language_detector.h"
#include "sdk/services/localization/packaged_settings.h"

namespace Quillfern::Localization {
namespace {

namespace fs = std::filesystem;
const fs::path Data = fs::path(HD_SOURCE_DIR) / "data/localization";

struct Shot {
    std::shared_ptr<Engine::Texture> image;
    std::vector<std::uint32_t> glyphs;
};

class LocalizedScreenshotTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }

    // Draws `key` (or, with `raw`, that text as is) in `language` and returns the picture and the glyph ids.
    Shot Draw(Engine::UI::Testing::UiFixture& ui, const std::string& language, const std::string& key,
              const std::string& raw = {}) {
        auto files = PackagedSettings::LoadLocalizationFiles(Data / "files.json",
                                                             fs::path(HD_BUILD_DIR) / "data/localization/Binary");
        auto fonts =
            PackagedSettings::LoadFontSettings(Data / "fonts.json", Data / "fonts", &PackagedSettings::FindSystemFont);
        auto provider = std::make_shared<LocalizationTextFileProvider>(
            std::make_shared<LanguageDetector>(LanguageOption::DeviceLanguages(language)), files,
            PackagedSettings::LoadCultureInfoConfig(Data / "culture.json"),
            std::make_shared<LocalizationSettingsChecker>(files, fonts));
        provider->Initialize();
        auto controller = std::make_unique<LocalizationController>(provider);
        controller->Initialize();
        auto fontsController =
            std::make_unique<RichTextFontsController>(controller.get(), fonts, RichTextFontsControllerSetup{});
        fontsController->Initialize();

        auto object = Engine::UI::Testing::UiFixture::MakeRect("Sample", *ui.canvasObject, {0, 0}, {380, 90});
        auto text = object->AddComponent<Engine::UI::Text>();
        auto settings = text->Settings();
        settings.color = {30, 30, 30, 255};
        settings.horizontal = Engine::HorizontalAlignment::Left;
        settings.vertical = Engine::VerticalAlignment::Middle;
        text->SetSettings(settings);
        object->AddComponent<UiRichText>();
        auto field = object->AddComponent<LocalizedRichTextFieldV2>();
        // The text engine shapes and orders right-to-left text itself (HarfBuzz, FriBidi): the sample relies on
        // its right-to-left mode, without pre-shaping or mirroring by scale.
        field->NeedArabicFix = false;
        field->NeedScaleInverse = false;
        field->SetKey(key);
        field->FontStyle = ProjectFontStyle::Title2Bold;
        ui.Step();
        if (!raw.empty()) text->SetText(raw);
        EXPECT_EQ(controller->GetActual(), language == "ar" ? "ar" : language);

        Engine::FrameRenderer renderer;
        Engine::UI::AttachCanvases(renderer);
        renderer.BuildFrame(400, 120);
        Shot shot{renderer.Capture(), {}};
        if (const auto* layout = text->Layout()) {
            for (const auto& g : layout->Glyphs()) shot.glyphs.push_back(g.glyph);
        }
        Engine::DestroyImmediate(*object);
        return shot;
    }

    static int Ink(const Engine::Texture& image) {
        const auto background = image.GetPixel(1, 1);
        int ink = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) ink += image.GetPixel(x, y) != background;
        }
        return ink;
    }

    static int Differing(const Engine::Texture& a, const Engine::Texture& b) {
        int n = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
        }
        return n;
    }
};

TEST_F(LocalizedScreenshotTest, SampleTextInFourScriptsHasNoMissingGlyphs) {
    Engine::UI::Testing::UiFixture ui(400, 120);
    const auto dir = fs::temp_directory_path() / "hd_l10n_screens";
    fs::create_directories(dir);
    for (const char* language : {"en", "de", "ar", "ja"}) {
        SCOPED_TRACE(language);
        const auto shot = Draw(ui, language, "second_chance_popup_title");
        ASSERT_TRUE(shot.image);
        std::string error;
        ASSERT_TRUE(shot.image->WritePng((dir / (std::string("LocalizedText-") + language + ".png")).string(), error))
            << error;
        ASSERT_FALSE(shot.glyphs.empty());
        for (const auto glyph : shot.glyphs) EXPECT_NE(glyph, 0u) << "a missing glyph";
        const int ink = Ink(*shot.image);
        EXPECT_GT(ink, 200);
        // The same number of missing-glyph boxes looks different.
        std::string boxes;
        for (size_t i = 0; i < shot.glyphs.size(); ++i) boxes += "\uE000";  // private use: no font has it
        const auto tofu = Draw(ui, language, "second_chance_popup_title", boxes);
        EXPECT_GT(Differing(*shot.image, *tofu.image), ink / 3);
    }
}

}  // namespace
}  // namespace Quillfern::Localization
