/*
 * Builds the rate prompt's analytics events and sends them in one step through QuillFernAnalytics.
 * The prompt events turn enum values into text with EnumName, while the file and font failure
 * reports share one helper and differ only in event name, reason and message. A display event also
 * stores its reason in a process-wide variable, which the later feedback display reads back. A
 * feedback display therefore has to follow the display it belongs to.
 */
#include "sdk/native/rateus/rate_us_analytics.h"

#include <algorithm>
#include <array>

#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/rateus/rate_us_constants.h"

namespace Quillfern::RateUs {

using Native::QuillFernAnalytics;

namespace {

// Shared by the whole process and kept in memory only, so a restart begins at planned again. It is
// atomic because the static methods read and write it without a lock.
std::atomic<RateUsAnalytics::Reason> LatestReason{RateUsAnalytics::Reason::planned};

// Turns an enum value into its name by using it as an index. The enums have a fixed integer type,
// so a cast number may lie outside the list: with 4 names, 3 gives the last one, while 4 or -1
// gives an empty view instead of reading past the array.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::int32_t value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)]
                                                             : std::string_view();
}

// The two star answers are reported as ranges, not by enumerator name: stars1 stands for one to
// four stars. Other actions keep their EnumName text, so send stays "send".
std::string ActionText(RateUsAnalytics::PopupAction action) {
    if (action == RateUsAnalytics::PopupAction::stars1) return "1-4 stars";
    if (action == RateUsAnalytics::PopupAction::stars5) return "5 stars";
    return std::string(EnumName(action));
}

// Common body of the four file and font reports. These carry "module" and "version", where the
// prompt events carry "module_ver". `caller` is the name of the public method that asked for the
// report.
void SendModuleReport(const char* eventName, const std::string& source, const char* reason, const std::string& message,
                      const char* caller) {
    QuillFernAnalytics::Create(eventName)
        .AddParam("module", Constants::ModuleName)
        .AddParam("version", Constants::ModuleVersion)
        .AddParam("source", source)
        .AddParam("reason", reason)
        .AddParam("message", message)
        .Send(false, caller);
}

}  // namespace

// The position in the list must equal the enumerator's value, so a new enumerator needs its name
// at the same place. The spelling here is what the events carry; changing it changes the reported
// values. The views point at literals and stay valid for the whole run.
std::string_view EnumName(RateUsAnalytics::Type value) {
    static constexpr std::array<std::string_view, 4> Names = {"custom", "standart", "filtred", "feedback"};
    return NameAt(Names, static_cast<std::int32_t>(value));
}
std::string_view EnumName(RateUsAnalytics::Placement value) {
    static constexpr std::array<std::string_view, 7> Names = {"core",     "dc",       "liveops", "todaysgoals",
                                                              "custom_2", "custom_3", "filter"};
    return NameAt(Names, static_cast<std::int32_t>(value));
}
// Follows the declaration order of RateFailedReason, which is also the order ReasonsText sorts by.
std::string_view EnumName(RateUsAnalytics::RateFailedReason value) {
    static constexpr std::array<std::string_view, 7> Names = {
        "level_failed", "previous_level_failed", "days_after_rate", "crash", "anr", "no_internet", "other"};
    return NameAt(Names, static_cast<std::int32_t>(value));
}
// stars1 and stars5 have plain names here; the action event replaces them through ActionText.
std::string_view EnumName(RateUsAnalytics::PopupAction value) {
    static constexpr std::array<std::string_view, 7> Names = {"yes",    "no",   "close", "stars1",
                                                              "stars5", "send", "cancel"};
    return NameAt(Names, static_cast<std::int32_t>(value));
}
std::string_view EnumName(RateUsAnalytics::Reason value) {
    static constexpr std::array<std::string_view, 2> Names = {"planned", "extended"};
    return NameAt(Names, static_cast<std::int32_t>(value));
}

RateUsAnalytics::Reason RateUsAnalytics::ReasonType() {
    return LatestReason;
}

