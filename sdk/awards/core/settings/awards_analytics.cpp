/*
 * Sends the module's analytics events and gives the enums their text form. Each sender builds one
 * event in a single chain, from Create through its parameters to Send, and keeps nothing
 * afterwards. Each EnumName overload looks its value up by position in its own table, so a table
 * must follow the numeric order of its enum.
 */
#include "sdk/awards/core/settings/awards_analytics.h"

#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/native/analytics/quill_fern_analytics.h"

namespace Quillfern::Awards {

namespace {

using Native::QuillFernAnalytics;

constexpr const char* ModuleVer = "module_ver";

// N is deduced from the array, so a table can grow without a separate size to update. The returned
// view points at a string literal and stays valid after the call.
template <std::size_t N>
std::string_view Name(const std::string_view (&names)[N], std::int32_t index) {
    // An index outside the table gives an empty view instead of reading past its end: with the two
    // toast names, 1 gives "error", while 2 or -1 gives empty text.
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : std::string_view();
}

}  // namespace

std::string_view EnumName(AwardsActions value) {
    static constexpr std::string_view names[] = {"back", "dc_calendar", "retry"};
    return Name(names, static_cast<std::int32_t>(value));
}

std::string_view EnumName(ToastType value) {
    static constexpr std::string_view names[] = {"offline", "error"};
    return Name(names, static_cast<std::int32_t>(value));
}

std::string_view EnumName(AwardsLoadFailReason value) {
    // Value 0 has an empty name, the same result as an out-of-range value. Its entry must stay,
    // since it keeps "server" at 1.
    static constexpr std::string_view names[] = {"", "server", "disk_space", "config_error", "content"};
    return Name(names, static_cast<std::int32_t>(value));
}

std::string_view EnumName(GameHandledException value) {
    static constexpr std::string_view names[] = {"no_data", "invalid_value",  "parse_error",     "serialize_error",
                                                 "no_file", "read_exception", "write_exception", "download_error"};
    return Name(names, static_cast<std::int32_t>(value));
}

std::string_view EnumName(MigrationExceptionMessage value) {
    static constexpr std::string_view names[] = {"no_awards", "missing_awards", "excess_awards", "unknown_award"};
    return Name(names, static_cast<std::int32_t>(value));
}

void Analytics::Open() {
    QuillFernAnalytics::Create("g_awards_open").AddParam(ModuleVer, Constants::VersionStr).Send(false, "Open");
}

void Analytics::Action(AwardsActions action) {
    QuillFernAnalytics::Create("g_awards_action")
        .AddParam("action", action)
        .AddParam(ModuleVer, Constants::VersionStr)
        .Send(false, "Action");
}

// The division sends free space in whole units of 1,048,576 bytes, rounded toward zero: 5,000,000
// bytes are sent as 4, and anything below one unit as 0.
void Analytics::DownloadSuccess(int uid, int seconds, std::int64_t freeBytes) {
    QuillFernAnalytics::Create("awards_download_success")
        .AddParam("uid", uid)
        .AddParam("time_1s", seconds)
        .AddParam("disk_space", freeBytes / (std::int64_t{1} << 20))
        .AddParam(ModuleVer, Constants::VersionStr)
        .Send(false, "DownloadSuccess");
}

// An empty message is still passed to AddParam, as there is no check here.
void Analytics::DownloadError(int uid, AwardsLoadFailReason reason, std::string_view message, int seconds) {
    QuillFernAnalytics::Create("awards_download_error")
        .AddParam("uid", uid)
        .AddParam("reason", reason)
        .AddParam("time_1s", seconds)
        .AddParam("message", message)
        .AddParam(ModuleVer, Constants::VersionStr)
        .Send(false, "DownloadError");
}

void Analytics::ToastShow(ToastType type) {
    QuillFernAnalytics::Create("awards_toast_show")
        .AddParam("type", type)
        .AddParam(ModuleVer, Constants::VersionStr)
        .Send(false, "ToastShow");
}

// The version goes under "version" here, not under module_ver as in the other events, so a query
// by module_ver does not find this one.
void Analytics::SendGameHandledException(std::string_view source, GameHandledException reason, Text object,
                                         Text message) {
    QuillFernAnalytics::Create("game_handled_exception")
        .AddParam("module", Constants::PackageShortName)
        .AddParam("version", Constants::VersionStr)
        .AddParam("source", source)
        .AddParam("reason", reason)
        .AddParamIfNotNull("object", object)
        .AddParamIfNotNull("message", message)
        .Send(false, "SendGameHandledException");
}

}  // namespace Quillfern::Awards
