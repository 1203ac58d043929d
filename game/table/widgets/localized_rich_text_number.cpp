/*
 * Writes a stored integer into a text label, with Show as the single place that formats it.
 * Setting a value, enabling the object and changing the language all end there.
 */
#include "game/table/widgets/localized_rich_text_number.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::Localization {

void LocalizedRichTextNumber::Awake() {
    if (!_numberLabel) _numberLabel = GetGameObject().GetComponent<Engine::UI::Text>();
    _localizationController = LocalizationControllerBase::Instance();
}

void LocalizedRichTextNumber::OnEnable() {
    if (_localizationController)
        _languageToken = _localizationController->OnLanguageChange().Subscribe([this] { Show(); });
    Show();
}

// The controller is a raw pointer, so the subscription is ended here only while that controller is
// still the current instance.
void LocalizedRichTextNumber::OnDisable() {
    if (_localizationController && _localizationController == LocalizationControllerBase::Instance())
        _languageToken.Reset();
}

void LocalizedRichTextNumber::Set(std::int32_t value) {
    _lastValue = value;
    Show();
}

void LocalizedRichTextNumber::Show() {
    // A value set before Awake has found the label is only stored; OnEnable shows it later.
    if (!_numberLabel) return;
    const auto* formatter = _localizationController ? _localizationController->NumberFormatter() : nullptr;
    // Without a formatter the digits stay ungrouped: 1234567 instead of 1,234,567.
    _numberLabel->SetText(formatter ? formatter->FormatNumber(_lastValue, "N0") : std::to_string(_lastValue));
}

}  // namespace Quillfern::Localization
