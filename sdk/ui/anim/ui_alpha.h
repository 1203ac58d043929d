#pragma once
// Small helpers the kit's components share: a graphic's alpha, a colour
// taken with the graphic's own alpha, and the rect of a component's object.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::UI {

inline void SetAlpha(Engine::UI::Graphic& graphic, float alpha) {
    auto c = graphic.GetColor();
    c.a = alpha;
    graphic.SetColor(c);
}

// The colour's red, green and blue with the graphic's own alpha.
inline void SetKeepingAlpha(Engine::UI::Graphic& graphic, Engine::Color color) {
    color.a = graphic.GetColor().a;
    graphic.SetColor(color);
}

// The rect transform of the component's object (UI objects have one).
inline Engine::UI::RectTransform& RectOf(Engine::Component& component) {
    return static_cast<Engine::UI::RectTransform&>(component.GetGameObject().GetTransform());
}

// Equal within 1e-6 of the larger magnitude (at least 8 smallest floats):
// how the kit's buttons tell that their width really changed.
inline bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

}  // namespace Quillfern::UI
