#pragma once
// Golden-image checks for tests: compare a rendered picture with a small
// reference PNG kept beside the tests, with a tolerance, so that a harmless
// change of anti-aliasing passes and a wrong picture fails. Setting the
// environment variable HD_REGENERATE_GOLDENS=1 writes the references instead
// (on purpose, after looking at the new pictures).

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace Engine {

struct ImageDifference {
    bool sameSize = false;
    double meanAbs = 0;       // mean absolute channel difference, 0..255
    double overFraction = 0;  // share of pixels with a channel off by more than the threshold
};

[[nodiscard]] ImageDifference CompareImages(const Texture& a, const Texture& b, int threshold = 48);
// A box-filtered copy at width×height (straight alpha averaged by coverage).
[[nodiscard]] std::shared_ptr<Texture> Downscale(const Texture& source, int width, int height);
// Compares `actual` with the reference at `path`: "" when within the limits,
// else what differs. Regenerates the reference instead when asked (see above).
[[nodiscard]] std::string CheckGolden(const Texture& actual, const std::string& path, double maxMean = 4.0,
                                      double maxOverFraction = 0.01);

}  // namespace Engine
