#include "sdk/services/localization/additional_providers_manager.h"

#include <algorithm>

namespace Quillfern::Localization {

bool AdditionalProvidersManager::AddProvider(const Provider& provider) {
    if (!provider) return false;
    const auto type = provider->ProviderName();
    const auto name = provider->InternalName();
    if (type.empty() || name.empty()) return false;
    auto& group = _additionalProviders[type];
    for (const auto& [existing, _] : group) {
        if (existing == name) return false;
    }
    group.emplace_back(name, provider);
    _providers.push_back(provider);
    std::stable_sort(_providers.begin(), _providers.end(), [](const Provider& a, const Provider& b) {
        return a->ProviderPriority() > b->ProviderPriority();
    });
    return true;
}

bool AdditionalProvidersManager::TryRemoveProvider(const std::string& type) {
    if (type.empty()) return false;
    auto it = _additionalProviders.find(type);
    if (it == _additionalProviders.end()) return false;
    for (const auto& [_, provider] : it->second) std::erase(_providers, provider);
    _additionalProviders.erase(it);
    return true;
}

bool AdditionalProvidersManager::TryRemoveProvider(const std::string& type, const std::string& providerName) {
    if (type.empty() || providerName.empty()) return false;
    auto it = _additionalProviders.find(type);
    if (it == _additionalProviders.end()) return false;
    auto& group = it->second;
    auto entry = std::find_if(group.begin(), group.end(), [&](const auto& e) { return e.first == providerName; });
    if (entry == group.end()) return false;
    std::erase(_providers, entry->second);
    group.erase(entry);
    return true;
}

bool AdditionalProvidersManager::HasProvider(const std::string& type) const {
    return _additionalProviders.contains(type);
}

bool AdditionalProvidersManager::HasProvider(const std::string& type, const std::string& providerName) const {
    auto it = _additionalProviders.find(type);
    if (it == _additionalProviders.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const auto& e) { return e.first == providerName; });
}

void AdditionalProvidersManager::SetLanguageCode(const std::string& languageCode) {
    const auto snapshot = _providers;
    for (const auto& provider : snapshot) provider->SetLanguageCode(languageCode);
}

bool AdditionalProvidersManager::TryGetValueByKey(const std::string& key, std::string& value) const {
    for (const auto& provider : _providers) {
        if (provider->TryGetValue(key, value)) return true;
    }
    value.clear();
    return false;
}

bool AdditionalProvidersManager::TryGetValueByKey(const std::string& key, const std::string& type,
                                                  std::string& value) const {
    if (auto it = _additionalProviders.find(type); it != _additionalProviders.end()) {
        for (const auto& [_, provider] : it->second) {
            if (provider->TryGetValue(key, value)) return true;
        }
    }
    value.clear();
    return false;
}

}  // namespace Quillfern::Localization
