/*
 * Builds the localization and theme objects from packaged files and returns them in plain structs
 * for the caller to own. Localization is put together bottom up: the settings and the detector
 * feed the text file provider, and the controller is made over that provider. The listener has its
 * own call because it needs a finished controller.
 */
#include "game/app/root/localization_installer.h"

#include "game/app/root/root_theme_sprites.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/language_detector.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/localization_listener.h"
#include "sdk/services/localization/packaged_settings.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/themes_catalog_loader.h"

namespace Harrowdeck::App {

namespace L10n = Quillfern::Localization;

LocalizationOutputs InstallLocalization(const LocalizationInput& input) {
    const auto& dir = input.LocalizationDir;
    auto files = L10n::PackagedSettings::LoadLocalizationFiles(dir / "files.json", input.BinaryDir);
    auto culture = L10n::PackagedSettings::LoadCultureInfoConfig(dir / "culture.json");
    LocalizationOutputs out;
    out.FontSettings = L10n::PackagedSettings::LoadFontSettings(dir / "fonts.json", dir / "fonts",
                                                                &L10n::PackagedSettings::FindSystemFont);
    out.Detector = std::make_shared<L10n::LanguageDetector>(L10n::LanguageOption::DeviceLanguages(input.Language));
    // The provider and its checker share one list of files, and the checker also takes the font
    // settings, so the fonts have to be loaded before this point.
    out.Files = std::make_shared<L10n::LocalizationTextFileProvider>(
        out.Detector, files, culture, std::make_shared<L10n::LocalizationSettingsChecker>(files, out.FontSettings));
    out.Controller = std::make_shared<L10n::LocalizationController>(out.Files);
    return out;
}

std::shared_ptr<L10n::LocalizationListener> InstallLocalizationListener(L10n::LocalizationController& controller) {
    // Only a plain pointer is passed on, so the caller's own reference must keep the controller
    // alive while the listener uses it.
    return std::make_shared<L10n::LocalizationListener>(&controller);
}

ThemesOutputs InstallThemes(const ThemesInput& input) {
    // Themed images draw the sprites of every theme source (the catalogue and
    // the downloaded looks alike) from the packaged art.
    if (!input.ArtDir.empty()) ThemeSpriteSource::Install(std::make_shared<ThemeSpriteSource>(input.ArtDir));
    ThemesOutputs out;
    // Leaves Error empty too, which tells "no catalogue given" from a failed load.
    if (input.CatalogFile.empty()) return out;
    out.Catalog = Quillfern::Themes::ThemesCatalogLoader::Load(input.CatalogFile, out.Error);
    if (out.Catalog) out.Manager = std::make_shared<Quillfern::Themes::ThemeManager>();
    return out;
}

}  // namespace Harrowdeck::App
