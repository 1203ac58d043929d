#pragma once
// HarrowdeckAwardsManager: the game's owner of the awards module for the
// whole run. The composition root makes it on an object that survives scene
// changes and binds it; Init starts the module once with the game's
// collaborators and the two adapters the module calls back (the calendar of
// a tapped cup, the click sound). The menu scene subscribes it to its
// windows manager, where OpenAwards opens the trophy room and the window
// events keep IsAwardsOpened and the main screen's touch blocker right.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "game/adapters/awards/awards_window_type.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/settings/awards_manager_settings.h"
#include "sdk/awards/core/settings/awards_services.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::Core::Data {
class AudioManager;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Quillfern::Core {
class IDeviceTypeProvider;
}
namespace Quillfern::Network {
class QNetwork;
}
namespace Harrowdeck::Menus {
class UiElementsWrapper;
}
// The setup header names the module's other collaborators.

namespace Harrowdeck::Adapters::Awards {

class HarrowdeckAwardsAdapterChallenges;
class HarrowdeckAwardsAdapterSounds;
class IAwardsCalendar;

// What the awards reach outside the module: the request queue of its
// services and the daily challenge's calendar a tapped monthly cup opens.
struct AwardsJoins {
    std::shared_ptr<Quillfern::Network::QNetwork> Network;
    std::shared_ptr<IAwardsCalendar> Calendar;
};

class HarrowdeckAwardsManager final : public Engine::Behaviour {
public:
    // The sorting layer of the trophy room's canvas on tablets.
    static constexpr const char* TemplateName = "HarrowdeckAwardsManager";
    static constexpr const char* TabletSortingLayer = "OverUI";
    static constexpr const char* DoneAction = "done";
    static constexpr float OpenTransitionSeconds = 0.4f;

    // Set on the template before Init: the module's settings asset, the
    // services' addresses and the app version of its requests, and the
    // trophy room's window type.
    Quillfern::Awards::AwardsManagerSettings Settings;
    Quillfern::Awards::AwardsServicesSettings Services;
    std::string AppVersion;
    AwardsWindowType Window;

    // The module's manager, made when the component is created.
    [[nodiscard]] Quillfern::Awards::AwardsManager& Manager() const { return *_manager; }
    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    [[nodiscard]] bool IsAwardsOpened() const { return _isAwardsOpened; }

    // Once; a second call does nothing.
    void Init(std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
              std::shared_ptr<Quillfern::Json::IJsonProvider> jsonProvider,
              std::shared_ptr<Quillfern::Native::IQuillAppController> appController,
              std::shared_ptr<Quillfern::Core::IDeviceTypeProvider> deviceTypeProvider,
              std::shared_ptr<Events::EventManagerHarrowdeck> eventManager,
              std::shared_ptr<Quillfern::Localization::LocalizationControllerBase> localizationController,
              std::shared_ptr<Core::Data::AudioManager> audioManager,
              std::shared_ptr<Quillfern::Native::IQuillAbController> abController, AwardsJoins joins);

    // The Me hub's holder, made after Init while the Me tab is on: a cup that
    // opens the calendar stops it following its events.
    void SetMeHub(const std::shared_ptr<Menus::UiElementsWrapper>& meHub) { _meHub = meHub; }

    // Opens the trophy room in the subscribed windows manager, sliding up
    // from the bottom: a popup on the "OverUI" layer on tablets, a full
    // window on phones. Nothing without a subscription or a window type.
    void OpenAwards();

    // Follows the windows manager's window-opened and window-closed events.
    void Subscribe(Quillfern::UI::WindowsManager& windowsManager);
    void Unsubscribe();
    // The subscribed windows manager, while it exists.
    [[nodiscard]] Quillfern::UI::WindowsManager* Windows() const;

protected:
    void Awake() override;

private:
    void OnWindowOpened(Quillfern::UI::IWindowController* window);
    void OnWindowClosed(Quillfern::UI::IWindowController* window);
    void CloseAwards();
    [[nodiscard]] bool IsTablet() const;

    std::shared_ptr<Quillfern::Awards::AwardsManager> _manager;
    std::shared_ptr<HarrowdeckAwardsAdapterChallenges> _challenges;
    std::shared_ptr<HarrowdeckAwardsAdapterSounds> _sounds;
    std::shared_ptr<Events::EventManagerHarrowdeck> _eventManager;
    std::shared_ptr<Quillfern::Core::IDeviceTypeProvider> _deviceType;
    // Weak: the Me hub's windows reach the awards, so a strong hold would keep both alive after the app ends.
    std::weak_ptr<Menus::UiElementsWrapper> _meHub;
    Engine::Handle<Quillfern::UI::WindowsManager> _windows;
    Quillfern::Core::Subscription _opened, _closed;
    bool _initialized = false;
    bool _isAwardsOpened = false;
};

}  // namespace Harrowdeck::Adapters::Awards
