#pragma once
// The game's panels inside the Me hub: the settings panel (the six settings
// switches and a draw-mode row that slides a nested draw-mode panel over
// it) and the about panel (name, version, copyright, links).

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/me_hub/me_hub_entries.h"
#include "game/menus/settings/about_vc.h"
#include "game/menus/settings/settings_gameplay_vc.h"
#include "game/menus/settings/settings_switches.h"
#include "game/menus/settings/suits_mode_choice.h"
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

// The slide of a nested panel over the settings panel: while it is shown the
// back key and its back button close it, and its shadow darkens the panel below.
// Parts: "BackButton", "Header", a canvas group on the panel (the shadow).
class MeNestedPanel : public MeAbstractWindowContent {
public:
    static constexpr float _AnimationDuration = 0.3f;

    void Show() override;
    void HideImmediately() override { HideLogic(); }
    void HideLogic() override;
    void Back();
    void Hide();

protected:
    [[nodiscard]] virtual const char* ScreenId() const = 0;
    // Links the panel's own buttons while it is shown.
    virtual void LinkChoices() = 0;
    // Finds the shared parts; the header stays hidden until shown.
    void FindNestedParts();
    [[nodiscard]] bool OnTablet() const;
    [[nodiscard]] Quillfern::UI::WindowsManager* Manager() const;

    MenuServices _services;
    Quillfern::UI::ButtonLinks _links;
    bool _isDialogShown = false;

private:
    Engine::Anim::Sequence Slide(float from, float to);

    Engine::UI::Button* _backButton = nullptr;
    Engine::GameObject* _headerObject = nullptr;
    Engine::UI::CanvasGroup* _backgroundShadow = nullptr;
    Quillfern::UI::Callback _cashedOnEscape;
    std::optional<Engine::Anim::Sequence> _sequence;
    bool _shown = false;
};

class DrawModeForMeWindow final : public MeNestedPanel {
public:
    static constexpr const char* Screen = "draw_mode_screen";
    static constexpr const char* Draw3DescriptionKey = "settings_drawmode_draw3_description";
    static constexpr const char* Draw3DescriptionDraw3Highscore1Key =
        "settings_drawmode_draw3_description_ab_draw3highscore_1";

    void OnInit(const std::any& data) override;
    void ShowLogic() override;

protected:
    [[nodiscard]] const char* ScreenId() const override { return Screen; }
    void LinkChoices() override;

private:
    void Choose(Core::DrawMode mode, const char* action);
    void UpdateChevrons();

    Engine::UI::Button *_draw1Button = nullptr, *_draw3Button = nullptr;
    Engine::GameObject *_draw1Chevron = nullptr, *_draw3Chevron = nullptr;
    Engine::UI::Text* _draw3Description = nullptr;
};

// The high-score game's suits; a change asks for confirmation, then starts a new high-score game.
class SuitsModeForMeWindow final : public MeNestedPanel {
public:
    static constexpr const char* Screen = "settings_suits";

    void OnInit(const std::any& data) override;
    void ShowLogic() override;
    void HideLogic() override;

protected:
    [[nodiscard]] const char* ScreenId() const override { return Screen; }
    void LinkChoices() override;

private:
    void UpdateChevrons();

    std::array<Engine::UI::Button*, 3> _buttons{};
    std::array<Engine::GameObject*, 3> _chevrons{};
    SuitsModeChoice _choice;
};

class SettingsForMeWindow final : public Quillfern::UI::AbstractWindowContent, protected SettingsToggles {
public:
    static constexpr const char* Screen = "optional_settings";
    std::string _keyDraw1 = "settings_drawmode_draw1";
    std::string _keyDraw3 = "settings_drawmode_draw3";
    // The left-hand row's background while it stands alone (no draw-mode row below it).
    Engine::UI::SpritePtr _singleLineSprite;
    // The nested panels' templates by entry type (set by whoever builds the panel).
    std::shared_ptr<MeTemplateSettings> _settings;

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OpenNestedContent(MeSettingsScriptableElementType type, const std::string& screenId);
    // Opens the statistics window as a popup over the hub, placement "optional_settings"; its back
    // returns to the hub as it was.
    void OpenStatistics();

protected:
    void OnDestroy() override;

private:
    void ApplyDrawModeText();

    MenuServices _services;
    std::optional<SettingsSwitches> _switches;
    Engine::UI::Image* _leftHandBackground = nullptr;
    std::array<Quillfern::Core::Subscription, 6> _toggleTokens{};
    Engine::UI::Button *_drawModeButton = nullptr, *_suitsModeButton = nullptr, *_statisticsButton = nullptr;
    Engine::UI::Text* _drawModeText = nullptr;
    Engine::GameObject *_vibrationCell = nullptr, *_leftHandLine = nullptr, *_suitsModeRow = nullptr;
    std::map<MeSettingsScriptableElementType, MeAbstractWindowContent*> _nestedContents;
    Quillfern::UI::ButtonLinks _links;
    Quillfern::Core::Subscription _drawModeToken;
};

class AboutForMeWindow final : public Quillfern::UI::AbstractWindowContent, protected AboutParts {
public:
    static constexpr const char* Screen = "about_screen";
    std::string _keyVersion = "settings_about_version";
    AboutLinks Links;
    std::string AppVersion;

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    // Shown and hidden with its entry (on tablets the next entry's panel takes the same pane).
    void ShowLogic() override;
    void HideLogic() override;

protected:
    void OnDestroy() override;

private:
    MenuServices _services;
    Quillfern::UI::ButtonLinks _links;
    Quillfern::Core::Subscription _languageToken;
};

}  // namespace Harrowdeck::Menus
