#pragma once
// BramblerunAnalytics: the quest event's analytics events and handled-error
// reports, built on the framework's EventsCoreAnalytics (which adds the
// common parameters and sends). Every event carries lo_type "bramble-run"
// and module_ver "1.8.0"; an event's identity is its meta record: id = the
// analytics id, uid = the event id, segment_id = its segment. Main thread.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/types/quest/data/bramblerun_common_data.h"
#include "sdk/events/types/quest/data/bramblerun_event_data.h"
#include "sdk/persistence/storage/storage_results.h"

namespace Quillfern::Events::Bramblerun {

enum class ScreenType : std::int32_t { ge_screen = 0, g_event_pause = 1 };
enum class LevelsType : std::int32_t { sequence = 0, any = 1 };
enum class LevelResult : std::int32_t { win = 0, lose = 1 };

std::string_view EnumName(ScreenType value);
std::string_view EnumName(LevelsType value);
std::string_view EnumName(LevelResult value);

// Which of an event's packages are downloaded and, where its validator has
// run, found valid; read for the wait details of the "wait" state.
struct BramblerunPackagesState {
    bool BannerDownloaded = false, ResourcesDownloaded = false, LevelsDownloaded = false,
         LocalizationDownloaded = false;
    bool BannerValid = false, ResourcesValid = false, LevelsValid = false, LocalizationValid = false;
};

class BramblerunAnalytics {
public:
    static constexpr const char* Module = "bramble-run";
    static constexpr const char* ModuleVersion = "1.8.0";
    static constexpr std::size_t MessageLimit = 128;

    // The event's identity as the framework's analytics take it.
    static Core::AnalyticsEventMeta AnalyticsMeta(const BramblerunEventMetaData& meta);

    // ---- lo_state ----------------------------------------------------------------
    static void StateNew(const BramblerunEventMetaData& meta);
    static void StateWait(const BramblerunEventMetaData& meta, const BramblerunPackagesState& packages);
    static void StateActive(const BramblerunEventMetaData& meta);
    static void StateCompleted(const BramblerunEventMetaData& meta);
    static void StateTimeout(const BramblerunEventMetaData& meta);
    static void StateRemoved(const BramblerunEventMetaData& meta);
    static void StateTerminated(const BramblerunEventMetaData& meta);
    // The "wait" message: "conditions_passed", then "all_downloaded" or each
    // downloaded package, then "all_valid" or each valid package, joined by
    // commas; empty when none applies.
    static std::string WaitDetails(const BramblerunEventMetaData& meta, const BramblerunPackagesState& packages);

    // ---- the event's course --------------------------------------------------------
    static void EventStart(const BramblerunEventMetaData& meta, LevelsType levelsType);
    static void EventRestart(const BramblerunEventMetaData& meta, std::uint32_t attemptNumber);
    // reason "win" for a completed event, else "time"; stage 0.
    static void EventFinish(const BramblerunEventMetaData& meta, BramblerunFinishReason reason);
    // users: rivals still standing.
    static void EventProgress(const BramblerunEventMetaData& meta, std::uint32_t users, LevelResult result);
    // message: "award" → the award id, then each reward's type name → amount.
    static void RewardsClaim(const BramblerunEventMetaData& meta, std::uint32_t awardId,
                             const std::vector<BramblerunEventBalanceReward>& rewards, std::uint32_t nowUnix);

    // ---- banner, screens, deep links, validation ------------------------------------
    static void OnBannerClick(const BramblerunEventMetaData& meta, std::optional<std::string_view> bannerType);
    static void OnScreenShow(const BramblerunEventMetaData& meta, ScreenType screen,
                             const Core::AnalyticsLabel& placement);
    static void OnScreenAction(const BramblerunEventMetaData& meta, ScreenType screen,
                               const Core::AnalyticsLabel& action);
    // Without an event: no id and uid 0.
    static void Deeplink(const BramblerunEventMetaData* meta, std::string_view url, bool handled);
    // object "package_{type}_{id}".
    static void PackageInvalid(const BramblerunEventMetaData& meta, const Core::MasterConfigEventPackage& package,
                               std::string_view message);

    // ---- game_handled_exception -------------------------------------------------------
    static void HandledException(std::string_view source, std::string_view subject, std::string_view message,
                                 Core::ExceptionReason reason);
    // source "packages", object "ev_{event id}_{type}_{package id}".
    static void PackageException(const BramblerunEventMetaData& meta, const Core::MasterConfigEventPackage& package,
                                 std::string_view message, Core::ExceptionReason reason);
    // Only for a failed write that carries an exception: object = prefix +
    // the failure reason's name, reason write_exception.
    static void SendWriteGameHandledException(const LocalData::WriteResult& result, std::string_view fileName,
                                              std::string_view prefix);
    static void SendDeserializeGameHandledException(std::string_view exceptionMessage, std::string_view fileName,
                                                    std::string_view prefix);
    static void SendSerializeGameHandledException(std::string_view exceptionMessage, std::string_view fileName,
                                                  std::string_view prefix);
    // The message cut to its first 128 characters.
    static std::string MessageSubstring(std::string_view message);

    // The package type's name in lower case ("banner", "resources",
    // "localization", "levels"), else its number.
    static std::string PackageTypeName(std::uint32_t packageType);
};

}  // namespace Quillfern::Events::Bramblerun
