#pragma once
// BramblerunEventPackagesRegistrar: the four packages of one quest event
// (banner, resources, localization, levels) as each passes validation. Each
// registration hands what its package gave to the type's sub-controllers,
// sets its mark (never reset) and tries the launch:
//
//   banner        the banner texts (part "banner") and the banner themes (themes part 0)
//   resources     the scene settings (framework UI, 106 / event id), the event's own themes,
//                 the event's sound settings
//   localization  the event's full texts
//   levels        the balance, handed to the event first
//
// UnregisterAll takes back what the registered packages gave (the themes when
// the banner or the resources registered; the sounds and scene settings when
// the resources did) and then lets the event forget its banner and bundle. The
// texts stay: an ended event's screen and finish popups still show them.

#include <cstdint>
#include <functional>
#include <memory>

#include "sdk/events/core/themes/i_event_themes_provider.h"
#include "sdk/events/types/quest/data/bramblerun_balance_data.h"
#include "sdk/events/types/quest/texts/sub_controller_localization.h"
#include "sdk/events/types/quest/texts/sub_controller_sounds.h"
#include "sdk/services/sound/sound_models.h"

namespace Quillfern::UI {
class UiSceneSettingsBase;
}

namespace Quillfern::Events::Bramblerun {

class SubControllerUi;

class BramblerunEventPackagesRegistrar {
public:
    using SetBalanceCallback = std::function<void(const BramblerunEventBalanceData&, const BramblerunEventSequenceData*,
                                                  bool segmentChanged, std::uint8_t segment)>;
    using Themes = std::shared_ptr<Core::IEventThemesProvider>;
    using Sounds = std::shared_ptr<SoundEngine::ISoundEngineSettings>;
    using Scene = std::shared_ptr<UI::UiSceneSettingsBase>;

    // The type's sub-controllers that take what the packages give; each may be
    // null (that part is then not registered). The themes go to the
    // framework's themes the UI sub-controller holds at registration time.
    BramblerunEventPackagesRegistrar(std::uint32_t eventId, SubControllerLocalization* texts,
                                     SubControllerUi* ui = nullptr, SubControllerSounds* sounds = nullptr)
        : _eventId(eventId), _texts(texts), _ui(ui), _sounds(sounds) {}

    // The event's callbacks; each may be empty.
    void Initialize(std::function<void()> setBanner, std::function<void()> setBundle, SetBalanceCallback setBalance,
                    std::function<void()> tryLaunch, std::function<void()> unregisterAll);

    // Null parts are skipped.
    void RegisterBanner(const std::shared_ptr<Localization::ILocalizationFiles>& files = nullptr,
                        const Themes& themes = nullptr);
    void RegisterResources(const Scene& scene = nullptr, const Themes& themes = nullptr,
                           const Sounds& sounds = nullptr);
    void RegisterLocalization(const std::shared_ptr<Localization::ILocalizationFiles>& files = nullptr);
    void RegisterLevels(const BramblerunEventBalanceData& balance, const BramblerunEventSequenceData* sequence,
                        bool segmentChanged, std::uint8_t segment);
    void UnregisterAll();

    [[nodiscard]] std::uint32_t EventId() const { return _eventId; }
    [[nodiscard]] bool IsRegisteredBanner() const { return _banner; }
    [[nodiscard]] bool IsRegisteredResources() const { return _resources; }
    [[nodiscard]] bool IsRegisteredLocalization() const { return _localization; }
    [[nodiscard]] bool IsRegisteredLevels() const { return _levels; }
    [[nodiscard]] bool IsAllRegistered() const { return _banner && _resources && _localization && _levels; }

    // The themes part the banner's themes take.
    static constexpr std::uint32_t BannerThemesPart = 0;

private:
    static void Run(const std::function<void()>& callback) {
        if (callback) callback();
    }

    std::uint32_t _eventId;
    SubControllerLocalization* _texts;
    SubControllerUi* _ui;
    SubControllerSounds* _sounds;
    bool _banner = false, _resources = false, _localization = false, _levels = false;
    std::function<void()> _setBanner, _setBundle, _tryLaunch, _unregisterAll;
    SetBalanceCallback _setBalance;
};

}  // namespace Quillfern::Events::Bramblerun
