#pragma once
// BramblerunEventPackagesRegistrar: the four packages of one quest event
// (banner, resources, localization, levels) as each passes validation. Each
// registration sets its mark (never reset) and tries the launch; the levels
// registration first hands the balance to the event. UnregisterAll lets the
// event forget what the packages gave it.

#include <cstdint>
#include <functional>
#include <memory>

#include "sdk/events/types/quest/data/bramblerun_balance_data.h"
#include "sdk/events/types/quest/texts/sub_controller_localization.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunEventPackagesRegistrar {
public:
    using SetBalanceCallback = std::function<void(const BramblerunEventBalanceData&, const BramblerunEventSequenceData*,
                                                  bool segmentChanged, std::uint8_t segment)>;

    // `texts` (may be null) takes the event's text files.
    BramblerunEventPackagesRegistrar(std::uint32_t eventId, SubControllerLocalization* texts)
        : _eventId(eventId), _texts(texts) {}

    // The event's callbacks; each may be empty.
    void Initialize(std::function<void()> setBanner, std::function<void()> setBundle, SetBalanceCallback setBalance,
                    std::function<void()> tryLaunch, std::function<void()> unregisterAll);

    // The banner's texts (may be null) go to the type's localization.
    void RegisterBanner(const std::shared_ptr<Localization::ILocalizationFiles>& files = nullptr);
    void RegisterResources();
    // The event's full texts go to the type's localization.
    void RegisterLocalization(const std::shared_ptr<Localization::ILocalizationFiles>& files = nullptr);
    void RegisterLevels(const BramblerunEventBalanceData& balance, const BramblerunEventSequenceData* sequence,
                        bool segmentChanged, std::uint8_t segment);
    // Removes the event's texts when the banner or localization registered,
    // then lets the event forget what the packages gave it.
    void UnregisterAll();

    [[nodiscard]] std::uint32_t EventId() const { return _eventId; }
    [[nodiscard]] bool IsRegisteredBanner() const { return _banner; }
    [[nodiscard]] bool IsRegisteredResources() const { return _resources; }
    [[nodiscard]] bool IsRegisteredLocalization() const { return _localization; }
    [[nodiscard]] bool IsRegisteredLevels() const { return _levels; }
    [[nodiscard]] bool IsAllRegistered() const { return _banner && _resources && _localization && _levels; }

private:
    static void Run(const std::function<void()>& callback) {
        if (callback) callback();
    }

    std::uint32_t _eventId;
    SubControllerLocalization* _texts;
    bool _banner = false, _resources = false, _localization = false, _levels = false;
    std::function<void()> _setBanner, _setBundle, _tryLaunch, _unregisterAll;
    SetBalanceCallback _setBalance;
};

}  // namespace Quillfern::Events::Bramblerun
