// The span path's row kernels give the bytes of the per-pixel fixed-point
// functions they stand for.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/internal/fixed_pixels.h"
#include "engine/render/internal/raster_rows.h"

namespace Engine::Internal {
namespace {

// A small deterministic byte source.
struct Bytes {
    // The fixed seed makes every run see the same bytes. The helpers take this by reference, so
    // successive rows continue the sequence rather than repeat it.
    std::uint32_t state = 12345;
    std::uint8_t Next() {
        // Relies on unsigned arithmetic wrapping at 32 bits. The byte is taken from bits 16 to 23
        // because the lowest bits of such a generator repeat after short cycles.
        state = state * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(state >> 16);
    }
};

// `n` premultiplied texels (colour never above alpha), some transparent,
// some opaque.
std::vector<std::uint8_t> PremultipliedRow(int n, Bytes& bytes) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(n) * 4);
    for (int i = 0; i < n; ++i) {
        // Of every five texels the first is transparent and the second opaque; the other three
        // draw their alpha from the generator.
        const int a = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : bytes.Next();
        // Scaling a byte by alpha / 255 keeps the colour at or below alpha: alpha 0 gives 0, and
        // alpha 255 leaves the byte as it is.
        for (int c = 0; c < 3; ++c)
            row[static_cast<std::size_t>(i) * 4 + c] = static_cast<std::uint8_t>(Mul8(a, bytes.Next()));
        row[static_cast<std::size_t>(i) * 4 + 3] = static_cast<std::uint8_t>(a);
    }
    return row;
}

TEST(RasterRowsTest, MulDiv255EqualsTheTableForEveryPairOfBytes) {
    // All 65536 pairs are tried, so the row kernels may use the arithmetic form wherever the pixel
    // functions use the table.
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) ASSERT_EQ(static_cast<int>(MulDiv255(a, c)), Mul8(a, c)) << a << " * " << c;
}

TEST(RasterRowsTest, BilinearRowsEqualTheFourTapSample) {
    constexpr int W = 9, N = 23;
    Bytes bytes;
    const std::vector<std::uint8_t> top = PremultipliedRow(W, bytes), bottom = PremultipliedRow(W, bytes);
    // SampleFixed's four taps on premultiplied texels.
    auto fourTap = [&](int x0, int x1, int fx, int fy, int c) {
        // The four weights sum to 256 * 256 = 65536, so adding 32768 and shifting by 16 rounds to
        // nearest. With fx and fy both 128 each weight is 16384, and the texels 10, 20, 30 and 42
        // average 25.5 and give 26.
        const int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
        return (top[x0 * 4 + c] * w00 + top[x1 * 4 + c] * w10 + bottom[x0 * 4 + c] * w01 + bottom[x1 * 4 + c] * w11 +
                32768) >>
               16;
    };
    std::vector<int> i0(N), i1(N), fx(N);
    for (int k = 0; k < N; ++k) {
        // The left columns run 0, 3, 6 and start again at 0, so a kernel cannot pass by reading
        // neighbouring texels in sequence.
        i0[static_cast<std::size_t>(k)] = (k * 3) % W;
        i1[static_cast<std::size_t>(k)] = std::min(W - 1, i0[static_cast<std::size_t>(k)] + 1);
        // The first two pixels pin the ends of the fraction's range, 0 and 255; the rest are drawn
        // from the generator.
        fx[static_cast<std::size_t>(k)] = k == 0 ? 0 : k == 1 ? 255 : bytes.Next();
    }
    // Eight 16-bit weights for each pixel, worked out from fx.
    std::vector<std::uint16_t> weights(N * 8);
    ColumnWeights(fx.data(), N, weights.data());
    // Holds plain pointers into the vectors above, which must stay alive and unresized while the
    // kernels run.
    const Columns cols{i0.data(), i1.data(), fx.data(), weights.data()};
    // The forms the span path takes, and the portable ones behind them.
    struct Form {
        const char* name;
        void (*wide)(const std::uint8_t*, Columns, int, std::uint16_t*);
        void (*one)(const std::uint8_t*, Columns, int, std::uint8_t*);
        // Its first count is in channel values, N * 4, whereas the two mixes above count pixels.
        void (*down)(const std::uint16_t*, const std::uint16_t*, int, int, std::uint8_t*);
    };
    const Form forms[] = {{"vector", MixColumnsWide, MixColumns, MixWideRows},
                          {"portable", MixColumnsWidePortable, MixColumnsPortable, MixWideRowsPortable}};
    for (const Form& form : forms)
        for (const int fy : {0, 1, 77, 128, 255}) {
            SCOPED_TRACE(testing::Message() << form.name << ", fy " << fy);
            std::vector<std::uint16_t> wideTop(N * 4), wideBottom(N * 4);
            // Mixing across first and down second matches the four taps only if nothing is rounded
            // in between. Weights summing to 256 give at most 255 * 256 = 65280, which fits 16
            // bits.
            form.wide(top.data(), cols, N, wideTop.data());
            form.wide(bottom.data(), cols, N, wideBottom.data());
            std::vector<std::uint8_t> two(N * 4), one(N * 4);
            form.down(wideTop.data(), wideBottom.data(), N * 4, fy, two.data());
            form.one(top.data(), cols, N, one.data());
            for (int k = 0; k < N; ++k)
                for (int c = 0; c < 4; ++c) {
                    const std::size_t at = static_cast<std::size_t>(k) * 4 + c;
                    ASSERT_EQ(two[at], fourTap(i0[static_cast<std::size_t>(k)], i1[static_cast<std::size_t>(k)],
                                               fx[static_cast<std::size_t>(k)], fy, c))
                        << "pixel " << k << " channel " << c;
                    // At fy 0 the bottom row has no weight, so the mix that reads only the top row
                    // must give the same bytes as the two-row path.
                    if (fy == 0) {
                        ASSERT_EQ(one[at], two[at]) << "one-row mix, pixel " << k << " channel " << c;
                    }
                }
        }
}

