#pragma once
// QuillToggleButton: the kit's on/off badge button. An icon, a label and a
// badge whose on and off texts slide past each other, an outline shown while
// on, and a shrink while pressed. Clicks are relayed through onClick; the
// owner decides and calls UpdateState. Colours per press state come from
// theme keys and are cached until OnThemeChanged.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/callback_list.h"
#include "sdk/ui/elements/quill_badge_button.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {

// Colours of one press state, looked up from the theme keys of its description.
struct QuillToggleButtonColors {
    Engine::Color AccentColor = Engine::Color::Clear(), BackgroundColor = Engine::Color::Clear(),
                  Text = Engine::Color::Clear(), TextBadge = Engine::Color::Clear(),
                  DisableColor = Engine::Color::Clear();
};
struct QuillToggleButtonColorsDescription {
    BadgeButtonPress _buttonLayout = BadgeButtonPress::Normal;
    std::string AccentColor = "main_color", BackgroundColor = "main_color", Text = "main_color",
                TextBadge = "main_color", DisabledColor = "booster_button_disabled_accent_color";
    [[nodiscard]] BadgeButtonPress State() const { return _buttonLayout; }
};

class QuillToggleButton : public QuillBadgeButton {
public:
    using ButtonLayout = BadgeButtonPress;
    using Colors = QuillToggleButtonColors;
    using ColorsDescription = QuillToggleButtonColorsDescription;

    Engine::UI::Image* Background = nullptr;
    Engine::UI::Image* BackgroundOutline = nullptr;
    Engine::UI::Image* Icon = nullptr;
    Engine::UI::Image* BadgeBackground = nullptr;
    Engine::UI::Text* Text = nullptr;
    Engine::UI::Text* BadgeTextOn = nullptr;
    Engine::UI::Text* BadgeTextOff = nullptr;
    // The label's localization and the badge texts' fonts (optional).
    Localization::LocalizedRichTextField* LocalizedText = nullptr;
    Localization::LocalizedRichTextFont* LocalizedBadgeTextOn = nullptr;
    Localization::LocalizedRichTextFont* LocalizedBadgeTextOff = nullptr;
    std::vector<ColorsDescription> ColorsDescriptions;
    // The toggle's own click event, raised once per click of the button.
    Engine::CallbackList<> OnClickEvent;

    [[nodiscard]] ButtonLayout Layout() const { return Press(); }
    [[nodiscard]] bool State() const { return _state; }

    // Once the template's parts are wired; does nothing after the first time.
    void Initialize(bool on);
    void OnThemeChanged() override;
    void UpdateStyle();
    void UpdateStyle(ButtonLayout layout);
    void UpdateStyle(const Colors& colors, bool on);
    void UpdateLayout() override;
    [[nodiscard]] const Colors& GetButtonColors(ButtonLayout layout);
    std::optional<Engine::Anim::Tween> UpdateColors(ButtonLayout layout, float duration, bool instant) override;
    std::optional<Engine::Anim::Tween> UpdateState(bool on, bool instant);
    void KillUpdateBadgeAnimations() { _sequenceUpdateState.CompleteNow(); }

protected:
    void InitializeWithCurrent() override { Initialize(_state); }
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    [[nodiscard]] bool PartsWired() const;
    void UpdateStateInstant(bool on, float onPosition, float offPosition, float textWidth, float badgeWidth);

    bool _isInitialized = false;
    Engine::Anim::Tween _sequenceUpdateState;
    std::map<ButtonLayout, Colors> _colors;
    bool _state = false;
    Engine::CallbackList<>::Token _clickToken = 0;
};

}  // namespace Quillfern::UI
