#pragma once
// TournamentsSimpleLocalizedRichTextFont: the right-to-left layout of a
// rich-text label in the tournament templates. With NeedArabicScaleInverse,
// an Arabic language mirrors the label (alignment, scale x, pivot x, and
// with NeedInversePosition the anchored position x) from the layout it had
// when first seen, and any other language restores that layout exactly. It
// never touches the label's text or font. The label is the one on the same
// object, else (for an inactive object) the first one below it.

#include "sdk/services/localization/components/localized_components.h"

namespace Quillfern::Tournaments {

class TournamentsSimpleLocalizedRichTextFont final : public Localization::LocalizedRichTextFont {
public:
    TournamentsSimpleLocalizedRichTextFont() { NeedArabicRtlSet = false; }
    // Takes the controller and applies the current language now, without
    // following later changes (the first activation still subscribes).
    void Init();

protected:
    void Start() override;
    // The label keeps the font the template gave it.
    Localization::RichTextFontsControllerBase* CreateFontsController() override { return nullptr; }
    void UpdateFonts() override {}

private:
    // Finds the label and remembers its layout, once.
    void RememberLayout();
    bool _layoutRemembered = false;
};

}  // namespace Quillfern::Tournaments
