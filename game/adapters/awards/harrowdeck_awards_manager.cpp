/*
 * Connects the awards module to the game's windows: Init builds the adapters and hands them to the
 * module's manager, while OpenAwards and CloseAwards act on the windows manager given to
 * Subscribe. The opened flag is not set by those two calls but by the windows manager's events, so
 * it also follows a room closed by other means, such as the back key. Awake has to run before
 * Init, which uses the manager made there. Without a subscribed windows manager or a known window
 * type, opening and closing do nothing.
 */
#include "game/adapters/awards/harrowdeck_awards_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "game/adapters/awards/harrowdeck_awards_adapter_challenges.h"
#include "game/adapters/awards/harrowdeck_awards_adapter_sounds.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/menus/me_hub/me_hub_entries.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/net/queue/qnetwork.h"
#include "sdk/ui/transitions/window_swipe_transition.h"

namespace Harrowdeck::Adapters::Awards {

using Quillfern::UI::IWindowController;
using Quillfern::UI::WindowsManager;

void HarrowdeckAwardsManager::Awake() {
    if (!_manager) _manager = std::make_shared<Quillfern::Awards::AwardsManager>();
    Engine::DontDestroyOnLoad(GetGameObject());
}

void HarrowdeckAwardsManager::Init(
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
    std::shared_ptr<Quillfern::Json::IJsonProvider> jsonProvider,
    std::shared_ptr<Quillfern::Native::IQuillAppController> appController,
    std::shared_ptr<Quillfern::Core::IDeviceTypeProvider> deviceTypeProvider,
    std::shared_ptr<Events::EventManagerHarrowdeck> eventManager,
    std::shared_ptr<Quillfern::Localization::LocalizationControllerBase> localizationController,
    std::shared_ptr<Core::Data::AudioManager> audioManager,
    std::shared_ptr<Quillfern::Native::IQuillAbController> abController, AwardsJoins joins) {
    // The first call wins: a later one returns here and its arguments are dropped.
    if (_initialized) return;
    _initialized = true;
    _eventManager = std::move(eventManager);
    _deviceType = std::move(deviceTypeProvider);
    // The hub is held weakly and locked at each call, so the adapter gets null once it is gone.
    // The raw pointer does not keep the hub alive and is meant for immediate use only.
    _challenges = std::make_shared<HarrowdeckAwardsAdapterChallenges>(
        std::move(joins.Calendar), [this] { CloseAwards(); }, [this] { return _meHub.lock().get(); });
    _sounds = std::make_shared<HarrowdeckAwardsAdapterSounds>(std::move(audioManager));
    Quillfern::Awards::AwardsManagerSetup setup(
        std::move(dataProvider), std::move(jsonProvider), std::move(appController), _sounds, std::move(joins.Network),
        std::move(localizationController), std::move(abController), _challenges);
    // Both values must be in the setup before it is moved into the manager's Init.
    setup.Services = Services;
    setup.AppVersion = AppVersion;
    _manager->Init(std::move(setup), Settings);
}

bool HarrowdeckAwardsManager::IsTablet() const {
    // Before Init: the screen's own answer, as the provider gives it.
    return _deviceType ? _deviceType->IsTablet() : Quillfern::Core::DeviceTypeProvider().IsTablet();
}

// Null before Subscribe and after Unsubscribe, so callers check it each time.
WindowsManager* HarrowdeckAwardsManager::Windows() const {
    return _windows.Get().get();
}

void HarrowdeckAwardsManager::OpenAwards() {
    auto* windows = Windows();
    if (!windows || !Window.Known()) return;
    const bool tablet = IsTablet();
    auto transition = std::make_shared<Quillfern::UI::WindowSwipeTransitionForward>(
        Quillfern::UI::QSwipeAnimationType::Down, OpenTransitionSeconds);
    auto* window = Window.Open(*windows, tablet, std::move(transition));
    // A phone's room is an ordinary window and is finished here; only the tablet popup needs a
    // sorting layer of its own.
    if (!window || !tablet) return;
    if (auto* view = window->GetView()) {
        // An existing canvas is reused, so opening the same view again does not stack a second
        // one.
        auto canvas = view->GetComponent<Engine::UI::Canvas>();
        if (!canvas) canvas = view->AddComponent<Engine::UI::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingLayerName = TabletSortingLayer;
        // A canvas of its own takes the room's graphics from the windows' raycaster: without one of
        // its own, taps would pass through the popup.
        if (!view->GetComponent<Engine::UI::GraphicRaycaster>()) view->AddComponent<Engine::UI::GraphicRaycaster>();
    }
}

void HarrowdeckAwardsManager::CloseAwards() {
    if (auto* windows = Windows(); windows && Window.Known()) Window.Close(*windows);
}

// The handlers capture this object, so the two subscriptions are kept as members for Unsubscribe
// to end.
void HarrowdeckAwardsManager::Subscribe(WindowsManager& windowsManager) {
    _windows = Engine::Handle<WindowsManager>(windowsManager);
    _opened = windowsManager.OpenWindow().Subscribe([this](IWindowController* window) { OnWindowOpened(window); });
    _closed = windowsManager.WindowClosed().Subscribe([this](IWindowController* window) { OnWindowClosed(window); });
}

void HarrowdeckAwardsManager::Unsubscribe() {
    _opened.Reset();
    _closed.Reset();
    _windows = {};
}

void HarrowdeckAwardsManager::OnWindowOpened(IWindowController* window) {
    if (window && Window.Known() && Window.Is(window)) _isAwardsOpened = true;
}

// Runs for every window the manager closes, hence the filter first. The done action carries the
// closing window's own screen id.
void HarrowdeckAwardsManager::OnWindowClosed(IWindowController* window) {
    if (!window || !Window.Known() || !Window.Is(window)) return;
    if (_eventManager) _eventManager->SendScreenAction(window->ScreenId(), DoneAction);
    // The main screen may not be open under the room, and then there is no touch blocker to lift.
    if (auto* windows = Windows(); windows && windows->IsOpened<Menus::MainScreenViewController>())
        if (auto* main = windows->GetController<Menus::MainScreenViewController>()) main->SetTouchBlockerActive(false);
    _isAwardsOpened = false;
}

}  // namespace Harrowdeck::Adapters::Awards
