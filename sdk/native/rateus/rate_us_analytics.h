/*
 * Declares the values and static senders with which the rate prompt reports what it showed, why it
 * did not show and what the player chose. The enumerators' numbers matter: EnumName uses them as
 * positions in its name lists. No object is needed, but the senders share the reason of the latest
 * display.
 */
#pragma once
// The rate prompt's analytics events, all sent through QuillFernAnalytics
// without consent parameters.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillfern::RateUs {

class RateUsAnalytics {
public:
    enum class Events : std::int32_t {
        rate_us_display,
        rate_us_failed,
        rate_us_action,
        game_handled_exception,
        download_error
    };
    enum class Type : std::int32_t { custom, standart, filtred, feedback };
    enum class Placement : std::int32_t { core, dc, liveops, todaysgoals, custom_2, custom_3, filter };
    // Declaration order is also the order of names in a failed event, since ReasonsText sorts by
    // value.
    enum class RateFailedReason : std::int32_t {
        level_failed,
        previous_level_failed,
        days_after_rate,
        crash,
        anr,
        no_internet,
        other,
    };
    // stars1 covers every answer below five stars and is reported as "1-4 stars".
    enum class PopupAction : std::int32_t { yes, no, close, stars1, stars5, send, cancel };
    enum class Reason : std::int32_t { planned, extended };
    enum class LocalizationFailedReason : std::int32_t { read_exception, download_error };

    // The reason of the latest display event (planned until one is sent).
    static Reason ReasonType();

    static void SendDisplayEvent(std::int32_t successCounter, Type type, Placement placement, Reason reason);
    // Takes its reason from ReasonType, so send the display event of the prompt first.
    static void SendFeedbackDisplayEvent(std::int32_t successCounter);
    // Sorts `reasons` ascending (the caller's list is reordered).
    static void SendFailedEvent(std::int32_t successCounter, Type type, Placement placement,
                                std::vector<RateFailedReason>& reasons);
    // Pass std::nullopt for `scenario` to leave that parameter out.
    static void SendActionEvent(std::int32_t successCounter, Type type, Placement placement, PopupAction action,
                                const std::optional<std::string>& scenario);
    static void SendFeedbackActionEvent(std::int32_t successCounter, PopupAction action);
    static void SendLocalizationReadFailedEvent(const std::string& source);
    static void SendLocalizationDownloadFailedEvent(const std::string& source);
    static void SendFontReadFailedEvent(const std::string& source);
    static void SendFontDownloadFailedEvent(const std::string& source);

    // "[level_failed,crash]": names in ascending value order.
    static std::string ReasonsText(std::vector<RateFailedReason>& reasons);
};

// Each overload returns an empty view for a number outside its enum. The text is static, so the
// view may be kept.
std::string_view EnumName(RateUsAnalytics::Type value);
std::string_view EnumName(RateUsAnalytics::Placement value);
std::string_view EnumName(RateUsAnalytics::RateFailedReason value);
std::string_view EnumName(RateUsAnalytics::PopupAction value);
std::string_view EnumName(RateUsAnalytics::Reason value);

}  // namespace Quillfern::RateUs
