/*
 * Lays out the welcome popup from top to bottom with a running distance y from the top edge, which
 * is negated whenever a part is placed. Bind has to run before ConfigureHeight, because it looks
 * up the parts to be moved.
 */
#include "sdk/events/types/quest/ui/bramblerun_welcome_popup_scaler.h"

#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Bramblerun {
namespace {

void PlaceAt(Engine::UI::RectTransform* rt, float y) {
    if (rt == nullptr) return;
    // Only y changes; x is read back and kept, so horizontal placement stays with the template.
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, y});
}

}  // namespace

void BramblerunWelcomePopupScaler::Bind(const Engine::Component& root) {
    CommonPopupScalerBase::Bind(root);
    _timerRt = UI::FindRect(root, "Timer");
}

void BramblerunWelcomePopupScaler::ConfigureHeight(Engine::UI::RectTransform* brambleSprite,
                                                   Engine::UI::RectTransform* waves, float title, float text) {
    if (_titleRt != nullptr) _titleRt->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, title);
    float y = _heightBeforeTitle + title + _heightBeforeImage;
    PlaceAt(brambleSprite, -y);
    PlaceAt(waves, _wavesShift - y);
    // The picture's height is reserved even when there is no picture, so the parts below keep
    // their places.
    y += _heightBeforeTimer + _heightImage;
    PlaceAt(_timerRt, -y);
    y += _heightBeforeText + _heightOfTimer;
    Place(_textRt, y, text);
    SetPopupHeight(y + _heightAfterText + text);
}

}  // namespace Quillfern::Events::Bramblerun
