#pragma once
// LeaderboardsLayoutConfiguratorAvatars: splits the leaderboards screen's
// body into a top band (header, tabs and the prizes podium) and a bottom
// part (the pages and the play button) below it. The band's height follows
// the device (phone, tablet landscape or portrait), less the tabs' room
// without tabs and a little more with avatars off; the pages' upper edge
// sits a device-dependent distance below the band.
//
// Parts (by name, below its object): "Top", "Bottom" and "Pages".

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Tournaments {

class LeaderboardsLayoutConfiguratorAvatars final : public Engine::Behaviour {
public:
    LeaderboardsLayoutConfiguratorAvatars() = default;
    LeaderboardsLayoutConfiguratorAvatars(const LeaderboardsLayoutConfiguratorAvatars& other) : Behaviour(other) {}
    LeaderboardsLayoutConfiguratorAvatars& operator=(const LeaderboardsLayoutConfiguratorAvatars&) = delete;

    void ConfigureView(bool hasSegmentedControls, bool avatarsEnabled);
    // The top band's height for the current device.
    [[nodiscard]] static float TopHeight(bool hasSegmentedControls, bool avatarsEnabled);

private:
    void Bind();

    Engine::UI::RectTransform* _topRt = nullptr;
    Engine::UI::RectTransform* _bottomRt = nullptr;
    Engine::UI::RectTransform* _leaderboards = nullptr;
    bool _bound = false;
};

}  // namespace Quillfern::Tournaments
