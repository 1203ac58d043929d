#pragma once
// Colour stops of the kit's gradient effects and the assets that hold them,
// either with fixed colours or with theme colour keys.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/color.h"

namespace Quillfern::UI::Elements {

struct QuillGradientPoint {
    float Position = 0;  // 0 to 1 along the gradient
    Engine::Color Color{0, 0, 0, 0};

    QuillGradientPoint() = default;
    QuillGradientPoint(float position, Engine::Color color) : Position(position), Color(color) {}
    // -1, 0 or 1 by ascending position.
    [[nodiscard]] static int Compare(const QuillGradientPoint& p1, const QuillGradientPoint& p2) {
        return p1.Position < p2.Position ? -1 : (p1.Position > p2.Position ? 1 : 0);
    }
};

struct QuillThemedGradientPoint {
    float Position = 0;
    std::string ColorKey;
};

enum class QuillGradientType : std::int32_t { HorizontalLinear = 0, VerticalLinear = 1 };

struct QuillGradientAsset {
    QuillGradientType Type = QuillGradientType::HorizontalLinear;
    std::vector<QuillGradientPoint> Points;
};
struct QuillThemedGradientAsset {
    QuillGradientType Type = QuillGradientType::HorizontalLinear;
    std::vector<QuillThemedGradientPoint> Points;
};
struct QuillRadialGradientAsset {
    std::uint32_t PointsCount = 72;  // vertices per ring
    std::vector<QuillGradientPoint> Points;
};
struct QuillThemesRadialGradientAsset {
    std::uint32_t PointsCount = 72;
    std::vector<QuillThemedGradientPoint> Points;
};

enum class MissingThemeKey {
    KeepPosition,  // the stop keeps its position with the colour the lookup left
    ZeroPoint,     // the stop becomes position 0, transparent black
};
// One stop per themed stop, in order, with the current theme's colours.
[[nodiscard]] std::vector<QuillGradientPoint> ResolveThemedPoints(const std::vector<QuillThemedGradientPoint>& points,
                                                                  MissingThemeKey missing);

}  // namespace Quillfern::UI::Elements
