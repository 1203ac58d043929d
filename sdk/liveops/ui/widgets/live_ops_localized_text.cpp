/*
 * Fills a text part with the translation of its key when the component starts, and again when the
 * language changes.
 */
#include "sdk/liveops/ui/widgets/live_ops_localized_text.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/services/localization/localization_controller.h"

namespace LiveOps {

using Localization::LiveOpsLocalization;

void LiveOpsLocalizedText::Awake() {
    Engine::RebindPart(*this, _text);
    // Falls back to the text on the same object; if there is none, Fill does nothing.
    if (!_text) _text = GetComponent<Engine::UI::Text>().get();
}

void LiveOpsLocalizedText::OnStarted() {
    Fill();
    // A repeated start refills the text but must not subscribe twice.
    if (_language.Active()) return;
    Engine::Handle<LiveOpsLocalizedText> self(*this);
    _language = LiveOpsLocalization::LanguageChanged().Subscribe([self] {
        if (auto text = self.Get()) text->Fill();
    });
}

void LiveOpsLocalizedText::Fill() {
    auto* localization = Quillfern::Localization::LocalizationControllerBase::Instance();
    if (!_text || !localization) return;
    const std::string value = localization->GetValueByKey(_key);
    _text->SetText(LiveOpsLocalization::IsArabic() ? LiveOpsLocalization::FixArabic(value) : value);
}

}  // namespace LiveOps
