/*
 * Turns measured text heights into sizes: a page shrinks its picture by the height of its text,
 * and the scaler sets the title, the viewer and the popup's height, finding its parts by name on
 * the first call.
 */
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

// _bound and _viewerRt are left at their defaults, so that the copy looks up its own parts instead
// of pointing into the source's tree.
DailyChallengePopupScaler::DailyChallengePopupScaler(const DailyChallengePopupScaler& other)
    : CommonPopupScalerBase(other),
      _constHeight(other._constHeight),
      _heightBeforeTitle(other._heightBeforeTitle),
      _titleMinHeight(other._titleMinHeight),
      _titleMaxHeight(other._titleMaxHeight),
      _titleOffset(other._titleOffset) {}

void DailyChallengePopupScaler::BindOnce() {
    if (_bound) return;
    _bound = true;
    Bind(*this);
    _viewerRt = UI::FindRect(*this, "Viewer");
}

void DailyChallengePopupScaler::ConfigureWidth(const Engine::UI::RectTransform* parent) {
    BindOnce();
    CommonPopupScalerBase::ConfigureWidth(parent);
}

void DailyChallengePopupScaler::ConfigureHeight(float titleHeight, float viewerHeight) {
    BindOnce();
    // With the defaults a title of 70 is held to 56, the viewer starts 56 + 32 = 88 below the top,
    // and a tallest page of 184 gives 56 + 198 + 184 = 438.
    const float h = std::clamp(titleHeight, _titleMinHeight, _titleMaxHeight);
    if (_titleRt != nullptr) _titleRt->SetSizeDelta({-2 * _titleOffset, h});
    if (_viewerRt != nullptr) _viewerRt->SetOffsetMax({_viewerRt->OffsetMax().x, -(h + _heightBeforeTitle)});
    SetPopupHeight(h + _constHeight + viewerHeight);
}

}  // namespace Quillfern::DailyChallenge
