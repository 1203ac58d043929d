#pragma once
// The steps of a counting animation: at most `limit` values from just above
// `start` up to `end`, evenly spread, the last one being `end`.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Quillfern::Ui::Widgets {

struct FragmentsSlicer {
    // Empty when end is not above start.
    [[nodiscard]] static std::vector<std::int32_t> GetFragments(std::int32_t start, std::int32_t end,
                                                                std::int32_t limit = 9) {
        std::vector<std::int32_t> out;
        const std::int32_t delta = end - start;
        const std::int32_t n = std::min(delta, limit);
        for (std::int32_t i = 0; i < n; ++i) {
            const float part = std::clamp(static_cast<float>(i + 1) / static_cast<float>(n), 0.0f, 1.0f);
            out.push_back(start + static_cast<std::int32_t>(std::floor(static_cast<float>(delta) * part)));
        }
        return out;
    }
};

}  // namespace Quillfern::Ui::Widgets
