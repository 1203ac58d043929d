#pragma once
// LeaderboardsLayoutConfiguratorAvatars: splits the leaderboards screen's
// body into a top band (header, tabs and the prizes podium) and a bottom
// part (the pages and the play button) below it. The band's height follows
// the device (phone, tablet landscape or portrait), less the tabs' room
// without tabs and a little more with avatars off; the pages' upper edge
// sits a device-dependent distance below the band. The tab control is made
// as the base makes it but not placed; the play button is placed by the base.
//
// Parts (by name, below its object): "Top", "Bottom", and the base's parts.

#include "sdk/tournaments/ui/leaderboards/leaderboards_layout_configurator.h"

namespace Quillfern::Tournaments {

class LeaderboardsLayoutConfiguratorAvatars final : public LeaderboardsLayoutConfigurator {
public:
    LeaderboardsLayoutConfiguratorAvatars() = default;
    LeaderboardsLayoutConfiguratorAvatars(const LeaderboardsLayoutConfiguratorAvatars& other)
        : LeaderboardsLayoutConfigurator(other) {}
    LeaderboardsLayoutConfiguratorAvatars& operator=(const LeaderboardsLayoutConfiguratorAvatars&) = delete;

    void ConfigureView(bool hasSegmentedControls, bool avatarsEnabled) override;
    // The top band's height for the current device.
    [[nodiscard]] static float TopHeight(bool hasSegmentedControls, bool avatarsEnabled);

private:
    void BindBands();

    Engine::UI::RectTransform* _topRt = nullptr;
    Engine::UI::RectTransform* _bottomRt = nullptr;
    bool _bandsBound = false;
};

}  // namespace Quillfern::Tournaments
