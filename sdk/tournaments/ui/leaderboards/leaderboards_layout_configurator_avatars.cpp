/*
 * Replaces the base's layout pass with one that first computes a single band height and then uses
 * it for both the top band and the part below, so the two meet without a gap. It shares the base's
 * lookups, tab creation and button step, but does not call the base's ConfigureView, which would
 * also place the tabs and set the pages' upper edge from them.
 */
#include "sdk/tournaments/ui/leaderboards/leaderboards_layout_configurator_avatars.h"

#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

using C = Constants;

// Needs its own flag because the base's is private. As there, a band not found the first time
// stays null.
void LeaderboardsLayoutConfiguratorAvatars::BindBands() {
    if (_bandsBound) return;
    _bandsBound = true;
    _topRt = UI::FindRect(*this, "Top");
    _bottomRt = UI::FindRect(*this, "Bottom");
}

// The two deductions are independent of the device and add up when both tabs and avatars are off.
float LeaderboardsLayoutConfiguratorAvatars::TopHeight(bool hasSegmentedControls, bool avatarsEnabled) {
    float h = C::AvatarsTopHeightPhone;
    if (Core::ScreenUtils::IsTablet())
        h = Core::ScreenUtils::IsLandscape() ? C::AvatarsTopHeightTabletsLandscape : C::AvatarsTopHeightTabletsPortrait;
    if (!hasSegmentedControls) h -= C::AvatarsTopSegmentedControlDiff;
    if (!avatarsEnabled) h -= C::AvatarsTopHeightDiffWhenDisabled;
    return h;
}

void LeaderboardsLayoutConfiguratorAvatars::ConfigureView(bool hasSegmentedControls, bool avatarsEnabled) {
    Bind();
    BindBands();
    const float h = TopHeight(hasSegmentedControls, avatarsEnabled);
    if (_bottomRt != nullptr) {
        _bottomRt->SetAnchors({0, 0}, {1, 1});
        _bottomRt->SetPivot({0.5f, 1});
        // Stretched anchors make the size a difference from the parent, so -h shortens the part by
        // h, and the top pivot moved down by h leaves its lower edge on the parent's. With a
        // parent 667 high and h = 355 it is 312 high.
        _bottomRt->SetSizeDelta({0, -h});
        _bottomRt->SetAnchoredPosition({0, -h});
    }
    if (_topRt != nullptr) {
        _topRt->SetAnchors({0, 1}, {1, 1});
        _topRt->SetPivot({0.5f, 1});
        _topRt->SetSizeDelta({0, h});
        _topRt->SetAnchoredPosition({0, 0});
    }
    if (_leaderboards != nullptr) {
        float offset = C::AvatarsLeaderboardContentOffsetPhone;
        if (Core::ScreenUtils::IsTablet())
            offset = Core::ScreenUtils::IsLandscape() ? C::AvatarsLeaderboardContentOffsetTabletLandscape
                                                      : C::AvatarsLeaderboardContentOffsetTabletPortrait;
        _leaderboards->SetOffsetMax({_leaderboards->OffsetMax().x, -offset});
    }
    if (hasSegmentedControls) EnsureSegmentedControls();
    if (_button != nullptr) ConfigureButton();
}

}  // namespace Quillfern::Tournaments
