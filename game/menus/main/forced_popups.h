#pragma once
// MainScreenForcedPopupsHandler: the chain of popups that live features put
// in front of the player once the main menu window is idle: tournaments
// first, then live events, then the live-ops finish popup. One pass shows at
// most one popup; a request during a pass causes one more pass two frames
// after it ends; the menu's cross-promotion is dropped when a popup showed.
//
// Idle means: no live-ops window open, the carousel settled, the menu scene
// current, and the main window on top of the menu's windows manager with no
// reward animation playing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/menus/main/main_screen_services.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Harrowdeck::Menus {

class IBannersSettling;
class IEventsPopups;
class ILiveOpsPopups;
class IMenuScene;
class ITournamentsPopups;

class MainScreenForcedPopupsHandler {
public:
    static constexpr int TournamentsWaitFrames = 10;
    static constexpr int RepeatPassFrames = 2;

    // `host` runs the deferred checks (the main window); `sources` are the features' popups (a null one
    // shows nothing), `scene` the menu scene (none: no popup shows).
    MainScreenForcedPopupsHandler(IBannersSettling* banners, Quillfern::UI::IWindowsManager* windows,
                                  Engine::Handle<Engine::Behaviour> host, const ForcedPopupsServices& sources,
                                  std::shared_ptr<IMenuScene> scene);
    ~MainScreenForcedPopupsHandler();

    void Subscribe();
    void Unsubscribe();
    void OnDestroyed() { Unsubscribe(); }
    void Dispose() { Unsubscribe(); }

    void RequestShow();
    void ProcessPopups() { CheckPopupsSequence(); }
    void CheckPopupsSequence();
    [[nodiscard]] bool IsInProgressOrScheduled() const;
    [[nodiscard]] bool CanShowPopups() const;

private:
    void TournamentsStep();
    void EventsStep();
    void LiveOpsStep();
    void EndPopupSequence(bool shown);
    void Defer(int frames, std::function<void()> action);

    IBannersSettling* _bannersController;
    Quillfern::UI::IWindowsManager* _windowsManager;
    Engine::Handle<Engine::Behaviour> _host;
    std::shared_ptr<IMenuScene> _menuScene;
    std::shared_ptr<ITournamentsPopups> _tournaments;
    std::shared_ptr<IEventsPopups> _events;
    std::shared_ptr<ILiveOpsPopups> _liveOps;
    std::vector<Engine::RoutineHandle> _pendingChecks;
    // Tells deferred steps and popup completions that the handler is gone.
    Quillfern::Core::Lifetime _lifetime;
    bool _popupSequenceInProgress = false;
    bool _updatePopupsRequested = false;
    bool _subscribed = false;
    Quillfern::Core::Subscription _eventsRequest, _liveOpsRequest, _bannersSettled;
};

}  // namespace Harrowdeck::Menus
