#pragma once
// The services every menu window takes. The scene that makes a windows
// manager fills them from its own bundle and hands them down on the
// manager's object (HandDown); a window reads them with HandedDown when it
// is initialised. Each may be absent (a window still works without sound,
// analytics or texts); the helpers below do nothing then.

#include <functional>
#include <memory>
#include <string>

namespace Harrowdeck::Core::Data {
class AudioManager;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Core::Data {
class PlayerProfile;
}
namespace Harrowdeck::Session {
class IAbTests;
class IMenuNavigator;
}  // namespace Harrowdeck::Session
namespace Harrowdeck::Utils {
class IUpdateManager;
}
namespace Quillfern::Localization {
class ILocalizationController;
}
namespace Quillfern::Core {
class IDeviceTypeProvider;
}
namespace Quillfern::Native {
class IQuillZendesk;
}

namespace Harrowdeck::Menus {

class MeBadgesController;

struct MenuServices {
    std::shared_ptr<Core::Data::AudioManager> audio;
    std::shared_ptr<Events::EventManagerHarrowdeck> analytics;
    std::shared_ptr<Quillfern::Localization::ILocalizationController> localization;
    std::shared_ptr<Session::IMenuNavigator> navigator;
    std::shared_ptr<const Session::IAbTests> abTests;
    std::shared_ptr<Core::Data::PlayerProfile> profile;
    // The game's once-a-second update service, paused while a window covers the game.
    std::shared_ptr<Utils::IUpdateManager> updates;
    // The app's phone-or-tablet decision (none: the screen's size decides).
    std::shared_ptr<const Quillfern::Core::IDeviceTypeProvider> deviceType;
    // What the Me tab's badge counts: the awards not yet watched (none while the Me tab is off, and
    // in the game scene, which has no tab bar) and the support desk's unread replies.
    std::shared_ptr<MeBadgesController> meBadges;
    std::shared_ptr<Quillfern::Native::IQuillZendesk> zendesk;

    // The button-click sound.
    void Click() const;
    // The click sound, then `then` when it has finished (at once without sound).
    void ClickThen(std::function<void()> then) const;
    // "g_settings_action".
    void SettingsAction(const std::string& action) const;
    void PauseUpdates() const;
    void ResumeUpdates() const;
    // The player's new-loop A/B group is on.
    [[nodiscard]] bool NewLoopOn() const;
    // "g_screen_action" with the screen id as placement.
    void ScreenAction(const std::string& screenId, const std::string& action) const;
    // "g_screen" for a shown screen.
    void ScreenDisplay(const std::string& screen, const std::string& placement) const;
    // The text of `key` in the current language; the key itself without a controller.
    [[nodiscard]] std::string Text(const std::string& key) const;
    // The app-wide placement of the last acted-on screen.
    void SetCurrentUIPlacement(const std::string& placement) const;
};

}  // namespace Harrowdeck::Menus
