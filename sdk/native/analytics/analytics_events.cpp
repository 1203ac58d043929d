#include "sdk/native/analytics/analytics_events.h"

#include "sdk/native/analytics/quill_fern_analytics.h"

namespace Quillfern::Native::AnalyticsEvents {

void SendCustomHandledException(Text module, Text source, Text reason, Text object, Text message, Text version) {
    const auto cleanObject = QuillFernAnalytics::RemoveInvalidJsonFieldSymbols(object);
    const auto cleanMessage = QuillFernAnalytics::RemoveInvalidJsonFieldSymbols(message);
    auto& builder = QuillFernAnalytics::Create("game_handled_exception")
                        .AddParam("module", module)
                        .AddParam("source", source)
                        .AddParam("reason", reason)
                        .AddParamIfNotNull("version", version);
    if (cleanObject) builder.AddParam("object", *cleanObject);
    if (cleanMessage) builder.AddParam("message", *cleanMessage);
    builder.Send(false, "SendCustomHandledException");
}

void SendGameHandledException(Text source, GameHandledReason reason, Text object, Text message) {
    SendCustomHandledException("game", source, EnumName(reason), object, message, std::nullopt);
}

void SendModuleHandledException(Text module, Text source, GameHandledReason reason, Text object, Text message,
                                Text version) {
    SendCustomHandledException(module, source, EnumName(reason), object, message, version);
}

}  // namespace Quillfern::Native::AnalyticsEvents
