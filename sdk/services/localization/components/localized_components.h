/*
 * Holds the shared life cycle in one base class and leaves to its subclasses the font style and
 * the reaction to the controller's events. The public flags are plain fields read during an
 * update, so changing one has no effect until the next update, while the key and style setters of
 * a started component act at once. The last class works on a plain text, has no font handling and
 * doesn't share the base.
 */
#pragma once
// Localized text components: keep a text in the current language, with the
// language's font for a named style and the right-to-left treatment
// (shaping, mirroring, line order). They find the controller and the font
// controller through their static instances, which must exist before start.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/event.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_tagged_string.h"
#include "sdk/services/localization/rtl/rich_text.h"

namespace Quillfern::Localization {

// A subclass supplies the style accessors and both event handlers. The handlers also run without
// an event: Init calls OnLanguageChange once, before the subscriptions exist.
class LocalizedRichTextComponent : public Engine::Behaviour {
public:
    bool NeedUpdateFontStyleSettings = true;
    // Raised after a font has been applied and by the subclasses' text updates, so a listener
    // added before the start of a text field hears it twice: font, then text.
    Core::Event<>& Changed() { return _changed; }
    [[nodiscard]] virtual ProjectFontStyle GetProjectFontStyle() const = 0;
    virtual void SetProjectFontStyle(ProjectFontStyle style) = 0;
    void UpdateFontSettings(const IRichTextFont& font);
    void InvokeChanged() { _changed.Raise(); }
    // Starts the component now rather than at the next frame (effective once), so that its
    // font and text are current before the caller measures them.
    void OnStarted() { Start(); }

protected:
    // Init calls both factory methods once and keeps the raw pointers, which the component does
    // not own. A subclass can override them to supply other controllers.
    virtual LocalizationControllerBase* CreateLocalizationController() {
        return LocalizationControllerBase::Instance();
    }
    virtual RichTextFontsControllerBase* CreateFontsController() { return RichTextFontsControllerBase::Instance(); }
    virtual void OnLanguageChange() = 0;
    virtual void OnTextComponentsUpdate() = 0;
    virtual void UpdateFonts();
    // Finds the text and caches the element's layout (first start only).
    virtual void FindText();

    void Start() override;
    void OnDestroy() override { Unsubscribe(); }
    void Init();
    void Subscribe();
    void Unsubscribe();

    // Mirror or restore alignment, scale x, pivot x and (optionally) anchored position x.
    void SetInversed(bool needInversePosition);
    void SetDirect();
    // False without a controller, so the element is then treated as left-to-right.
    [[nodiscard]] bool IsArabic() const { return _localizationController && _localizationController->IsArabic(); }

    LocalizationControllerBase* _localizationController = nullptr;
    RichTextFontsControllerBase* _fontsController = nullptr;
    // Null when the element has no text or no layout; code that uses either pointer has to check
    // it.
    std::shared_ptr<IRichText> _textField;
    std::shared_ptr<ILayoutRect> _rect;
    // The layout as found at first start, which mirroring and restoring both begin from. It is not
    // refreshed later.
    Engine::Vector3 _defaultScale{1, 1, 1};
    ILayoutRect::Vec2 _pivots, _anchoredPosition;
    TextAlignmentOptions _defaultAnchor = TextAlignmentOptions::TopLeft;
    // Tells the setters whether to update now or leave the new value for Start to pick up.
    bool _isInitialized = false;

private:
    Core::Event<> _changed;
    Core::Subscription _languageToken, _textToken, _fontsToken;
};

class LocalizedRichTextField : public LocalizedRichTextComponent, public Engine::UI::IRectDimensionsListener {
public:
    // Serves as the least width at which lines can be fixed and as the least change of width that
    // calls for another fix.
    static constexpr float _RectTransformSizeDelta = 0.1f;
    std::string Key;
    std::string _key;  // older key field, moved into Key
    bool NeedUpdateFonts = true;
    // Switches off shaping and, with it, both line-order fixes.
    bool NeedArabicFix = true;
    bool NeedArabicScaleInverse = true;
    bool NeedPreserveTags = false;
    bool NeedFixLinesOrder = false;
    // Works only together with NeedFixLinesOrder, because the size handler returns early without
    // it.
    bool NeedFixLinesOrderDynamically = false;
    bool UseHinduIfPossible = true;
    // Has an effect only while NeedArabicScaleInverse is on.
    bool NeedInversePosition = false;
    ProjectFontStyle FontStyle = ProjectFontStyle::BodyDefault;

