/*
 * Gives a localized field a new localization and fonts pair, and makes a field that has already
 * started read and follow it at once.
 */
#include "sdk/ui/rateus/rate_us_localized_rich_text_field.h"

namespace Quillfern::RateUs {

void RateUsLocalizedRichTextField::SetLocalization(Localization::ILocalizationController* localization,
                                                   Localization::RichTextFontsControllerBase* fonts) {
    // A controller of another kind is stored as null by this cast.
    _localization = dynamic_cast<Localization::LocalizationControllerBase*>(localization);
    _fonts = fonts;
    if (!_isInitialized) return;
    Unsubscribe();
    Init();
    Subscribe();
}

}  // namespace Quillfern::RateUs
