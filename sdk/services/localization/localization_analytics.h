#pragma once
// The module's one error report, "game_handled_exception" with module and
// version of the localization module.

#include <string>

namespace Quillfern::Localization {

class LocalizationAnalytics {
public:
    enum class ExceptionReason {
        no_data,
        invalid_value,
        parse_error,
        no_file,
        read_exception,
        write_exception,
        download_error
    };

    static const char* Name(ExceptionReason reason);
    // "message" is added only when not empty.
    static void SendHandledException(const std::string& source, ExceptionReason reason, const std::string& subject,
                                     const std::string& message);
};

}  // namespace Quillfern::Localization
