#pragma once
// LiveOpsAnalytics: every record the live-ops module sends, through the
// analytics event builder (consent parameters off). Records about an event
// start with "id" (its analytics id), "uid" (its id) and "module_ver".
//
// It also keeps the stored table of the state last reported for each event
// seen (under "liveops_state_2.3"), so that state changes are reported once
// and in order: ConfigUpdated adds the events of each changed config as
// "new" and walks events that left the service's config to "disappeared"
// (an ended active one through "completed" and "finished"), or reports them
// as "unpublished" while their end is unknown. A state is stored only when it
// rises. "liveops_deeplink" and the handled problems carry no event fields.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/liveops/core/analytics/live_ops_analytics_types.h"
#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/config_data/pack_id.h"
#include "sdk/native/analytics/handled_exception_reason.h"

namespace Quillfern::DataManagement {
class IDataProvider;
}

namespace LiveOps {

class LiveOpsAnalytics {
public:
    static constexpr const char* SaveKey = "liveops_state_2.3";
    static constexpr int TotalOnBoardingSteps = 6;

    // The current event's id, or nothing when no event is current.
    using CurrentEventUid = std::function<std::optional<int>()>;

    // Which of an event's packages are downloaded or valid, in the order
    // of the wait message.
    struct ReadinessFlags {
        bool Selected = false;
        bool DownloadBanner = false, DownloadRes = false, DownloadLocal = false, DownloadLevels = false;
        bool ValidateBanner = false, ValidateRes = false, ValidateLocal = false, ValidateLevels = false;
        bool PassConditions = false;
    };

    // One reward: its type's name and the award id (medals) or amount.
    struct RewardItem {
        std::string Type;
        std::int64_t Value = 0;
    };

    // Reads the table (an empty one when it is missing or unreadable).
    static void Initialize(std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
                           CurrentEventUid currentEventUid);
    static void ConfigUpdated(std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
                              const LiveOpsConfig& config, bool isFromCache);
    static void SaveEventStates();
    [[nodiscard]] static const LiveOpsStateData& EventStates();
    // Forgets the table and the statics, as at a new process.
    static void Reset();

    static void LiveOpsStarted(const std::string& analyticsId, int uid, LiveOpsEventType type, int segmentId,
                               std::int64_t finishDate);
    static void LiveOpsOnBoarding(const std::string& analyticsId, int uid, const std::string& step, int segmentId);
    static void LiveOpsLevelStart(const std::string& analyticsId, int uid, int levelNum, const std::string& levelId,
                                  int difficultyLevel, int segmentId, const std::string& loc);
    static void LiveOpsLevelFinish(const std::string& analyticsId, int uid, int levelNum, const std::string& levelId,
                                   int difficultyLevel, int time1s, const std::string& loc, const std::string& boosters,
                                   int segmentId);
    static void LiveOpsLevelLose(const std::string& analyticsId, int uid, int levelNum, const std::string& levelId,
                                 int difficultyLevel, int time1s, int segmentId);
    static void LiveOpsPopupOpen(const std::string& analyticsId, int uid, PopupType type, OpenPlacement placement,
                                 int segmentId);
    static void LiveOpsPopupClose(const std::string& analyticsId, int uid, PopupType type, CloseAction action,
                                  int segmentId);
    static void LiveOpsFinish(const std::string& analyticsId, int uid, LiveOpsEventType type, FinishReason reason,
                              int stage, int segmentId);
    static void LiveopsDownloadError(const std::string& analyticsId, int uid, FailReason reason, float time1s,
                                     const std::string& message);
    static void LiveopsDownloadSuccess(const std::string& analyticsId, int uid, int time1s, std::uint64_t freeBytes);
    // Throws std::out_of_range for a type outside 0 to 3.
    static void LiveopsPackageDownloadSuccess(const std::string& analyticsId, int uid, int time1s,
                                              std::uint64_t freeBytes, const std::string& url, LiveOpsResourceType type,
                                              bool isUpdate);
    static void LiveOpsStageFinish(const std::string& analyticsId, int uid, int stageIndex, int segmentId);
    // Records the state in the table, then sends it (even when it did not rise).
    static void LiveOpsState(const std::string& analyticsId, int uid, AnalyticsEventState state, int segmentId,
                             const std::string& message);
    static void LiveOpsShowBanner(const std::string& analyticsId, int uid, int segmentId, bool isReady,
                                  const std::string& bannerType);
    static void LiveopsShowLoading(const std::string& analyticsId, int uid);
    static void LiveOpsValidationError(const std::string& analyticsId, int uid, FailReason reason,
                                       const std::string& message);
    static void LiveOpsSegmentChanged(const std::string& analyticsId, int uid, const std::string& url,
                                      int previousSegmentId);
    static void LiveOpsDeeplink(const std::string& url, bool isOpened);
    static void LiveOpsGetReward(const std::string& analyticsId, int uid, const std::vector<RewardItem>& rewards);
    static void LiveopsBannerClick(const std::string& analyticsId, int uid, int segmentId, int stage, bool isReady,
                                   const std::string& bannerType);

    // "game_handled_exception" with module "liveops" and its version.
    static void HandledException(const std::string& source, const std::string& reason, const std::string& object,
                                 const std::string& message);
    static void HandledException(const std::string& source, Quillfern::Native::HandledExceptionReason reason,
                                 const std::string& object, const std::string& message);
    // Reason "exception"; the message is the step's name, ": " and what().
    static void HandledException(const std::string& source, const std::string& object, const std::string& step,
                                 const std::exception& exception);

    // The wait message: the readiness flags joined with ",".
    [[nodiscard]] static std::string EventToToAnalyticsStates(const ReadinessFlags& flags);
    // "Type:value" per reward, joined with ",".
    [[nodiscard]] static std::string RewardsMessage(const std::vector<RewardItem>& rewards);
    // The level's id, with "_" and the stage when the stage is not -1.
    [[nodiscard]] static std::string LevelId(const std::string& levelId, int stage);
    // "resources", "levels", "localization" or "banner"; throws std::out_of_range otherwise.
    [[nodiscard]] static const char* Category(LiveOpsResourceType type);
};

}  // namespace LiveOps
