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
#include "engine/ui/controls.h"
#include "sdk/ui/elements/segmented_controls_setup.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {

class QuillToggleButton : public Engine::UI::Button {
public:
    enum class ButtonLayout { Normal = 0, Pressed = 1, Disabled = 2 };
    struct AnimationParams {
        float PressDownDuration = 0.1f;
        float PressUpDuration = 0.3f;
        float PressedScale = 0.9f;
        float BadgeSizeChangeDuration = 0.05f;
    };
    struct Colors {
        Engine::Color AccentColor = Engine::Color::Clear(), BackgroundColor = Engine::Color::Clear(),
                      Text = Engine::Color::Clear(), TextBadge = Engine::Color::Clear(),
                      DisableColor = Engine::Color::Clear();
    };
    struct ColorsDescription {
        ButtonLayout _buttonLayout = ButtonLayout::Normal;
        std::string AccentColor = "main_color", BackgroundColor = "main_color", Text = "main_color",
                    TextBadge = "main_color", DisabledColor = "booster_button_disabled_accent_color";
    };

    Engine::UI::RectTransform* Root = nullptr;
    Engine::UI::RectTransform* AnimationRect = nullptr;
    Engine::UI::RectTransform* BadgeRect = nullptr;
    Engine::UI::Image* Background = nullptr;
    Engine::UI::Image* BackgroundOutline = nullptr;
    Engine::UI::Image* Icon = nullptr;
    Engine::UI::Image* BadgeBackground = nullptr;
    Engine::UI::Text* Text = nullptr;
    Engine::UI::Text* BadgeTextOn = nullptr;
    Engine::UI::Text* BadgeTextOff = nullptr;
    bool EnableScaleAnimations = true;
    AnimationParams Animation;
    float BadgePadding = 3.5f;
    std::vector<ColorsDescription> ColorsDescriptions;
    ThemeColorLookup Theme;
    // The toggle's own click event, raised once per click of the button.
    Engine::CallbackList<> OnClickEvent;

    [[nodiscard]] ButtonLayout Layout() const { return _layout; }
    [[nodiscard]] bool State() const { return _state; }

    void Initialize(bool on);
    void InternalSubscribe();
    void InternalUnsubscribe();
    void OnThemeChanged();
    void UpdateStyle();
    void UpdateStyle(ButtonLayout layout);
    void UpdateStyle(const Colors& colors, bool on);
    void UpdateLayout();
    [[nodiscard]] const Colors& GetButtonColors(ButtonLayout layout);
    std::optional<Engine::Anim::Tween> TransitionToPressed(bool instant);
    std::optional<Engine::Anim::Tween> TransitionToNormal(bool instant);
    std::optional<Engine::Anim::Tween> TransitionToDisabled(bool instant);
    std::optional<Engine::Anim::Tween> UpdateColors(ButtonLayout layout, float duration, bool instant);
    std::optional<Engine::Anim::Tween> UpdateState(bool on, bool instant);
    void KillPressAnimations() { _sequencePress.CompleteNow(); }
    void KillUpdateBadgeAnimations() { _sequenceUpdateState.CompleteNow(); }
    void KillAllAnimations();

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

protected:
    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override;
    void OnDestroy() override;

private:
    std::optional<Engine::Anim::Tween> Transition(ButtonLayout layout, float scale, float duration, bool instant,
                                                  bool setScaleOnKill);
    void UpdateStateInstant(bool on, float onPosition, float offPosition, float textWidth, float badgeWidth);
    [[nodiscard]] bool Alive() const { return !_destroyed; }

    bool _isInitialized = false, _isInternalSubscribed = false, _destroyed = false;
    Engine::Anim::Tween _sequencePress, _sequenceUpdateState;
    std::map<ButtonLayout, Colors> _colors;
    ButtonLayout _layout = ButtonLayout::Normal;
    bool _state = false;
    Engine::CallbackList<>::Token _clickToken = 0;
};

}  // namespace Quillfern::UI
