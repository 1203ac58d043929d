/*
 * Fits the podium to its content in two independent steps, callable alone or together through
 * ConfigureView. The width step rewrites anchors, width and x but carries height and y over, and
 * the position step rewrites y and keeps x, so neither undoes the other.
 */
#include "sdk/tournaments/ui/prizes/leaderboards_prizes_layout_configurator.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/tournaments/integration/tournaments_constants.h"

namespace Quillfern::Tournaments {

using C = Constants;

void LeaderboardsPrizesLayoutConfigurator::Bind() {
    // The first call fixes the container for good. A root set beforehand wins over the parent.
    if (_avatarsPrizeContainer != nullptr) return;
    _avatarsPrizeContainer = static_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (_root == nullptr) _root = static_cast<Engine::UI::RectTransform*>(_avatarsPrizeContainer->Parent());
}

void LeaderboardsPrizesLayoutConfigurator::ConfigureView(bool avatarsEnabled) {
    SetContainerAnchorsAndWidth();
    SetContainerPosition(avatarsEnabled);
}

void LeaderboardsPrizesLayoutConfigurator::SetContainerAnchorsAndWidth() {
    Bind();
    auto& container = *_avatarsPrizeContainer;
    const float height = container.SizeDelta().y;
    const float y = container.AnchoredPosition().y;
    const float width = _root != nullptr ? _root->GetRect().width : 0;
    // With a preferred size of 359 and margins of 8 the limit is 375: a content 360 wide gives a
    // stretched podium of 360 - 16 = 344, while one of exactly 375 keeps 359 centred. Without a
    // root the width counts as 0, so the podium stretches.
    if (width < _preferredSize + 2 * C::AvatarsPrizesMargins) {
        container.SetAnchors({0, 0}, {1, 0});
        container.SetSizeDelta({-2 * C::AvatarsPrizesMargins, height});
    } else {
        container.SetAnchors({0.5f, 0}, {0.5f, 0});
        container.SetSizeDelta({_preferredSize, height});
    }
    container.SetAnchoredPosition({0, y});
}

void LeaderboardsPrizesLayoutConfigurator::SetContainerPosition(bool avatarsEnabled) {
    Bind();
    float y = C::AvatarsPrizesPositionPhone;
    if (Core::ScreenUtils::IsTablet())
        y = Core::ScreenUtils::IsLandscape() ? C::AvatarsPrizesPositionTabletLandscape
                                             : C::AvatarsPrizesPositionTabletPortrait;
    if (!avatarsEnabled) y += C::AvatarsPrizesDiffWhenDisabled;
    _avatarsPrizeContainer->SetAnchoredPosition({_avatarsPrizeContainer->AnchoredPosition().x, y});
}

}  // namespace Quillfern::Tournaments
