/*
 * Translates what happens to a preparation event into the framework's analytics calls. Values are
 * read from the event view at the moment of the call, turned into the names and texts that are
 * sent, and passed to EventsCoreAnalytics; nothing is stored between calls. The state reported can
 * differ from the state the event is in, since missing packages turn active into wait and a
 * timed-out disappearance into finished. Widget events share one builder for their additions.
 */
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"

#include <fmt/format.h>

#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

namespace {

using Events::Core::AnalyticsEventMeta;
using Events::Core::EventPackageType;
using Events::Core::EventsCoreAnalytics;
using Common = Constants::Common;

// Takes the type name and version from the meta, unlike the deeplink calls, which fill in this
// module's constants.
EventsCoreAnalytics::Identity IdentityOf(const AnalyticsEventMeta& meta) {
    return {meta.AnalyticsId, meta.EventId, meta.EventTypeName, meta.ModuleVersion};
}

// Comma-separated items of the packages not downloaded yet.
void AddMissingPackages(const IPreparationEventAnalyticsView& event, std::string& message) {
    // The order here is the order in the message. Localization is not listed, so a missing
    // localization package is not reported.
    static constexpr std::pair<EventPackageType, const char*> Items[] = {
        {EventPackageType::Banner, Constants::Analytics::DownloadBanner},
        {EventPackageType::Resources, Constants::Analytics::DownloadPacks},
        {EventPackageType::Levels, Constants::Analytics::DownloadLevels},
    };
    for (const auto& [type, item] : Items) {
        if (!event.IsPackageDownloaded(type)) {
            // The separator depends on what the caller already put in: after "wait_condition" each
            // item gets a comma, while in an empty message the first item has none.
            if (!message.empty()) {
                message += ',';
            }
            message += item;
        }
    }
}

// The state is a parameter of its own because callers may report another one than event.State()
// returns.
void SendState(const IPreparationEventAnalyticsView& event, PreparationEventState state, const std::string& message) {
    EventsCoreAnalytics::EventStateChanged(event.AnalyticsMeta(), EventPreparationAnalytics::StateName(state),
                                           event.ContentSegment(), message);
}

}  // namespace

const char* EventPreparationAnalytics::StateName(PreparationEventState state) {
    switch (state) {
        case PreparationEventState::New:
            return "new";
        case PreparationEventState::Wait:
            return "wait";
        case PreparationEventState::Active:
            return "active";
        case PreparationEventState::Completed:
            return "completed";
        case PreparationEventState::Finished:
            return "finished";
        case PreparationEventState::Disappeared:
        case PreparationEventState::DisappearedFromConfig:
            return "disappeared";
    }
    // Reached just for a value outside the enum.
    return "";
}

// The empty result for an unknown type is relied on by GameHandledException, which then uses the
// number.
const char* EventPreparationAnalytics::PackageTypeName(EventPackageType type) {
    switch (type) {
        case EventPackageType::Banner:
            return "Banner";
        case EventPackageType::Resources:
            return "Resources";
        case EventPackageType::Localization:
            return "Localization";
        case EventPackageType::Levels:
            return "Levels";
    }
    return "";
}

void EventPreparationAnalytics::GameHandledException(std::string_view source, ExceptionReason reason,
                                                     std::string_view object, std::string_view message) {
    EventsCoreAnalytics::GameHandledException(Common::TypeName, Common::Version, source, reason, object, message);
}

void EventPreparationAnalytics::GameHandledException(const Events::Core::MasterConfigEventPackage& package,
                                                     ExceptionReason reason, std::string_view object,
                                                     std::string_view message) {
    // Type 2 with id 17 gives "package_2_17".
    GameHandledException(fmt::format("package_{0}_{1}", package.PackageType, package.PackageId), reason, object,
                         message);
}

void EventPreparationAnalytics::GameHandledException(EventPackageType type, ExceptionReason reason,
                                                     std::string_view object, std::string_view message) {
    const char* name = PackageTypeName(type);
    // An unnamed type still stays recognizable: value 9 gives "package_9".
    const std::string typeText = *name != '\0' ? std::string(name) : std::to_string(static_cast<std::uint32_t>(type));
    GameHandledException("package_" + typeText, reason, object, message);
}

