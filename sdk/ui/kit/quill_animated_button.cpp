/*
 * Drives a button's look from shared settings. Initialize runs once, from whichever of Start,
 * UpdateLayout, UpdateStyle or DoStateTransition comes first, and takes the animation, style and
 * layout from Controller. Pointer and selection events then go to the animation and are recorded
 * in State, while theme changes repaint through UpdateStyle and width changes through
 * UpdateLayout.
 */
#include "sdk/ui/kit/quill_animated_button.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/anim/ui_alpha.h"
#include "sdk/ui/elements/press_target.h"
#include "sdk/ui/kit/quill_button_animations.h"

namespace Quillfern::UI::Elements {

namespace {
constexpr float DefaultPressedAlpha = 0.8f;
}

// Members not listed here, such as State, Width and the cached colours, start from their defaults,
// so a new member that copies should carry must be added. The part pointers still point at the
// original's parts until Awake resolves them through _partPaths.
QuillAnimatedButton::QuillAnimatedButton(const QuillAnimatedButton& other)
    : Button(other),
      IRectDimensionsListener(other),
      Root(other.Root),
      AnimationRect(other.AnimationRect),
      Shadow(other.Shadow),
      Background(other.Background),
      Text(other.Text),
      LocalizedText(other.LocalizedText),
      LayoutType(other.LayoutType),
      EnableLayoutUpdate(other.EnableLayoutUpdate),
      OverrideLayout(other.OverrideLayout),
      LayoutSettings(other.LayoutSettings),
      Style(other.Style),
      EnableStyleUpdate(other.EnableStyleUpdate),
      OverrideStyle(other.OverrideStyle),
      StyleSettings(other.StyleSettings),
      EnableAnimations(other.EnableAnimations),
      Animation(other.Animation),
      Controller(other.Controller),
      _partPaths(PathsOf(other)) {}

std::unique_ptr<QuillAnimatedButton::PartPaths> QuillAnimatedButton::PathsOf(const QuillAnimatedButton& original) {
    // A button on no object has no places to copy.
    if (original.GameObjectOrNull() == nullptr) return nullptr;
    auto paths = std::make_unique<PartPaths>();
    paths->Root = Engine::RelativePart(original, original.Root);
    paths->AnimationRect = Engine::RelativePart(original, original.AnimationRect);
    paths->Shadow = Engine::RelativePart(original, original.Shadow);
    paths->Background = Engine::RelativePart(original, original.Background);
    paths->Text = Engine::RelativePart(original, original.Text);
    paths->LocalizedText = Engine::RelativePart(original, original.LocalizedText);
    return paths;
}

void QuillAnimatedButton::Awake() {
    Button::Awake();
    // No paths means the button is not a copy, or its original sat on no object; the pointers then
    // stay as they are. Resolving must come before Start, which writes size and colours through
    // them.
    if (!_partPaths) return;
    _partPaths->Root.Resolve(*this, Root);
    _partPaths->AnimationRect.Resolve(*this, AnimationRect);
    _partPaths->Shadow.Resolve(*this, Shadow);
    _partPaths->Background.Resolve(*this, Background);
    _partPaths->Text.Resolve(*this, Text);
    _partPaths->LocalizedText.Resolve(*this, LocalizedText);
    _partPaths.reset();
}

void QuillAnimatedButton::Start() {
    Button::Start();
    Initialize();
    UpdateLayout();
    UpdateStyle(QuillButtonState::Normal);
}

void QuillAnimatedButton::OnDestroy() {
    Button::OnDestroy();
    InternalUnsubscribe();
}

// The flag is set before the work, so later calls return at once, including after a first call
// that found no Controller. Controller must therefore be set before the first call, or the
// settings are not fetched. Colours are cached last, because only then is it known whether a style
// was found.
void QuillAnimatedButton::Initialize() {
    if (IsInitialized) return;
    IsInitialized = true;
    InternalSubscribe();
    if (!Controller) return;
    UpdatedAnimationSettings();
    UpdateStyleSettings();
    UpdateLayoutSettings();
    if (!StyleSettings) CacheDefaultColors();
}

void QuillAnimatedButton::InternalSubscribe() {
    if (IsInternalSubscribed) return;
    IsInternalSubscribed = true;
    // The callback holds a handle rather than `this`, so a notification that outlives the button
    // does nothing.
    Engine::Handle<QuillAnimatedButton> self(*this);
    _themeToken = Themes::ThemeManager::OnThemeChanged().Subscribe([self] {
        if (auto button = self.Get()) button->OnThemeChanged();
    });
}

void QuillAnimatedButton::InternalUnsubscribe() {
    if (!IsInternalSubscribed) return;
    IsInternalSubscribed = false;
    _themeToken.Reset();
}

// An animation set beforehand wins over the shared one. Like the two methods below, this uses
// Controller unchecked and relies on Initialize having tested it.
void QuillAnimatedButton::UpdatedAnimationSettings() {
    if (!Animation && EnableAnimations) Animation = Controller->ButtonAnimation;
}

// Unlike the animation, a style set beforehand is replaced unless OverrideStyle is on; the layout
// follows the same rule.
void QuillAnimatedButton::UpdateStyleSettings() {
    if (!OverrideStyle && EnableStyleUpdate) StyleSettings = Controller->Settings->GetButtonStyle(Style);
}

void QuillAnimatedButton::UpdateLayoutSettings() {
    if (!OverrideLayout && EnableLayoutUpdate) LayoutSettings = Controller->Settings->GetButtonLayouts(LayoutType);
}

// Reads the parts as they look now, so it has to run before anything recolours them. The pressed
// alpha replaces the old one rather than scaling it: text at 0.5 becomes 0.8. A missing shadow
// stays fully clear in both sets.
void QuillAnimatedButton::CacheDefaultColors() {
    QuillButtonColors colors{Background ? Background->GetColor() : Engine::Color::Clear(),
                             Shadow ? Shadow->GetColor() : Engine::Color::Clear(),
                             Text ? Text->GetColor() : Engine::Color::Clear()};
    DefaultColors = colors;
    colors.Background.a = DefaultPressedAlpha;
    colors.Text.a = DefaultPressedAlpha;
    if (Shadow) colors.Shadow.a = DefaultPressedAlpha;
    DefaultColorsPressed = colors;
}

std::optional<QuillButtonColors> QuillAnimatedButton::GetButtonColors(QuillButtonState state) {
    if (StyleSettings) return StyleSettings->GetButtonColors(state, Themes::ThemeManager::ThemeStatic());
    // Covers a button without a Controller, for which Initialize returns before caching. Every
    // state but Pressed gets the normal colours.
    if (!DefaultColors || !DefaultColorsPressed) CacheDefaultColors();
    return state == QuillButtonState::Pressed ? DefaultColorsPressed : DefaultColors;
}

void QuillAnimatedButton::SetColors(const QuillButtonColors& colors) {
    if (Background) Background->SetColor(colors.Background);
    if (Text) Text->SetColor(colors.Text);
    if (Shadow) Shadow->SetColor(colors.Shadow);
}

// Paints the given state without recording it in State. Without a style nothing is painted and the
// template colours remain.
void QuillAnimatedButton::UpdateStyle(QuillButtonState state) {
    Initialize();
    if (!EnableStyleUpdate || !StyleSettings) return;
    SetColors(StyleSettings->GetButtonColors(state, Themes::ThemeManager::ThemeStatic()));
}

void QuillAnimatedButton::UpdateLayout() {
    Initialize();
    if (!EnableLayoutUpdate || !LayoutSettings || !Root) return;
    if (LocalizedText) LocalizedText->SetProjectFontStyle(LayoutSettings->FontStyle);
    const float w = Root->GetRect().width;
    Root->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, static_cast<float>(LayoutSettings->Height));
    if (Text) {
        auto& label = RectOf(*Text);
        label.SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, static_cast<float>(LayoutSettings->TextHeight));
        // The padding is taken off both sides: a root 200 wide with padding 16 gives a label 168
        // wide.
        label.SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal,
                                        w - 2 * static_cast<float>(LayoutSettings->TextPadding));
    }
    if (Background) Background->SetPixelsPerUnitMultiplier(LayoutSettings->BackgroundPixelPerUnitMultiplier);
    if (Shadow) Shadow->SetPixelsPerUnitMultiplier(LayoutSettings->ShadowPixelPerUnitMultiplier);
}

