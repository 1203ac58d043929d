#pragma once
// The game's scoring configuration: the points of each game event per
// score type, the timed reduction and free Draw3 recycles, and the score
// coefficient of each high-score stage; the animation settings and the
// booster buttons' layouts it carries for the game screen.

#include <cstdint>
#include <map>
#include <vector>

#include "game/rules/scoring/scoring_configs.h"
#include "game/save/animations/animation_configs.h"
#include "game/save/animations/booster_buttons_settings_container.h"
#include "game/session/ports/rules_types.h"

namespace Harrowdeck::Session {

using Core::Score::ScoreValue;
using Core::Score::ScoringConfigs;

struct ScoringConfigContainer {
    ETypeScore TypeScore = ETypeScore::Standard;
    ScoringConfigs ScoringConfig;
};

class ConfigsHolder {
public:
    static constexpr std::int32_t MaxStage = 10;

    // The built-in scoring of the standard, Vegas and high-score types.
    ConfigsHolder();
    ConfigsHolder(std::vector<ScoringConfigContainer> scoringConfigs, ScoringConfigContainer defaultConfig);

    // The first container of the type, else the default container's.
    [[nodiscard]] const ScoringConfigs& GetScoring(ETypeScore type) const;
    // Stages 1..10 give 1..10; later stages 10; 0 and below −1.
    [[nodiscard]] std::int32_t GetScoreCoefficientForStage(std::int32_t stage) const;

    std::map<std::int32_t, std::int32_t> StageScoreCoefficients;
    // The game screen's animation settings (the floating score points among them).
    Core::Data::UIAnimationsConfig UIAnimationsConfig;
    // The booster buttons' layouts, small or default by the multipliers tutorial.
    Core::Data::BoosterButtonsSettingsContainer BoosterButtonsSettingsContainer =
        Core::Data::BoosterButtonsSettingsContainer::Shipped();

private:
    std::vector<ScoringConfigContainer> _scoringConfigs;
    ScoringConfigContainer _defaultScoringConfig;
};

}  // namespace Harrowdeck::Session
