/*
 * Fits the popup's card to the screen's width and to its wrapped texts. UpdateLayout finds the
 * parts on its first run, then sets width, texts and height in that order, and can be repeated
 * whenever texts change. Parts that are not found are skipped.
 */
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup_layout_configurator.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/localization/popup_card_layout.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

// Only the size settings are copied. The part pointers and _bound keep their defaults, so a copy
// looks up its own parts instead of moving those of the original.
TournamentsAvatarsPromotionPopupLayoutConfigurator::TournamentsAvatarsPromotionPopupLayoutConfigurator(
    const TournamentsAvatarsPromotionPopupLayoutConfigurator& other)
    : Behaviour(other),
      preferredWidth(other.preferredWidth),
      minWidth(other.minWidth),
      paddingLeftRight(other.paddingLeftRight),
      baseHeight(other.baseHeight),
      oneLineHeight(other.oneLineHeight) {}

void TournamentsAvatarsPromotionPopupLayoutConfigurator::Bind() {
    if (_bound) return;
    _bound = true;
    _rootRt = static_cast<Engine::UI::RectTransform*>(&GetTransform());
    _contentRt = UI::FindRect(*this, "Content");
    _mainContentRt = UI::FindRect(*this, "MainContent");
    _descriptionText = UI::FindPart<Engine::UI::Text>(*this, "Description");
    _titleText = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _timerText = UI::FindPart<Engine::UI::Text>(*this, "Timer");
    // The resting position is read once, before any shift is applied, so repeated layouts do not
    // add up.
    if (_mainContentRt != nullptr) _mainContentY = _mainContentRt->AnchoredPosition().y;
}

float TournamentsAvatarsPromotionPopupLayoutConfigurator::ContentWidth(float rootWidth) const {
    return PopupCardLayout::FitWidth(rootWidth, preferredWidth, minWidth, paddingLeftRight);
}

void TournamentsAvatarsPromotionPopupLayoutConfigurator::UpdateLayout() {
    Bind();
    // Width comes first because it decides how the texts wrap, and the height depends on the
    // resulting lines.
    ConfigureContentWidth();
    ConfigureTexts();
    ConfigureHeight();
}

void TournamentsAvatarsPromotionPopupLayoutConfigurator::ConfigureContentWidth() {
    if (_contentRt == nullptr || _rootRt == nullptr) return;
    const auto size = _contentRt->SizeDelta();
    _contentRt->SetSizeDelta({ContentWidth(_rootRt->GetRect().width), size.y});
}

void TournamentsAvatarsPromotionPopupLayoutConfigurator::ConfigureTexts() {
    for (auto* label : {_titleText, _descriptionText}) {
        if (label == nullptr) continue;
        (void)label->Layout();
        if (_isArabic) UI::FixArabicLines(label);
    }
    if (_timerText != nullptr) {
        auto& rect = static_cast<Engine::UI::RectTransform&>(_timerText->GetTransform());
        rect.SetSizeDelta({_timerText->PreferredWidth(), rect.SizeDelta().y});
    }
}

void TournamentsAvatarsPromotionPopupLayoutConfigurator::ConfigureHeight() {
    _shift = PopupCardLayout::ExtraLinesHeight(_descriptionText, oneLineHeight);
    const float titleExtra = PopupCardLayout::ExtraLinesHeight(_titleText, oneLineHeight);
    // If the description's extra lines take 40 and the title's 20, the height is 448 + 40 + 20 =
    // 508 by default, and the main content moves up by 40.
    _height = baseHeight + _shift + titleExtra;
    if (_contentRt != nullptr) _contentRt->SetSizeDelta({_contentRt->SizeDelta().x, _height});
    if (_mainContentRt != nullptr) {
        const auto at = _mainContentRt->AnchoredPosition();
        _mainContentRt->SetAnchoredPosition({at.x, _mainContentY + _shift});
    }
}

}  // namespace Quillfern::Tournaments
