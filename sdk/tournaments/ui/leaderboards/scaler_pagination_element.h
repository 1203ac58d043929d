#pragma once
// ScalerPaginationElement: the sizing of a pagination strip that the
// leaderboards screen templates carry: its preferred width, its x and y
// offsets and whether it scales proportionally. The screen's own layout
// steps do not read it; it travels with the templates into every window
// made from them.

#include "engine/core/behaviour.h"

namespace Quillfern::Tournaments {

class ScalerPaginationElement final : public Engine::Behaviour {
public:
    float PreferredWidth = 328;
    float OffsetX = 20;
    float OffsetY = 20;
    bool Proportional = false;
};

}  // namespace Quillfern::Tournaments
