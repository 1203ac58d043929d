/*
 * Builds the localization module's error event and sends it through the native analytics, with the
 * reason written as text.
 */
#include "sdk/services/localization/localization_analytics.h"

#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/services/localization/constants.h"

namespace Quillfern::Localization {

const char* LocalizationAnalytics::Name(ExceptionReason reason) {
    // Indexed by the enum's value without a range check, so the names must keep the order of
    // ExceptionReason; a new reason needs its name at the same position.
    static const char* const names[] = {"no_data",        "invalid_value",   "parse_error",   "no_file",
                                        "read_exception", "write_exception", "download_error"};
    return names[static_cast<int>(reason)];
}

void LocalizationAnalytics::SendHandledException(const std::string& source, ExceptionReason reason,
                                                 const std::string& subject, const std::string& message) {
    Native::QuillFernAnalytics::Create("game_handled_exception")
        .AddParam("module", Constants::ModuleName)
        .AddParam("version", Constants::Version)
        .AddParam("source", source)
        .AddParam("reason", Name(reason))
        .AddParam("subject", subject)
        .AddOptionalParam("message", !message.empty(), message)
        .Send(false, "SendHandledException");
}

}  // namespace Quillfern::Localization
