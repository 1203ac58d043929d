/*
 * Copies a hub event into the native builder, parameter by parameter in the event's order, and
 * sends it.
 */
#include "game/session/events/native_analytics_sink.h"

#include <variant>

#include "sdk/native/analytics/quill_fern_analytics.h"

namespace Harrowdeck::Events {

void NativeAnalyticsSink::Send(const Session::AnalyticsEvent& event) {
    auto& builder = Quillfern::Native::QuillFernAnalytics::Create(event.Name);
    for (const auto& [key, value] : event.Params) {
        // The generic lambda picks the AddParam overload for the type the variant holds, which
        // keeps numbers and booleans from becoming text.
        std::visit([&builder, &key = key](const auto& v) { builder.AddParam(key, v); }, value);
    }
    builder.Send(false, "EventManagerHarrowdeck");
}

void NativeAnalyticsSink::SetCommonParam(const std::string& key, const std::string& value) {
    Quillfern::Native::QuillFernAnalytics::SetCommonParam(key, value);
}

}  // namespace Harrowdeck::Events
