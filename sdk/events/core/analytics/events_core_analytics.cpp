/*
 * Builds the framework's analytics events and hands each one to the native SendEvent. Where an
 * operation accepts both an AnalyticsEventMeta and an Identity, the meta is reduced to an Identity
 * of text views and both forms meet in one function, so the key order is written once. There a
 * Params object collects keys and values in call order, copying the texts, and its Send adds the
 * caller's extras and passes the list on. Nothing is kept between calls, so the views in an
 * Identity only have to outlive the call that uses them.
 */
#include "sdk/events/core/analytics/events_core_analytics.h"

#include "sdk/native/analytics/quill_fern_analytics.h"

namespace Quillfern::Events::Core {

namespace {

using Identity = EventsCoreAnalytics::Identity;

// The parameters of one event in their order.
class Params {
public:
    // The text is copied into the list, so a view of a temporary string, such as the result of
    // PackageCategory or FormatToString, only has to live until this call returns.
    Params& Text(const char* key, AnalyticsText value) {
        _values.emplace_back(key, std::string(value.value_or("")));
        return *this;
    }
    // A label made from an enum value outside its name table holds an empty string, while a null
    // label holds nothing; both are stored as "" here.
    Params& Label(const char* key, const AnalyticsLabel& value) {
        _values.emplace_back(key, value.Value.value_or(""));
        return *this;
    }
    // Ids, segments, stages and seconds have 32 bits or fewer at the callers and widen here
    // without loss.
    Params& UInt(const char* key, std::uint64_t value) {
        _values.emplace_back(key, value);
        return *this;
    }
    Params& Int(const char* key, std::int64_t value) {
        _values.emplace_back(key, value);
        return *this;
    }
    // A float argument widens exactly, which keeps its rounding: 0.1f is stored as about
    // 0.100000001.
    Params& Float(const char* key, double value) {
        _values.emplace_back(key, value);
        return *this;
    }
    // id, uid, lo_type.
    Params& Head(const Identity& event) {
        // LevelEvent writes these same three keys by hand, because its values come from two
        // sources; a change to the keys or their order here has to be made there as well.
        return Text("id", event.AnalyticsId).UInt("uid", event.EventId).Text("lo_type", event.EventTypeName);
    }
    Params& Version(const Identity& event) { return Text("module_ver", event.ModuleVersion); }

