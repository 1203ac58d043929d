/*
 * Runs the toast card: it finds the template's parts, fills in texts, fonts and colours, sizes the
 * card to its texts and slides it in and out. An owner calls OnInit with the card at its resting
 * place, subscribes, and then shows and hides it. Showing configures everything from the stored
 * settings before the slide starts; a language or orientation change repeats only the text and
 * layout steps. A show or hide first kills the slide in progress, so at most one sequence runs at
 * a time.
 */
#include "sdk/ui/standard/toast_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::UI {

using Engine::UI::Axis;

ToastControllerSettings::ToastControllerSettings(std::string title, std::string description,
                                                 std::function<void()> onClick, Engine::Color background,
                                                 Engine::Color backgroundIcon, Engine::Color iconOffline,
                                                 Engine::Color titleColor, Engine::Color descriptionColor,
                                                 Engine::Color closeBackground, Engine::Color closeCross)
    : TitleText(std::move(title)),
      DescriptionText(std::move(description)),
      BackgroundColor(background),
      BackgroundIconColor(backgroundIcon),
      IconOfflineColor(iconOffline),
      TitleColor(titleColor),
      DescriptionColor(descriptionColor),
      CloseButtonBackgroundColor(closeBackground),
      CloseButtonCrossIconColor(closeCross),
      OnClickEvent(std::move(onClick)),
      OverrideColors(true) {}

// The theme's colours are read here, once: a toast shown after a theme change keeps the old
// colours until it gets new settings. A key the theme lacks gives transparent black, which hides
// that part.
ToastControllerSettings::ToastControllerSettings(std::string title, std::string description,
                                                 std::function<void()> onClick, bool overrideColors)
    : TitleText(std::move(title)),
      DescriptionText(std::move(description)),
      OnClickEvent(std::move(onClick)),
      OverrideColors(overrideColors) {
    if (!overrideColors) return;
    const auto theme = [](const char* key) { return ThemeColor(key).value_or(Engine::Color{0, 0, 0, 0}); };
    BackgroundColor = theme("toast_background");
    BackgroundIconColor = theme("toast_offline_icon_background");
    IconOfflineColor = theme("toast_offline_icon");
    CloseButtonBackgroundColor = theme("toast_cross_icon_background");
    CloseButtonCrossIconColor = theme("toast_cross_icon");
    TitleColor = theme("toast_title_text");
    DescriptionColor = theme("toast_description_text");
}

// Copies the template values only. Settings, running sequences and part pointers start empty, so a
// spawned copy looks up its own parts and never drives the template's.
ToastController::ToastController(const ToastController& other)
    : Engine::Behaviour(other),
      _tabletContentWidth(other._tabletContentWidth),
      _titleMinHeight(other._titleMinHeight),
      _minimalHeight(other._minimalHeight),
      _spaceBeforeTexts(other._spaceBeforeTexts),
      _spaceBetweenTexts(other._spaceBetweenTexts),
      _spaceAfterTexts(other._spaceAfterTexts),
      _titleFontStyle(other._titleFontStyle),
      _descriptionFontStyle(other._descriptionFontStyle) {}

namespace {

// The template's alignment, with left and right swapped for a right-to-left text.
void SetReading(Engine::UI::Text* text, Engine::HorizontalAlignment alignment, bool rightToLeft) {
    // `alignment` must be the template's, not the text's current one, so that repeated calls do
    // not flip it back: a template Left gives Right for a right-to-left text however often this
    // runs. Centred texts stay centred.
    if (!text) return;
    using H = Engine::HorizontalAlignment;
    auto s = text->Settings();
    s.horizontal = !rightToLeft            ? alignment
                   : alignment == H::Left  ? H::Right
                   : alignment == H::Right ? H::Left
                                           : alignment;
    s.rightToLeft = rightToLeft;
    // Leaves the text alone when nothing changes.
    if (s.horizontal == text->Settings().horizontal && s.rightToLeft == text->Settings().rightToLeft) return;
    text->SetSettings(s);
}

}  // namespace

// Runs its lookups once and is called from each entry point that may come first. A part missing at
// that time stays null, which is why the users of these pointers check them.
void ToastController::FindParts() {
    if (_found) return;
    _found = true;
    _background = FindPart<Engine::UI::Image>(*this, ".");
    _iconOfflineBackground = FindPart<Engine::UI::Image>(*this, "IconBackground");
    _iconOffline = FindPart<Engine::UI::Image>(*this, "Icon");
    _buttonCloseBackground = FindPart<Engine::UI::Image>(*this, "CloseBackground");
    _closeButton = FindPart<Engine::UI::Button>(*this, "CloseBackground");
    _iconClose = FindPart<Engine::UI::Image>(*this, "CloseCross");
    _title = FindPart<Engine::UI::Text>(*this, "Title");
    _description = FindPart<Engine::UI::Text>(*this, "Description");
    // Taken before SetReading changes the texts, as later mirroring starts from these values.
    if (_title) _titleAlignment = _title->Settings().horizontal;
    if (_description) _descriptionAlignment = _description->Settings().horizontal;
    _canvasGroup = FindPart<Engine::UI::CanvasGroup>(*this, ".");
}