void EventPreparationAnalytics::EventStateChanged(const IPreparationEventAnalyticsView& event,
                                                  bool isDisappearedBecauseAutoFinishedByTime) {
    const PreparationEventState state = event.State();
    std::string message;
    switch (state) {
        case PreparationEventState::New:
        case PreparationEventState::Completed:
        case PreparationEventState::DisappearedFromConfig:
            SendState(event, state, message);
            return;
        case PreparationEventState::Wait:
            message = "wait_condition";
            AddMissingPackages(event, message);
            SendState(event, state, message);
            return;
        case PreparationEventState::Active:
            // A skipped event is silent while active; its skip is reported with the finish below.
            if (event.IsSkipped()) {
                return;
            }
            AddMissingPackages(event, message);
            // An active event whose packages are not all there is reported as wait. Its message
            // holds the missing items alone, without the "wait_condition" that marks a real Wait
            // state.
            SendState(event, message.empty() ? PreparationEventState::Active : PreparationEventState::Wait, message);
            return;
        case PreparationEventState::Disappeared:
            // A disappearance is reported only when the event ran out of time, and then as
            // finished; otherwise nothing is sent.
            if (!isDisappearedBecauseAutoFinishedByTime) {
                return;
            }
            [[fallthrough]];
        case PreparationEventState::Finished:
            SendState(event, PreparationEventState::Finished, event.IsSkipped() ? "skipped" : "");
            return;
    }
}

void EventPreparationAnalytics::OnBannerClick(const IPreparationEventAnalyticsView& event,
                                              std::string_view bannerType) {
    EventsCoreAnalytics::ClickBanner(IdentityOf(event.AnalyticsMeta()), event.ContentSegment(), "ready", bannerType);
}

// Only the id and event id are taken from the meta. Without one, the type and version are still
// sent, so the link can be assigned to this module.
void EventPreparationAnalytics::Deeplink(const AnalyticsEventMeta* meta, std::string_view url, bool isAccepted) {
    if (meta != nullptr) {
        Deeplink(meta->AnalyticsId, meta->EventId, url, isAccepted);
    } else {
        EventsCoreAnalytics::Deeplink({std::nullopt, 0, Common::TypeName, Common::Version}, url, isAccepted);
    }
}

void EventPreparationAnalytics::Deeplink(std::string_view analyticsId, std::uint32_t eventId, std::string_view url,
                                         bool isAccepted) {
    EventsCoreAnalytics::Deeplink({analyticsId, eventId, Common::TypeName, Common::Version}, url, isAccepted);
}

void EventPreparationAnalytics::StageFinish(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t stage,
                                            std::uint32_t levelNumber, std::uint32_t timeS) {
    // The time moves to the front here, ahead of segment and stage. All of these are plain 32-bit
    // numbers, so a mix-up would compile.
    EventsCoreAnalytics::StageFinish(meta, timeS, segment, stage,
                                     {{"level_num", static_cast<std::uint64_t>(levelNumber)}});
}

Events::Core::AnalyticsAdditions EventPreparationAnalytics::GetWidgetAdditions(
    const IPreparationEventAnalyticsView& event, WidgetType type, int position) {
    static constexpr const char* TypeNames[] = {"progress", "promo", "currency"};
    const PreparationEventState state = event.State();
    std::string stateText;
    // The win is checked before the state, so a won event that has since finished reads
    // "completed" and not "time_out". An event that is not won and is in New, Wait or Completed
    // sends an empty state.
    if (event.IsWin()) {
        stateText = "completed";
    } else if (state == PreparationEventState::Active) {
        stateText = "active";
    } else if (state == PreparationEventState::Finished || state == PreparationEventState::Disappeared ||
               state == PreparationEventState::DisappearedFromConfig) {
        stateText = "time_out";
    }
    // A negative value becomes a huge index in this cast, so the single check against 3 covers
    // both ends and yields an empty type. The name table must follow the order of WidgetType.
    const auto typeIndex = static_cast<std::size_t>(type);
    return {
        {"progress", static_cast<std::int64_t>(event.CurrentLevelIndex())},
        {"type", std::string(typeIndex < 3 ? TypeNames[typeIndex] : "")},
        {"state", stateText},
        {"position", std::to_string(position)},
    };
}

void EventPreparationAnalytics::WidgetShow(const IPreparationEventAnalyticsView& event, WidgetType type, int position) {
    EventsCoreAnalytics::WidgetShow(event.AnalyticsMeta(), GetWidgetAdditions(event, type, position));
}

// Each action is reported as open, with the same additions as WidgetShow, so both events describe
// the widget alike.
void EventPreparationAnalytics::WidgetAction(const IPreparationEventAnalyticsView& event, WidgetType type,
                                             int position) {
    EventsCoreAnalytics::WidgetAction(event.AnalyticsMeta(), Events::Core::WidgetActionType::open,
                                      GetWidgetAdditions(event, type, position));
}

}  // namespace Quillfern::Event::Preparation