    // Appends the extras whose keys are not present yet, then sends.
    void Send(AnalyticsEvent name, std::string_view caller, const AnalyticsAdditions& additions = {}) {
        // The count is taken before any extra is added, so extras are compared with the event's
        // own parameters and not with each other. Two extras with the same new key are both
        // appended.
        const std::size_t fixed = _values.size();
        for (const auto& [key, value] : additions) {
            bool present = false;
            // The event's own value wins: with "id" already in the list, an extra "id" is dropped,
            // while an extra "foo" goes to the end. The scan stops at the first match.
            for (std::size_t i = 0; i < fixed && !present; ++i) present = _values[i].first == key;
            if (!present) _values.emplace_back(key, value);
        }
        // The extras stay in the list after this call, so a Params object serves for one Send; the
        // callers create a new one for each event.
        Native::QuillFernAnalytics::SendEvent(EnumName(name), _values, caller);
    }

private:
    Native::AnalyticsDictionary _values;
};

// The texts in the result are views into the meta's strings, not copies. The meta has to stay
// alive and unchanged for as long as the result is used.
Identity Of(const AnalyticsEventMeta& meta) {
    return {meta.AnalyticsId, meta.EventId, meta.EventTypeName, meta.ModuleVersion};
}

// The identity for reports that belong to no single event. Its views point at constants, so it has
// no lifetime to watch.
Identity Framework() {
    return {"", 0, EventsCoreAnalytics::ModuleName, EventsCoreAnalytics::ModuleVersion};
}

// Null and "" both become "standard"; other text passes through unchanged.
AnalyticsText BannerType(AnalyticsText type) {
    return type && !type->empty() ? type : AnalyticsText(EventsCoreAnalytics::StandardBannerType);
}

// The screen goes out under the key "type" and not "screen", so an extra named "type" is dropped.
void SendScreen(const Identity& e, const AnalyticsLabel& screen, const AnalyticsLabel& placement, std::uint32_t segment,
                const AnalyticsAdditions& additions) {
    Params()
        .Head(e)
        .Label("type", screen)
        .Label("placement", placement)
        .UInt("segment_id", segment)
        .Version(e)
        .Send(AnalyticsEvent::lo_screen, "Screen", additions);
}

// There is no placement among the fixed parameters here, so a caller who wants one can pass it as
// an extra and it will be appended after module_ver.
void SendScreenAction(const Identity& e, const AnalyticsLabel& screen, const AnalyticsLabel& action,
                      std::uint32_t segment, const AnalyticsAdditions& additions) {
    Params()
        .Head(e)
        .Label("type", screen)
        .Label("action", action)
        .UInt("segment_id", segment)
        .Version(e)
        .Send(AnalyticsEvent::lo_screen_action, "ScreenAction", additions);
}

// A null url is sent as "" from here. Falling back to the meta's Url has to happen before this
// call, as the meta overload of DownloadError does.
void SendDownloadError(const Identity& e, AnalyticsText object, AnalyticsText reason, AnalyticsText message,
                       AnalyticsText url, const AnalyticsAdditions& additions) {
    Params()
        .Head(e)
        .Text("object", object)
        .Text("reason", reason)
        .Text("message", message)
        .Text("url", url)
        .Version(e)
        .Send(AnalyticsEvent::lo_download_error, "DownloadError", additions);
}

// Unlike a download error, this event has no reason or url key, so object and message have to
// describe the problem.
void SendValidationError(const Identity& e, AnalyticsText object, AnalyticsText message,
                         const AnalyticsAdditions& additions) {
    Params()
        .Head(e)
        .Text("object", object)
        .Text("message", message)
        .Version(e)
        .Send(AnalyticsEvent::lo_validation_error, "ValidationError", additions);
}

void SendState(const Identity& e, const AnalyticsLabel& state, std::uint32_t segment, AnalyticsText message,
               const AnalyticsAdditions& additions) {
    // The state is added before the identity, so this list starts with "state" and then id, uid
    // and lo_type, while the other helpers start with Head.
    Params()
        .Label("state", state)
        .Head(e)
        .UInt("segment_id", segment)
        .Text("message", message)
        .Version(e)
        .Send(AnalyticsEvent::lo_state, "EventStateChanged", additions);
}

// Showing and clicking a banner share one parameter list; just the event name and the caller label
// differ, so a key added here appears in both events.
void SendBanner(AnalyticsEvent name, std::string_view caller, const Identity& e, std::uint32_t segment,
                AnalyticsText state, AnalyticsText bannerType, const AnalyticsAdditions& additions) {
    Params()
        .Head(e)
        .UInt("segment_id", segment)
        .Text("state", state)
        .Text("type", BannerType(bannerType))
        .Version(e)
        .Send(name, caller, additions);
}

// Takes stage before segment. Both are plain 32-bit numbers, so swapped arguments compile without
// complaint.
void SendFinish(const Identity& e, const AnalyticsLabel& reason, std::uint32_t stage, std::uint32_t segment,
                const AnalyticsAdditions& additions) {
    Params()
        .Head(e)
        .Label("reason", reason)
        .UInt("stage", stage)
        .UInt("segment_id", segment)
        .Version(e)
        .Send(AnalyticsEvent::lo_finish, "EventFinish", additions);
}

}  // namespace

// This event has its own module and version keys instead of id, uid, lo_type and module_ver, and
// it takes no extras.
void EventsCoreAnalytics::GameHandledException(AnalyticsText module, AnalyticsText version, AnalyticsText source,
                                               AnalyticsText reason, AnalyticsText object, AnalyticsText message) {
    Params p;
    p.Text("module", module).Text("version", version).Text("source", source).Text("reason", reason);
    // Null and "" both leave the key out of the event, whereas a plain Text call would send it
    // with an empty value. The parameters are held in a named object so that these two steps can
    // be skipped.
    if (object && !object->empty()) p.Text("object", object);
    if (message && !message->empty()) p.Text("message", message);
    p.Send(AnalyticsEvent::game_handled_exception, "GameHandledException");
}

void EventsCoreAnalytics::GameHandledException(AnalyticsText module, AnalyticsText version, AnalyticsText source,
                                               ExceptionReason reason, AnalyticsText object, AnalyticsText message) {
    // The reason's name is a text, so this call selects the text overload above and does not call
    // itself.
    GameHandledException(module, version, source, Native::EnumName(reason), object, message);
}

void EventsCoreAnalytics::GameHandledExceptionInternal(AnalyticsText source, ExceptionReason reason,
                                                       AnalyticsText object, AnalyticsText message) {
    // The reason is still an enum value here, so the call passes through the overload that looks
    // up its name and then through the text overload.
    GameHandledException(ModuleName, ModuleVersion, source, reason, object, message);
}

void EventsCoreAnalytics::Screen(const AnalyticsEventMeta& meta, const AnalyticsLabel& screen,
                                 const AnalyticsLabel& placement, std::uint32_t segment,
                                 const AnalyticsAdditions& additions) {
    // The temporary Identity lives until SendScreen returns, and by then its texts have been
    // copied. The other operations that pass Of(meta) directly rely on the same rule.
    SendScreen(Of(meta), screen, placement, segment, additions);
}

void EventsCoreAnalytics::Screen(const Identity& event, const AnalyticsLabel& screen, const AnalyticsLabel& placement,
                                 std::uint32_t segment, const AnalyticsAdditions& additions) {
    SendScreen(event, screen, placement, segment, additions);
}

void EventsCoreAnalytics::ScreenAction(const AnalyticsEventMeta& meta, const AnalyticsLabel& screen,
                                       const AnalyticsLabel& action, std::uint32_t segment,
                                       const AnalyticsAdditions& additions) {
    SendScreenAction(Of(meta), screen, action, segment, additions);
}

void EventsCoreAnalytics::ScreenAction(const Identity& event, const AnalyticsLabel& screen,
                                       const AnalyticsLabel& action, std::uint32_t segment,
                                       const AnalyticsAdditions& additions) {
    SendScreenAction(event, screen, action, segment, additions);
}

void EventsCoreAnalytics::ShowLoading(const AnalyticsEventMeta& meta) {
    ShowLoading(Of(meta));
}

// The identity and module_ver are the whole event: it carries no segment and accepts no extras.
void EventsCoreAnalytics::ShowLoading(const Identity& event) {
    Params().Head(event).Version(event).Send(AnalyticsEvent::lo_show_loading, "ShowLoading");
}

void EventsCoreAnalytics::DownloadError(const AnalyticsEventMeta& meta, AnalyticsText object, AnalyticsText reason,
                                        AnalyticsText message, AnalyticsText url, const AnalyticsAdditions& additions) {
    // Only a null url is replaced. With meta.Url "a", a null url sends "a", but an empty, non-null
    // url is kept and sends "".
    SendDownloadError(Of(meta), object, reason, message, url ? url : AnalyticsText(meta.Url), additions);
}

void EventsCoreAnalytics::DownloadError(const Identity& event, AnalyticsText object, AnalyticsText reason,
                                        AnalyticsText message, AnalyticsText url, const AnalyticsAdditions& additions) {
    SendDownloadError(event, object, reason, message, url, additions);
}

void EventsCoreAnalytics::DownloadError(AnalyticsText object, AnalyticsText reason, AnalyticsText message,
                                        AnalyticsText url) {
    SendDownloadError(Framework(), object, reason, message, url, {});
}

void EventsCoreAnalytics::ValidationError(const AnalyticsEventMeta& meta, AnalyticsText object, AnalyticsText message,
                                          const AnalyticsAdditions& additions) {
    SendValidationError(Of(meta), object, message, additions);
}

void EventsCoreAnalytics::ValidationError(const Identity& event, AnalyticsText object, AnalyticsText message,
                                          const AnalyticsAdditions& additions) {
    SendValidationError(event, object, message, additions);
}

// The meta's Url and Time have to be filled in before this call; a meta that still has its
// defaults sends an empty url and time_1s 0. The update flag goes out as the text "true" or
// "false", not as a number.
void EventsCoreAnalytics::DownloadSuccess(const AnalyticsEventMeta& meta, float diskSpaceMb, std::uint32_t packageType,
                                          bool isUpdate) {
    const Identity e = Of(meta);
    Params()
        .Head(e)
        .UInt("time_1s", meta.Time)
        .Float("disk_space", diskSpaceMb)
        .Text("url", meta.Url)
        .Text("category", PackageCategory(packageType))
        .Text("update", isUpdate ? "true" : "false")
        .Version(e)
        .Send(AnalyticsEvent::lo_package_download_success, "DownloadSuccess");
}

void EventsCoreAnalytics::Availability(const std::string& typeName, const std::string& version, bool enabled,
                                       bool newEventsAllowed, bool temporarilyDisabled) {
    // Not enabled is tested first and wins: a type that is both not enabled and temporarily
    // disabled reports "off". "off_temp" therefore means enabled but paused.
    const char* state = !enabled ? "off" : temporarilyDisabled ? "off_temp" : "on";
    // The report is about an event type and not one event, so it has no id or uid and does not use
    // Head. The result value does not depend on the state: "off" can go out together with "on".
    Params()
        .Text("lo_type", typeName)
        .Text("state", state)
        .Text("result", newEventsAllowed ? "on" : "off")
        .Text("module_ver", version)
        .Send(AnalyticsEvent::lo_availability, "AvailabilityChanged");
}

void EventsCoreAnalytics::EventStateChanged(const AnalyticsEventMeta& meta, const AnalyticsLabel& state,
                                            std::uint32_t segment, AnalyticsText message,
                                            const AnalyticsAdditions& additions) {
    // The message is passed on even when null and then goes out as an empty text; the key is not
    // left out as in GameHandledException.
    SendState(Of(meta), state, segment, message, additions);
}

void EventsCoreAnalytics::EventStateChanged(const Identity& event, const AnalyticsLabel& state, std::uint32_t segment,
                                            AnalyticsText message, const AnalyticsAdditions& additions) {
    SendState(event, state, segment, message, additions);
}

void EventsCoreAnalytics::EventStart(const AnalyticsEventMeta& meta, std::uint32_t segment,
                                     const AnalyticsAdditions& additions) {
    // The Identity overload does the building, so a change to the parameters there covers both
    // forms.
    EventStart(Of(meta), segment, additions);
}

void EventsCoreAnalytics::EventStart(const Identity& event, std::uint32_t segment,
                                     const AnalyticsAdditions& additions) {
    Params()
        .Head(event)
        .UInt("segment_id", segment)
        .Version(event)
        .Send(AnalyticsEvent::lo_start, "EventStart", additions);
}

void EventsCoreAnalytics::EventRestart(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t attempt,
                                       const AnalyticsAdditions& additions) {
    EventRestart(Of(meta), segment, attempt, additions);
}

// The attempt number is sent exactly as given; whether counting starts at 0 or 1 is up to the
// caller.
void EventsCoreAnalytics::EventRestart(const Identity& event, std::uint32_t segment, std::uint32_t attempt,
                                       const AnalyticsAdditions& additions) {
    Params()
        .Head(event)
        .UInt("segment_id", segment)
        .UInt("attempt_num", attempt)
        .Version(event)
        .Send(AnalyticsEvent::lo_restart, "EventRestart", additions);
}

void EventsCoreAnalytics::EventFinish(const AnalyticsEventMeta& meta, const AnalyticsLabel& reason,
                                      std::uint32_t segment, std::uint32_t stage, const AnalyticsAdditions& additions) {
    // The two numbers change places here, because this overload takes segment before stage and
    // SendFinish takes stage before segment. A call with segment 4 and stage 2 passes on 2, 4, and
    // the event carries stage 2 and segment_id 4.
    SendFinish(Of(meta), reason, stage, segment, additions);
}

void EventsCoreAnalytics::EventFinish(const Identity& event, const AnalyticsLabel& reason, std::uint32_t stage,
                                      std::uint32_t segment, const AnalyticsAdditions& additions) {
    // This overload already has the order of SendFinish, so nothing is swapped. Moving a call from
    // a meta to an Identity means exchanging its two numbers.
    SendFinish(event, reason, stage, segment, additions);
}

void EventsCoreAnalytics::ShowBanner(const Identity& event, std::uint32_t segment, AnalyticsText state,
                                     AnalyticsText bannerType, const AnalyticsAdditions& additions) {
    SendBanner(AnalyticsEvent::lo_show_banner, "ShowBanner", event, segment, state, bannerType, additions);
}

void EventsCoreAnalytics::ClickBanner(const Identity& event, std::uint32_t segment, AnalyticsText state,
                                      AnalyticsText bannerType, const AnalyticsAdditions& additions) {
    SendBanner(AnalyticsEvent::lo_banner_click, "ClickBanner", event, segment, state, bannerType, additions);
}

// The accepted flag goes out as the number 1 or 0, unlike the "on" and "off" texts that
// Availability sends under the same "result" key.
void EventsCoreAnalytics::Deeplink(const Identity& event, AnalyticsText url, bool accepted,
                                   const AnalyticsAdditions& additions) {
    Params()
        .Head(event)
        .Text("url", url)
        .Int("result", accepted ? 1 : 0)
        .Version(event)
        .Send(AnalyticsEvent::lo_deeplink, "Deeplink", additions);
}

// The step is a text, and an OnboardingStep does not convert to one by itself, so the caller has
// to turn the step into text first. It is not checked against totalSteps.
void EventsCoreAnalytics::Onboarding(const Identity& event, AnalyticsText step, std::uint16_t totalSteps,
                                     const AnalyticsAdditions& additions) {
    Params()
        .Head(event)
        .Text("step", step)
        .UInt("total_steps", totalSteps)
        .Version(event)
        .Send(AnalyticsEvent::lo_onboarding, "Onboarding", additions);
}

// The common end of LevelStart, LevelFinish and LevelLose. The id and uid come from the play
// request, while the meta supplies only lo_type and module_ver; its own AnalyticsId and EventId
// are not read.
void EventsCoreAnalytics::LevelEvent(AnalyticsEvent name, std::string_view caller, const LevelIdentity& level,
                                     const AnalyticsEventMeta& meta, std::optional<std::uint32_t> timeSec,
                                     std::uint32_t segment, std::uint32_t stage, std::optional<std::string> boosters,
                                     const AnalyticsAdditions& additions) {
    Params p;
    p.Text("id", level.AnalyticsId).UInt("uid", level.EventId).Text("lo_type", meta.EventTypeName);
    // Without a value the key is absent, as for LevelStart; a time of 0 is still sent. An absent
    // time_1s or boosters is not a fixed parameter, so an extra with that key is then accepted.
    if (timeSec) p.UInt("time_1s", *timeSec);
    p.UInt("level_num", level.LevelNum).Text("level_id", level.LevelId);
    // Null and empty differ here: LevelStart passes null and the key is left out, while
    // LevelFinish with no boosters passes "" and sends the key with an empty value.
    if (boosters) p.Text("boosters", *boosters);
    p.UInt("segment_id", segment)
        .UInt("stage", stage)
        .UInt("difficulty_level", level.Difficulty)
        .Text("module_ver", meta.ModuleVersion)
        .Send(name, caller, additions);
}

// The time comes from the argument and not from meta.Time, which belongs to the package download.
void EventsCoreAnalytics::StageFinish(const AnalyticsEventMeta& meta, std::uint32_t timeSec, std::uint32_t segment,
                                      std::uint32_t stage, const AnalyticsAdditions& additions) {
    const Identity e = Of(meta);
    Params()
        .Head(e)
        .UInt("time_1s", timeSec)
        .UInt("segment_id", segment)
        .UInt("stage", stage)
        .Version(e)
        .Send(AnalyticsEvent::lo_stage_finish, "StageFinish", additions);
}

// The rewards travel as one text under "message". An award id of 7 with 3 hints reaches this
// overload as two pairs and is sent as "award:7,Hints:3"; an empty list sends an empty message.
void EventsCoreAnalytics::RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t timeSec, std::uint32_t segment,
                                      const AnalyticsTextMap& rewards, const AnalyticsAdditions& additions) {
    const Identity e = Of(meta);
    Params()
        .Head(e)
        .UInt("time_1s", timeSec)
        .UInt("segment_id", segment)
        .Text("message", FormatToString(&rewards))
        .Version(e)
        .Send(AnalyticsEvent::lo_reward_claim, "RewardClaim", additions);
}

