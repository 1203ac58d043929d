#pragma once
// BoosterButton: the game screen's button of one booster. It shows the
// booster's count, switches between its looks (one child object per state,
// BoosterButtonStateGO) with a short cross-fade, becomes a "+N" rewarded
// top-up when the stock is used up, and on a click spends the booster, asks
// for a video or explains why it cannot be used. HintButton, JokerButton and
// UndoButton (booster_buttons.h) are the three kinds. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "game/save/animations/animation_configs.h"
#include "game/save/animations/booster_buttons_settings_container.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Boosters::UI {

enum class BoosterButtonState : std::int32_t { None = 0, Active = 1, Disabled = 2, ActiveAd = 3, DisabledAd = 4 };

// One look of a button, tagged with the state it shows.
class BoosterButtonStateGO final : public Engine::Behaviour {
public:
    BoosterButtonState State = BoosterButtonState::None;
    Engine::UI::CanvasGroup* Group = nullptr;
    Engine::UI::Text* Counter = nullptr;  // may be null
    Engine::UI::Image* Background = nullptr;

    // Keeps the settings and records the group's opacity as the start opacity.
    void Init(const Core::Data::BoosterButtonAnimationConfig* config);
    void SetCounterText(const std::string& text);
    void SetActive(bool active);
    void SetScale(float scale);
    void SetAlpha(float alpha);
    void SetStartAlpha();
    void SetBlockRaycasts(bool block);
    [[nodiscard]] float StartAlpha() const { return _startAlpha; }
    // Fade to the start opacity and scale to 1 over the settings' duration.
    Engine::Anim::Sequence Show();
    // Fade and scale to 0.
    Engine::Anim::Sequence Hide();

private:
    const Core::Data::BoosterButtonAnimationConfig* _config = nullptr;
    float _startAlpha = 1;
};

class BoosterButton : public Engine::Behaviour {
public:
    static constexpr float TooltipShowTime = 3.0f;

    // Set by the template.
    Engine::UI::Button* ButtonControl = nullptr;
    Engine::UI::RectTransform* TooltipAnchor = nullptr;
    std::vector<BoosterButtonStateGO*> Looks;
    Engine::UI::Text* Title = nullptr;
    // What Resize sizes: the button's layout element, the counters' layout elements, the ad
    // badges, the disabled counters, the icons, the ad icons, the counter texts and the counters
    // of the active looks (their x).
    Engine::UI::LayoutElement* Layout = nullptr;
    std::vector<Engine::UI::LayoutElement*> CounterLayouts;
    std::vector<Engine::UI::RectTransform*> AdBadges;
    std::vector<Engine::UI::RectTransform*> DisabledCounters;
    std::vector<Engine::UI::RectTransform*> Icons;
    std::vector<Engine::UI::RectTransform*> AdIcons;
    std::vector<Engine::UI::Text*> CounterTexts;
    std::vector<Engine::UI::RectTransform*> ActiveCounters;

    [[nodiscard]] virtual std::string AnalyticsName() const = 0;
    // The device's layout of the button and its parts, small or default as `settings` chooses.
    void Resize(const Core::Data::BoosterButtonsSettingsContainer& settings);
    void SetActive(bool active);
    void SetBlockRaycastsForActiveState(bool block);
    // Writes `text` into every look of the current state.
    void SetCounterText(const std::string& text);
    void SetState(BoosterButtonState state, bool animate);
    [[nodiscard]] BoosterButtonState State() const { return _state; }
    [[nodiscard]] bool IsChanging() const { return _sequence.IsActive(); }
    [[nodiscard]] bool Initialized() const { return _initialized; }
    // The look of the current state (null before the first state).
    [[nodiscard]] BoosterButtonStateGO* CurrentLook() const { return Look(_state); }

    void Subscribe();
    void Unsubscribe();
    // Click sound and the screen action; the kinds act after it.
    virtual void OnClick();

protected:
    void InitBase(const Core::Data::BoosterButtonAnimationConfig& config, std::function<void()> clickSound,
                  std::function<void(const std::string&)> sendAction);
    [[nodiscard]] BoosterButtonStateGO* Look(BoosterButtonState state) const;
    void SendClick();
    void OnDestroy() override;
    virtual void OnDestroyed() {}

    std::function<void()> _clickSound;
    std::function<void(const std::string&)> _sendAction;

private:
    void SetTitleAlpha(float alpha);

    Core::Data::BoosterButtonAnimationConfig _config;
    BoosterButtonState _state = BoosterButtonState::None;
    Engine::Anim::Tween _sequence;
    Engine::CallbackList<>::Token _clickToken = 0;
    bool _initialized = false;
};

}  // namespace Harrowdeck::Boosters::UI
