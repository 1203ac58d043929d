/*
 * Converts a rectangle to two viewport corners, and two corners to a centre and size on a given
 * canvas. The corner array is all that passes between the two steps.
 */
#include "sdk/dailychallenge/ui/layout/daily_challenge_ui_utils.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::DailyChallenge {

std::array<Engine::Vector2, 2> DailyChallengeUiUtils::GetRectCorners(const Engine::UI::RectTransform& rect,
                                                                     const Engine::Camera* camera, bool isArabic) {
    std::array<Engine::Vector2, 2> result{};
    if (camera) {
        const auto world = rect.GetWorldCorners();
        const auto low = camera->WorldToViewportPoint(world[0]);
        const auto high = camera->WorldToViewportPoint(world[2]);
        result = {Engine::Vector2{low.x, low.y}, Engine::Vector2{high.x, high.y}};
    }
    if (isArabic) {
        // Mirroring also swaps the sides: x values 0.25 and 0.5 become 0.75 and 0.5, so the first
        // corner is then the right one.
        for (auto& corner : result) corner.x = 1 - corner.x;
    }
    return result;
}

void DailyChallengeUiUtils::SetRectByCorners(const std::array<Engine::Vector2, 2>& corners, Engine::Vector2& position,
                                             Engine::Vector2& size, Engine::Vector2 canvasSize) {
    const auto [c0, c1] = corners;
    position = {canvasSize.x * (c0.x + c1.x) / 2 - canvasSize.x / 2,
                canvasSize.y * (c0.y + c1.y) / 2 - canvasSize.y / 2};
    // The absolute value keeps the size positive for mirrored corners, whose x difference is
    // negative; the midpoint above does not depend on their order.
    size = {std::abs(canvasSize.x * (c1.x - c0.x)), std::abs(canvasSize.y * (c1.y - c0.y))};
}

}  // namespace Quillfern::DailyChallenge
