/*
 * Turns what happens in a quest event into calls on EventsCoreAnalytics, adding the event's ids
 * and the module's name and version. State changes share the State helper, and file and package
 * exceptions end in HandledException, which carries no event ids of its own. Nothing is stored and
 * the order of calls is not checked, so the caller decides when a report is due and keeps it from
 * going out twice.
 */
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"

namespace Quillfern::Events::Bramblerun {

using Core::EventsCoreAnalytics;

// Any value other than g_event_pause is reported as ge_screen. A new enumerator needs its own
// branch here, or it goes out under that name; the two functions below work the same way.
std::string_view EnumName(ScreenType value) {
    return value == ScreenType::g_event_pause ? "g_event_pause" : "ge_screen";
}
std::string_view EnumName(LevelsType value) {
    return value == LevelsType::any ? "any" : "sequence";
}
std::string_view EnumName(LevelResult value) {
    return value == LevelResult::lose ? "lose" : "win";
}

namespace {

// The message stays empty except for the wait state, which explains what is ready so far.
void State(const BramblerunEventMetaData& meta, const char* state, std::string_view message = {}) {
    EventsCoreAnalytics::EventStateChanged(BramblerunAnalytics::AnalyticsMeta(meta), state, meta.Segment, message);
}

// Puts the comma before an item, and only when something is already there, so the list has none at
// its start or end.
void Append(std::string& out, const char* text) {
    if (!out.empty()) out += ',';
    out += text;
}

}  // namespace

Core::AnalyticsEventMeta BramblerunAnalytics::AnalyticsMeta(const BramblerunEventMetaData& meta) {
    return Core::AnalyticsEventMeta(meta.AnalyticsId, meta.EventId, Module, ModuleVersion);
}

void BramblerunAnalytics::StateNew(const BramblerunEventMetaData& meta) {
    State(meta, "new");
}
void BramblerunAnalytics::StateWait(const BramblerunEventMetaData& meta, const BramblerunPackagesState& packages) {
    State(meta, "wait", WaitDetails(meta, packages));
}
void BramblerunAnalytics::StateActive(const BramblerunEventMetaData& meta) {
    State(meta, "active");
}
void BramblerunAnalytics::StateCompleted(const BramblerunEventMetaData& meta) {
    State(meta, "completed");
}
void BramblerunAnalytics::StateTimeout(const BramblerunEventMetaData& meta) {
    State(meta, "time_out");
}
// The reported word differs from the method's name; the string is what the receiving side sees, so
// renaming the method must not change it.
void BramblerunAnalytics::StateRemoved(const BramblerunEventMetaData& meta) {
    State(meta, "disappeared");
}
void BramblerunAnalytics::StateTerminated(const BramblerunEventMetaData& meta) {
    State(meta, "terminated");
}

// Lists what is already done while the event waits. With the conditions passed, all four packages
// downloaded and only the banner valid, it gives "conditions_passed,all_downloaded,banner_valid".
// With nothing done it is empty.
std::string BramblerunAnalytics::WaitDetails(const BramblerunEventMetaData& meta, const BramblerunPackagesState& p) {
    std::string out;
    if (meta.HasFlag(BramblerunEventFlags::ConditionsPassed)) Append(out, "conditions_passed");
    // A complete set shrinks to one word; otherwise the finished packages are named one by one in
    // a fixed order.
    if (p.BannerDownloaded && p.ResourcesDownloaded && p.LevelsDownloaded && p.LocalizationDownloaded) {
        Append(out, "all_downloaded");
    } else {
        if (p.BannerDownloaded) Append(out, "banner_downloaded");
        if (p.ResourcesDownloaded) Append(out, "res_downloaded");
        if (p.LevelsDownloaded) Append(out, "levels_downloaded");
        if (p.LocalizationDownloaded) Append(out, "loc_downloaded");
    }
    // Judged apart from the downloads: a package marked valid is listed here whatever its download
    // flag says.
    if (p.BannerValid && p.ResourcesValid && p.LevelsValid && p.LocalizationValid) {
        Append(out, "all_valid");
    } else {
        if (p.BannerValid) Append(out, "banner_valid");
        if (p.ResourcesValid) Append(out, "res_valid");
        if (p.LevelsValid) Append(out, "levels_valid");
        if (p.LocalizationValid) Append(out, "loc_valid");
    }
    return out;
}

void BramblerunAnalytics::EventStart(const BramblerunEventMetaData& meta, LevelsType levelsType) {
    EventsCoreAnalytics::EventStart(AnalyticsMeta(meta), meta.Segment,
                                    {{"levels_type", std::string(EnumName(levelsType))}});
}

void BramblerunAnalytics::EventRestart(const BramblerunEventMetaData& meta, std::uint32_t attemptNumber) {
    EventsCoreAnalytics::EventRestart(AnalyticsMeta(meta), meta.Segment, attemptNumber);
}

void BramblerunAnalytics::EventFinish(const BramblerunEventMetaData& meta, BramblerunFinishReason reason) {
    // Every reason except Complete is reported as "time", including one added later.
    EventsCoreAnalytics::EventFinish(AnalyticsMeta(meta), reason == BramblerunFinishReason::Complete ? "win" : "time",
                                     meta.Segment, 0);
}

void BramblerunAnalytics::EventProgress(const BramblerunEventMetaData& meta, std::uint32_t users, LevelResult result) {
    EventsCoreAnalytics::ProgressChanged(
        AnalyticsMeta(meta), meta.Segment,
        {{"users", static_cast<std::uint64_t>(users)}, {"state", std::string(EnumName(result))}});
}

void BramblerunAnalytics::RewardsClaim(const BramblerunEventMetaData& meta, std::uint32_t awardId,
                                       const std::vector<BramblerunEventBalanceReward>& rewards,
                                       std::uint32_t nowUnix) {
    // The award's id comes first, then one entry per reward. Entries are appended, so two rewards
    // of the same type both stay in the list and are not added up.
    Core::AnalyticsTextMap texts{{EventsCoreAnalytics::RewardAward, std::to_string(awardId)}};
    for (const auto& reward : rewards) {
        texts.emplace_back(EventsCoreAnalytics::RewardTypeName(reward.RewardType), std::to_string(reward.Amount));
    }
    // Seconds since the event's start. The numbers are unsigned, so a clock 60 seconds before the
    // start would wrap to 4294967236; the check turns that into 0. A start of 1000 and a now of
    // 1060 give 60.
    const std::uint32_t time = nowUnix > meta.StartDate ? nowUnix - meta.StartDate : 0;
    EventsCoreAnalytics::RewardClaim(AnalyticsMeta(meta), time, meta.Segment, texts);
}

// Builds the identity in place from the same four values as AnalyticsMeta and sends no segment.
// The banner type is passed on even when it is absent.
void BramblerunAnalytics::OnBannerClick(const BramblerunEventMetaData& meta,
                                        std::optional<std::string_view> bannerType) {
    EventsCoreAnalytics::ClickBanner({meta.AnalyticsId, meta.EventId, Module, ModuleVersion}, 0, "ready", bannerType);
}

void BramblerunAnalytics::OnScreenShow(const BramblerunEventMetaData& meta, ScreenType screen,
                                       const Core::AnalyticsLabel& placement) {
    EventsCoreAnalytics::Screen(AnalyticsMeta(meta), EnumName(screen), placement, meta.Segment);
}

void BramblerunAnalytics::OnScreenAction(const BramblerunEventMetaData& meta, ScreenType screen,
                                         const Core::AnalyticsLabel& action) {
    EventsCoreAnalytics::ScreenAction(AnalyticsMeta(meta), EnumName(screen), action, meta.Segment);
}

// meta may be null, for a link that is not tied to an event. The report then goes out with no
// analytics id and an event id of 0.
void BramblerunAnalytics::Deeplink(const BramblerunEventMetaData* meta, std::string_view url, bool handled) {
    EventsCoreAnalytics::Identity identity{std::nullopt, 0, Module, ModuleVersion};
    if (meta != nullptr) {
        identity.AnalyticsId = meta->AnalyticsId;
        identity.EventId = meta->EventId;
    }
    EventsCoreAnalytics::Deeplink(identity, url, handled);
}

void BramblerunAnalytics::PackageInvalid(const BramblerunEventMetaData& meta,
                                         const Core::MasterConfigEventPackage& package, std::string_view message) {
    // Names the package by its category and id, so package 12 ends in "_12". The event itself is
    // identified by the meta sent along.
    const std::string object =
        "package_" + PackageTypeName(package.PackageType) + "_" + std::to_string(package.PackageId);
    EventsCoreAnalytics::ValidationError(AnalyticsMeta(meta), object, message);
}

// Takes no event meta, so a caller that wants the event known must write it into the subject.
void BramblerunAnalytics::HandledException(std::string_view source, std::string_view subject, std::string_view message,
                                           Core::ExceptionReason reason) {
    EventsCoreAnalytics::GameHandledException(Module, ModuleVersion, source, reason, subject, message);
}

void BramblerunAnalytics::PackageException(const BramblerunEventMetaData& meta,
                                           const Core::MasterConfigEventPackage& package, std::string_view message,
                                           Core::ExceptionReason reason) {
    // Puts the event's id into the text because HandledException has no other place for it: event
    // 9 with package 12 starts with "ev_9_" and ends in "_12".
    const std::string object = "ev_" + std::to_string(meta.EventId) + "_" + PackageTypeName(package.PackageType) + "_" +
                               std::to_string(package.PackageId);
    HandledException("packages", object, message, reason);
}

void BramblerunAnalytics::SendWriteGameHandledException(const LocalData::WriteResult& result, std::string_view fileName,
                                                        std::string_view prefix) {
    // Only a failed write that carries an exception is reported; a failure without one is left
    // out. The check must stay ahead of the code below, which reads the exception.
    if (result.IsSuccess || !result.Exception.has_value()) {
        return;
    }
    // Adds the failure reason to the prefix, so different kinds of write failure get different
    // subjects.
    const std::string object = std::string(prefix) + std::string(LocalData::ToString(result.FailureReason));
    HandledException(fileName, object, MessageSubstring(result.Exception->Message),
                     Core::ExceptionReason::write_exception);
}

void BramblerunAnalytics::SendDeserializeGameHandledException(std::string_view exceptionMessage,
                                                              std::string_view fileName, std::string_view prefix) {
    // There is no failure reason here, so the prefix alone is the subject. The shortened message
    // is a temporary that lives until the call returns, long enough for the view passed in.
    HandledException(fileName, prefix, MessageSubstring(exceptionMessage), Core::ExceptionReason::parse_error);
}

void BramblerunAnalytics::SendSerializeGameHandledException(std::string_view exceptionMessage,
                                                            std::string_view fileName, std::string_view prefix) {
    // Differs from the reading case above in the reason alone, which is what tells the two apart
    // in the reports.
    HandledException(fileName, prefix, MessageSubstring(exceptionMessage), Core::ExceptionReason::invalid_value);
}

std::string BramblerunAnalytics::MessageSubstring(std::string_view message) {
    // Keeps the first MessageLimit characters. A shorter or empty message comes through whole, as
    // substr from position 0 does not throw.
    return std::string(message.substr(0, MessageLimit));
}

// Both package reports take the name from here, so the same package type reads the same in each.
std::string BramblerunAnalytics::PackageTypeName(std::uint32_t packageType) {
    return EventsCoreAnalytics::PackageCategory(packageType);
}

}  // namespace Quillfern::Events::Bramblerun
