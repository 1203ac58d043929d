#pragma once
// The map's built-in look: node, bridge, level and ring templates drawn
// from simple procedural shapes, with the decorative sprites and colours of
// a spring meadow. The templates wait inactive on the template shelf and
// live as long as the returned settings.
//
// Node capacities: Start 3, Middle 4, Finish 2, 3 and 5.

#include <memory>

#include "sdk/liveops/ui/map/map_visual_settings.h"

namespace LiveOps::Map {

[[nodiscard]] std::shared_ptr<MapVisualSettings> MakeDefaultMapLook();

}  // namespace LiveOps::Map
