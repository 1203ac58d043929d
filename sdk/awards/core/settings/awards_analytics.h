#pragma once
// The awards module's analytics events, each built with the SDK's event
// builder and sent without consent parameters. Every event carries
// "module_ver" = "2.2.0"; failure reports carry module "awards" and
// version "2.2.0".

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillfern::Awards {

enum class AwardsActions : std::int32_t { back = 0, dc_calendar = 1, retry = 2 };
enum class ToastType : std::int32_t { offline = 0, error = 1 };
enum class AwardsLoadFailReason : std::int32_t { server = 1, disk_space = 2, config_error = 3, content = 4 };
enum class GameHandledException : std::int32_t {
    no_data = 0,
    invalid_value = 1,
    parse_error = 2,
    serialize_error = 3,
    no_file = 4,
    read_exception = 5,
    write_exception = 6,
    download_error = 7,
};
// The messages of the migration's failure reports.
enum class MigrationExceptionMessage : std::int32_t {
    no_awards = 0,
    missing_awards = 1,
    excess_awards = 2,
    unknown_award = 3
};

std::string_view EnumName(AwardsActions value);
std::string_view EnumName(ToastType value);
std::string_view EnumName(AwardsLoadFailReason value);
std::string_view EnumName(GameHandledException value);
std::string_view EnumName(MigrationExceptionMessage value);

struct Analytics {
    using Text = std::optional<std::string_view>;

    // "g_awards_open": the trophy room's content is shown.
    static void Open();
    // "g_awards_action" with "action".
    static void Action(AwardsActions action);
    // "awards_download_success": "uid", "time_1s", "disk_space" (whole MiB).
    static void DownloadSuccess(int uid, int seconds, std::int64_t freeBytes);
    // "awards_download_error": "uid", "reason", "time_1s", "message".
    static void DownloadError(int uid, AwardsLoadFailReason reason, std::string_view message, int seconds);
    // "awards_toast_show" with "type".
    static void ToastShow(ToastType type);
    // "game_handled_exception": "module", "version", "source", "reason", then
    // "object" and "message" only when given.
    static void SendGameHandledException(std::string_view source, GameHandledException reason,
                                         Text object = std::nullopt, Text message = std::nullopt);
};

}  // namespace Quillfern::Awards