    [[nodiscard]] const std::string& KeyProperty() const { return Key; }
    void SetKeyProperty(std::string key);
    [[nodiscard]] ProjectFontStyle GetProjectFontStyle() const override { return FontStyle; }
    void SetProjectFontStyle(ProjectFontStyle style) override;
    void UpdateTextValue();
    void FixArabicLinesOrder(const std::string& text = {});
    [[nodiscard]] bool IsNeedDelayedLinesOrderFix() const;
    [[nodiscard]] bool IsNeedDynamicLinesOrderFix() const;
    void OnRectTransformDimensionsChange() override;

protected:
    void Awake() override;
    void OnLanguageChange() override { UpdateTextValue(); }
    void OnTextComponentsUpdate() override { UpdateTextValue(); }
    void UpdateFonts() override {
        if (NeedUpdateFonts) LocalizedRichTextComponent::UpdateFonts();
    }

private:
    // The shaped text before any line fix, so that a new width starts from it and not from text
    // broken for the old one.
    std::string _arabicTextWithoutBreaks;
    // Starts at 0 and is stored by the dynamic fix alone, not by the delayed one.
    float _previousTransformWidth = 0;
    // Set when the text was updated without a usable width; the size handler clears it.
    bool _hasDelayedLinesOrderFix = false;
    std::optional<ArabicTaggedString> _taggedString;
};

// Uses the text element's own right-to-left mode besides shaping and mirroring, and has no
// line-order fix.
class LocalizedRichTextFieldV2 : public LocalizedRichTextComponent {
public:
    bool NeedArabicFix = true;
    bool NeedScaleInverse = true;
    bool NeedPreserveTags = false;
    bool NeedInversePosition = false;
    ProjectFontStyle FontStyle = ProjectFontStyle::BodyDefault;

    [[nodiscard]] const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    [[nodiscard]] ProjectFontStyle GetProjectFontStyle() const override { return FontStyle; }
    void SetProjectFontStyle(ProjectFontStyle style) override;
    void UpdateTextValue();
    void SetInversedScale() { SetInversed(NeedInversePosition); }
    void SetDirectScale() { SetDirect(); }
    void FixArabicText();

protected:
    void OnLanguageChange() override { UpdateTextValue(); }
    void OnTextComponentsUpdate() override { UpdateTextValue(); }

private:
    std::string _key;
};

// For texts whose string is set by other code: applies the font and, if asked, direction and
// mirroring.
class LocalizedRichTextFont : public LocalizedRichTextComponent {
public:
    bool NeedArabicRtlSet = false;
    bool NeedArabicScaleInverse = false;
    bool NeedInversePosition = false;
    ProjectFontStyle FontStyle = ProjectFontStyle::BodyDefault;

    [[nodiscard]] ProjectFontStyle GetProjectFontStyle() const override { return FontStyle; }
    void SetProjectFontStyle(ProjectFontStyle style) override;
    void UpdateArabic();

protected:
    void FindText() override;
    void OnLanguageChange() override { UpdateArabic(); }
    // Empty because this event asks for the string to be refreshed, and the string does not belong
    // to this component.
    void OnTextComponentsUpdate() override {}
};

class LocalizedTextField : public Engine::Behaviour {
public:
    std::string Key;
    bool NeedArabicScaleInverse = true;
    bool NeedArabicFix = true;
    void UpdateTextValue();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LocalizationControllerBase* _controller = nullptr;
    std::shared_ptr<IPlainText> _text;
    Engine::Vector3 _defaultScale{1, 1, 1};
    // Captured at start; the anchor for either direction is worked out from it.
    TextAnchor _defaultAnchor = TextAnchor::UpperLeft;
    Core::Subscription _token;
};

}  // namespace Quillfern::Localization
