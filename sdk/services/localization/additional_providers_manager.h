#pragma once
// The registry of additional text sources: by group and name, and one flat
// list kept sorted by priority, highest first.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/localization/i_additional_localization_provider.h"

namespace Quillfern::Localization {

class AdditionalProvidersManager {
public:
    using Provider = std::shared_ptr<IAdditionalLocalizationProvider>;

    bool AddProvider(const Provider& provider);
    bool TryRemoveProvider(const std::string& type);
    bool TryRemoveProvider(const std::string& type, const std::string& providerName);
    [[nodiscard]] bool HasProvider(const std::string& type) const;
    [[nodiscard]] bool HasProvider(const std::string& type, const std::string& providerName) const;
    void SetLanguageCode(const std::string& languageCode);
    bool TryGetValueByKey(const std::string& key, std::string& value) const;
    bool TryGetValueByKey(const std::string& key, const std::string& type, std::string& value) const;

private:
    // Group name -> sources of the group in the order they were added.
    std::map<std::string, std::vector<std::pair<std::string, Provider>>> _additionalProviders;
    std::vector<Provider> _providers;
};

}  // namespace Quillfern::Localization
