#pragma once
// Tests: the index record of a quest's resources package, naming each of its
// eleven assets.

#include <nlohmann/json.hpp>

namespace Quillfern::Events::Bramblerun::Testing {

// The index's eleven fields and the asset each names.
inline nlohmann::json ResourcesIndex() {
    return {{"UiSceneSettingsPath", "Scene"},
            {"ThemesPath", "Themes"},
            {"SoundsPath", "Sounds"},
            {"TutorialsPath", "Tutorial"},
            {"RewardsPath", "Rewards"},
            {"ScreenSettingsPath", "Screen"},
            {"WinScreenWidgetBasePath", "Card"},
            {"WinScreenWidgetContentPath", "Content"},
            {"WinScreenPromoWidgetScriptablePath", "Promo"},
            {"FinishContentLosePath", "Lose"},
            {"WelcomePopupContent", "Welcome"}};
}

}  // namespace Quillfern::Events::Bramblerun::Testing
