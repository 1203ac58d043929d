/*
 * Turns an event's type and id into a group name and uses that name for every question put to the
 * localization service. Building a source and registering it are separate steps:
 * CreateAdditionalProvider only makes the object, and its texts can be looked up only after
 * TryAddLocalizationEvent has accepted it. The service pointer may be null, so each method that
 * uses it checks it first.
 */
#include "sdk/events/core/localization/sub_controller_localization.h"

#include "sdk/events/core/localization/localization_utils.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace Quillfern::Events::Core {

using Localization::AdditionalLocalizationTextFileProvider;
using Localization::IAdditionalLocalizationProvider;
using Localization::LocalizationControllerBase;

void SubControllerLocalization::Initialize() {
    // A service that is already set is kept; while it is still null, a later call asks for the
    // shared instance again.
    if (!_localization) _localization = LocalizationControllerBase::Instance();
}

const std::string& SubControllerLocalization::GetProviderName(std::uint32_t type, std::uint32_t id) {
    // The name is built only when the pair is new. Map entries do not move, so a returned
    // reference stays valid while names of other events are added.
    auto [entry, added] = _providersNames.try_emplace({type, id});
    if (added) entry->second = LocalizationUtils::GetProviderName(type, id);
    return entry->second;
}

std::shared_ptr<IAdditionalLocalizationProvider> SubControllerLocalization::CreateAdditionalProvider(
    std::uint32_t type, std::uint32_t id, std::shared_ptr<Localization::ILocalizationFiles> files,
    const std::string& part, int priority, bool withInitialize) {
    if (!files) return nullptr;
    auto provider = std::make_shared<AdditionalLocalizationTextFileProvider>(
        GetProviderName(type, id), LocalizationUtils::GetProviderPart(part).first, std::move(files), priority);
    if (withInitialize) provider->Initialize(_localization ? _localization->GetActual() : std::string());
    return provider;
}

bool SubControllerLocalization::TryAddLocalizationEvent(
    const std::shared_ptr<IAdditionalLocalizationProvider>& provider) {
    return _localization && _localization->TryAddAdditionalProvider(provider);
}

bool SubControllerLocalization::TryRemoveLocalizationEvent(std::uint32_t type, std::uint32_t id,
                                                           const std::string& part) {
    if (!_localization) return true;
    const auto& group = GetProviderName(type, id);
    // HasProvider is asked first so that a missing group counts as success and false is left for a
    // removal the service refuses.
    if (part.empty()) return !_localization->HasProvider(group) || _localization->TryRemoveProvider(group);
    return !_localization->HasProvider(group, part) || _localization->TryRemoveProvider(group, part);
}

std::optional<std::string> SubControllerLocalization::GetTranslation(const std::string& key, std::uint32_t type,
                                                                     std::uint32_t id, bool withFix,
                                                                     bool useGeneralAsFallback) {
    if (!_localization) return std::nullopt;
    auto text = _localization->GetValueByKey(key, GetProviderName(type, id), useGeneralAsFallback);
    if (text.empty()) return std::nullopt;
    // The test is on the current language, not on the text, so a fallback text in Latin letters
    // goes through the shaper too.
    if (withFix && _localization->IsArabic()) {
        return Localization::ArabicShaper::Shape(text, false, _localization->UseHindu(), true, false);
    }
    return text;
}

bool SubControllerLocalization::IsArabic() const {
    return _localization && _localization->IsArabic();
}

bool SubControllerLocalization::UseHindu() const {
    return _localization && _localization->UseHindu();
}

}  // namespace Quillfern::Events::Core
