#pragma once
// What a preparation event asks of its type: the storage, the framework's
// services and the type's banner, UI and levels sub-controllers. The type
// controller implements it; every member but the storage may answer that
// the service is missing (null, false), and the event then goes on without it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/events/core/event/event_records.h"
#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Quillfern::Events::Core::SubControllers {
class SubControllerPackages;
}
namespace Quillfern::Events::Core {
class SubControllerLocalization;
class SubControllerThemes;
}  // namespace Quillfern::Events::Core
namespace Quillfern::SoundEngine {
class ISoundEngineSettings;
}

namespace Quillfern::Event::Preparation {

class PreparationEvent;

class IPreparationEventHost {
public:
    virtual ~IPreparationEventHost() = default;

    virtual LocalData::LocalStorage& Storage() = 0;
    virtual Events::Core::SubControllers::SubControllerPackages* PackagesService() = 0;
    virtual Events::Core::ISubControllerStartConditions* StartConditionsService() = 0;
    virtual Events::Core::ISubControllerClient* ClientService() = 0;
    virtual Events::Core::ISubControllerAwards* AwardsService() = 0;

    // The banner sub-controller: show or hide the event's banner, and the
    // banner view's report that it is on screen or gone.
    virtual void RequestShowBanner(PreparationEvent& event) = 0;
    virtual void RequestHideBanner(PreparationEvent& event) = 0;
    virtual void BannerVisibilityChanged(PreparationEvent& event, bool isOnScreen) = 0;
    // Whether the event's downloaded Banner package gives a banner view, whether or not the
    // event may show it now (its texts, theme and sounds are registered as for a shown banner).
    virtual bool CanBuildBanner(PreparationEvent& event) = 0;
    // The UI sub-controller: a popup pass, and the finish popups (true when
    // the popup opened; `onClosed` runs when it closes).
    virtual void RequestShowPopup() = 0;
    // The same, only once every package of `event` is downloaded.
    virtual void RequestShowPopup(const PreparationEvent& event) = 0;
    virtual bool TryOpenFinishPopup(PreparationEvent& event, bool isWin, std::function<void()> onClosed) = 0;
    // The event's promo popup at `placement`: `onOpen` runs once it is up, `onClosed` when it
    // closes; false when it did not open.
    virtual bool TryOpenPromoPopup(PreparationEvent& event, const std::string& placement, std::function<void()> onOpen,
                                   std::function<void()> onClosed, bool animated) = 0;
    // Closes the window on top without animation.
    virtual void CloseTopWindowAtOnce() = 0;
    // The levels sub-controller's level-start request to the game.
    virtual void RequestLevelStart(const Events::Core::EventPlayRequest& request) = 0;
    // Where the themes, texts and sounds of the event's packages go while a
    // view needs them: the framework's themes and localization, and the type's
    // sounds sub-controller (by event id and package type number).
    virtual Events::Core::SubControllerThemes* ThemesService() = 0;
    virtual Events::Core::SubControllerLocalization* LocalizationService() = 0;
    virtual void AddSoundSettings(std::uint32_t eventId, std::uint32_t packageType,
                                  const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings) = 0;
    virtual void RemoveSoundSettings(std::uint32_t eventId, std::uint32_t packageType) = 0;
    // The settings' extra analytics for games of any mode.
    [[nodiscard]] virtual bool NeedAnyLevelsAnalytics() const = 0;
};

}  // namespace Quillfern::Event::Preparation
