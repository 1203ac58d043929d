/*
 * Turns a localization key into text on a button's label. The state classes supply the key:
 * SetState and ManualUpdate ask KeyOf for it and pass it to SetText, and a null key ends the
 * update with the label untouched.
 */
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
    // A copy may wake before its text sibling exists; the text is looked up again here.
    if (!_text && GameObjectOrNull()) _text = GetComponent<Engine::UI::Text>().get();
    if (!_text) return;
    auto* localization = Quillfern::Localization::LocalizationControllerBase::Instance();
    // Without a localization controller the key itself is shown, so the button still has some
    // text.
    std::string value = localization ? localization->GetValueByKey(key) : key;
    if (withFix && Localization::LiveOpsLocalization::IsArabic())
        value = Localization::LiveOpsLocalization::FixArabic(value);
    _text->SetText(std::move(value));
}

// The pointer leads to this button's own field, so an update reads the key as it is now, and the
// pointer must not outlive the button.
const std::string* LiveOpsMultiTextButtonTwoStates::KeyOf(States state) const {
    switch (state) {
        case States::Next:
            return &_keyNext;
        case States::Done:
            return &_keyDone;
        case States::None:
            break;
    }
    return nullptr;
}

const std::string* LiveOpsMultiTextButtonThreeStates::KeyOf(States state) const {
    switch (state) {
        case States::GoNext:
            return &_keyGoNext;
        case States::Current:
            return &_keyCurrent;
        case States::GoBack:
            return &_keyGoBack;
        case States::None:
            break;
    }
    return nullptr;
}

}  // namespace LiveOps
