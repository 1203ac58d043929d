#pragma once
// An analytics event as the hub builds it (name and typed parameters in
// order), and the sink that hands it to the native analytics module. The
// app's sink forwards to the native bridge's event builder, which writes
// numbers and booleans bare and strings quoted; tests read the events back.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Harrowdeck::Session {

// A nullable int without a value is sent as an empty quoted text.
using AnalyticsValue =
    std::variant<std::string, std::int32_t, std::int64_t, bool, std::uint8_t, std::optional<std::int32_t>>;

struct AnalyticsEvent {
    std::string Name;
    std::vector<std::pair<std::string, AnalyticsValue>> Params;

    AnalyticsEvent& Add(std::string key, AnalyticsValue value) {
        Params.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    AnalyticsEvent& AddOptional(std::string key, bool isNeedToAdd, AnalyticsValue value) {
        if (isNeedToAdd) Add(std::move(key), std::move(value));
        return *this;
    }
    // The parameter's value, or nullptr when the event has no such key.
    [[nodiscard]] const AnalyticsValue* Find(const std::string& key) const {
        for (const auto& p : Params) {
            if (p.first == key) return &p.second;
        }
        return nullptr;
    }
};

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    // Hands a finished event to the native module, without consent parameters.
    virtual void Send(const AnalyticsEvent& event) = 0;
    // The native module attaches the pair to every later event.
    virtual void SetCommonParam(const std::string& key, const std::string& value) = 0;
};

}  // namespace Harrowdeck::Session
