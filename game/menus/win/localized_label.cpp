/*
 * Shows one key's text in the current language: enabling takes the service and subscribes Refresh
 * to language changes, disabling lets both go, and each failed lookup falls back to the key.
 */
#include "game/menus/win/localized_label.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/win/win_screen_services.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Menus {

std::string WithFirstArgument(std::string format, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains "{0}" is not
    // expanded again and the loop ends.
    for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}

std::string LocalizedLabel::TextOf(const Quillfern::Localization::ILocalizationController* localization,
                                   const std::string& key) {
    if (!localization) return key;
    try {
        std::string text = localization->GetValueByKey(key);
        return text.empty() ? key : text;
    } catch (const std::exception&) {
        return key;
    }
}

void LocalizedLabel::Refresh() {
    if (auto text = GetGameObject().GetComponent<Engine::UI::Text>()) text->SetText(TextOf(_localization.get(), Key));
}

void LocalizedLabel::OnEnable() {
    _localization = HandedDown<WinScreenServices>(*this)->Menu.localization;
    if (_localization) _languageChange = _localization->OnLanguageChange().Subscribe([this] { Refresh(); });
    Refresh();
}

void LocalizedLabel::OnDisable() {
    // The subscription's callback uses this label, so it ends first, while the service is still
    // held.
    _languageChange.Reset();
    _localization.reset();
}

}  // namespace Harrowdeck::Menus
