#include "sdk/persistence/serializer/serializer_analytics.h"

#include <execinfo.h>

#include <cstdlib>
#include <vector>

#include "sdk/persistence/analytics_event_sender.h"

namespace Quillfern::Serializer::Analytics {

std::string_view ToString(GameHandledException reason) {
    return reason == GameHandledException::parse_error ? "parse_error" : "serialize_error";
}

void SendGameHandledException(std::string_view source, GameHandledException reason, const std::optional<std::string>& object,
                              const std::optional<std::string>& message) {
    auto sender = Persistence::GetAnalyticsEventSender();
    if (!sender) {
        return;
    }
    std::vector<Persistence::AnalyticsParam> params{
        {"module", std::string(ModuleName)},
        {"version", std::string(ModuleVersion)},
        {"source", std::string(source)},
        {"reason", std::string(ToString(reason))},
    };
    if (object) {
        params.push_back({"object", *object});
    }
    if (message) {
        params.push_back({"message", *message});
    }
    sender->Send("game_handled_exception", params, false, "SendGameHandledException");
}

std::string CurrentStackTrace() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** names = backtrace_symbols(frames, count);
    std::string text;
    for (int i = 1; i < count && names != nullptr; ++i) {  // skip this function
        text += names[i];
        text += '\n';
    }
    std::free(names);  // NOLINT: backtrace_symbols allocates with malloc
    return text;
}

}  // namespace Quillfern::Serializer::Analytics
