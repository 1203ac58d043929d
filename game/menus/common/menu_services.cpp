/*
 * Forwards the menus' calls to whichever services the bundle holds. Each helper checks its own
 * pointer first, so a window can call it on an empty bundle. The helpers keep no state: whatever
 * they change lives in the shared services.
 */
#include "game/menus/common/menu_services.h"

#include "game/core/update_managers.h"
#include "game/save/player_profile.h"
#include "game/save/services/audio_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/app_services.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Menus {

void MenuServices::Click() const {
    if (audio) audio->PlaySound(Core::Data::SoundType::ButtonClick);
}

void MenuServices::ClickThen(std::function<void()> then) const {
    // With audio, `then` is handed over to the sound call and not run here; without audio it runs
    // before this method returns, so a caller must be ready for its effects at once. Only the path
    // without audio checks for an empty `then`.
    if (audio) {
        audio->PlaySound(Core::Data::SoundType::ButtonClick, std::move(then));
    } else if (then) {
        then();
    }
}

void MenuServices::SettingsAction(const std::string& action) const {
    if (analytics) analytics->SendSettingsAction(action);
}

void MenuServices::PauseUpdates() const {
    if (updates) updates->SetPauseState(true);
}

void MenuServices::ResumeUpdates() const {
    if (updates) updates->SetPauseState(false);
}

bool MenuServices::NewLoopOn() const {
    // A missing A/B service counts as the group being off.
    return abTests && abTests->NewLoopOn();
}

void MenuServices::ScreenAction(const std::string& screenId, const std::string& action) const {
    if (analytics) analytics->SendScreenAction(screenId, action);
}

void MenuServices::ScreenDisplay(const std::string& screen, const std::string& placement) const {
    if (analytics) analytics->SendScreenDisplay(screen, placement);
}

std::string MenuServices::Text(const std::string& key) const {
    return localization ? localization->GetValueByKey(key) : key;
}

void MenuServices::SetCurrentUIPlacement(const std::string& placement) const {
    if (navigator) navigator->SetCurrentUIPlacement(placement);
}

}  // namespace Harrowdeck::Menus
