#pragma once
// RateUsLocalizedRichTextField: the app's localized rich text field whose
// localization and fonts are the ones injected (the rate prompt's current
// pair) instead of the app-wide instances. Set them before the field starts;
// setting them later re-reads the text and the font at once.

#include <memory>

#include "sdk/services/localization/components/localized_components.h"

namespace Quillfern::RateUs {

class RateUsLocalizedRichTextField final : public Localization::LocalizedRichTextField {
public:
    // Stores both; a field already started takes them now.
    void SetLocalization(Localization::ILocalizationController* localization,
                         Localization::RichTextFontsControllerBase* fonts);
    // The text element the field writes to; null before it starts.
    [[nodiscard]] std::shared_ptr<Localization::IRichText> Text() const { return _textField; }

protected:
    Localization::LocalizationControllerBase* CreateLocalizationController() override { return _localization; }
    Localization::RichTextFontsControllerBase* CreateFontsController() override { return _fonts; }

private:
    Localization::LocalizationControllerBase* _localization = nullptr;
    Localization::RichTextFontsControllerBase* _fonts = nullptr;
};

}  // namespace Quillfern::RateUs
