/*
 * Keeps a label in step with a localization controller and an optional fonts controller. Enabling
 * the component, or giving it a new pair while it is active, renews the subscriptions, and both
 * end in Refresh, which writes the text, picks the font and applies the direction. Changes of
 * language or fonts come back to the same Refresh. It runs Awake first, because the font fallback
 * and the mirroring start from the template's values.
 */
#include "sdk/ui/rateus/rate_us_localized_text.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/language_font.h"

namespace Quillfern::RateUs {

void RateUsLocalizedText::Awake() {
    // Reads the template once. Refresh sets a font on the label, and a second read would take that
    // one for the template's; copies carry _read along with the values for the same reason.
    if (_read) return;
    _read = true;
    if (auto text = GetComponent<Engine::UI::Text>()) {
        _alignment = text->Settings().horizontal;
        _templateFont = text->font;
    }
    _scaleX = GetTransform().LocalScale().x;
}

Localization::ILocalizationController* RateUsLocalizedText::Controller() const {
    return _controller ? _controller : Localization::LocalizationControllerBase::Instance();
}

void RateUsLocalizedText::SetController(Localization::ILocalizationController* controller,
                                        Localization::RichTextFontsControllerBase* fonts) {
    _controller = controller;
    _fonts = fonts;
    // A disabled text does not subscribe here, since OnEnable will. Refresh runs either way, so
    // the label is already right when it is shown.
    if (IsActiveAndEnabled()) Listen();
    Refresh();
}

void RateUsLocalizedText::OnEnable() {
    Listen();
    Refresh();
}

void RateUsLocalizedText::OnDisable() {
    _languageChange.Reset();
    _fontsChange.Reset();
}

void RateUsLocalizedText::Listen() {
    _languageChange.Reset();
    _fontsChange.Reset();
    // The callbacks hold a handle instead of this, and do nothing once it no longer resolves.
    Engine::Handle<RateUsLocalizedText> self(*this);
    if (_fonts) {
        _fontsChange = _fonts->FontsUpdated().Subscribe([self] {
            if (auto text = self.Get()) text->Refresh();
        });
    }
    auto* controller = Controller();
    if (!controller) return;
    _languageChange = controller->OnLanguageChange().Subscribe([self] {
        if (auto text = self.Get()) text->Refresh();
    });
}

void RateUsLocalizedText::Refresh() {
    auto text = GetComponent<Engine::UI::Text>();
    if (!text) return;
    Awake();
    auto* controller = Controller();
    std::string value;
    if (controller && !Key.empty()) {
        // A lookup that throws counts as a key without a text.
        try {
            value = controller->GetValueByKey(Key);
        } catch (const std::exception&) {
            value.clear();
        }
    }
    // Without a text for the key the label keeps what it shows.
    if (!value.empty()) text->SetText(value);
    ApplyFont();
    UI::ApplyMirroredLabelDirection(*text, controller && controller->IsArabic(), _alignment, _scaleX);
}

void RateUsLocalizedText::ApplyFont() {
    auto text = GetComponent<Engine::UI::Text>();
    if (!text) return;
    std::shared_ptr<const Engine::Font> font;
    if (_fonts) {
        if (auto face = _fonts->GetFont(Localization::ProjectFontStyle::BodyDefault); face && face->Asset())
            font = Localization::UiRichText::EngineFont(*face->Asset());
    }
    // Until the prompt's own font set is on the device its texts take the template's font, or the app
    // language's font set (the engine's default chain still draws what that set lacks).
    if (!font) font = _templateFont ? _templateFont : UI::LanguageFontChain();
    text->SetFont(font);
}

void RateUsLocalizedText::Localize(Engine::GameObject& root, Localization::ILocalizationController* controller,
                                   Localization::RichTextFontsControllerBase* fonts) {
    // Inactive children are included, so a text that is switched on later already has the right
    // pair.
    for (const auto& text : root.GetComponentsInChildren<RateUsLocalizedText>(Engine::IncludeInactive::Yes))
        text->SetController(controller, fonts);
}

}  // namespace Quillfern::RateUs