TEST(RasterRowsTest, BlendOntoOpaqueEqualsBlendFixed) {
    constexpr int N = 67;  // not a whole number of vector steps
    Bytes bytes;
    // This row repeats its transparent and opaque texels every five pixels. The runs of four set
    // next add stretches where neighbouring pixels are all transparent or all opaque.
    std::vector<std::uint8_t> src = PremultipliedRow(N, bytes);
    // Four transparent pixels in a row, then four opaque ones.
    std::fill(src.begin() + 8 * 4, src.begin() + 12 * 4, std::uint8_t{0});
    // Raising alpha to 255 keeps the texels premultiplied, since their colours were already at or
    // below a smaller alpha.
    for (int i = 12; i < 16; ++i) src[static_cast<std::size_t>(i) * 4 + 3] = 255;
    std::vector<std::uint8_t> start(N * 4);
    for (int i = 0; i < N; ++i) {
        for (int c = 0; c < 3; ++c) start[static_cast<std::size_t>(i) * 4 + c] = bytes.Next();
        // The kernel under test is only for opaque targets, so each starting pixel needs alpha
        // 255.
        start[static_cast<std::size_t>(i) * 4 + 3] = 255;
    }
    std::vector<std::uint8_t> expected = start;
    for (int i = 0; i < N; ++i) {
        const std::uint8_t* s = &src[static_cast<std::size_t>(i) * 4];
        BlendFixed(&expected[static_cast<std::size_t>(i) * 4], {s[0], s[1], s[2], s[3]});
    }
    struct Form {
        const char* name;
        void (*blend)(std::uint8_t*, const std::uint8_t*, int);
    };
    for (const Form form : {Form{"vector", BlendRowOntoOpaque}, Form{"portable", BlendRowOntoOpaquePortable}}) {
        SCOPED_TRACE(form.name);
        // The kernels blend in place, so each form starts from its own copy.
        std::vector<std::uint8_t> dst = start;
        form.blend(dst.data(), src.data(), N);
        EXPECT_EQ(dst, expected);
    }
}