Engine::UI::RectTransform& ToastController::Rect() {
    return static_cast<Engine::UI::RectTransform&>(GetTransform());
}

// Call it with the card at rest, not during a slide or after an animated hide, which leaves the
// card 142 higher: the position found here becomes the target of later shows.
void ToastController::OnInit(ToastControllerSettings settings) {
    FindParts();
    _settings = std::move(settings);
    _easeCurve = Engine::Anim::CubicBezier{0.64f, 0.04f, 0.35f, 1};
    _startAnchoredPosition = Rect().AnchoredPosition();
}

// Pair each call with OnUnsubscribe; a second call in between would add a second listener and run
// the owner's action twice per click.
void ToastController::OnSubscribe() {
    FindParts();
    if (_closeButton) _closeButton->onClick.Add([this] { OnCloseClick(); });
}

// Clears the whole listener list of the button, including listeners added by others.
void ToastController::OnUnsubscribe() {
    FindParts();
    if (_closeButton) _closeButton->onClick.Clear();
}

// Killed sequences do not complete, so the callback of an interrupted show or hide is never
// called.
void ToastController::StopAnimations() {
    _showSequence.Kill();
    _hideSequence.Kill();
    _showSequence = {};
    _hideSequence = {};
}

// Moves from wherever the card stands now, so the caller places it first; the alpha in contrast
// jumps to `alphaFrom`. Both tweens are joined and so run side by side over the same 0.3 seconds.
Engine::Anim::Sequence ToastController::Slide(Engine::Vector2 to, float alphaFrom, float alphaTo) {
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Join(Engine::UI::Tweens::AnchorPos(Rect(), to, Duration).SetEase(_easeCurve));
    if (_canvasGroup) {
        _canvasGroup->alpha = alphaFrom;
        sequence.Join(Engine::UI::Tweens::Fade(*_canvasGroup, alphaTo, Duration).SetEase(_easeCurve));
    }
    // Ties the sequence to the game object, because the completion callbacks capture this
    // controller.
    sequence.SetLink(GetGameObject());
    return sequence;
}

// The order matters: the width decides how the texts wrap, and the texts and their fonts decide
// the height. The callback may be null; without animation it runs before this method returns.
void ToastController::PlayShow(std::function<void()> onComplete, bool needAnimation) {
    FindParts();
    GetGameObject().SetActive(true);
    ConfigureLayoutWidth();
    ConfigureText();
    ConfigureLayoutHeight();
    ConfigureTextArabic();
    ConfigureColors();
    StopAnimations();
    if (!needAnimation) {
        Rect().SetAnchoredPosition(_startAnchoredPosition);
        if (_canvasGroup) _canvasGroup->alpha = 1;
        if (onComplete) onComplete();
        return;
    }
    // With a resting y of -10 the card starts at 132 and slides down to -10.
    Rect().SetAnchoredPosition(_startAnchoredPosition + Engine::Vector2{0, AnimationOffset});
    auto sequence = Slide(_startAnchoredPosition, 0, 1);
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, so that the callback sees no running show and a new show
        // started from it keeps its handle.
        _showSequence = {};
        if (onComplete) onComplete();
    });
    _showSequence = sequence;
}

void ToastController::PlayHide(std::function<void()> onComplete, bool needAnimation) {
    FindParts();
    StopAnimations();
    if (!needAnimation) {
        Rect().SetAnchoredPosition(_startAnchoredPosition);
        if (_canvasGroup) _canvasGroup->alpha = 0;
        if (onComplete) onComplete();
        // The card is switched off after the callback, which therefore still finds it active. The
        // animated path below keeps the same order.
        GetGameObject().SetActive(false);
        return;
    }
    auto sequence = Slide(_startAnchoredPosition + Engine::Vector2{0, AnimationOffset}, 1, 0);
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        _hideSequence = {};
        if (onComplete) onComplete();
        GetGameObject().SetActive(false);
    });
    _hideSequence = sequence;
}

void ToastController::OnUnload() {
    StopAnimations();
}

// Sets the plain texts again first, then measures them at the new width.
void ToastController::OnOrientationChanged() {
    ConfigureText();
    ConfigureLayoutWidth();
    ConfigureLayoutHeight();
    ConfigureTextArabic();
}

