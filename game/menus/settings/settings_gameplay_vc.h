#pragma once
// The gameplay settings window ("optional_settings"): all six switches and
// the draw-mode row, for players whose new-loop group is on.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/menus/settings/settings_sub_window.h"
#include "game/menus/settings/settings_switches.h"
#include "sdk/core/event.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace UI {
class SettingsToggle;
}
namespace Harrowdeck::Session {
class GameModeProvider;
}

namespace Harrowdeck::Menus {

// The toggle part names of the six switches, in AllSettingsSwitches order.
inline constexpr std::array<const char*, 6> SettingsToggleNames{
    "SoundToggle", "VibrationToggle", "AutolockToggle", "LeftHandToggle", "AutoFoundationToggle", "ScoreToggle"};

class SettingsGameplayVc : public SettingsSubWindow {
public:
    std::string _keyDraw1 = "settings_drawmode_draw1";
    std::string _keyDraw3 = "settings_drawmode_draw3";

    [[nodiscard]] std::string ScreenId() const override { return "optional_settings"; }

protected:
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void SubscribeParts() override;
    void OnUnsubscribe() override;

private:
    void OpenDrawMode();

    std::optional<SettingsSwitches> _switches;
    std::shared_ptr<Session::GameModeProvider> _gameMode;
    std::array<::UI::SettingsToggle*, 6> _toggles{};
    std::array<Quillfern::Core::Subscription, 6> _toggleTokens;
    Engine::UI::Button* _drawModeButton = nullptr;
    Engine::GameObject* _suitsModeRow = nullptr;
    Engine::UI::Text* _drawModeText = nullptr;
    Engine::GameObject* _vibrationCell = nullptr;
    Engine::GameObject* _leftHandLine = nullptr;
};

}  // namespace Harrowdeck::Menus
