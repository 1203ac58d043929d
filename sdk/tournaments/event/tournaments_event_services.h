#pragma once
// What the event controller needs of the module's bundle loader, UI
// controller and awards controller, each as a small interface of its own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

struct AchievementInfo;
struct TournamentsAchievementAvatarInfo;

// The popups the UI controller shows on the module's request.
enum class PopUpType : std::int32_t {
    CalibrationPassed = 0,
    EventEnded = 1,
    NoEvent = 2,
    NoInternet = 3,
    LeaderboardUpdateFail = 4,
    SmthWrong = 5
};

// The current tournament's bundle.
// TournamentsResourceLoader (ui/bundles) implements it; without bundles, BundlelessTournamentResources.
class ITournamentsEventResources {
public:
    virtual ~ITournamentsEventResources() = default;
    // Downloads the bundle of the answer's actual tournament; `loaded` gets
    // the resource name on success only. A download in flight makes this do
    // nothing.
    virtual void DownloadTournamentResources(const TournamentsResponseData& response,
                                             std::function<void(const std::string&)> loaded) = 0;
    // Drops a downloaded resource nobody will use.
    virtual void CleanUpAfterDownload(const std::string& resourceName) = 0;
    [[nodiscard]] virtual bool HasBundleData() const = 0;
    // Loads and installs the downloaded bundle; `installed` only on success.
    virtual void LoadBundleData(const std::string& tournamentName, std::function<void()> installed) = 0;
    // Uninstalls the bundle data, drops downloaded bytes, unloads the
    // bundle and cancels loads in flight.
    virtual void ClearAllData() = 0;
};

// TournamentsUiController (ui/popups) implements it; PendingTournamentPopUps holds the asks until then.
class ITournamentsEventUi {
public:
    virtual ~ITournamentsEventUi() = default;
    // A popup request that waits until the host's main screen allows it.
    virtual void RequestPopUp(PopUpType type) = 0;
    // The finish popup: over an open leaderboards screen, at once when
    // forced, else as a pending EventEnded request.
    virtual void ProceedEventFinish(bool force) = 0;
};

// Implemented by TournamentsAwardsController.
class ITournamentsEventAwards {
public:
    virtual ~ITournamentsEventAwards() = default;
    virtual void ApplyAchievements(const std::vector<AchievementInfo>& achievements) = 0;
    virtual void ApplyAchievedAvatars(const std::vector<TournamentsAchievementAvatarInfo>& avatars) = 0;
    virtual void TryLoadTrophyAssets(const TournamentsResponseTournamentData* record) = 0;
};

}  // namespace Quillfern::Tournaments
