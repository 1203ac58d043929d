#pragma once
// Test helper: the game's packaged language files (data/localization, packed
// into <build>/data/localization/Binary) in one language: "en", "ar" (right
// to left) or any other code the files serve; empty: the language the files
// name as their default, whatever the machine's locale. The controller
// registers as the process-wide instance.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/localization/language_detector.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/packaged_settings.h"

namespace Quillfern::Localization::Testing {

inline std::shared_ptr<LocalizationController> PackagedTexts(const std::filesystem::path& sourceDir,
                                                             const std::filesystem::path& buildDir,
                                                             const std::string& language) {
    const auto dir = sourceDir / "data/localization";
    auto files = PackagedSettings::LoadLocalizationFiles(dir / "files.json", buildDir / "data/localization/Binary");
    auto culture = PackagedSettings::LoadCultureInfoConfig(dir / "culture.json");
    auto fonts =
        PackagedSettings::LoadFontSettings(dir / "fonts.json", dir / "fonts", &PackagedSettings::FindSystemFont);
    LanguageDetector::Source asked = [] { return std::vector<Native::Language>{}; };
    if (!language.empty()) asked = LanguageOption::DeviceLanguages(language);
    auto provider = std::make_shared<LocalizationTextFileProvider>(
        std::make_shared<LanguageDetector>(std::move(asked)), files, culture,
        std::make_shared<LocalizationSettingsChecker>(files, fonts));
    provider->Initialize();
    auto controller = std::make_shared<LocalizationController>(provider);
    controller->Initialize();
    return controller;
}

}  // namespace Quillfern::Localization::Testing
