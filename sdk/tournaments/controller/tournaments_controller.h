#pragma once
// TournamentsController: the root of the tournaments module and the host's
// only entry point. The host constructs it and calls Initialize once remote
// config has arrived; the module starts only when the remote switch
// "tournaments_enabled" is 1. Screens, popups, the banner and the widget
// reach the root through Instance. Main thread only.
//
// A start migrates older saves (key/value store to local storage, then the
// 2.1 repairs), writes the module version to "persistent_data", creates the
// sub-controllers (app info, participation notices, server clock, awards,
// back end, event controller) and initialises them in the order notices,
// awards callback, event controller, back end, so the event controller
// already hears the back end's log-in. With UI parts it asks for the bundle
// loader before the event controller and for the windows side right after
// it; without them the win-screen widget, the pending popup and the deep link
// answer none or false.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/event.h"
#include "sdk/tournaments/data/common_persistent_data_wrapper.h"
#include "sdk/tournaments/integration/i_tournaments_awards.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/migration/migrate_to_tournament_module_command.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::LocalData {
class LocalStorage;
}

namespace Quillfern::Tournaments {

class AppInfoProvider;
class TimeStampController;
class TournamentEvent;
class TournamentsAwardsController;
class TournamentsBackendController;
class TournamentsDeepLinkController;
class TournamentsEventController;
class TournamentsStatsEventsController;
class BundlelessTournamentResources;
class ITournamentsEventResources;
class ITournamentsUiParts;
class PendingTournamentPopUps;

class TournamentsController {
public:
    // Sets Instance to the new object; nothing else.
    TournamentsController();
    ~TournamentsController();
    TournamentsController(const TournamentsController&) = delete;
    TournamentsController& operator=(const TournamentsController&) = delete;

    // The last root constructed (null once it is destroyed).
    [[nodiscard]] static TournamentsController* Instance();

    // Starts the module: does nothing once it has started; returns at once,
    // keeping nothing, when the enable check fails (a later call checks
    // again). Otherwise keeps the host data, writes the module version to
    // "persistent_data" at once and creates the sub-controllers. Throws
    // Core::ArgumentNullException for a missing argument and lets the
    // remote config's not-ready error pass before anything is kept.
    void Initialize(std::shared_ptr<TournamentsInitializationData> initializationData,
                    std::shared_ptr<TournamentsSettings> settings);
    // The host's bundles and windows, asked for by the next start that
    // passes the enable check; kept for the root's life. Set before
    // Initialize; later calls change nothing once the module started.
    void SetUiParts(std::shared_ptr<ITournamentsUiParts> parts);

    // True once Initialize passed the enable check; never cleared.
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    // The current tournament; none while the event controller does not exist.
    [[nodiscard]] std::shared_ptr<TournamentEvent> CurrentTournament() const;
    // The win-screen widget for the game mode; none unless enabled and the
    // UI controller can show the current, active tournament.
    [[nodiscard]] std::optional<Ui::Widgets::QuillWidgetDataPair> GetWinScreenWidget(int gameMode) const;
    // Shows the popup requested earlier, if any; false while the UI
    // controller does not exist.
    bool TryShowPendingPopUp(std::function<void()> onClosed);
    // Opens the tournament from a deep link to "tournaments" or "universal"
    // (any scheme but the web's, any case); false for another text, and
    // while the deep-link controller does not exist (it needs the screens).
    bool OpenTournamentsScreenFromDeeplink(const std::string& deeplink);
    // The banner's state; kept by the event controller when it exists.
    void IsBannerActive(bool isActive);

    // The host data (null until enabled), its storage, and the common
    // persistent record's file (null until enabled).
    [[nodiscard]] const std::shared_ptr<TournamentsInitializationData>& Data() const { return _data; }
    [[nodiscard]] const std::shared_ptr<LocalData::LocalStorage>& LocalStorage() const { return _localStorage; }
    [[nodiscard]] const std::shared_ptr<CommonPersistentDataWrapper>& PersistentData() const { return _persistentData; }
    [[nodiscard]] const std::shared_ptr<TournamentsSettings>& Settings() const { return _settings; }

    // The sub-controllers; null until enabled.
    [[nodiscard]] AppInfoProvider* AppInfo() const { return _appInfoProvider.get(); }
    [[nodiscard]] TimeStampController* TimeStamps() const { return _timeStampController.get(); }
    [[nodiscard]] TournamentsStatsEventsController* StatsEvents() const { return _statsEventsController.get(); }
    [[nodiscard]] TournamentsAwardsController* Awards() const { return _awardsController.get(); }
    [[nodiscard]] TournamentsBackendController* Backend() const { return _backendController.get(); }
    [[nodiscard]] TournamentsEventController* Events() const { return _eventController.get(); }

    // A tournament's progress of the older format through the host's getter of the initialisation data;
    // none without a getter, before Initialize, or when the host has none for `id`.
    [[nodiscard]] std::optional<Data::Models::TournamentsEventProgressData> GetProgressDataFromLegacy(
        const std::string& id) const;
    // Takes over the tournament state a host kept itself into `storage` (see
    // MigrateToTournamentModuleCommand); nothing without a record.
    static void MigrateToTournamentsModule(const TournamentsMigrationData* record, LocalData::LocalStorage& storage,
                                           const std::string& directory = {});

    // The current tournament reported a change or was cleared.
    Core::Event<> TournamentUpdated;
    // The logged-in tournament user was dropped.
    Core::Event<> UserChanged;
    // Once per tournament (uuid), when the player first has points after
    // calibration.
    Core::Event<std::string> OnBecameTournamentParticipant;
    // Once per tournament (uuid, 0-based rank on the first leaderboard),
    // when its result is applied.
    Core::Event<std::string, int> OnTournamentFinished;
    // For each medal claimed when the finish popup shows.
    Core::Event<const TournamentsAwardEvent&> ApplyReward;

private:
    void MigrateToLocalStorage();
    void MigrateTo21();
    void SaveCurrentVersion();
    void CreateControllers();
    void InitializeControllers();

    bool _isEnabled = false;
    std::shared_ptr<TournamentsInitializationData> _data;
    std::shared_ptr<TournamentsSettings> _settings;
    std::shared_ptr<LocalData::LocalStorage> _localStorage;
    std::shared_ptr<CommonPersistentDataWrapper> _persistentData;
    // Declared in creation order, so they are destroyed in reverse.
    std::unique_ptr<AppInfoProvider> _appInfoProvider;
    std::unique_ptr<TournamentsStatsEventsController> _statsEventsController;
    std::unique_ptr<TimeStampController> _timeStampController;
    std::unique_ptr<PendingTournamentPopUps> _popUps;
    std::unique_ptr<TournamentsAwardsController> _awardsController;
    std::unique_ptr<TournamentsBackendController> _backendController;
    std::unique_ptr<BundlelessTournamentResources> _resources;
    std::unique_ptr<TournamentsEventController> _eventController;
    // Only with the host's parts, which answer its questions about the screens.
    std::unique_ptr<TournamentsDeepLinkController> _deepLinkController;
    // Destroyed first: the windows and the bundle loader use the above.
    std::shared_ptr<ITournamentsUiParts> _uiParts;
    ITournamentsEventResources* _hostResources = nullptr;
};

}  // namespace Quillfern::Tournaments
