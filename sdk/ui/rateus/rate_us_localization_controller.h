#pragma once
// The rate prompt's own localization over the texts of its downloaded bundle.
// RateUsLocalizationTextFileProvider answers like the app's text provider (file
// codes, languages, separators by culture, key lookup) but chooses its first
// language from the device's preferred codes alone, each normalized as the app
// normalizes codes, falling back to the file marked default; it needs no font
// settings. RateUsLocalizationController is a plain controller over it: it does
// not register itself as the app's controller.

#include <memory>
#include <string>

#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_file_provider.h"

namespace Quillfern::RateUs {

class RateUsLocalizationTextFileProvider final : public Localization::LocalizationTextFileProvider {
public:
    RateUsLocalizationTextFileProvider(std::shared_ptr<Localization::ILanguageDetector> detector,
                                       std::shared_ptr<Localization::ILocalizationFiles> files,
                                       std::shared_ptr<Localization::CultureInfoConfig> cultureInfoConfig);

    // Once: the default code, then the first device code some file lists and whose data loads, else the default.
    void Initialize() override;

protected:
    // The prompt's fonts are checked when a window opens, not when a language is chosen.
    bool HasFontForCode(const std::string& /*code*/) override { return true; }

private:
    std::shared_ptr<Localization::ILanguageDetector> _detector;
};

class RateUsLocalizationController final : public Localization::LocalizationControllerBase {
    QF_TYPE(RateUsLocalizationController, Localization::LocalizationControllerBase);
    explicit RateUsLocalizationController(std::shared_ptr<Localization::ILocalizationFileProvider> provider)
        : LocalizationControllerBase(std::move(provider)) {}
};

}  // namespace Quillfern::RateUs
