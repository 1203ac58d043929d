/*
 * Declares the promo content and the data it accepts. The data offers fixed texts and colours or
 * callbacks that replace them, and the content reads both through GetTexts and GetTextColors.
 * OnInit must accept the data first; before that the height is 0 and the font pointers are null.
 */
#pragma once
// The promo body of a standard event card: a picture on a background, a
// title and a short text, with a height computed from the texts.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/image.h"
#include "sdk/services/localization/fonts/project_font_style.h"
#include "sdk/ui/widgets/quill_base_widget.h"

namespace Quillfern::Localization {
class LocalizedRichTextFont;
}

namespace Quillfern::Ui::Widgets {

struct QuillPromoWidgetContentData : QuillBaseWidgetContentData {
    Engine::UI::SpritePtr Sprite, Background;
    Engine::Color TitleColor{1, 1, 1, 1}, TextColor{1, 1, 1, 0.8f};
    std::string Title, Text;
    // Returns the title first and the text second; when set, Title and Text are not used.
    std::function<std::pair<std::string, std::string>()> GetContentTexts;
    std::function<std::pair<Engine::Color, Engine::Color>()> GetContentTextColors;
    std::function<void()> OnUnload;
    // When true, the picture frame takes CustomSpriteSize even if there is a sprite to measure.
    bool OverrideSpriteSize = false;
    Engine::Vector2 CustomSpriteSize{};
    // Has no default; the constructor makes the caller decide.
    bool ImageScaleForRtl;

    QuillPromoWidgetContentData(QuillWidgetId id, float contentHeight, bool imageScaleForRtl)
        : QuillBaseWidgetContentData(id, contentHeight), ImageScaleForRtl(imageScaleForRtl) {}
    // Runs the callback on every call, so a later call may return new texts without new data.
    [[nodiscard]] std::pair<std::string, std::string> GetTexts() const {
        return GetContentTexts ? GetContentTexts() : std::make_pair(Title, Text);
    }
    // Follows the same rule as GetTexts: title colour first, and the callback wins over the stored
    // colours.
    [[nodiscard]] std::pair<Engine::Color, Engine::Color> GetTextColors() const {
        return GetContentTextColors ? GetContentTextColors() : std::make_pair(TitleColor, TextColor);
    }
};

// Parts: its own rect, "Title", "Text", "ImageParent", "Image", "Background".
class QuillPromoWidgetContent : public QuillAbstractWidgetContent {
public:
    struct LayoutSettings {
        // From top to bottom the column is 9 + 20 + 2 + 26 + 9 = 66, equal to DefaultHeight. Keep
        // the sum in step when one of them changes, or the content's minimum no longer fits its
        // parts.
        int DefaultHeight = 66, DefaultTitleHeight = 20, DefaultTextHeight = 26, TitleTopOffset = 9, TextSpace = 2,
            TextBottomOffset = 9;
    };
    LayoutSettings Layout;
    // The faces the title and text take from the current language's fonts;
    // the texts keep the template's sizes.
    Localization::ProjectFontStyle TitleFontStyle = Localization::ProjectFontStyle::SubheadlineBold;
    Localization::ProjectFontStyle TextFontStyle = Localization::ProjectFontStyle::FootnoteDefault;

    QuillPromoWidgetContent() = default;
    // Carries over the template's settings alone. Data, measured sizes and the resize token start
    // fresh, so that the copy registers its own listener in Awake and removes that one in
    // OnDestroy.
    QuillPromoWidgetContent(const QuillPromoWidgetContent& other)
        : QuillAbstractWidgetContent(other),
          Layout(other.Layout),
          TitleFontStyle(other.TitleFontStyle),
          TextFontStyle(other.TextFontStyle) {}

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] bool HasAnimation() const override { return false; }
    [[nodiscard]] bool IsNeedFocusForAnimation() const override { return false; }
    // Comes from the last UpdateContentSize and not from the ContentHeight in the data.
    [[nodiscard]] float GetContentHeight() const override { return _calculatedHeight; }
    bool OnInit(const std::shared_ptr<QuillAbstractWidgetContentData>& data) override;
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void ShowLogic() override {}
    void HideLogic() override {}
    // Safe to reach without data or without a callback; it then does nothing.
    void OnUnload() override {
        if (_data && _data->OnUnload) _data->OnUnload();
    }
    void OnOrientationChanged() override {}
    // Call it again after anything that changes the labels' preferred heights.
    void UpdateContentSize();
    [[nodiscard]] float CalculatedHeight() const { return _calculatedHeight; }
    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] Localization::LocalizedRichTextFont* TitleFont() const { return _titleFont; }
    [[nodiscard]] Localization::LocalizedRichTextFont* TextFont() const { return _textFont; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<QuillPromoWidgetContentData> _data;
    bool _isInitialized = false;
    // The width at the last measurement, compared on resize to tell a real width change from a
    // change of height.
    float _width = 0, _calculatedHeight = 0;
    Localization::LocalizedRichTextFont *_titleFont = nullptr, *_textFont = nullptr;
    Engine::CallbackList<>::Token _resizeToken = 0;
};

}  // namespace Quillfern::Ui::Widgets