std::string RateUsAnalytics::ReasonsText(std::vector<RateFailedReason>& reasons) {
    // Sorting by enum value makes the text independent of the order in which the checks failed:
    // {anr, crash} and {crash, anr} both give "[crash,anr]". Duplicates are kept, and an empty
    // list gives "[]".
    std::sort(reasons.begin(), reasons.end());
    std::string text = "[";
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        if (i) text += ",";
        text += EnumName(reasons[i]);
    }
    return text + "]";
}

void RateUsAnalytics::SendDisplayEvent(std::int32_t successCounter, Type type, Placement placement, Reason reason) {
    // Stored before the event is built, so a feedback display that follows reports the same
    // reason.
    LatestReason = reason;
    QuillFernAnalytics::Create("rate_us_display")
        .AddParam("game_number_complete", std::to_string(successCounter))
        .AddParam("type", EnumName(type))
        .AddParam("placement", EnumName(placement))
        .AddParam("module_ver", Constants::ModuleVersion)
        .AddParam("reason", EnumName(reason))
        .Send(false, "SendDisplayEvent");
}

void RateUsAnalytics::SendFeedbackDisplayEvent(std::int32_t successCounter) {
    // Goes through SendDisplayEvent with the stored reason, which writes the same value back; the
    // next feedback display still finds it.
    SendDisplayEvent(successCounter, Type::feedback, Placement::filter, LatestReason);
}

void RateUsAnalytics::SendFailedEvent(std::int32_t successCounter, Type type, Placement placement,
                                      std::vector<RateFailedReason>& reasons) {
    QuillFernAnalytics::Create("rate_us_failed")
        .AddParam("game_number_complete", std::to_string(successCounter))
        .AddParam("reason", ReasonsText(reasons))
        .AddParam("type", EnumName(type))
        .AddParam("placement", EnumName(placement))
        .AddParam("module_ver", Constants::ModuleVersion)
        .Send(false, "SendFailedEvent");
}

void RateUsAnalytics::SendActionEvent(std::int32_t successCounter, Type type, Placement placement, PopupAction action,
                                      const std::optional<std::string>& scenario) {
    // A scenario without a value leaves the parameter out of the event altogether; it is not sent
    // as empty text.
    QuillFernAnalytics::Create("rate_us_action")
        .AddParam("game_number_complete", std::to_string(successCounter))
        .AddParam("type", EnumName(type))
        .AddParam("action", ActionText(action))
        .AddParam("placement", EnumName(placement))
        .AddParam("module_ver", Constants::ModuleVersion)
        .AddOptionalParam("scenario", scenario.has_value(), scenario)
        .Send(false, "SendActionEvent");
}

void RateUsAnalytics::SendFeedbackActionEvent(std::int32_t successCounter, PopupAction action) {
    SendActionEvent(successCounter, Type::feedback, Placement::filter, action, std::string("feedback"));
}

void RateUsAnalytics::SendLocalizationReadFailedEvent(const std::string& source) {
    SendModuleReport("game_handled_exception", source, "read_exception",
                     "Failed to read RateUs localization file " + source, "SendLocalizationReadFailedEvent");
}

void RateUsAnalytics::SendLocalizationDownloadFailedEvent(const std::string& source) {
    // The message is fixed text here; the place that failed is found in the "source" parameter.
    SendModuleReport("download_error", source, "download_error", "Failed to download RateUs localization file",
                     "SendLocalizationDownloadFailedEvent");
}

void RateUsAnalytics::SendFontReadFailedEvent(const std::string& source) {
    SendModuleReport("game_handled_exception", source, "read_exception",
                     "Failed to read RateUs font file from " + source, "SendFontReadFailedEvent");
}

void RateUsAnalytics::SendFontDownloadFailedEvent(const std::string& source) {
    SendModuleReport("download_error", source, "download_error", "Failed to download RateUs font file " + source,
                     "SendFontDownloadFailedEvent");
}

}  // namespace Quillfern::RateUs
