#pragma once
// ILeaderboardsScreenHost: what the leaderboards screen needs of the module
// and the host around it: the current tournament and its update event, the
// host's open/close/play/sound hooks, the refresh request, the tutorial and
// fail popups, the server clock, the texts and number format, and the
// avatars and awards the rows show. The screens object binds an
// implementation to each screen controller before opening it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/vector.h"
#include "sdk/core/event.h"
#include "sdk/tournaments/integration/tournaments_enums.h"

namespace Quillfern::Tournaments {

class TournamentEvent;
class TournamentsAvatarController;
class TournamentsAwardsController;
struct TournamentsAvatarInfo;

class ILeaderboardsScreenHost {
public:
    virtual ~ILeaderboardsScreenHost() = default;

    [[nodiscard]] virtual Core::Event<>& TournamentUpdated() = 0;
    [[nodiscard]] virtual std::shared_ptr<TournamentEvent> CurrentTournament() const = 0;

    virtual void OnLeaderboardsOpened() = 0;
    virtual void OnLeaderboardsClosed() = 0;
    // The play button's rectangle in screen points.
    virtual void PlayLevelRequested(Engine::Rect buttonRect) = 0;
    virtual void SoundClick() = 0;

    // Asks the service for the tournament ("click"); `done`(success).
    virtual void RequestTournamentInfo(std::function<void(bool)> done) = 0;
    [[nodiscard]] virtual bool IsTutorialPopUpShown() const = 0;
    virtual void ShowTutorialPopUp() = 0;
    virtual void ShowUpdateFailPopUp() = 0;

    // Server time, Unix seconds.
    [[nodiscard]] virtual std::int64_t Now() const = 0;
    [[nodiscard]] virtual std::string FormatTimeLeft(std::int64_t seconds) const = 0;
    // The text of `key` (empty when missing), shaped for display.
    [[nodiscard]] virtual std::string Text(const std::string& key) const = 0;
    [[nodiscard]] virtual bool IsArabic() const = 0;
    // The current language's grouped whole number ("N0").
    [[nodiscard]] virtual std::string FormatNumber(std::int32_t number) const = 0;

    // The module's avatars and awards for the rows' avatars, gifts and
    // popover medals (null: none shown), and the star icon setting.
    [[nodiscard]] virtual TournamentsAvatarController* AvatarController() const = 0;
    [[nodiscard]] virtual TournamentsAwardsController* AwardsController() const = 0;
    [[nodiscard]] virtual bool UseStarIconForPlayerOnLeaderboard() const = 0;
    // Pages change by swiping as well as by the tabs (the settings' swipe
    // switch); off unless the host turns it on.
    [[nodiscard]] virtual bool UseSwipeForLeaderboards() const { return false; }
    // The settings' screen sorting order: from 0 up the screen's canvas
    // draws at it and the rows' popovers one above; -1 leaves the sorting.
    [[nodiscard]] virtual int ScreenSortingOrder() const { return -1; }
    // True while a page animates: the screen keeps its orientation (when
    // the host rotates automatically at all); false gives rotation back.
    virtual void LockOrientation(bool /*locked*/) {}
    // Marks the promotion of `type`'s board as shown for the tournament and
    // opens the avatars promotion popup; `onClose` after it closed.
    virtual void ShowPromotionPopup(LeaderboardType type, const TournamentsAvatarInfo& avatar,
                                    std::function<void()> onClose) = 0;
};

}  // namespace Quillfern::Tournaments
