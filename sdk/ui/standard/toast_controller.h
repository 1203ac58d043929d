#pragma once
// The toast: a notice card (offline icon, title, description, close button)
// that slides down from 142 above its resting place while fading in, and
// slides back up while fading out. Its owner fills, shows and hides it; the
// close button only runs the owner's action.

#include <functional>
#include <string>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/text/text_layout.h"
#include "engine/ui/color.h"
#include "sdk/services/localization/fonts/project_font_style.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizedRichTextFont;
}

namespace Quillfern::UI {

struct ToastControllerSettings {
    std::string TitleText, DescriptionText;
    Engine::Color BackgroundColor, BackgroundIconColor, IconOfflineColor, TitleColor, DescriptionColor,
        CloseButtonBackgroundColor, CloseButtonCrossIconColor;
    std::function<void()> OnClickEvent;
    bool OverrideColors = false;

    ToastControllerSettings() = default;
    // The seven colours in field order; sets OverrideColors.
    ToastControllerSettings(std::string title, std::string description, std::function<void()> onClick,
                            Engine::Color background, Engine::Color backgroundIcon, Engine::Color iconOffline,
                            Engine::Color titleColor, Engine::Color descriptionColor, Engine::Color closeBackground,
                            Engine::Color closeCross);
    // With the flag set the colours come from the current theme's toast keys.
    ToastControllerSettings(std::string title, std::string description, std::function<void()> onClick,
                            bool overrideColors);
};

// Parts (by name): "Background" (image on the card), "IconBackground",
// "Icon", "CloseBackground" (image and button), "CloseCross", "Title",
// "Description"; a canvas group on the card.
class ToastController : public Engine::Behaviour {
public:
    static constexpr int AnimationOffset = 142;
    static constexpr float Duration = 0.3f;

    // Template values.
    float _tabletContentWidth = 355;
    float _titleMinHeight = 22;
    float _minimalHeight = 90;
    float _spaceBeforeTexts = 12;
    float _spaceBetweenTexts = 4;
    float _spaceAfterTexts = 12;
    // The faces the title and description take from the current language's
    // fonts; the texts keep the template's sizes.
    Localization::ProjectFontStyle _titleFontStyle = Localization::ProjectFontStyle::SubheadlineBold;
    Localization::ProjectFontStyle _descriptionFontStyle = Localization::ProjectFontStyle::FootnoteDefault;

    ToastController() = default;
    ToastController(const ToastController& other);

    // Stores the settings and takes the card's anchored position as its
    // resting place (owners place the card first).
    virtual void OnInit(ToastControllerSettings settings);
    virtual void OnSubscribe();
    virtual void OnUnsubscribe();
    virtual void PlayShow(std::function<void()> onComplete, bool needAnimation);
    virtual void PlayHide(std::function<void()> onComplete, bool needAnimation);
    virtual void OnUnload();
    virtual void OnOrientationChanged();
    virtual void OnLanguageChange(std::string title, std::string description);
    virtual void ConfigureColors();
    virtual void ConfigureText();
    virtual void ConfigureTextArabic();
    virtual void ConfigureLayoutWidth();
    virtual void ConfigureLayoutHeight();
    virtual void OnCloseClick();

    [[nodiscard]] Engine::UI::RectTransform& Rect();
    [[nodiscard]] const ToastControllerSettings& Settings() const { return _settings; }
    [[nodiscard]] Engine::Vector2 StartAnchoredPosition() const { return _startAnchoredPosition; }
    [[nodiscard]] bool IsAnimating() const { return ShowSequence().IsActive() || HideSequence().IsActive(); }
    [[nodiscard]] const Engine::Anim::Tween& ShowSequence() const { return _showSequence; }
    [[nodiscard]] const Engine::Anim::Tween& HideSequence() const { return _hideSequence; }
    [[nodiscard]] const Engine::Anim::CubicBezier& EaseCurve() const { return _easeCurve; }
    [[nodiscard]] Localization::LocalizedRichTextFont* TitleLocalizedFont() const { return _titleLocalizedFont; }
    [[nodiscard]] Localization::LocalizedRichTextFont* DescriptionLocalizedFont() const {
        return _descriptionLocalizedFont;
    }

private:
    void FindParts();
    void StopAnimations();
    Engine::Anim::Sequence Slide(Engine::Vector2 to, float alphaFrom, float alphaTo);

    ToastControllerSettings _settings;
    Engine::Anim::CubicBezier _easeCurve{0.64f, 0.04f, 0.35f, 1};
    Engine::Vector2 _startAnchoredPosition{};
    Engine::Anim::Tween _showSequence, _hideSequence;
    bool _found = false;
    Engine::UI::Image *_background = nullptr, *_iconOfflineBackground = nullptr, *_buttonCloseBackground = nullptr,
                      *_iconOffline = nullptr, *_iconClose = nullptr;
    Engine::UI::Text *_title = nullptr, *_description = nullptr;
    // The template's alignments, mirrored in right-to-left languages.
    Engine::HorizontalAlignment _titleAlignment{}, _descriptionAlignment{};
    Localization::LocalizedRichTextFont *_titleLocalizedFont = nullptr, *_descriptionLocalizedFont = nullptr;
    Engine::UI::Button* _closeButton = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Quillfern::UI
