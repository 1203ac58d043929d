#pragma once
// A text source that a feature registers with the controller beside the main file.

#include <string>

namespace Quillfern::Localization {

class IAdditionalLocalizationProvider {
public:
    virtual ~IAdditionalLocalizationProvider() = default;
    // Higher is consulted first in plain lookups.
    [[nodiscard]] virtual int ProviderPriority() const = 0;
    // The group ("liveops", "Tournaments", an event's group).
    [[nodiscard]] virtual std::string ProviderName() const = 0;
    // Unique within the group ("banner", "full").
    [[nodiscard]] virtual std::string InternalName() const = 0;
    [[nodiscard]] virtual bool HasAnyLanguageFile() const = 0;
    virtual void SetLanguageCode(const std::string& languageCode) = 0;
    virtual bool HasLanguageCode(const std::string& languageCode) = 0;
    // `value` is "" when false.
    virtual bool TryGetValue(const std::string& key, std::string& value) const = 0;
};

}  // namespace Quillfern::Localization
