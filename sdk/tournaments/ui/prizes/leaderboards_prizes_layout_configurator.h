#pragma once
// LeaderboardsPrizesLayoutConfigurator: sizes and places the prizes podium
// in the screen's content: centred at its preferred width when the content
// has room for it and 8-unit margins, else stretched over the content with
// those margins; raised above the top band's bottom edge by the device's
// distance (12 on phones, 16 on tablets lying, 24 upright; 4 more with
// avatars off).

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Tournaments {

class LeaderboardsPrizesLayoutConfigurator final : public Engine::Behaviour {
public:
    static constexpr float DefaultPreferredSize = 359;

    LeaderboardsPrizesLayoutConfigurator() = default;
    LeaderboardsPrizesLayoutConfigurator(const LeaderboardsPrizesLayoutConfigurator& other)
        : Behaviour(other), _preferredSize(other._preferredSize) {}
    LeaderboardsPrizesLayoutConfigurator& operator=(const LeaderboardsPrizesLayoutConfigurator&) = delete;

    // The podium is this component's object; the content is its parent
    // unless set here.
    void SetRoot(Engine::UI::RectTransform* root) { _root = root; }
    void SetPreferredSize(float size) { _preferredSize = size; }

    void ConfigureView(bool avatarsEnabled);
    void SetContainerAnchorsAndWidth();
    void SetContainerPosition(bool avatarsEnabled);

private:
    void Bind();

    Engine::UI::RectTransform* _avatarsPrizeContainer = nullptr;
    Engine::UI::RectTransform* _root = nullptr;
    float _preferredSize = DefaultPreferredSize;
};

}  // namespace Quillfern::Tournaments
