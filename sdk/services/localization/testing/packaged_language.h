#pragma once
// Tests: the packaged language files (data/localization, packed into the
// build folder by the localization_files target) behind a localization
// controller in one language ("en", "ar", …) that registers itself as the
// instance. The including test defines HD_BUILD_DIR and depends on
// localization_files.

#include <filesystem>
#include <memory>
#include <string>

#include "hd_source_dir.h"
#include "sdk/services/localization/language_detector.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/packaged_settings.h"

namespace Quillfern::Localization::Testing {

inline std::unique_ptr<LocalizationController> PackagedLanguage(const std::string& code) {
    const std::filesystem::path data = std::filesystem::path(HD_SOURCE_DIR) / "data/localization";
    auto files = PackagedSettings::LoadLocalizationFiles(
        data / "files.json", std::filesystem::path(HD_BUILD_DIR) / "data/localization/Binary");
    auto fonts =
        PackagedSettings::LoadFontSettings(data / "fonts.json", data / "fonts", &PackagedSettings::FindSystemFont);
    auto provider = std::make_shared<LocalizationTextFileProvider>(
        std::make_shared<LanguageDetector>(LanguageOption::DeviceLanguages(code)), files,
        PackagedSettings::LoadCultureInfoConfig(data / "culture.json"),
        std::make_shared<LocalizationSettingsChecker>(files, fonts));
    provider->Initialize();
    auto controller = std::make_unique<LocalizationController>(provider);
    controller->Initialize();
    return controller;
}

}  // namespace Quillfern::Localization::Testing
