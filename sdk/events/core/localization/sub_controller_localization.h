#pragma once
// SubControllerLocalization: each event's own texts as an extra source group
// of the app's localization service. The group of an event is
// "um_events_<type id>_<event id>"; within it each source has an internal
// name ("main" for the event's main texts, or the name of a part such as
// "banner"). Lookups ask the event's group and, when asked to, the app's
// main texts. Without a localization service every lookup answers nothing
// and every add fails. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/services/key_text.h"

namespace Quillfern::Localization {
class LocalizationControllerBase;
class ILocalizationFiles;
class IAdditionalLocalizationProvider;
}  // namespace Quillfern::Localization

namespace Quillfern::Events::Core {

class SubControllerLocalization final : public ISubControllerLocalization {
public:
    SubControllerLocalization() = default;
    // For a service that is not the shared instance (tools).
    explicit SubControllerLocalization(Localization::LocalizationControllerBase* localization)
        : _localization(localization) {}
    SubControllerLocalization(const SubControllerLocalization&) = delete;
    SubControllerLocalization& operator=(const SubControllerLocalization&) = delete;

    // Takes the app's localization service (its shared instance) unless one
    // was given.
    void Initialize() override;

    // "um_events_<type>_<id>", cached per event.
    const std::string& GetProviderName(std::uint32_t type, std::uint32_t id);

    // A text source over the event's file set in the event's group, named
    // after the part ("main" for an empty part). With `withInitialize` it
    // loads the file of the service's current language at once. Null when
    // `files` is null.
    std::shared_ptr<Localization::IAdditionalLocalizationProvider> CreateAdditionalProvider(
        std::uint32_t type, std::uint32_t id, std::shared_ptr<Localization::ILocalizationFiles> files,
        const std::string& part, int priority, bool withInitialize);
    // The service's answer: false without a service, for a source without
    // language files, or when its names are taken.
    bool TryAddLocalizationEvent(const std::shared_ptr<Localization::IAdditionalLocalizationProvider>& provider);
    // An empty part removes the event's whole group, otherwise only that
    // source. True when there was nothing to remove.
    bool TryRemoveLocalizationEvent(std::uint32_t type, std::uint32_t id, const std::string& part);

    // The key's text in the event's group (then, with useGeneralAsFallback,
    // in the app's main texts); nothing when missing or empty. With
    // `withFix` an Arabic text is shaped for right-to-left display (with
    // Hindu digits when the language uses them).
    std::optional<std::string> GetTranslation(const std::string& key, std::uint32_t type, std::uint32_t id,
                                              bool withFix, bool useGeneralAsFallback);
    // A key of any type by its text form (an enumeration value by its name).
    template <typename K>
    requires(!std::is_convertible_v<K, std::string>) std::optional<std::string> GetTranslation(
        const K& key, std::uint32_t type, std::uint32_t id, bool withFix, bool useGeneralAsFallback) {
        return GetTranslation(Services::KeyText(key), type, id, withFix, useGeneralAsFallback);
    }

    [[nodiscard]] bool IsArabic() const;
    [[nodiscard]] bool UseHindu() const;
    // The service in use; null before Initialize or when the app has none.
    [[nodiscard]] Localization::LocalizationControllerBase* Service() const { return _localization; }

private:
    Localization::LocalizationControllerBase* _localization = nullptr;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> _providersNames;
};

}  // namespace Quillfern::Events::Core
