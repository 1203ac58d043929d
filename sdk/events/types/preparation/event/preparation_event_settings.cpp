// PreparationEvent: the themes, texts and sounds its packages bring, registered
// with the framework and the type's sounds while a view needs them.
#include <algorithm>

#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/services/localization/localization_files.h"
#include "sdk/services/sound/sound_models.h"

namespace Quillfern::Event::Preparation {

namespace {
constexpr std::uint32_t TypeId = Constants::Common::TypeId;

// Themes and sounds are keyed by this number, so add and remove must be given the same package
// type.
std::uint32_t Number(Events::Core::EventPackageType type) {
    return static_cast<std::uint32_t>(type);
}
}  // namespace

std::string PreparationEvent::LocalizationPart(PackageType source) {
    switch (source) {
        case PackageType::Banner:
            return "Banner";
        case PackageType::Resources:
            return "Resources";
        case PackageType::Localization:
            return "Localization";
        case PackageType::Levels:
            return "Levels";
    }
    // A type without a case above becomes its number as text, so one numbered 12 would give "12".
    // Add and remove both build the name here and therefore agree.
    return std::to_string(Number(source));
}

// Tells that an add was asked for, not that a service took it: the add methods record the pair
// even when the host has no such service.
bool PreparationEvent::HasSettings(SettingsType kind, PackageType source) const {
    return std::find(_settings.begin(), _settings.end(), std::pair{kind, source}) != _settings.end();
}

// Does not look for duplicates itself; the add methods test HasSettings first, which keeps each
// pair in the list once.
void PreparationEvent::RecordSettings(SettingsType kind, PackageType source) {
    _settings.emplace_back(kind, source);
}

void PreparationEvent::ForgetSettings(SettingsType kind, PackageType source) {
    // The result is tested because erasing the end iterator is undefined, and a remove without an
    // earlier add does get here.
    const auto found = std::find(_settings.begin(), _settings.end(), std::pair{kind, source});
    if (found != _settings.end()) _settings.erase(found);
}

void PreparationEvent::AddThemeSettings(const std::shared_ptr<Events::Core::IEventThemesProvider>& provider,
                                        PackageType source) {
    // A second provider for the same source is ignored, even a different one. To exchange it, call
    // RemoveThemeSettings first and then add the new one.
    if (HasSettings(SettingsType::Theme, source)) return;
    if (auto* themes = _host.ThemesService()) themes->AddThemesProvider(TypeId, EventId(), Number(source), provider);
    RecordSettings(SettingsType::Theme, source);
}

void PreparationEvent::AddLocalizationSettings(const std::shared_ptr<Localization::ILocalizationFiles>& files,
                                               PackageType source) {
    if (HasSettings(SettingsType::Localization, source)) return;
    if (auto* texts = _host.LocalizationService()) {
        texts->TryAddLocalizationEvent(
            texts->CreateAdditionalProvider(TypeId, EventId(), files, LocalizationPart(source), 0, true));
    }
    // Recorded outside the service test, so without a service later adds also return early until a
    // remove forgets the pair.
    RecordSettings(SettingsType::Localization, source);
}

void PreparationEvent::AddSoundSettings(const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings,
                                        PackageType source) {
    if (HasSettings(SettingsType::Sound, source)) return;
    // Sounds go through the host itself, so there is no service pointer to test here.
    _host.AddSoundSettings(EventId(), Number(source), settings);
    RecordSettings(SettingsType::Sound, source);
}

void PreparationEvent::RemoveThemeSettings(PackageType source) {
    if (auto* themes = _host.ThemesService()) themes->RemoveThemesProvider(TypeId, EventId(), Number(source));
    // Forgetting the pair is what lets the next add for this source register again.
    ForgetSettings(SettingsType::Theme, source);
}

void PreparationEvent::RemoveLocalizationSettings(PackageType source) {
    if (auto* texts = _host.LocalizationService()) {
        // Texts are found by part name instead of number, so this must be the name that was used
        // when adding.
        texts->TryRemoveLocalizationEvent(TypeId, EventId(), LocalizationPart(source));
    }
    ForgetSettings(SettingsType::Localization, source);
}

void PreparationEvent::RemoveSoundSettings(PackageType source) {
    _host.RemoveSoundSettings(EventId(), Number(source));
    ForgetSettings(SettingsType::Sound, source);
}

void PreparationEvent::AddThemeLocalizationAndSoundSettings(
    const std::shared_ptr<Events::Core::IEventThemesProvider>& provider,
    const std::shared_ptr<Localization::ILocalizationFiles>& files,
    const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings, PackageType source) {
    AddThemeSettings(provider, source);
    AddLocalizationSettings(files, source);
    AddSoundSettings(settings, source);
}

// Each kind is removed on its own, so a source that registered only a theme or only texts can be
// passed here too.
void PreparationEvent::RemoveThemeLocalizationAndSoundSettings(PackageType source) {
    RemoveThemeSettings(source);
    RemoveLocalizationSettings(source);
    RemoveSoundSettings(source);
}

}  // namespace Quillfern::Event::Preparation
