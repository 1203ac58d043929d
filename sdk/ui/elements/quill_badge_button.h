#pragma once
// What the kit's badge buttons (booster, toggle) share: the press scheme
// (shrink while pressed, keeping a mirrored button mirrored, with the colours
// of the press state), the reaction to the UI layer's visual states, the
// theme subscription, the width watch that re-runs the layout, and the
// colour cache per press state built from theme-key descriptions.

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/ui/controls.h"
#include "sdk/core/event.h"
#include "sdk/ui/elements/segmented_controls_setup.h"

namespace Quillfern::Localization {
class LocalizedRichTextComponent;
class LocalizedRichTextField;
class LocalizedRichTextFont;
}  // namespace Quillfern::Localization

namespace Quillfern::UI {

// Press state of a badge button.
enum class BadgeButtonPress { Normal = 0, Pressed = 1, Disabled = 2 };

class QuillBadgeButton : public Engine::UI::Button, public Engine::UI::IRectDimensionsListener {
public:
    struct AnimationParams {
        float PressDownDuration = 0.1f;
        float PressUpDuration = 0.3f;
        float PressedScale = 0.9f;
        float BadgeSizeChangeDuration = 0.05f;
    };

    Engine::UI::RectTransform* Root = nullptr;
    Engine::UI::RectTransform* AnimationRect = nullptr;
    Engine::UI::RectTransform* BadgeRect = nullptr;
    bool EnableScaleAnimations = true;
    AnimationParams Animation;
    float BadgePadding = 3.5f;
    // Colours by theme key; unset, the theme manager's current theme.
    ThemeColorLookup Theme;

    std::optional<Engine::Anim::Tween> TransitionToPressed(bool instant);
    std::optional<Engine::Anim::Tween> TransitionToNormal(bool instant);
    std::optional<Engine::Anim::Tween> TransitionToDisabled(bool instant);
    void KillPressAnimations() { _sequencePress.CompleteNow(); }
    // Every tween of the button, without completing.
    void KillAllAnimations();
    void InternalSubscribe();
    void InternalUnsubscribe();
    // Forgets the cached colours and restyles in the current press state.
    virtual void OnThemeChanged() = 0;
    virtual void UpdateLayout() = 0;
    virtual std::optional<Engine::Anim::Tween> UpdateColors(BadgeButtonPress press, float duration, bool instant) = 0;

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
    void OnRectTransformDimensionsChange() override;

protected:
    // Initialises with the value the button holds now (does nothing after the
    // first time, or while the template's parts are not wired yet).
    virtual void InitializeWithCurrent() = 0;
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override;
    void OnDestroy() override;

    [[nodiscard]] BadgeButtonPress Press() const { return _press; }
    void SetPress(BadgeButtonPress press) { _press = press; }
    [[nodiscard]] bool Alive() const { return !_destroyed; }
    // The callback, run only while the button exists (kill steps).
    template <typename F>
    auto IfAlive(F callback) {
        return Engine::Guarded(Engine::Handle<QuillBadgeButton>(*this), std::move(callback));
    }
    [[nodiscard]] Engine::Color Lookup(const std::string& key) const;
    // Starts the label and badge localizations now (once each), so that their
    // texts and fonts are in place before the layout measures them.
    static void StartLocalized(std::initializer_list<Localization::LocalizedRichTextComponent*> components);
    // The sequence every tween of the button goes into.
    Engine::Anim::Sequence NewSequence();

    // The cached colours of a press state, built from the first description
    // of that state; without one, all zero and not cached.
    template <typename Colors, typename Description, typename Build>
    const Colors& CachedColors(std::map<BadgeButtonPress, Colors>& cache, const std::vector<Description>& descriptions,
                               BadgeButtonPress press, Build build) {
        static const Colors none{};
        if (auto it = cache.find(press); it != cache.end()) return it->second;
        auto d = std::find_if(descriptions.begin(), descriptions.end(),
                              [press](const Description& c) { return c.State() == press; });
        if (d == descriptions.end()) return none;
        return cache[press] = build(*d);
    }

    Engine::Anim::Tween _sequencePress;

private:
    std::optional<Engine::Anim::Tween> Transition(BadgeButtonPress press, float scale, float duration, bool instant,
                                                  bool setScaleOnKill);

    bool _isInternalSubscribed = false, _destroyed = false;
    BadgeButtonPress _press = BadgeButtonPress::Normal;
    float _width = 0;
    Core::Subscription _themeToken;
};

// The button's tween eased by the kit's curve.
Engine::Anim::Tween Curved(Engine::Anim::Tween tween);

}  // namespace Quillfern::UI