void ToastController::OnLanguageChange(std::string title, std::string description) {
    _settings.TitleText = std::move(title);
    _settings.DescriptionText = std::move(description);
    ConfigureText();
    ConfigureLayoutHeight();
    ConfigureTextArabic();
}

void ToastController::ConfigureColors() {
    // Paints nothing without the flag: the parts keep the colours they have, be they the
    // template's or those of an earlier painting.
    if (!_settings.OverrideColors) return;
    const auto paint = [](Engine::UI::Graphic* g, Engine::Color c) {
        if (g) g->SetColor(c);
    };
    paint(_background, _settings.BackgroundColor);
    paint(_iconOfflineBackground, _settings.BackgroundIconColor);
    paint(_buttonCloseBackground, _settings.CloseButtonBackgroundColor);
    paint(_iconOffline, _settings.IconOfflineColor);
    paint(_iconClose, _settings.CloseButtonCrossIconColor);
    paint(_title, _settings.TitleColor);
    paint(_description, _settings.DescriptionColor);
    if (_closeButton) {
        // The close button's background shows only while pressed.
        Engine::Color hidden = _settings.CloseButtonBackgroundColor;
        hidden.a = 0;
        Engine::UI::ColorBlock colors;
        colors.normalColor = colors.highlightedColor = colors.selectedColor = colors.disabledColor = hidden;
        colors.pressedColor = _settings.CloseButtonBackgroundColor;
        colors.colorMultiplier = 1;
        // The pressed colour appears and disappears at once, without a fade.
        colors.fadeDuration = 0;
        _closeButton->SetColors(colors);
    }
}

void ToastController::ConfigureText() {
    FindParts();
    if (_title) _title->SetText(_settings.TitleText);
    if (_description) _description->SetText(_settings.DescriptionText);
    // Left-to-right until ConfigureTextArabic says otherwise (the language may have changed back).
    SetReading(_title, _titleAlignment, false);
    SetReading(_description, _descriptionAlignment, false);
    _titleLocalizedFont = ApplyLanguageFont(_title, _titleFontStyle, false);
    _descriptionLocalizedFont = ApplyLanguageFont(_description, _descriptionFontStyle, false);
}

// Comes after ConfigureText, which resets the reading direction, and after the height is set.
// Empty texts are not passed to the line fixing.
void ToastController::ConfigureTextArabic() {
    if (!IsArabicLanguage()) return;
    // The texts read from the right: they start at the card's right side, whatever the template's side.
    SetReading(_title, _titleAlignment, true);
    SetReading(_description, _descriptionAlignment, true);
    if (_title && !_settings.TitleText.empty()) FixArabicLines(_title, _settings.TitleText);
    if (_description && !_settings.DescriptionText.empty()) FixArabicLines(_description, _settings.DescriptionText);
}

// Phones keep the template's width. On tablets both anchors are the top centre, so the size delta
// is the card's real size; its 70 is replaced when ConfigureLayoutHeight runs next.
void ToastController::ConfigureLayoutWidth() {
    if (!Core::ScreenUtils::IsTablet()) return;
    auto& rect = Rect();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetSizeDelta({_tabletContentWidth, 70});
}

// Stacks the texts and fits the card around them. With the default spaces, a title of 22 and a
// description of 60 put the description at y -38 and make the card 12 + 22 + 4 + 60 + 12 = 110
// high; a description of 17 gives 67, raised to the minimum of 90. A missing title still takes its
// minimum height, a missing description none.
void ToastController::ConfigureLayoutHeight() {
    FindParts();
    const float t = std::max(_titleMinHeight, _title ? _title->PreferredHeight() : 0.0f);
    const float d = _description ? _description->PreferredHeight() : 0.0f;
    if (_title)
        static_cast<Engine::UI::RectTransform&>(_title->GetTransform()).SetSizeWithCurrentAnchors(Axis::Vertical, t);
    if (_description) {
        auto& rect = static_cast<Engine::UI::RectTransform&>(_description->GetTransform());
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -(t + _spaceBeforeTexts + _spaceBetweenTexts)});
        rect.SetSizeWithCurrentAnchors(Axis::Vertical, d);
    }
    Rect().SetSizeWithCurrentAnchors(
        Axis::Vertical, std::max(_minimalHeight, _spaceBeforeTexts + t + _spaceBetweenTexts + d + _spaceAfterTexts));
}

void ToastController::OnCloseClick() {
    // An empty function is skipped, since calling one would throw.
    if (_settings.OnClickEvent) _settings.OnClickEvent();
}

}  // namespace Quillfern::UI
