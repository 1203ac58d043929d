#pragma once
// Hands the hub's events to the native analytics module through the native
// bridge's event builder, parameters in order and typed (numbers and
// booleans bare, texts quoted), without consent parameters.

#include "game/session/ports/analytics_sink.h"

namespace Harrowdeck::Events {

class NativeAnalyticsSink final : public Session::IAnalyticsSink {
public:
    void Send(const Session::AnalyticsEvent& event) override;
    void SetCommonParam(const std::string& key, const std::string& value) override;
};

}  // namespace Harrowdeck::Events
