/*
 * Fills the promo body from its data and works out how tall it must be. OnInit sets pictures,
 * texts, colours and fonts and ends in UpdateContentSize, which sizes the two labels and stores
 * the height that GetContentHeight returns. A listener added in Awake repeats that step when the
 * width changes, because wrapped text then needs a different height, and tells the card through
 * ContentHeightUpdate.
 */
#include "sdk/ui/widgets/quill_promo_widget_content.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/widgets/widget_constants.h"

namespace Quillfern::Ui::Widgets {

using Engine::UI::Axis;
using Engine::UI::Edge;
using Engine::UI::RectTransform;

void QuillPromoWidgetContent::Awake() {
    _resizeToken = static_cast<RectTransform&>(GetTransform()).DimensionsChanged.Add([this] {
        const float width = static_cast<RectTransform&>(GetTransform()).Size().x;
        // Compares with the width UpdateContentSize last stored. A change of height alone, such as
        // the card following this content, stops here, so the two do not keep triggering each
        // other.
        if (!_data || !DiffersBeyondRounding(width, _width)) return;
        UpdateContentSize();
        // Called after the new height is stored, so the card can read it through GetContentHeight.
        if (_data->ContentHeightUpdate) _data->ContentHeightUpdate();
    });
}

void QuillPromoWidgetContent::OnDestroy() {
    // The listener captures this as a raw pointer and must not outlive the component.
    static_cast<RectTransform&>(GetTransform()).DimensionsChanged.Remove(_resizeToken);
}

bool QuillPromoWidgetContent::OnInit(const std::shared_ptr<QuillAbstractWidgetContentData>& data) {
    auto promo = std::dynamic_pointer_cast<QuillPromoWidgetContentData>(data);
    // Refuses other data before anything is changed; the result tells the card to hide.
    if (!promo) return false;
    _data = promo;
    if (auto* background = UI::FindPart<Engine::UI::Image>(*this, "Background"))
        background->SetSprite(promo->Background);
    auto* image = UI::FindPart<Engine::UI::Image>(*this, "Image");
    if (image) {
        image->SetSprite(promo->Sprite);
        // Arabic mirrors the picture unless the data sets ImageScaleForRtl.
        const bool mirror = UI::IsArabicLanguage() && !promo->ImageScaleForRtl;
        image->GetTransform().SetLocalScale({mirror ? -1.0f : 1.0f, 1, 1});
    }
    if (auto* frame = UI::FindRect(*this, "ImageParent")) {
        // The custom size applies when it is forced and also when there is no sprite; left at its
        // default it then shrinks the frame to zero. Otherwise pixels are divided by density over
        // 100, so 96 x 96 at 300 gives 32 x 32.
        Engine::Vector2 size = promo->CustomSpriteSize;
        if (!promo->OverrideSpriteSize && promo->Sprite) {
            const float scale = promo->Sprite->PixelsPerUnit() / 100.0f;
            size = {promo->Sprite->GetRect().width / scale, promo->Sprite->GetRect().height / scale};
        }
        frame->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
        frame->SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
    }
    auto* title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    auto* text = UI::FindPart<Engine::UI::Text>(*this, "Text");
    const auto [titleColor, textColor] = promo->GetTextColors();
    const auto [titleText, bodyText] = promo->GetTexts();
    const auto align = UI::IsArabicLanguage() ? Engine::HorizontalAlignment::Right : Engine::HorizontalAlignment::Left;
    for (auto [label, color, value] :
         {std::tuple{title, titleColor, titleText}, std::tuple{text, textColor, bodyText}}) {
        // A template may leave out either label.
        if (!label) continue;
        label->SetColor(color);
        label->SetText(value);
        auto settings = label->Settings();
        settings.horizontal = align;
        settings.vertical = Engine::VerticalAlignment::Middle;
        label->SetSettings(settings);
    }
    // The faces are set before UpdateContentSize, as the preferred heights depend on them.
    _titleFont = UI::ApplyLanguageFont(title, TitleFontStyle, false);
    _textFont = UI::ApplyLanguageFont(text, TextFontStyle, false);
    UpdateContentSize();
    _isInitialized = true;
    return true;
}

void QuillPromoWidgetContent::UpdateContentSize() {
    auto* title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    auto* text = UI::FindPart<Engine::UI::Text>(*this, "Text");
    // The default height is a minimum, so a short or missing title still reserves its row.
    const float a = std::max(title ? title->PreferredHeight() : 0.0f, static_cast<float>(Layout.DefaultTitleHeight));
    if (title) static_cast<RectTransform&>(title->GetTransform()).SetSizeWithCurrentAnchors(Axis::Vertical, a);
    const float b = std::max(text ? text->PreferredHeight() : 0.0f, static_cast<float>(Layout.DefaultTextHeight));
    if (text) static_cast<RectTransform&>(text->GetTransform()).SetInsetAndSizeFromParentEdge(Edge::Bottom, 0, b);
    if (UI::IsArabicLanguage() && _data) {
        // Takes the strings from the data again, so a repeated run starts from the source texts
        // and not from what the label holds.
        UI::FixArabicLines(title, _data->GetTexts().first);
        UI::FixArabicLines(text, _data->GetTexts().second);
    }
    _width = static_cast<RectTransform&>(GetTransform()).Size().x;
    // A text of height 52 under a default title gives 9 + 20 + 2 + 52 + 9 = 92. The defaults add
    // up to 66, which is also the lower limit.
    _calculatedHeight = std::max(static_cast<float>(Layout.DefaultHeight),
                                 a + static_cast<float>(Layout.TitleTopOffset + Layout.TextSpace) + b +
                                     static_cast<float>(Layout.TextBottomOffset));
}

}  // namespace Quillfern::Ui::Widgets