// No segment is among the fixed parameters, so a segment_id passed as an extra is appended and not
// dropped.
void EventsCoreAnalytics::WidgetShow(const AnalyticsEventMeta& meta, const AnalyticsAdditions& additions) {
    const Identity e = Of(meta);
    Params().Head(e).Version(e).Send(AnalyticsEvent::lo_widget, "WidgetShow", additions);
}

// The action may be a free text or a WidgetActionType, whose name is then sent, such as "open".
void EventsCoreAnalytics::WidgetAction(const AnalyticsEventMeta& meta, const AnalyticsLabel& action,
                                       const AnalyticsAdditions& additions) {
    const Identity e = Of(meta);
    Params()
        .Head(e)
        .Label("action", action)
        .Version(e)
        .Send(AnalyticsEvent::lo_widget_action, "WidgetAction", additions);
}

// The fixed parameters say only which event and segment changed; figures describing the progress
// itself have to come in the extras.
void EventsCoreAnalytics::ProgressChanged(const AnalyticsEventMeta& meta, std::uint32_t segment,
                                          const AnalyticsAdditions& additions) {
    const Identity e = Of(meta);
    Params()
        .Head(e)
        .UInt("segment_id", segment)
        .Version(e)
        .Send(AnalyticsEvent::lo_progress, "ProgressChanged", additions);
}

