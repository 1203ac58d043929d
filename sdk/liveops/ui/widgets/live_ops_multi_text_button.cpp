#include "sdk/liveops/ui/widgets/live_ops_multi_text_button.h"

#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/services/localization/localization_controller.h"

namespace LiveOps {

void LiveOpsMultiTextButtonBase::Awake() {
    Engine::RebindPart(*this, _text);
}

void LiveOpsMultiTextButtonBase::SetText(const std::string& key, bool withFix) {
    if (!_text) return;
    auto* localization = Quillfern::Localization::LocalizationControllerBase::Instance();
    std::string value = localization ? localization->GetValueByKey(key) : key;
    if (withFix && Localization::LiveOpsLocalization::IsArabic())
        value = Localization::LiveOpsLocalization::FixArabic(value);
    _text->SetText(std::move(value));
}

void LiveOpsMultiTextButtonTwoStates::SetState(States state) {
    if (state == _state) return;
    _state = state;
    Show();
}

void LiveOpsMultiTextButtonTwoStates::ManualUpdate() {
    Show();
}

void LiveOpsMultiTextButtonTwoStates::Show() {
    if (_state == States::Next) SetText(_keyNext, true);
    if (_state == States::Done) SetText(_keyDone, true);
}

void LiveOpsMultiTextButtonThreeStates::SetState(States state) {
    if (state == _state) return;
    _state = state;
    Show();
}

void LiveOpsMultiTextButtonThreeStates::ManualUpdate() {
    Show();
}

void LiveOpsMultiTextButtonThreeStates::Show() {
    switch (_state) {
        case States::GoNext:
            SetText(_keyGoNext, true);
            break;
        case States::Current:
            SetText(_keyCurrent, true);
            break;
        case States::GoBack:
            SetText(_keyGoBack, true);
            break;
        case States::None:
            break;
    }
}

}  // namespace LiveOps
