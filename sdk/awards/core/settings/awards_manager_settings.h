#pragma once
// The settings assets the host hands to the awards manager: the tabs to
// offer, swipes, progress at zero, badges, and the crown pictures and
// colours per medal kind.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/formats/records/award_data_types.h"

namespace Quillfern::Awards {

struct CrownSettings {
    MedalSubType CrownType = MedalSubType::None;
    std::shared_ptr<Engine::Sprite> CrownSprite;
    // The colour of the place number.
    Engine::Color RankColor;
};

class CrownAwardSettings {
public:
    CrownAwardSettings() = default;
    explicit CrownAwardSettings(std::vector<CrownSettings> crowns) : _crowns(std::move(crowns)) {}

    // The first crown whose kind equals the medal type cut to 16 bits.
    [[nodiscard]] std::optional<CrownSettings> TryGetSettingsByMedalType(std::uint32_t medalType) const;
    [[nodiscard]] const std::vector<CrownSettings>& Crowns() const { return _crowns; }

private:
    std::vector<CrownSettings> _crowns;
};

class AwardsManagerSettings {
public:
    struct Values {
        ActiveOptions Options = ActiveOptions::None;
        bool EnabledSwipes = false;
        bool ShowProgressOnZero = true;
        bool ShowNewAwardsBadges = false;
    };

    AwardsManagerSettings() = default;
    AwardsManagerSettings(const Values& values, std::shared_ptr<const CrownAwardSettings> crowns)
        : _values(values), _crownAwardSettings(std::move(crowns)) {}

    // The tabs to offer; copied into the module data while its options are 0.
    [[nodiscard]] ActiveOptions GetOptions() const { return _values.Options; }
    // Tabs change by swiping on phones.
    [[nodiscard]] bool EnabledSwipes() const { return _values.EnabledSwipes; }
    // A cup cell shows its progress text also at 0.
    [[nodiscard]] bool ShowProgressOnZero() const { return _values.ShowProgressOnZero; }
    // Unwatched counts and badges are on; when off every count is 0.
    [[nodiscard]] bool ShowNewAwardsBadges() const { return _values.ShowNewAwardsBadges; }
    // None when the asset names no crown settings.
    [[nodiscard]] const CrownAwardSettings* GetCrownAwardSettings() const { return _crownAwardSettings.get(); }

private:
    Values _values;
    std::shared_ptr<const CrownAwardSettings> _crownAwardSettings;
};

}  // namespace Quillfern::Awards
