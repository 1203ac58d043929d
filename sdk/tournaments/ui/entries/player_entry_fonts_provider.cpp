/*
 * Keeps a default and a bold font of two kinds, rich-text and engine fonts, and puts them on row
 * labels. The rich-text pair is fetched again whenever the controller reports a change, while the
 * engine pair stays as given at construction. A change replaces the stored fonts but restyles no
 * label, so rows have to apply them again.
 */
#include "sdk/tournaments/ui/entries/player_entry_fonts_provider.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/fonts/rich_text_font.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"

namespace Quillfern::Tournaments {

PlayerEntryFontsProvider::PlayerEntryFontsProvider(Localization::RichTextFontsControllerBase* fontsController,
                                                   std::shared_ptr<const Engine::Font> defaultEngineFont,
                                                   std::shared_ptr<const Engine::Font> boldEngineFont)
    : _fontsController(fontsController),
      _defaultEngineFont(std::move(defaultEngineFont)),
      _boldEngineFont(std::move(boldEngineFont)) {
    UpdateRichTextFonts();
    // The handler holds this pointer, so the provider has to stay at its address while subscribed.
    if (_fontsController != nullptr)
        _fontsUpdated = _fontsController->FontsUpdated().Subscribe([this] { UpdateRichTextFonts(); });
}

void PlayerEntryFontsProvider::UpdateRichTextFonts() {
    if (_fontsController == nullptr) return;
    _defaultFont = _fontsController->GetFont(DefaultFontStyle);
    _boldFont = _fontsController->GetFont(BoldFontStyle);
}

void PlayerEntryFontsProvider::ApplyRichTextFont(Engine::UI::Text& label, bool bold) const {
    const auto font = GetRichTextFont(bold);
    // A font without an asset still passes on its spacing and size below; the label then keeps its
    // current typeface.
    if (font && font->Asset()) {
        if (auto engineFont = Localization::UiRichText::EngineFont(*font->Asset())) label.SetFont(engineFont);
    }
    // This is a copy, so nothing changes on the label until SetSettings.
    auto settings = label.Settings();
    // The size is capped by the label: a font size of 17 with a maximum of 15 gives 15, and 12
    // stays 12. A size of 0 leaves the label's own.
    if (font) {
        settings.characterSpacing = font->CharSpace();
        settings.lineSpacing = font->LineSpace();
        // The row's template caps the size: the font set's sizes are the app's text
        // styles, which may be larger than a row label's box.
        if (font->FontSize() > 0) settings.fontSize = std::min(static_cast<float>(font->FontSize()), settings.maxSize);
    }
    settings.bold = bold;
    label.SetSettings(settings);
}

void PlayerEntryFontsProvider::ApplyEngineFont(Engine::UI::Text& label, bool bold) const {
    if (auto font = GetEngineFont(bold)) label.SetFont(font);
    auto settings = label.Settings();
    settings.bold = bold;
    label.SetSettings(settings);
}

}  // namespace Quillfern::Tournaments
