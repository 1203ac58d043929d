#pragma once
// ILiveOpsAppStateSender: the game's facts and level events as the live-ops
// module reads them. The session, won-levels and tutorial members come from
// ILiveOpsConditionHost, which the start-condition checkers watch. Events
// are raised on the main thread.
//
// Order of use at start-up: InstallDate first (common progress); then the
// module subscribes to LiveOpsLevelStarted, LiveOpsLevelProgressChanged,
// LiveOpsLevelComplete, LiveOpsLevelFailed and SessionChanged (and the UI
// adapter's HideLiveOpsUi) for good; selection then asks GetBannerType per
// event and may read InstallDate, SessionNumber and LevelsComplete.

#include <map>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/liveops/core/host/live_ops_enums.h"
#include "sdk/liveops/core/host/play_request_data.h"
#include "sdk/liveops/core/start_conditions/i_live_ops_condition_host.h"

namespace LiveOps {

// levelId, stage (-1 without one).
using LevelStartedDelegate = Quillfern::Core::Event<const std::string&, int>;
// levelId, saved progress 0 to 1.
using LevelProgressChanged = Quillfern::Core::Event<const std::string&, float>;
// levelId, progress (1.0 or more completes the level), whole seconds played,
// used boosters (name -> count text), stage.
using LevelCompleteDelegate =
    Quillfern::Core::Event<const std::string&, float, int, const std::map<std::string, std::string>&, int>;
// levelId, progress, whole seconds played, stage.
using LevelLoseDelegate = Quillfern::Core::Event<const std::string&, float, int, int>;

class ILiveOpsAppStateSender : public ILiveOpsConditionHost {
public:
    virtual LevelStartedDelegate& LiveOpsLevelStarted() = 0;
    virtual LevelProgressChanged& LiveOpsLevelProgressChanged() = 0;
    virtual LevelCompleteDelegate& LiveOpsLevelComplete() = 0;
    virtual LevelLoseDelegate& LiveOpsLevelFailed() = 0;
    // NotLiveOpsLevelComplete, TutorialComplete, IsTutorialComplete,
    // SessionChanged, SessionNumber (sessions counted from install) and
    // LevelsComplete (games won): see ILiveOpsConditionHost.
    // The app's install date; the common progress keeps the earliest seen.
    [[nodiscard]] virtual Engine::DateTime InstallDate() const = 0;
    // Whether a reward of that type may be shown; others are left out of
    // the reward screens.
    [[nodiscard]] virtual bool CanShowReward(LiveOpsRewardType reward) const = 0;
    // The screens ask the host to start a level; the host later raises the
    // level events above.
    virtual void RequestLevelStart(const PlayRequestData& data) = 0;
    // 0 for the default level sequence, n >= 1 for "LiveOpsSequence_n";
    // negative values count as 0.
    [[nodiscard]] virtual int GetContentSegment() = 0;
    // The host's check of the current event's levels pack; false with an
    // error text fails that pack.
    virtual bool ValidateLevelPack(std::optional<std::string>& error) = 0;
    // Sent as "banner_type"; none is sent as empty.
    [[nodiscard]] virtual std::optional<std::string> GetBannerType() const = 0;
};

}  // namespace LiveOps
