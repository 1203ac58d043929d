/*
 * Measures how far two images differ and checks a rendered one against a PNG reference.
 * CheckGolden either writes the reference or loads it, compares through CompareImages and returns
 * a message that is empty on success. Downscale makes a smaller image by averaging blocks of
 * pixels.
 */
#include "engine/render/golden_image.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace Engine {

ImageDifference CompareImages(const Texture& a, const Texture& b, int threshold) {
    ImageDifference d;
    d.sameSize = a.Width() == b.Width() && a.Height() == b.Height();
    // The measures are not computed here, so callers must look at sameSize first, as CheckGolden
    // does.
    if (!d.sameSize) return d;
    const auto pa = a.Pixels(), pb = b.Pixels();
    long long sum = 0;
    std::size_t over = 0;
    for (std::size_t i = 0; i < pa.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            const int diff = std::abs(int(pa[i + c]) - int(pb[i + c]));
            sum += diff;
            worst = std::max(worst, diff);
        }
        if (worst > threshold) ++over;
    }
    // The mean is per channel and the fraction per pixel. In a 10×10 image with one channel off by
    // 40, the mean is 40 / 400 = 0.1 and, for a threshold below 40, the fraction is 1 / 100.
    d.meanAbs = pa.empty() ? 0 : double(sum) / double(pa.size());
    d.overFraction = pa.empty() ? 0 : double(over) / double(pa.size() / 4);
    return d;
}

std::shared_ptr<Texture> Downscale(const Texture& source, int width, int height) {
    auto out = Texture::Create(width, height, source.Name());
    const double sx = double(source.Width()) / width, sy = double(source.Height()) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Blocks meet without gaps: from width 5 to 2 they are columns 0 to 1 and 2 to 4. The
            // max keeps at least one column when enlarging.
            const int x0 = int(x * sx), x1 = std::max(x0 + 1, int((x + 1) * sx));
            const int y0 = int(y * sy), y1 = std::max(y0 + 1, int((y + 1) * sy));
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    const Color32 p = source.GetPixel(xx, yy);
                    // Weighted by alpha so that transparent pixels do not tint the result: opaque
                    // red beside a transparent pixel stays full red, with alpha 127.5 rounded to
                    // 128.
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                    ++n;
                }
            const auto byte = [](double v) { return static_cast<std::uint8_t>(std::min(255.0, v + 0.5)); };
            out->SetPixel(x, y,
                          a > 0 ? Color32{byte(r / a), byte(g / a), byte(b / a), byte(a / n)} : Color32{0, 0, 0, 0});
        }
    }
    return out;
}

std::string CheckGolden(const Texture& actual, const std::string& path, double maxMean, double maxOverFraction) {
    std::string error;
    const char* regenerate = std::getenv("HD_REGENERATE_GOLDENS");
    // Only the exact value "1" rewrites the reference, and then nothing is compared.
    if (regenerate && std::strcmp(regenerate, "1") == 0) {
        return actual.WritePng(path, error) ? "" : error;
    }
    const auto reference = Texture::LoadPng(path, error);
    if (!reference) return error + " (run with HD_REGENERATE_GOLDENS=1 to make it)";
    const ImageDifference d = CompareImages(actual, *reference);
    std::ostringstream why;
    if (!d.sameSize) {
        why << path << ": size " << reference->Width() << "x" << reference->Height() << ", rendered " << actual.Width()
            << "x" << actual.Height();
    } else if (d.meanAbs > maxMean || d.overFraction > maxOverFraction) {
        // A value equal to its limit passes and leaves the message empty.
        why << path << ": mean difference " << d.meanAbs << " (limit " << maxMean << "), " << d.overFraction * 100
            << "% of pixels far off (limit " << maxOverFraction * 100 << "%)";
    }
    return why.str();
}

}  // namespace Engine
