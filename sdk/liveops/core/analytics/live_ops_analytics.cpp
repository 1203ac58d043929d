#include "sdk/liveops/core/analytics/live_ops_analytics.h"

#include <stdexcept>

#include "sdk/liveops/core/analytics/live_ops_analytics_records.h"

namespace LiveOps {

using AnalyticsRecords::CallerName;
using AnalyticsRecords::EventRecord;
using Quillfern::Native::QuillFernAnalytics;

namespace {

constexpr std::uint64_t BytesPerMiB = 1048576;

const char* TypeName(LiveOpsEventType type) {
    return type == LiveOpsEventType::postcard ? "postcard" : "map";
}

const char* BannerState(bool isReady) {
    return isReady ? "ready" : "loading";
}

// The level started last: its finish and loss report the number recorded here.
struct LastLevel {
    std::string Id;
    int Num = -1;
};
LastLevel& Last() {
    static LastLevel last;
    return last;
}

}  // namespace

void LiveOpsAnalytics::LiveOpsOnBoarding(const std::string& analyticsId, int uid, const std::string& step,
                                         int segmentId) {
    EventRecord("liveops_onboarding", analyticsId, uid)
        .AddParam("step", step)
        .AddParam("total_steps", TotalOnBoardingSteps)
        .AddOptionalParam("segment_id", segmentId != -1, segmentId)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsLevelStart(const std::string& analyticsId, int uid, int levelNum,
                                         const std::string& levelId, int difficultyLevel, int segmentId,
                                         const std::string& loc) {
    Last() = {levelId, levelNum};
    EventRecord("liveops_level_start", analyticsId, uid)
        .AddParam("level_num", levelNum)
        .AddParam("level_id", levelId)
        .AddParam("difficulty_level", difficultyLevel)
        .AddParam("segment_id", segmentId)
        .AddParam("loc", loc)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsLevelFinish(const std::string& analyticsId, int uid, int levelNum,
                                          const std::string& levelId, int difficultyLevel, int time1s,
                                          const std::string& loc, const std::string& boosters, int segmentId) {
    EventRecord("liveops_level_finish", analyticsId, uid)
        .AddParam("level_num", levelId == Last().Id ? Last().Num : levelNum)
        .AddParam("level_id", levelId)
        .AddParam("difficulty_level", difficultyLevel)
        .AddParam("time_1s", time1s)
        .AddParam("loc", loc)
        .AddParam("boosters", boosters)
        .AddParam("segment_id", segmentId)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsLevelLose(const std::string& analyticsId, int uid, int levelNum,
                                        const std::string& levelId, int difficultyLevel, int time1s, int segmentId) {
    EventRecord("liveops_level_lose", analyticsId, uid)
        .AddParam("level_num", levelId == Last().Id ? Last().Num : levelNum)
        .AddParam("level_id", levelId)
        .AddParam("difficulty_level", difficultyLevel)
        .AddParam("time_1s", time1s)
        .AddParam("segment_id", segmentId)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsPopupOpen(const std::string& analyticsId, int uid, PopupType type,
                                        OpenPlacement placement, int segmentId) {
    EventRecord("liveops_popup_open", analyticsId, uid)
        .AddParam("type", type)
        .AddParam("placement", placement)
        .AddParam("segment_id", segmentId)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsPopupClose(const std::string& analyticsId, int uid, PopupType type, CloseAction action,
                                         int segmentId) {
    EventRecord("liveops_popup_close", analyticsId, uid)
        .AddParam("type", type)
        .AddParam("action", action)
        .AddParam("segment_id", segmentId)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsFinish(const std::string& analyticsId, int uid, LiveOpsEventType type,
                                     FinishReason reason, int stage, int segmentId) {
    EventRecord("liveops_finish", analyticsId, uid)
        .AddParam("type", std::string(TypeName(type)))
        .AddParam("reason", reason)
        .AddParam("stage", stage)
        .AddParam("segment_id", segmentId)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveopsDownloadError(const std::string& analyticsId, int uid, FailReason reason, float time1s,
                                            const std::string& message) {
    EventRecord("liveops_download_error", analyticsId, uid)
        .AddParam("reason", reason)
        .AddParam("time_1s", time1s)
        .AddParam("message", message)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveopsDownloadSuccess(const std::string& analyticsId, int uid, int time1s,
                                              std::uint64_t freeBytes) {
    EventRecord("liveops_download_success", analyticsId, uid)
        .AddParam("time_1s", time1s)
        .AddParam("disk_space", freeBytes / BytesPerMiB)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveopsPackageDownloadSuccess(const std::string& analyticsId, int uid, int time1s,
                                                     std::uint64_t freeBytes, const std::string& url,
                                                     LiveOpsResourceType type, bool isUpdate) {
    const char* category = Category(type);
    EventRecord("liveops_package_download_success", analyticsId, uid)
        .AddParam("time_1s", time1s)
        .AddParam("disk_space", freeBytes / BytesPerMiB)
        .AddParam("url", url)
        .AddParam("category", std::string(category))
        .AddParam("update", isUpdate)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsStageFinish(const std::string& analyticsId, int uid, int stageIndex, int segmentId) {
    EventRecord("liveops_stage_finish", analyticsId, uid)
        .AddParam("stage", stageIndex + 1)
        .AddParam("segment_id", segmentId)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsShowBanner(const std::string& analyticsId, int uid, int segmentId, bool isReady,
                                         const std::string& bannerType) {
    EventRecord("liveops_show_banner", analyticsId, uid)
        .AddParam("segment_id", segmentId)
        .AddParam("state", std::string(BannerState(isReady)))
        .AddParam("type", bannerType)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveopsShowLoading(const std::string& analyticsId, int uid) {
    EventRecord("liveops_show_loading", analyticsId, uid).Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsValidationError(const std::string& analyticsId, int uid, FailReason reason,
                                              const std::string& message) {
    EventRecord("liveops_validation_error", analyticsId, uid)
        .AddParam("reason", static_cast<std::int32_t>(reason))
        .AddParam("message", message)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsSegmentChanged(const std::string& analyticsId, int uid, const std::string& url,
                                             int previousSegmentId) {
    EventRecord("liveops_segment_changed", analyticsId, uid)
        .AddParam("url", url)
        .AddParam("segment_id", previousSegmentId)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsDeeplink(const std::string& url, bool isOpened) {
    QuillFernAnalytics::Create("liveops_deeplink")
        .AddParam("url", url)
        .AddParam("result", isOpened ? 1 : 0)
        .AddParam("module_ver", std::string(LiveOpsConstants::Version))
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveOpsGetReward(const std::string& analyticsId, int uid,
                                        const std::vector<RewardItem>& rewards) {
    EventRecord("liveops_get_reward", analyticsId, uid)
        .AddParam("message", RewardsMessage(rewards))
        .Send(false, CallerName);
}

void LiveOpsAnalytics::LiveopsBannerClick(const std::string& analyticsId, int uid, int segmentId, int stage,
                                          bool isReady, const std::string& bannerType) {
    EventRecord("liveops_banner_click", analyticsId, uid)
        .AddParam("segment_id", segmentId)
        .AddParam("stage", stage)
        .AddParam("state", std::string(BannerState(isReady)))
        .AddParam("type", bannerType)
        .Send(false, CallerName);
}

void LiveOpsAnalytics::HandledException(const std::string& source, const std::string& reason, const std::string& object,
                                        const std::string& message) {
    QuillFernAnalytics::HandledException("liveops", source, reason, LiveOpsConstants::Version, object, message);
}

void LiveOpsAnalytics::HandledException(const std::string& source, Quillfern::Native::HandledExceptionReason reason,
                                        const std::string& object, const std::string& message) {
    QuillFernAnalytics::HandledException("liveops", source, reason, LiveOpsConstants::Version, object, message);
}

void LiveOpsAnalytics::HandledException(const std::string& source, const std::string& object, const std::string& step,
                                        const std::exception& exception) {
    HandledException(source, std::string("exception"), object, step + ": " + exception.what());
}

std::string LiveOpsAnalytics::EventToToAnalyticsStates(const ReadinessFlags& f) {
    std::vector<const char*> parts;
    if (f.Selected) parts.push_back("selected");
    if (f.DownloadBanner && f.DownloadRes && f.DownloadLocal && f.DownloadLevels) {
        parts.push_back("download_all");
    } else {
        if (f.DownloadBanner) parts.push_back("download_banner");
        if (f.DownloadRes) parts.push_back("download_res");
        if (f.DownloadLocal) parts.push_back("download_local");
        if (f.DownloadLevels) parts.push_back("download_levels");
    }
    if (f.ValidateBanner && f.ValidateRes && f.ValidateLocal && f.ValidateLevels) {
        parts.push_back("validate_all");
    } else {
        if (f.ValidateBanner) parts.push_back("validate_banner");
        if (f.ValidateRes) parts.push_back("validate_res");
        if (f.ValidateLocal) parts.push_back("validate_local");
        if (f.ValidateLevels) parts.push_back("validate_levels");
    }
    if (f.PassConditions) parts.push_back("pass_conditions");
    std::string out;
    for (const char* part : parts) {
        if (!out.empty()) out += ',';
        out += part;
    }
    return out;
}

std::string LiveOpsAnalytics::RewardsMessage(const std::vector<RewardItem>& rewards) {
    std::string out;
    for (const auto& reward : rewards) out += reward.Type + ":" + std::to_string(reward.Value) + ",";
    if (!out.empty()) out.pop_back();
    return out;
}

std::string LiveOpsAnalytics::LevelId(const std::string& levelId, int stage) {
    return stage == -1 ? levelId : levelId + "_" + std::to_string(stage);
}

const char* LiveOpsAnalytics::Category(LiveOpsResourceType type) {
    switch (type) {
        case LiveOpsResourceType::ResourcePack:
            return "resources";
        case LiveOpsResourceType::LevelsPack:
            return "levels";
        case LiveOpsResourceType::Localization:
            return "localization";
        case LiveOpsResourceType::Banner:
            return "banner";
    }
    throw std::out_of_range("live-ops resource type " + std::to_string(static_cast<std::int32_t>(type)));
}

}  // namespace LiveOps
