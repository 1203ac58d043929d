#pragma once
// The gameplay settings window ("optional_settings"): all six switches and
// the draw-mode row, for players whose new-loop group is on.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "game/menus/settings/settings_sub_window.h"
#include "game/menus/settings/settings_switches.h"
#include "sdk/core/event.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine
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

// The settings switches of a window or panel, found by their SettingsToggleNames below it (a window that
// shows fewer switches has the others null).
class SettingsToggles {
protected:
    void FindToggles(const Engine::Component& owner);
    // The six switches in the order of AllSettingsSwitches.
    [[nodiscard]] std::array<::UI::SettingsToggle*, 6> Toggles() const {
        return {_soundButton,        _vibrationButton,     _autolockButton,
                _leftHandModeButton, _quickGameModeButton, _scoreButton};
    }

    ::UI::SettingsToggle *_soundButton = nullptr, *_vibrationButton = nullptr, *_autolockButton = nullptr,
                         *_leftHandModeButton = nullptr, *_quickGameModeButton = nullptr, *_scoreButton = nullptr;
};

class SettingsGameplayVc : public SettingsSubWindow, protected SettingsToggles {
public:
    std::string _keyDraw1 = "settings_drawmode_draw1";
    std::string _keyDraw3 = "settings_drawmode_draw3";
    // The left-hand row's background while it stands alone (no draw-mode row below it).
    Engine::UI::SpritePtr _singleLineSprite;

    [[nodiscard]] std::string ScreenId() const override { return "optional_settings"; }

protected:
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void SubscribeParts() override;
    void OnUnsubscribe() override;

private:
    void OpenDrawMode();

    std::optional<SettingsSwitches> _switches;
    std::shared_ptr<const Session::GameModeProvider> _gameMode;
    std::array<Quillfern::Core::Subscription, 6> _toggleTokens;
    Engine::UI::Button* _drawModeButton = nullptr;
    Engine::GameObject* _suitsModeRow = nullptr;
    Engine::UI::Text* _drawModeText = nullptr;
    Engine::GameObject* _vibrationCell = nullptr;
    Engine::GameObject* _leftHandLine = nullptr;
    Engine::UI::Image* _leftHandBackground = nullptr;
};

}  // namespace Harrowdeck::Menus
