#pragma once
// The draw-mode and suits-mode windows under the settings screen.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback_list.h"
#include "game/menus/settings/settings_sub_window.h"
#include "game/menus/settings/suits_mode_choice.h"
#include "game/rules/model/card_enums.h"
#include "game/rules/scoring/ab_newloop_on.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class Tooltip;

// Switches the Klondike draw mode. The first change of an opening shows the
// tooltip at the chosen mode's check mark; the back key first hides it.
class DrawModeScreenVc : public SettingsSubWindow, public Core::IAbNewloopOn {
public:
    static constexpr const char* Draw3DescriptionKey = "settings_drawmode_draw3_description";
    static constexpr const char* Draw3DescriptionDraw3Highscore1Key =
        "settings_drawmode_draw3_description_ab_draw3highscore_1";

    [[nodiscard]] std::string ScreenId() const override { return "draw_mode_screen"; }
    void Open(const std::string& placement) override;
    [[nodiscard]] bool AbNewloopOn() const override { return _services.NewLoopOn(); }
    [[nodiscard]] Tooltip* GetTooltip() const { return _tooltip; }

protected:
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void SubscribeParts() override;
    void OnEscape() override;
    void BeforeLeaving() override;

private:
    void Choose(Core::DrawMode mode);
    void UpdateChevrons();
    void HideTooltip();

    Engine::UI::Button* _draw1Button = nullptr;
    Engine::UI::Button* _draw3Button = nullptr;
    Engine::GameObject* _draw1Chevron = nullptr;
    Engine::GameObject* _draw3Chevron = nullptr;
    Tooltip* _tooltip = nullptr;
    Engine::UI::Text* _draw3Description = nullptr;
    bool _isDialogShown = false;
};

// Switches the high-score game's suits; a change asks for confirmation and
// starts a new high-score game in the new mode.
class SuitsModeScreenVc : public SettingsSubWindow {
public:
    [[nodiscard]] std::string ScreenId() const override { return "settings_suits"; }
    void Open(const std::string& placement) override;

protected:
    void OnInit() override;
    void SubscribeParts() override;

private:
    void Choose(Core::SuitsMode mode);
    void UpdateChevrons();

    std::array<Engine::UI::Button*, 3> _buttons{};
    std::array<Engine::GameObject*, 3> _chevrons{};
    SuitsModeChoice _choice;
};

}  // namespace Harrowdeck::Menus
