/*
 * Sets the pages area's upper and lower edges in two separate steps: the upper edge follows the
 * tab control or a device inset, the lower edge follows the play button. Parts are found once by
 * name, and a missing part skips just the writes that need it. Insets are kept as positive
 * distances and turned into negative y offsets for the upper edge, while the x offsets are written
 * back unchanged.
 */
#include "sdk/tournaments/ui/leaderboards/leaderboards_layout_configurator.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/elements/segmented_controls_v2.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

// The flag is set before the lookups, so a part that was not found stays null and one added later
// is not picked up. A copied configurator starts unbound and finds the parts below its own object.
void LeaderboardsLayoutConfigurator::Bind() {
    if (_bound) return;
    _bound = true;
    _segmentedControlsParent = UI::FindRect(*this, "SegmentedControlsParent");
    _leaderboards = UI::FindRect(*this, "Pages");
    _button = UI::FindRect(*this, "PlayButton");
}

void LeaderboardsLayoutConfigurator::ConfigureView(bool hasSegmentedControls, bool /*avatarsEnabled*/) {
    Bind();
    if (hasSegmentedControls)
        ConfigureWithSegmented();
    else
        ConfigureWithoutSegmented();
    if (_button != nullptr) ConfigureButton();
}

// A control once made is kept for later layouts. Should the template give null, the next layout
// with tabs asks it again.
void LeaderboardsLayoutConfigurator::EnsureSegmentedControls() {
    if (_segmentedControls || !_segmentedControlsV2Template) return;
    Engine::Transform* parent = _segmentedControlsParent;
    if (parent == nullptr) parent = &GetTransform();
    _segmentedControls = _segmentedControlsV2Template(*parent);
}

// Without a control this returns before any write, so the pages keep their previous upper edge
// rather than taking the inset for no tabs.
void LeaderboardsLayoutConfigurator::ConfigureWithSegmented() {
    EnsureSegmentedControls();
    if (!_segmentedControls) return;
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_segmentedControls->GetTransform());
    if (rect == nullptr) return;
    rect->SetAnchoredPosition({0, -_layout.controlsTopOffset});
    if (_leaderboards == nullptr) return;
    const float top = rect->GetRect().height + _layout.controlsTopOffset + GetLeaderboardTopOffset(true);
    _leaderboards->SetOffsetMax({_leaderboards->OffsetMax().x, -top});
}

void LeaderboardsLayoutConfigurator::ConfigureWithoutSegmented() {
    if (_leaderboards == nullptr) return;
    _leaderboards->SetOffsetMax({_leaderboards->OffsetMax().x, -GetLeaderboardTopOffset(false)});
}

// Height plus anchored y is the button's upper edge only while its pivot and anchors are at the
// bottom. A button 100 high at y 20 gives 100 + 20 + 16 = 136 as the pages' lower offset.
void LeaderboardsLayoutConfigurator::ConfigureButton() {
    if (_button == nullptr) return;
    if (_leaderboards != nullptr) {
        const float bottom = _button->GetRect().height + _button->AnchoredPosition().y + _layout.spaceHeight;
        _leaderboards->SetOffsetMin({_leaderboards->OffsetMin().x, bottom});
    }
    const float width = Core::ScreenUtils::IsTablet() ? _layout.buttonWidthTab : _layout.buttonWidth;
    _button->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, width);
}

// Orientation matters only for a tablet without tabs: 16 in landscape, 24 in portrait. With tabs
// the value is the gap below the control, not the whole inset.
float LeaderboardsLayoutConfigurator::GetLeaderboardTopOffset(bool withTabs) const {
    const bool tablet = Core::ScreenUtils::IsTablet();
    if (withTabs) return tablet ? _layout.leaderboardsControlsOffsetTab : _layout.leaderboardsControlsOffset;
    if (!tablet) return _layout.leaderboardsTopOffset;
    return Core::ScreenUtils::IsLandscape() ? _layout.leaderboardsTopOffsetTabLandscape
                                            : _layout.leaderboardsTopOffsetTab;
}

}  // namespace Quillfern::Tournaments