std::string EventsCoreAnalytics::FormatToString(const AnalyticsTextMap* map) {
    std::string out;
    // A missing map and an empty one give the same empty text, so the level methods can pass a
    // null pointer for no boosters.
    if (map == nullptr) return out;
    bool first = true;
    for (const auto& [key, value] : *map) {
        // The comma goes before each pair except the first, so none is left at the end: the pairs
        // a, 1 and b, 2 give "a:1,b:2". Keys and values are added as they are, without escaping,
        // and repeated keys are kept.
        if (!first) out += ',';
        first = false;
        out += key;
        out += ':';
        out += value;
    }
    return out;
}

std::string EventsCoreAnalytics::RewardTypeName(std::int32_t rewardType) {
    switch (rewardType) {
        case 1:
            return "Hints";
        case 2:
            return "Coins";
        case 3:
            return "Custom";
        default:
            // An unlisted type still yields a usable key: 4 gives "4" and -1 gives "-1".
            return std::to_string(rewardType);
    }
}

// DownloadSuccess sends this text as the category. The enum form of that method casts to a number
// first, so the enumerators of the caller's type have to match the numbers below.
std::string EventsCoreAnalytics::PackageCategory(std::uint32_t packageType) {
    switch (packageType) {
        case 1:
            return "banner";
        case 2:
            return "resources";
        case 3:
            return "localization";
        case 4:
            return "levels";
        default:
            // An unlisted package type is reported by its number, so 0 gives "0" and the event
            // still goes out.
            return std::to_string(packageType);
    }
}

}  // namespace Quillfern::Events::Core
