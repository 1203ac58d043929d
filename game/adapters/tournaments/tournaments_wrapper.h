#pragma once
// TournamentsWrapper: the one owner of the tournaments module in the game.
// It says whether tournaments run, starts the module once, reports each
// finished game's score to it and passes the game's requests for the
// module's pending popups on. Until Init every operation but
// AreTournamentEnabled does nothing. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/adapters/tournaments/tournaments_host_adapters.h"
#include "game/adapters/tournaments/tournaments_ui_parts.h"
#include "game/session/core/games_manager.h"
#include "game/session/core/session_services.h"
#include "sdk/core/subscription.h"

namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace Quillfern::LocalData {
class LocalStorage;
}
namespace Quillfern::Backend {
class IWebRequestProvider;
}
namespace Quillfern::VEXA {
class ResourcesProvider;
}
namespace Quillfern::Native {
class IConfigController;
class IQuillAbController;
class IQuillAppController;
class IQuillZendesk;
}  // namespace Quillfern::Native
namespace Quillfern::Tournaments {
class TournamentsSettings;
}

namespace Harrowdeck::Adapters::Tournaments {

// What the game hands the module at Init.
struct TournamentsHost {
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> DataProvider;
    std::shared_ptr<Quillfern::LocalData::LocalStorage> LocalStorage;
    std::shared_ptr<Quillfern::Backend::IWebRequestProvider> RequestsProvider;
    std::shared_ptr<Quillfern::Native::IQuillAbController> AbController;
    std::shared_ptr<Quillfern::VEXA::ResourcesProvider> ResourcesProvider;
    std::shared_ptr<Quillfern::Native::IQuillAppController> AppController;
    std::shared_ptr<Quillfern::Native::IConfigController> ConfigController;
    std::shared_ptr<Quillfern::Native::IQuillZendesk> Zendesk;
    std::weak_ptr<Awards::HarrowdeckAwardsManager> Awards;
    Core::Data::AudioManager* Audio = nullptr;
    bool IsTablet = false;
    std::function<std::string()> AppVersion;
    // The high-score run's total, reported when a high-score game is lost.
    std::function<int()> HighScoreTotal;
    // Opens a game for the module's play buttons.
    std::function<void()> PlayRequested;
    // Whether the current scene and top window allow a tournaments popup.
    std::function<bool()> CanShowPopUp;
    // The windows the module's windows open in now: the scene's, or a win
    // screen's over them. Without it they open in the last given windows.
    std::function<Quillfern::UI::IWindowsManager*()> CurrentWindows;
};

// The games manager reports a closed high-score run through the session's
// tournaments port.
class TournamentsWrapper final : public Session::ITournaments {
public:
    static constexpr const char* TournamentsScreenId = "tournament_screen";
    // The window types of the module's end-of-tournament popups.
    static constexpr std::array<const char*, 2> TournamentFinishedPopupTypes{"TournamentsNextTimePopUpVc",
                                                                             "TournamentsFinishedWithAwards"};

    // `enabledSwitch` reads the remote "tournaments_enabled" (default 1).
    explicit TournamentsWrapper(std::function<bool()> enabledSwitch) : _enabledSwitch(std::move(enabledSwitch)) {}
    ~TournamentsWrapper() override;
    TournamentsWrapper(const TournamentsWrapper&) = delete;
    TournamentsWrapper& operator=(const TournamentsWrapper&) = delete;

    [[nodiscard]] bool AreTournamentEnabled() const { return !_enabledSwitch || _enabledSwitch(); }
    // Once: creates the adapters, follows `games`' current game and starts
    // the module with them (its own settings may still keep it disabled). A
    // failed Init (the host record refuses a missing service, or the
    // module's start throws) keeps nothing: the wrapper stays uninitialised
    // and follows no game. Every game mode's win screen gets the progress card.
    void Init(std::shared_ptr<Quillfern::Tournaments::TournamentsController> controller,
              std::shared_ptr<Quillfern::Tournaments::TournamentsSettings> settings, TournamentsHost host,
              Session::GamesManager* games);

    [[nodiscard]] bool IsInited() const { return _isInited; }
    [[nodiscard]] const std::shared_ptr<Quillfern::Tournaments::TournamentsController>& TournamentsController() const {
        return _controller;
    }
    [[nodiscard]] bool HasActiveAndVisibleTournament() const;
    // The app-state sender the module hears games from; null before Init.
    [[nodiscard]] const std::shared_ptr<TournamentsAppStateSender>& AppStateSender() const { return _sender; }
    [[nodiscard]] bool NeedShowPopup() const { return _ui && _ui->NeedShowPopup(); }
    // The module's bundles and windows as the game built them; null before
    // Init and once the module root is gone.
    [[nodiscard]] std::shared_ptr<TournamentsUiParts> UiParts() const { return _uiParts.lock(); }
    void ShowPendingPopUp();
    // A finished game's score: a lost high-score run's total; the daily,
    // live-ops, event, bramble and story games' own score; random deals and
    // the tutorial report nothing.
    void LevelCompleted(std::int32_t score) override;
    void SetWindowsManager(Quillfern::UI::IWindowsManager* manager);
    // The window is one of the module's end-of-tournament popups
    // (TournamentFinishedPopupTypes).
    [[nodiscard]] static bool IsFinishedPopup(const Quillfern::UI::IWindowController* window);

private:
    void OnGameChanged(const Session::GamesManager::GamePtr& game);
    void OnGameFinished(const Session::HarrowdeckGame& game);

    std::function<bool()> _enabledSwitch;
    bool _isInited = false;
    std::shared_ptr<Quillfern::Tournaments::TournamentsController> _controller;
    std::shared_ptr<TournamentsUiAdapter> _ui;
    std::shared_ptr<TournamentsAppStateSender> _sender;
    // Owned by the module root.
    std::weak_ptr<TournamentsUiParts> _uiParts;
    std::function<int()> _highScoreTotal;
    Quillfern::Core::Subscription _gamesToken;
    Quillfern::Core::Subscription _stateToken;
};

}  // namespace Harrowdeck::Adapters::Tournaments
