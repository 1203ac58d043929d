#pragma once
// Remote configuration: typed lookups of the config the native config module
// delivered. Lookups throw QuillInitializationException ("Wait for
// ConfigUpdated event") until the config is usable; values that are missing
// or do not convert give the caller's default (a failed conversion is
// reported as parse_error with the key).

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/core/event.h"
#include "sdk/core/i_q_initialize.h"
#include "sdk/core/type_key.h"
#include "sdk/native/config/json_conversion.h"

namespace Quillfern::Native {

using ConfigUpdatedEvent = Core::Event<>;

class IConfigController {
    QF_TYPE(IConfigController);
    virtual ~IConfigController() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual Core::InitializedEvent& Initialized() = 0;
    virtual void Initialize() = 0;

    // Raised for each accepted config once the config is usable.
    virtual ConfigUpdatedEvent& ConfigUpdated() = 0;
    // True when a config was parsed and its load time-out has ended.
    [[nodiscard]] virtual bool IsConfigLoaded() const = 0;
    // The text of the last accepted config, or nothing before the first.
    [[nodiscard]] virtual std::optional<std::string> GetParamDictionaryJson() const = 0;

    // The member of the key as JSON (throws before the config is usable);
    // nothing when absent.
    [[nodiscard]] virtual std::optional<nlohmann::json> FindMember(const std::string& key) const = 0;
    // Reports a value that did not convert.
    virtual void ReportConversionFailure(const std::string& key, const std::string& error) const = 0;

    // The value of the key converted to M; false (value = M{}) when absent or
    // not convertible.
    template <typename M>
    bool TryGetValue(const std::string& key, M& value) const {
        value = M{};
        auto member = FindMember(key);
        if (!member) return false;
        try {
            value = JsonConversion::Convert<M>(*member);
            return true;
        } catch (const std::exception& e) {
            value = M{};
            ReportConversionFailure(key, e.what());
            return false;
        }
    }
    // The value of the key, or `defaultValue`.
    template <typename M>
    M GetConfigValue(const std::string& configParamName, const M& defaultValue) const {
        M value{};
        return TryGetValue(configParamName, value) ? value : defaultValue;
    }
    std::string GetConfigValue(const std::string& configParamName, const char* defaultValue) const {
        return GetConfigValue<std::string>(configParamName, std::string(defaultValue ? defaultValue : ""));
    }
    // The default record merged with the config's object member (members
    // replace, objects merge, arrays unite, nulls ignored); false (value =
    // the default) when the member is absent or not an object.
    template <typename M>
    bool TryGetMergedValue(const std::string& key, const M& defaultValue, M& value) const {
        value = defaultValue;
        auto member = FindMember(key);
        if (!member || !member->is_object()) return false;
        try {
            nlohmann::json merged = defaultValue;
            JsonConversion::Merge(merged, *member);
            value = merged.get<M>();
            return true;
        } catch (const std::exception& e) {
            value = defaultValue;
            ReportConversionFailure(key, e.what());
            return false;
        }
    }
};

}  // namespace Quillfern::Native
