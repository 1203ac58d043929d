#pragma once
// Screenshot checks: one pixel of a captured frame has a colour (within a
// few steps per channel), and the point lies inside the safe area. Points
// are in screen coordinates with the origin at the bottom left; the frame's
// rows run from the top.
//
//   const auto safe = Engine::Screen::SafeArea();
//   Testing::ExpectPixel(*shot, safe, Centre(card), kCard, "the card");

#include <gtest/gtest.h>

#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace Quillfern::UI::Testing {

inline void ExpectPixel(const Engine::Texture& shot, const Engine::Rect& safe, Engine::Vector2 at, Engine::Color want,
                        const char* what, int tolerance = 3) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(safe.Contains(at)) << "outside the safe area at " << at.x << "," << at.y;
    const auto got = shot.GetPixel(static_cast<int>(at.x), shot.Height() - 1 - static_cast<int>(at.y));
    const auto c = want.ToColor32();
    EXPECT_NEAR(got.r, c.r, tolerance);
    EXPECT_NEAR(got.g, c.g, tolerance);
    EXPECT_NEAR(got.b, c.b, tolerance);
}

}  // namespace Quillfern::UI::Testing
