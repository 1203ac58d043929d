#pragma once
// The game's panels inside the Me hub: the settings panel (the six settings
// switches and a draw-mode row that slides a nested draw-mode panel over
// it) and the about panel (name, version, copyright, links).

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/me_hub/me_hub_entries.h"
#include "game/menus/settings/settings_switches.h"
#include "game/rules/model/card_enums.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/me/me_window_settings.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine::UI
namespace UI {
class SettingsToggle;
}

namespace Harrowdeck::Menus {

// A panel nested in another panel: it slides in from the right over it.
class MeAbstractWindowContent : public Quillfern::UI::AbstractWindowContent {
public:
    virtual void Show() = 0;
    virtual void HideImmediately() = 0;
};

class DrawModeForMeWindow final : public MeAbstractWindowContent {
public:
    static constexpr const char* Screen = "draw_mode_screen";
    static constexpr float _AnimationDuration = 0.3f;
    static constexpr const char* Draw3DescriptionKey = "settings_drawmode_draw3_description";
    static constexpr const char* Draw3DescriptionDraw3Highscore1Key =
        "settings_drawmode_draw3_description_ab_draw3highscore_1";

    void OnInit(const std::any& data) override;
    void ShowLogic() override;
    void HideLogic() override;
    void Show() override;
    void HideImmediately() override { HideLogic(); }
    void Back();
    void Hide();

private:
    void Choose(Core::DrawMode mode, const char* action);
    Engine::Anim::Sequence Slide(float from, float to);
    void UpdateChevrons();

    MenuServices _services;
    Engine::UI::Button *_draw1Button = nullptr, *_draw3Button = nullptr, *_backButton = nullptr;
    Engine::GameObject *_draw1Chevron = nullptr, *_draw3Chevron = nullptr, *_headerObject = nullptr;
    Engine::UI::Text* _draw3Description = nullptr;
    Engine::UI::CanvasGroup* _backgroundShadow = nullptr;
    Quillfern::UI::ButtonLinks _links;
    Quillfern::UI::Callback _cashedOnEscape;
    std::optional<Engine::Anim::Sequence> _sequence;
    bool _isDialogShown = false;
};

class SettingsForMeWindow final : public Quillfern::UI::AbstractWindowContent {
public:
    static constexpr const char* Screen = "optional_settings";
    std::string _keyDraw1 = "settings_drawmode_draw1";
    std::string _keyDraw3 = "settings_drawmode_draw3";
    // The nested panels' templates by entry type (set by whoever builds the panel).
    std::shared_ptr<MeTemplateSettings> _settings;

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OpenNestedContent(MeSettingsScriptableElementType type, const std::string& screenId);

protected:
    void OnDestroy() override;

private:
    void ApplyDrawModeText();

    MenuServices _services;
    std::optional<SettingsSwitches> _switches;
    std::array<::UI::SettingsToggle*, 6> _toggles{};
    std::array<Quillfern::Core::Subscription, 6> _toggleTokens{};
    Engine::UI::Button* _drawModeButton = nullptr;
    Engine::UI::Text* _drawModeText = nullptr;
    Engine::GameObject *_vibrationCell = nullptr, *_leftHandLine = nullptr, *_suitsModeRow = nullptr;
    MeAbstractWindowContent* _nestedContent = nullptr;
    Quillfern::UI::ButtonLinks _links;
    Quillfern::Core::Subscription _drawModeToken;
};

class AboutForMeWindow final : public Quillfern::UI::AbstractWindowContent {
public:
    static constexpr const char* Screen = "about_screen";
    std::string _keyVersion = "settings_about_version";
    std::string AppVersion;

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

protected:
    void OnDestroy() override;

private:
    void WriteTexts();

    MenuServices _services;
    Quillfern::UI::ButtonLinks _links;
    Quillfern::Core::Subscription _languageToken;
};

}  // namespace Harrowdeck::Menus
