#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial_popup_parts.h"

#include <algorithm>

#include "sdk/ui/standard/find_part.h"

namespace Quillfern::DailyChallenge {

float DailyChallengeTutorialSliderPage::ShowAndGetHeight() {
    const float height = Events::Core::CommonTutorialSliderPage::ShowAndGetHeight();
    if (auto* logo = _updateLogoSize ? UI::FindRect(*this, "Picture") : nullptr)
        logo->SetSizeDelta({logo->SizeDelta().x, -(height - _additionalHeight)});
    return height;
}

using Engine::UI::Axis;

DailyChallengePopupScaler::DailyChallengePopupScaler(const DailyChallengePopupScaler& other)
    : Engine::Behaviour(other),
      _minIndent(other._minIndent),
      _maxWidth(other._maxWidth),
      _constHeight(other._constHeight),
      _heightBeforeTitle(other._heightBeforeTitle),
      _titleMinHeight(other._titleMinHeight),
      _titleMaxHeight(other._titleMaxHeight),
      _titleOffset(other._titleOffset) {}

void DailyChallengePopupScaler::Bind() {
    if (_bound) return;
    _bound = true;
    _popupRt = UI::FindRect(*this, "Popup");
    _titleRt = UI::FindRect(*this, "Title");
    _viewerRt = UI::FindRect(*this, "Viewer");
}

void DailyChallengePopupScaler::ConfigureWidth(const Engine::UI::RectTransform* parent) {
    Bind();
    if (parent == nullptr) {
        _width = _maxWidth;
        return;
    }
    _width = std::min(_maxWidth, parent->GetRect().width - 2 * _minIndent);
    if (_popupRt != nullptr) _popupRt->SetSizeWithCurrentAnchors(Axis::Horizontal, _width);
}

void DailyChallengePopupScaler::ConfigureHeight(float titleHeight, float viewerHeight) {
    Bind();
    const float h = std::clamp(titleHeight, _titleMinHeight, _titleMaxHeight);
    if (_titleRt != nullptr) _titleRt->SetSizeDelta({-2 * _titleOffset, h});
    if (_viewerRt != nullptr) _viewerRt->SetOffsetMax({_viewerRt->OffsetMax().x, -(h + _heightBeforeTitle)});
    if (_popupRt != nullptr) _popupRt->SetSizeWithCurrentAnchors(Axis::Vertical, h + _constHeight + viewerHeight);
}

}  // namespace Quillfern::DailyChallenge
