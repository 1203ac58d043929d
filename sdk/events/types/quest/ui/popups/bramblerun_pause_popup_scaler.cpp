/*
 * Turns two measured text heights into the sizes and offsets of the popup's parts, then into the
 * height of the popup itself. Bind has to come first, as it finds the parts and stores the root
 * that ConfigureWidth passes on.
 */
#include "sdk/events/types/quest/ui/popups/bramblerun_pause_popup_scaler.h"

#include <algorithm>

#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Bramblerun {
namespace {

void PlaceAt(Engine::UI::RectTransform* rt, float y) {
    if (rt == nullptr) return;
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, y});
}

void SetHeight(Engine::UI::RectTransform* rt, float h) {
    if (rt != nullptr) rt->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, h);
}

}  // namespace

// Copies the distances only: _root and _timerRt stay null in the copy until its own Bind.
BramblerunPausePopupScaler::BramblerunPausePopupScaler(const BramblerunPausePopupScaler& other)
    : CommonPopupScalerBase(other),
      _heightBeforeContent(other._heightBeforeContent),
      _heightBeforeTimer(other._heightBeforeTimer),
      _heightBeforeDescription(other._heightBeforeDescription),
      _heightWithoutTexts(other._heightWithoutTexts),
      _minTitleHeight(other._minTitleHeight) {}

void BramblerunPausePopupScaler::Bind(const Engine::Component& owner, Engine::UI::RectTransform* root) {
    CommonPopupScalerBase::Bind(owner);
    _timerRt = UI::FindRect(owner, "Timer");
    _root = root;
}

// With title 20 and description 40, t is raised to 28: the picture goes to -78, the timer to -48,
// the description to -254, and the popup is 28 + 384 + 40 = 452 high.
void BramblerunPausePopupScaler::ConfigureHeight(float title, float description) {
    const float t = std::max(title, _minTitleHeight);
    SetHeight(_titleRt, t);
    SetHeight(_textRt, description);
    PlaceAt(_contentRt, -(t + _heightBeforeContent));
    PlaceAt(_timerRt, -(t + _heightBeforeTimer));
    PlaceAt(_textRt, -(t + _heightBeforeDescription));
    SetPopupHeight(t + _heightWithoutTexts + description);
}

}  // namespace Quillfern::Events::Bramblerun
