#include "sdk/ui/rateus/rate_us_localized_text.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/arabic_text.h"

namespace Quillfern::RateUs {

void RateUsLocalizedText::Awake() {
    if (_read) return;
    _read = true;
    if (auto text = GetComponent<Engine::UI::Text>()) _alignment = text->Settings().horizontal;
    _scaleX = GetTransform().LocalScale().x;
}

Localization::ILocalizationController* RateUsLocalizedText::Controller() const {
    return _controller ? _controller : Localization::LocalizationControllerBase::Instance();
}

void RateUsLocalizedText::SetController(Localization::ILocalizationController* controller) {
    _controller = controller;
    if (IsActiveAndEnabled()) Listen();
    Refresh();
}

void RateUsLocalizedText::OnEnable() {
    Listen();
    Refresh();
}

void RateUsLocalizedText::OnDisable() {
    _languageChange.Reset();
}

void RateUsLocalizedText::Listen() {
    _languageChange.Reset();
    auto* controller = Controller();
    if (!controller) return;
    Engine::Handle<RateUsLocalizedText> self(*this);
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
        try {
            value = controller->GetValueByKey(Key);
        } catch (const std::exception&) {
            value.clear();
        }
    }
    // Without a text for the key the label keeps what it shows.
    if (!value.empty()) text->SetText(value);
    UI::ApplyMirroredLabelDirection(*text, controller && controller->IsArabic(), _alignment, _scaleX);
}

void RateUsLocalizedText::Localize(Engine::GameObject& root, Localization::ILocalizationController* controller) {
    for (const auto& text : root.GetComponentsInChildren<RateUsLocalizedText>(Engine::IncludeInactive::Yes))
        text->SetController(controller);
}

}  // namespace Quillfern::RateUs
