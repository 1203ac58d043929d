#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup_layout_configurator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace {
int LinesOf(Engine::UI::Text* label) {
    if (label == nullptr) return 0;
    const auto* layout = label->Layout();
    return layout != nullptr ? static_cast<int>(layout->LineCount()) : 0;
}
}  // namespace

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
    if (_mainContentRt != nullptr) _mainContentY = _mainContentRt->AnchoredPosition().y;
}

float TournamentsAvatarsPromotionPopupLayoutConfigurator::ContentWidth(float rootWidth) const {
    const float available = rootWidth - 2 * paddingLeftRight;
    return preferredWidth <= available ? preferredWidth : std::max(available, minWidth);
}

void TournamentsAvatarsPromotionPopupLayoutConfigurator::UpdateLayout() {
    Bind();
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
    const int description = LinesOf(_descriptionText);
    const int title = LinesOf(_titleText);
    _shift = description >= 2 ? oneLineHeight * static_cast<float>(description - 1) : 0;
    const float titleExtra = title >= 2 ? oneLineHeight * static_cast<float>(title - 1) : 0;
    _height = baseHeight + _shift + titleExtra;
    if (_contentRt != nullptr) _contentRt->SetSizeDelta({_contentRt->SizeDelta().x, _height});
    if (_mainContentRt != nullptr) {
        const auto at = _mainContentRt->AnchoredPosition();
        _mainContentRt->SetAnchoredPosition({at.x, _mainContentY + _shift});
    }
}

}  // namespace Quillfern::Tournaments
