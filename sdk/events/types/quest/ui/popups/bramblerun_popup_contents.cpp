#include "sdk/events/types/quest/ui/popups/bramblerun_popup_contents.h"

#include "engine/ui/rect_transform.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/standard/arabic_text.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunRewardedPopupContent::ConfigureUi() {
    if (!_lurkerSprite && _lurkerSpriteLoader) _lurkerSprite = _lurkerSpriteLoader();
    if (_image != nullptr) _image->SetSprite(_lurkerSprite);
    if (_descriptionText == nullptr) return;
    auto* localization = Localization::LocalizationControllerBase::Instance();
    const auto text = localization != nullptr ? localization->GetValueByKey(_descTextKey) : std::string();
    if (localization == nullptr || !localization->IsArabic()) {
        _descriptionText->SetText(text);
        return;
    }
    _descriptionText->SetText(Localization::ArabicShaper::Shape(text, false, localization->UseHindu(), false, false));
    if (_descriptionLocalized != nullptr) _descriptionLocalized->OnStarted();
    UI::FixArabicLines(_descriptionText);
}

float BramblerunRewardedPopupContent::GetHeight() const {
    if (_descriptionLocalized != nullptr) _descriptionLocalized->OnStarted();
    const float height = _descriptionText != nullptr ? _descriptionText->PreferredHeight() : 0;
    if (_descriptionRt != nullptr) _descriptionRt->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, height);
    return height + _additionalHeight;
}

}  // namespace Quillfern::Events::Bramblerun