void QuillAnimatedButton::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (Animated()) {
        // State is written after the call, so the animation can still read the look it starts
        // from.
        Animation->TransitionToPressed(*this, false);
        State = QuillButtonState::Pressed;
    }
    Button::OnPointerDown(eventData);
}

void QuillAnimatedButton::OnPointerExit(Engine::UI::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (Animated()) {
        Animation->TransitionToNormal(*this, false);
        State = QuillButtonState::Normal;
    }
    Button::OnPointerExit(eventData);
}

void QuillAnimatedButton::DoStateTransition(Engine::UI::SelectionState state, bool instant) {
    // Must come before the Animated() test, since it may be what supplies Animation; otherwise an
    // early transition would be dropped.
    Initialize();
    if (!Animated()) return;
    switch (PressTargetFor(state, instant, State == QuillButtonState::Disabled)) {
        case PressTarget::Normal:
            Animation->TransitionToNormal(*this, instant);
            State = QuillButtonState::Normal;
            break;
        case PressTarget::Pressed:
            Animation->TransitionToPressed(*this, instant);
            State = QuillButtonState::Pressed;
            break;
        case PressTarget::Disabled:
            Animation->TransitionToDisabled(*this, instant);
            State = QuillButtonState::Disabled;
            break;
        // Neither the look nor State changes.
        case PressTarget::None:
            break;
    }
}

void QuillAnimatedButton::OnRectTransformDimensionsChange() {
    if (!Root) return;
    const float width = Root->GetRect().width;
    // Only the width counts, because UpdateLayout sets the root's height itself. Width is stored
    // before that call, so a nested notification with the same width ends here instead of
    // recursing.
    if (ApproximatelyEqual(width, Width)) return;
    Width = width;
    UpdateLayout();
}

}  // namespace Quillfern::UI::Elements
