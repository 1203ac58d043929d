/*
 * Sets up the prompt's text provider with no font settings and picks its first language from the
 * detector's codes.
 */
#include "sdk/ui/rateus/rate_us_localization_controller.h"

namespace Quillfern::RateUs {

RateUsLocalizationTextFileProvider::RateUsLocalizationTextFileProvider(
    std::shared_ptr<Localization::ILanguageDetector> detector, std::shared_ptr<Localization::ILocalizationFiles> files,
    std::shared_ptr<Localization::CultureInfoConfig> cultureInfoConfig)
    : LocalizationTextFileProvider(detector, std::move(files), std::move(cultureInfoConfig), nullptr),
      _detector(std::move(detector)) {}

void RateUsLocalizationTextFileProvider::Initialize() {
    if (_isInitialized) return;
    // The default is found first, as it is the fallback when no device code can be used.
    FindDefault();
    ParseLanguageCodes(_detector ? _detector->GetLocalizationCodes() : std::vector<std::string>{});
    _isInitialized = true;
}

}  // namespace Quillfern::RateUs
