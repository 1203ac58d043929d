#pragma once
// QuillAnimatedButton: the kit's standard text button. Its size comes from a
// button layout, its colours from a button style under the current theme,
// both found by kind in the kit's settings, and its press feedback from a
// pluggable press animation (by default the kit's shared one). Without a
// style its template colours are kept, pressed at alpha 0.8.

#include <memory>
#include <optional>

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "sdk/core/event.h"
#include "sdk/ui/kit/ui_kit_settings.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizedRichTextComponent;
}

namespace Quillfern::UI::Elements {

class IQuillButtonAnimation;

class QuillAnimatedButton : public Engine::UI::Button, public Engine::UI::IRectDimensionsListener {
public:
    QuillAnimatedButton() = default;
    // A copy (a button made from a template) is a button of its own: it keeps the
    // original's kinds, switches and settings, takes the parts at the same places below
    // its own object (parts outside the original's object are kept), and starts
    // uninitialised, unsubscribed and in no state, caching its own template colours.
    QuillAnimatedButton(const QuillAnimatedButton& other);
    // A live button is never overwritten by another one.
    QuillAnimatedButton& operator=(const QuillAnimatedButton&) = delete;
    ~QuillAnimatedButton() override = default;

    Engine::UI::RectTransform* Root = nullptr;
    Engine::UI::RectTransform* AnimationRect = nullptr;
    Engine::UI::Image* Shadow = nullptr;  // optional
    Engine::UI::Image* Background = nullptr;
    Engine::UI::Text* Text = nullptr;
    Localization::LocalizedRichTextComponent* LocalizedText = nullptr;  // optional
    QuillButtonLayout::ButtonLayoutType LayoutType = QuillButtonLayout::ButtonLayoutType::None;
    bool EnableLayoutUpdate = true;
    bool OverrideLayout = false;
    std::shared_ptr<QuillButtonLayout> LayoutSettings;
    QuillButtonStyle::ButtonStyle Style = QuillButtonStyle::ButtonStyle::None;
    bool EnableStyleUpdate = true;
    bool OverrideStyle = false;
    std::shared_ptr<QuillButtonStyle> StyleSettings;
    bool EnableAnimations = true;
    std::shared_ptr<IQuillButtonAnimation> Animation;
    bool IsInitialized = false, IsInternalSubscribed = false;
    float Width = 0;
    // The kit's service, set by the button's maker before Initialize; when
    // unset the button keeps its authored look.
    std::shared_ptr<UiElementsController> Controller;
    // The current look; the press animations read it, the hooks write it.
    QuillButtonState State = QuillButtonState::None;
    std::optional<QuillButtonColors> DefaultColors, DefaultColorsPressed;

    virtual void CacheDefaultColors();
    virtual void Initialize();
    virtual void InternalSubscribe();
    virtual void InternalUnsubscribe();
    virtual void OnThemeChanged() { UpdateStyle(); }
    virtual void UpdatedAnimationSettings();
    virtual void UpdateStyleSettings();
    virtual void UpdateLayoutSettings();
    virtual void UpdateStyle() { UpdateStyle(State); }
    virtual void UpdateStyle(QuillButtonState state);
    virtual void UpdateLayout();
    // The colours the press animations apply for the state.
    [[nodiscard]] virtual std::optional<QuillButtonColors> GetButtonColors(QuillButtonState state);
    // Background, text and (when present) shadow at once.
    void SetColors(const QuillButtonColors& colors);

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
    void OnRectTransformDimensionsChange() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override;

private:
    [[nodiscard]] bool Animated() const { return EnableAnimations && Animation; }
    Core::Subscription _themeToken;
    // Where a copy's parts lie below its object, resolved once it sits on that object.
    struct PartPaths {
        Engine::RelativePart Root, AnimationRect, Shadow, Background, Text, LocalizedText;
    };
    static std::unique_ptr<PartPaths> PathsOf(const QuillAnimatedButton& original);
    std::unique_ptr<PartPaths> _partPaths;
};

}  // namespace Quillfern::UI::Elements
