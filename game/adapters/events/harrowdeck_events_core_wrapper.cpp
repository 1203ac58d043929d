/*
 * Builds the event framework's controller, wires the game's adapters into it and undoes the
 * game-side wiring on destruction. Initialize makes the levels adapter first, registers it with
 * the games manager and the save provider, gathers the enabled event types and hands everything
 * over in one managers object. The framework starts only after that wiring is complete. PublicApi
 * and OpenEventScreen depend on the flag set at the very end, and OpenEventScreen also needs the
 * request held by the levels adapter.
 */
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"

#include <optional>
#include <vector>

#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/adapters/events/harrowdeck_event_preparation_wrapper.h"
#include "game/adapters/events/harrowdeck_events_adapter_levels.h"
#include "game/adapters/events/harrowdeck_events_adapters.h"
#include "game/rules/model/card_enums.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/core/games_manager.h"
#include "sdk/events/core/factory/framework_sub_controllers.h"
#include "sdk/events/core/public_api/events_public_api_ui.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Harrowdeck::Adapters::Events {

namespace EventsCore = Quillfern::Events::Core;

namespace {

// The quest's win-screen card: its progress on the win screens of quest games, whatever the event's progress.
EventsCore::WidgetSetupMap QuestWidgetSetup() {
    namespace W = Quillfern::Ui::Widgets;
    W::QuillWidgetSetup setup;
    setup.SetupMode = 0;
    setup.GameModeForProgressWidget = std::vector<int>{static_cast<int>(Core::GameMode::Bramble)};
    setup.GameModeForPromoWidget = std::vector<int>{};
    setup.Mode = W::WidgetProviderMode::ForceProgress;
    setup.EnableRewardedForWalletWidget = true;
    // The key 106 is the value of BramblerunEventType, so the two must change together.
    return {{106, {setup}}};
}

}  // namespace

HarrowdeckEventsCoreWrapper::HarrowdeckEventsCoreWrapper(EventsCoreHost host) : _host(std::move(host)) {}

// Both registrations are raw pointers that would dangle once _levels is released. Each is cleared
// only if it still points to this wrapper's adapter, so a listener registered by someone else
// since then is left in place. _levels is null if Initialize never got past its first check.
HarrowdeckEventsCoreWrapper::~HarrowdeckEventsCoreWrapper() {
    // The games manager outlives the wrapper: it must not keep the levels adapter.
    if (_host.Games && _levels && _host.Games->Services().Events == _levels.get())
        _host.Games->Services().Events = nullptr;
    if (_host.Store.Saves && _levels && _host.Store.Saves->GetListeners().Events == _levels.get())
        _host.Store.Saves->SetEventsListener(nullptr);
}

