/*
 * Places the postcard screen's parts by subtracting the fixed heights and the card from the root's
 * height and dividing what is left by the sum of the share weights. Configure picks the phone or
 * the tablet path, and both set CardSize first because the free height depends on it. Parts
 * hanging from the top get negative y values, those standing on the bottom positive ones.
 */
#include "sdk/liveops/ui/sizing/live_ops_postcard_screen_configurator.h"

#include <algorithm>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"

namespace LiveOps {

using Quillfern::Core::ScreenUtils;

namespace {
// Also resets x to 0, and skips a null part, so the timer, paginator and button are optional.
void Place(Engine::UI::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition({0, y});
}
}  // namespace

void LiveOpsPostcardScreenDynamicConfigurator::Awake() {
    for (auto** part : {&_root, &_timerRoot, &_cardsRoot, &_paginatorRoot, &_buttonRoot})
        Engine::RebindPart(*this, *part);
}

void LiveOpsPostcardScreenDynamicConfigurator::Configure() {
    // These two are dereferenced without a further check in both layouts.
    if (!_root || !_cardsRoot) return;
    if (ScreenUtils::IsTablet())
        ConfigureTablet();
    else
        ConfigurePhone();
}

void LiveOpsPostcardScreenDynamicConfigurator::ConfigurePhone() {
    const auto root = _root->GetRect();
    // A root 375 wide with margins of 20 gives a card of 335, used as the height here.
    CardSize = root.width - 2 * _phoneConstCardXOffset;
    _cardsRoot->SetSizeDelta({0, CardSize});
    float free = root.height -
                 (_phoneConstTopOffset + _phoneConstCardHeader + _phoneConstPaginator + _phoneConstButton + CardSize);
    // The middle space is served first, up to its maximum: 159 free leaves 135, and 19 leaves 0.
    // When the content is too tall, min returns the negative value itself and the shares also
    // become 0.
    free -= std::min(free, _phoneDynamicMiddleSpaceMax);
    free /= _phoneDynamicTopSpacePercent + _phoneDynamicBottomSpacePercent;
    Place(_cardsRoot, -(_phoneConstTopOffset + _phoneDynamicTopSpacePercent * free + _phoneConstCardHeader));
    Place(_paginatorRoot, _phoneDynamicBottomSpacePercent * free + _phoneConstButton);
}

void LiveOpsPostcardScreenDynamicConfigurator::ConfigureTablet() {
    // Set only here, so IsLandscape() tells the orientation of the last tablet layout.
    _isLandscape = ScreenUtils::IsLandscape();
    const float timerOffset = _isLandscape ? _tabletLConstTimerOffset : _tabletConstTimerOffset;
    const float paginatorSpace = _isLandscape ? _tabletLConstPaginatorSpace : _tabletConstPaginatorSpace;
    const float top = _isLandscape ? _tabletLDynamicTopSpacePercent : _tabletDynamicTopSpacePercent;
    const float middle = _isLandscape ? _tabletLDynamicMiddleSpacePercent : _tabletDynamicMiddleSpacePercent;
    const float bottom = _isLandscape ? _tabletLDynamicBottomSpacePercent : _tabletDynamicBottomSpacePercent;
    const float cardPercent = _isLandscape ? _tabletLCardPercent : _tabletCardPercent;

    const auto root = _root->GetRect();
    CardSize = root.height * cardPercent;
    _cardsRoot->SetSizeDelta({0, CardSize});
    Place(_timerRoot, -(timerOffset + _tabletConstTopOffset));
    // The weights need not add up to 1: with 1, 1 and 2, `free` is a quarter of the leftover
    // height.
    const float free = (root.height - (_tabletConstButton + _tabletConstPaginator + paginatorSpace + timerOffset +
                                       _tabletConstTopOffset + _tabletConstTimer + _tabletConstCardHeader + CardSize)) /
                       (top + middle + bottom);
    Place(_cardsRoot, -(timerOffset + _tabletConstTopOffset + _tabletConstTimer + top * free + _tabletConstCardHeader));
    // Stacks the bottom share, the button and the middle share under the paginator. With `free`
    // 59.5 that is 59.5 + 119 + 50 = 228.5.
    Place(_paginatorRoot, middle * free + bottom * free + _tabletConstButton);
    Place(_buttonRoot, bottom * free);
}

}  // namespace LiveOps