TEST(RasterRowsTest, AColourOverAnotherRowEqualsBlendFixedOnACopyOfIt) {
    constexpr int N = 67;  // not a whole number of vector steps
    Bytes bytes;
    std::vector<std::uint8_t> under(N * 4);
    for (int i = 0; i < N; ++i) {
        for (int c = 0; c < 3; ++c) under[static_cast<std::size_t>(i) * 4 + c] = bytes.Next();
        under[static_cast<std::size_t>(i) * 4 + 3] = 255;
    }
    // Premultiplied colours: none, a faint and a strong white, a tint, almost opaque.
    const Color32 colours[] = {{0, 0, 0, 0}, {9, 9, 9, 9}, {247, 247, 247, 247}, {20, 90, 60, 128}, {1, 200, 254, 254}};
    struct Form {
        const char* name;
        void (*blend)(std::uint8_t*, const std::uint8_t*, Color32, int);
    };
    for (const Color32 colour : colours) {
        // BlendFixed writes over its target, so the reference works on a copy and leaves the row
        // below for the kernels to read.
        std::vector<std::uint8_t> expected = under;
        for (int i = 0; i < N; ++i)
            BlendFixed(&expected[static_cast<std::size_t>(i) * 4], {colour.r, colour.g, colour.b, colour.a});
        for (const Form form : {Form{"vector", BlendColourOver}, Form{"portable", BlendColourOverPortable}}) {
            SCOPED_TRACE(testing::Message() << form.name << ", alpha " << int{colour.a});
            // The 77s are neither the row below nor a result to blend with: a kernel that read its
            // destination or skipped a byte would let them show.
            std::vector<std::uint8_t> dst(N * 4, 77);
            form.blend(dst.data(), under.data(), colour, N);
            EXPECT_EQ(dst, expected);
        }
    }
}

TEST(RasterRowsTest, TintAndCoverageEqualTheirPixelFunctions) {
    constexpr int N = 40;
    Bytes bytes;
    const std::vector<std::uint8_t> src = PremultipliedRow(N, bytes);
    const Tint tint(Color32{250, 180, 40, 140});
    std::vector<std::uint8_t> tints(N * 4);
    // Repeats the tint's four factors for each pixel, so that a plain byte-by-byte multiply
    // applies the tint.
    FillRow(tints.data(), N,
            {static_cast<std::uint8_t>(tint.r), static_cast<std::uint8_t>(tint.g), static_cast<std::uint8_t>(tint.b),
             static_cast<std::uint8_t>(tint.a)});
    std::vector<float> coverage(N);
    // Runs evenly from exactly 0 to exactly 1, so no coverage and full coverage are both included.
    for (int i = 0; i < N; ++i) coverage[static_cast<std::size_t>(i)] = static_cast<float>(i) / (N - 1);
    std::vector<std::uint8_t> row = src, factors(N * 4);
    // Each multiply rounds, so the order must follow the reference below: tint first, coverage
    // second.
    MultiplyBytes(row.data(), tints.data(), N * 4);
    CoverageFactors(coverage.data(), N, factors.data());
    MultiplyBytes(row.data(), factors.data(), N * 4);
    for (int i = 0; i < N; ++i) {
        const std::uint8_t* s = &src[static_cast<std::size_t>(i) * 4];
        // Coverage becomes a rounded byte before scaling: pixel 20 has 20 / 39, about 0.513, which
        // gives 131.
        const Px want = Scale(tint.Apply({s[0], s[1], s[2], s[3]}),
                              static_cast<int>(coverage[static_cast<std::size_t>(i)] * 255.0f + 0.5f));
        const std::uint8_t* got = &row[static_cast<std::size_t>(i) * 4];
        ASSERT_EQ(got[0], want.r) << i;
        ASSERT_EQ(got[1], want.g) << i;
        ASSERT_EQ(got[2], want.b) << i;
        ASSERT_EQ(got[3], want.a) << i;
    }
}

}  // namespace
}  // namespace Engine::Internal
