/*
 * Loads the file list, culture and font settings from the source tree and the binary texts from
 * the build tree, then chains them into a text provider and a controller over it. Both are
 * initialized here, provider first, so a test gets a controller it can use at once.
 */
#pragma once
// The packaged language files through the real localization controller, in
// English, for the awards views' tests (needs HD_BUILD_DIR and the
// localization_files target).

#include <filesystem>
#include <memory>
#include <string>

#include "hd_source_dir.h"
#include "sdk/services/localization/language_detector.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/packaged_settings.h"

namespace Quillfern::Awards::Testing {

inline std::shared_ptr<Localization::LocalizationControllerBase> PackagedTexts(const std::string& language = "en") {
    namespace fs = std::filesystem;
    const auto dir = fs::path(HD_SOURCE_DIR) / "data" / "localization";
    auto files = Localization::PackagedSettings::LoadLocalizationFiles(
        dir / "files.json", fs::path(HD_BUILD_DIR) / "data/localization/Binary");
    auto culture = Localization::PackagedSettings::LoadCultureInfoConfig(dir / "culture.json");
    auto fonts = Localization::PackagedSettings::LoadFontSettings(dir / "fonts.json", dir / "fonts",
                                                                  &Localization::PackagedSettings::FindSystemFont);
    // The language goes in as the device's language, so the choice still runs through the
    // detector. The checker takes the same files and fonts objects as loaded above.
    auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
        std::make_shared<Localization::LanguageDetector>(Localization::LanguageOption::DeviceLanguages(language)),
        files, culture, std::make_shared<Localization::LocalizationSettingsChecker>(files, fonts));
    provider->Initialize();
    auto controller = std::make_shared<Localization::LocalizationController>(provider);
    controller->Initialize();
    return controller;
}

}  // namespace Quillfern::Awards::Testing