void HarrowdeckEventsCoreWrapper::Initialize(std::shared_ptr<EventsCore::EventCoreSettingsScriptable> settings,
                                             std::shared_ptr<Quillfern::Native::IQuillAppController> appController,
                                             std::shared_ptr<Quillfern::Native::IConfigController> configController,
                                             std::shared_ptr<Quillfern::Native::IQuillAbController> abController,
                                             std::shared_ptr<Quillfern::Native::IQuillUtils> utils,
                                             std::shared_ptr<Quillfern::Network::QNetwork> network,
                                             std::shared_ptr<Quillfern::Native::IQuillZendesk> zendesk,
                                             std::shared_ptr<Quillfern::Awards::AwardsManager> awardsManager,
                                             std::shared_ptr<Core::Tutorial::TutorialProvider> tutorialProvider) {
    // The levels adapter takes the win counter and games manager by reference, so a null one stops
    // here before anything is built. _initialized then stays false and PublicApi keeps returning
    // null.
    if (_initialized || !_host.Wins || !_host.Games) return;
    _controller = std::make_unique<EventsCore::EventsController>(
        EventsCore::FrameworkSubControllers(_host.AppVersion, _host.TemplatesFolder));
    auto* api = _controller->PublicApi();
    // A missing API is passed on as null, which the levels adapter accepts by dropping its
    // reports.
    _levels = std::make_shared<HarrowdeckEventsAdapterLevels>(api ? api->Levels() : nullptr, *_host.Wins, *_host.Games,
                                                              _host.Scenes, _host.Store);
    // Keeps a reference to *_levels, not a shared pointer, so the levels adapter has to be made
    // first and must outlive this one.
    _ui = std::make_shared<HarrowdeckEventsAdapterUi>(_host.Windows, *_levels, _host.Scenes);
    _tutorial = std::make_shared<HarrowdeckEventsAdapterTutorial>(std::move(tutorialProvider));
    _banner = std::make_shared<HarrowdeckEventsAdapterBannerType>();
    _rewards = std::make_shared<HarrowdeckEventsAdapterRewards>(_host.RewardedAdsEnabled);
    // The games manager gets a non-owning pointer; _levels keeps the adapter alive until the
    // destructor takes the pointer back.
    _host.Games->Services().Events = _levels.get();
    // Each save of an event game reports the level's progress to the framework.
    if (_host.Store.Saves) _host.Store.Saves->SetEventsListener(_levels.get());

    auto managers = std::make_shared<EventsCore::EventsControllerInitializationManagers>();
    if (_host.Bramble && _host.Bramble->Enabled()) {
        managers->EventTypeControllers.push_back(_host.Bramble->BramblerunController());
        // The chooser holds raw pointers to the quest wrapper, the level API and the reports
        // target, so they must stay valid as long as level starts can reach it. The request's
        // address is that of the caller's argument, good for the length of the call only.
        _levels->SetWinratesChooser([bramble = _host.Bramble, levels = api ? api->Levels() : nullptr,
                                     reports = _host.Reports](const Session::EventPlayRequest& request) {
            bramble->SetWinrates(&request, levels, reports);
        });
    }
    // A null or disabled wrapper adds no entry, so the list never receives the null controller of
    // a disabled preparation type.
    if (_host.Preparation && _host.Preparation->Enabled())
        managers->EventTypeControllers.push_back(_host.Preparation->EventPreparationController());
    managers->Settings = std::move(settings);
    managers->AdapterUi = _ui;
    managers->AdapterLevels = _levels;
    managers->AdapterTutorial = _tutorial;
    managers->AdapterBanner = _banner;
    managers->AdapterRewards = _rewards;
    managers->AppController = std::move(appController);
    managers->ConfigController = std::move(configController);
    managers->AbController = std::move(abController);
    managers->QuillUtils = std::move(utils);
    managers->QNetwork = std::move(network);
    managers->Zendesk = std::move(zendesk);
    managers->Awards = std::move(awardsManager);
    managers->ClearCachedConfig = false;
    managers->WidgetSetup = QuestWidgetSetup();
    // The managers object is moved away here, so every field has to be filled before this line.
    _controller->Initialize(std::move(managers));
    // Set after the framework has started, so during the call above PublicApi still returns null
    // and OpenEventScreen returns false.
    _initialized = true;
}

EventsCore::ISubControllerPublicApi* HarrowdeckEventsCoreWrapper::PublicApi() const {
    return _initialized && _controller ? _controller->PublicApi() : nullptr;
}

bool HarrowdeckEventsCoreWrapper::IsEnabled() {
    // Asks the framework's static state, not this wrapper's _initialized flag, so the two are
    // separate answers.
    return EventsCore::EventsController::IsEnabled() && EventsCore::EventsController::IsInitialized();
}

bool HarrowdeckEventsCoreWrapper::OpenEventScreen(const std::string& placement) const {
    auto* api = PublicApi();
    // The request check comes before the dereference below. The request outlives its game, so the
    // screen can still be opened after the level has ended.
    if (!api || !api->Ui() || !_levels || !_levels->PlayRequest()) return false;
    return api->Ui()->OpenEventScreen(*_levels->PlayRequest(), placement, false);
}

}  // namespace Harrowdeck::Adapters::Events
