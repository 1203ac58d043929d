#pragma once
// Whole-row kernels of the rasteriser's span path. They give exactly the
// bytes of the per-pixel functions in fixed_pixels.h (SampleFixed,
// Tint::Apply, Scale, BlendFixed), but work on a row at a time: per-pixel
// factors are first spread over the pixel's four bytes, then one plain loop
// over all bytes multiplies, which the compiler vectorises. x*y/255 rounded
// is computed as (t + (t >> 8)) >> 8 with t = x*y + 128, which equals the
// table for every pair of bytes.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/internal/fixed_pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The per-pixel gathers below run best as plain scalar code; GCC otherwise
// vectorises them into lane-by-lane inserts and extracts, several times slower.
#if defined(__GNUC__) && !defined(__clang__)
#define HD_NO_VECTORIZE __attribute__((optimize("no-tree-vectorize")))
#else
#define HD_NO_VECTORIZE
#endif

namespace Engine::Internal {

// The word tricks below read a pixel's bytes r, g, b, a as one word with r
// in the low byte.
static_assert(std::endian::native == std::endian::little, "the rasteriser's row kernels assume little-endian words");

// A pixel's four bytes as one word, and where alpha sits in it.
inline std::uint32_t LoadPixel(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void StorePixel(std::uint8_t* p, std::uint32_t v) {
    std::memcpy(p, &v, 4);
}
inline constexpr int AlphaShift = 24;
inline constexpr std::uint32_t EveryByte = 0x01010101u;

// x*y/255 rounded, for x and y in 0..255.
inline std::uint32_t MulDiv255(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// `n` pixels copied. Rows a few kilobytes long are where the C library's
// memcpy takes the string-move instruction, which some processors run several
// times slower than plain vector moves when the rows are not aligned alike.
inline void CopyPixels(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src, int n) {
    const auto bytes = static_cast<std::size_t>(n) * 4;
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 64 <= bytes; i += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 48));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 16), b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 32), c);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 48), d);
    }
#endif
    std::memcpy(dst + i, src + i, bytes - i);
}

// `n` pixels of `c`.
inline void FillRow(std::uint8_t* dst, int n, Color32 c) {
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    const std::uint32_t word = LoadPixel(bytes);
    for (int i = 0; i < n; ++i) StorePixel(dst + static_cast<std::ptrdiff_t>(i) * 4, word);
}

// bytes[i] = bytes[i] * factors[i] / 255, rounded, for `count` bytes.
inline void MultiplyBytes(std::uint8_t* __restrict bytes, const std::uint8_t* __restrict factors, int count) {
    for (int i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(MulDiv255(factors[i], bytes[i]));
}

// `n` straight-alpha pixels premultiplied (colour times alpha, rounded) from `src`
// into `dst`, which may be `src` itself. With no branch (an opaque texel's colour times
// 255/255 is itself) the loop vectorises.
inline void PremultiplyPixels(const std::uint8_t* src, std::uint8_t* dst, int n) {
    for (std::size_t i = 0, end = static_cast<std::size_t>(n) * 4; i < end; i += 4) {
        const std::uint32_t a = src[i + 3];
        const auto r = static_cast<std::uint8_t>(MulDiv255(a, src[i]));
        const auto g = static_cast<std::uint8_t>(MulDiv255(a, src[i + 1]));
        const auto b = static_cast<std::uint8_t>(MulDiv255(a, src[i + 2]));
        dst[i] = r;
        dst[i + 1] = g;
        dst[i + 2] = b;
        dst[i + 3] = static_cast<std::uint8_t>(a);
    }
}

// Factors for mask coverage (0..1 each, rounded to a byte as Scale is given
// it) in all four bytes of each pixel.
inline void CoverageFactors(const float* __restrict coverage, int n, std::uint8_t* __restrict factors) {
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::uint32_t>(static_cast<int>(coverage[i] * 255.0f + 0.5f));
        StorePixel(factors + static_cast<std::ptrdiff_t>(i) * 4, k * EveryByte);
    }
}

// Output pixel k takes texels i0[k] and i1[k] of a row weighted 256 - fx[k]
// and fx[k]: the horizontal half of a bilinear sample.
// `weights` holds, per pixel, 256 - fx[k] four times then fx[k] four times
// (ColumnWeights), for the vector forms.
struct Columns {
    const int* i0;
    const int* i1;
    const int* fx;
    const std::uint16_t* weights = nullptr;
};

inline void ColumnWeights(const int* fx, int n, std::uint16_t* weights) {
    for (int k = 0; k < n; ++k)
        for (int c = 0; c < 8; ++c) weights[k * 8 + c] = static_cast<std::uint16_t>(c < 4 ? 256 - fx[k] : fx[k]);
}

// From one premultiplied texel row (no vertical weight): the same sample.
// Two channels a word: each 16-bit half holds at most 255 * 256 + 128.
HD_NO_VECTORIZE inline void MixColumnsPortable(const std::uint8_t* __restrict row, Columns cols, int n,
                                               std::uint8_t* __restrict out) {
    constexpr std::uint32_t Low = 0x00FF00FFu, Round = 0x00800080u;
    for (int k = 0; k < n; ++k) {
        const std::uint32_t p = LoadPixel(row + static_cast<std::ptrdiff_t>(cols.i0[k]) * 4);
        const std::uint32_t q = LoadPixel(row + static_cast<std::ptrdiff_t>(cols.i1[k]) * 4);
        const std::uint32_t wq = static_cast<std::uint32_t>(cols.fx[k]), wp = 256 - wq;
        const std::uint32_t even = (((p & Low) * wp + (q & Low) * wq + Round) >> 8) & Low;
        const std::uint32_t odd = (((p >> 8) & Low) * wp + ((q >> 8) & Low) * wq + Round) & ~Low;
        StorePixel(out + static_cast<std::ptrdiff_t>(k) * 4, even | odd);
    }
}

// The horizontal half of a bilinear sample from one premultiplied texel
// row, unrounded (at most 255 * 256): four 16-bit values a pixel in channel
// order, for MixWideRows.
HD_NO_VECTORIZE inline void MixColumnsWidePortable(const std::uint8_t* __restrict row, Columns cols, int n,
                                                   std::uint16_t* __restrict out) {
    constexpr std::uint32_t Low = 0x00FF00FFu;
    for (int k = 0; k < n; ++k) {
        const std::uint32_t p = LoadPixel(row + static_cast<std::ptrdiff_t>(cols.i0[k]) * 4);
        const std::uint32_t q = LoadPixel(row + static_cast<std::ptrdiff_t>(cols.i1[k]) * 4);
        const std::uint32_t wq = static_cast<std::uint32_t>(cols.fx[k]), wp = 256 - wq;
        const std::uint32_t even = (p & Low) * wp + (q & Low) * wq;
        const std::uint32_t odd = ((p >> 8) & Low) * wp + ((q >> 8) & Low) * wq;
        // r, g, b, a as 16-bit values: one 8-byte store.
        const std::uint64_t wide = (even & 0xFFFFu) | (static_cast<std::uint64_t>(odd & 0xFFFFu) << 16) |
                                   (static_cast<std::uint64_t>(even >> 16) << 32) |
                                   (static_cast<std::uint64_t>(odd >> 16) << 48);
        std::memcpy(out + static_cast<std::ptrdiff_t>(k) * 4, &wide, 8);
    }
}

#if defined(__SSE2__)
// Texels i0[k] and i1[k] side by side as eight 16-bit values, times their
// weights: each product at most 255 * 256, so 16 bits hold it exactly.
inline __m128i WeightedPair(const std::uint8_t* row, const Columns& cols, int k) {
    const __m128i p = _mm_cvtsi32_si128(static_cast<int>(LoadPixel(row + static_cast<std::ptrdiff_t>(cols.i0[k]) * 4)));
    const __m128i q = _mm_cvtsi32_si128(static_cast<int>(LoadPixel(row + static_cast<std::ptrdiff_t>(cols.i1[k]) * 4)));
    const __m128i pq = _mm_unpacklo_epi8(_mm_unpacklo_epi32(p, q), _mm_setzero_si128());
    const __m128i w =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(cols.weights + static_cast<std::ptrdiff_t>(k) * 8));
    const __m128i products = _mm_mullo_epi16(pq, w);
    return _mm_add_epi16(products, _mm_srli_si128(products, 8));  // low half: p * wp + q * wq
}

inline void MixColumns(const std::uint8_t* __restrict row, Columns cols, int n, std::uint8_t* __restrict out) {
    const __m128i round = _mm_set1_epi16(128);
    for (int k = 0; k < n; ++k) {
        const __m128i sum = _mm_srli_epi16(_mm_add_epi16(WeightedPair(row, cols, k), round), 8);
        StorePixel(out + static_cast<std::ptrdiff_t>(k) * 4,
                   static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum))));
    }
}

inline void MixColumnsWide(const std::uint8_t* __restrict row, Columns cols, int n, std::uint16_t* __restrict out) {
    for (int k = 0; k < n; ++k)
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + static_cast<std::ptrdiff_t>(k) * 4),
                         WeightedPair(row, cols, k));
}
#else
inline void MixColumns(const std::uint8_t* __restrict row, Columns cols, int n, std::uint8_t* __restrict out) {
    MixColumnsPortable(row, cols, n, out);
}
inline void MixColumnsWide(const std::uint8_t* __restrict row, Columns cols, int n, std::uint16_t* __restrict out) {
    MixColumnsWidePortable(row, cols, n, out);
}
#endif

// The vertical half: two rows from MixColumnsWide weighted 256 - fy and fy,
// rounded to bytes (count values).
inline void MixWideRowsPortable(const std::uint16_t* __restrict top, const std::uint16_t* __restrict bottom, int count,
                                int fy, std::uint8_t* __restrict out) {
    const auto wt = static_cast<std::uint32_t>(256 - fy), wb = static_cast<std::uint32_t>(fy);
    for (int i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>((top[i] * wt + bottom[i] * wb + 32768) >> 16);
}

#if defined(__SSE2__)
// Eight values of the sum, 32-bit products made of 16-bit halves.
inline __m128i MixWideEight(const std::uint16_t* top, const std::uint16_t* bottom, __m128i wt, __m128i wb) {
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom));
    const __m128i tl = _mm_mullo_epi16(t, wt), th = _mm_mulhi_epu16(t, wt);
    const __m128i bl = _mm_mullo_epi16(b, wb), bh = _mm_mulhi_epu16(b, wb);
    const __m128i round = _mm_set1_epi32(32768);
    const __m128i lo = _mm_add_epi32(_mm_add_epi32(_mm_unpacklo_epi16(tl, th), _mm_unpacklo_epi16(bl, bh)), round);
    const __m128i hi = _mm_add_epi32(_mm_add_epi32(_mm_unpackhi_epi16(tl, th), _mm_unpackhi_epi16(bl, bh)), round);
    return _mm_packs_epi32(_mm_srli_epi32(lo, 16), _mm_srli_epi32(hi, 16));  // each at most 255
}

inline void MixWideRows(const std::uint16_t* __restrict top, const std::uint16_t* __restrict bottom, int count, int fy,
                        std::uint8_t* __restrict out) {
    const __m128i wt = _mm_set1_epi16(static_cast<short>(256 - fy)), wb = _mm_set1_epi16(static_cast<short>(fy));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i a = MixWideEight(top + i, bottom + i, wt, wb);
        const __m128i b = MixWideEight(top + i + 8, bottom + i + 8, wt, wb);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
    }
    MixWideRowsPortable(top + i, bottom + i, count - i, fy, out + i);
}
#else
inline void MixWideRows(const std::uint16_t* __restrict top, const std::uint16_t* __restrict bottom, int count, int fy,
                        std::uint8_t* __restrict out) {
    MixWideRowsPortable(top, bottom, count, fy, out);
}
#endif

// Texel i0[k] of a premultiplied row for each pixel (nearest, or no
// fraction anywhere).
inline void PickColumns(const std::uint8_t* __restrict row, const int* i0, int n, std::uint8_t* __restrict out) {
    for (int k = 0; k < n; ++k)
        StorePixel(out + static_cast<std::ptrdiff_t>(k) * 4, LoadPixel(row + static_cast<std::ptrdiff_t>(i0[k]) * 4));
}

// True when every one of `n` pixels has alpha 255 ("over" then copies).
inline bool AllOpaque(const std::uint8_t* src, int n) {
    std::uint32_t all = 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) all &= LoadPixel(src + static_cast<std::ptrdiff_t>(i) * 4);
    return (all >> AlphaShift) == 255u;
}

// Premultiplied `src` over `dst`, every pixel of which is opaque (it stays
// so). Alpha takes the same sum as the colours: a + (255 - a) * 255 / 255 =
// 255. A transparent source pixel is all zero, so the sum leaves dst as it
// is, and an opaque one replaces it: the same bytes as BlendFixed.
inline void BlendRowOntoOpaquePortable(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src, int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* s = src + static_cast<std::ptrdiff_t>(i) * 4;
        std::uint8_t* d = dst + static_cast<std::ptrdiff_t>(i) * 4;
        const std::uint32_t inverse = 255u - s[3];
        for (int c = 0; c < 4; ++c) {
            const std::uint32_t v = s[c] + MulDiv255(inverse, d[c]);
            d[c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
        }
    }
}

#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes, each pixel's alpha spread over its
// four lanes; groups of four opaque pixels are copied and groups of four
// transparent ones left alone, so a row of either costs one pass.
inline void BlendRowOntoOpaque(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src, int n) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), round = _mm_set1_epi16(128);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // MulDiv255(255 - alpha, d) for the four lanes of two pixels.
    auto scaled = [&](__m128i s16, __m128i d16) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(full, alpha), d16), round);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + static_cast<std::ptrdiff_t>(i) * 4));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) == 0xFFFF) continue;
        __m128i* at = reinterpret_cast<__m128i*>(dst + static_cast<std::ptrdiff_t>(i) * 4);
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_or_si128(s, alphas))) & 0x8888) == 0x8888) {
            _mm_storeu_si128(at, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(at);
        const __m128i lo = scaled(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = scaled(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(at, _mm_adds_epu8(s, _mm_packus_epi16(lo, hi)));
    }
    BlendRowOntoOpaquePortable(dst + static_cast<std::ptrdiff_t>(i) * 4, src + static_cast<std::ptrdiff_t>(i) * 4,
                               n - i);
}
#else
inline void BlendRowOntoOpaque(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src, int n) {
    BlendRowOntoOpaquePortable(dst, src, n);
}
#endif

// `n` pixels of one premultiplied colour `c` blended "over" the opaque pixels
// `under` into `dst`: the bytes BlendRowOntoOpaque gives for a row of `c`
// over a copy of `under`, in one pass (a veil over a kept picture).
inline void BlendColourOverPortable(std::uint8_t* __restrict dst, const std::uint8_t* __restrict under, Color32 c,
                                    int n) {
    const std::uint32_t s[4] = {c.r, c.g, c.b, c.a};
    const std::uint32_t inverse = 255u - c.a;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* u = under + static_cast<std::ptrdiff_t>(i) * 4;
        std::uint8_t* d = dst + static_cast<std::ptrdiff_t>(i) * 4;
        for (int k = 0; k < 4; ++k) {
            const std::uint32_t v = s[k] + MulDiv255(inverse, u[k]);
            d[k] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
        }
    }
}

#if defined(__SSE2__)
inline void BlendColourOver(std::uint8_t* __restrict dst, const std::uint8_t* __restrict under, Color32 c, int n) {
    const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(128);
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(255 - c.a));
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    const __m128i colour = _mm_set1_epi32(static_cast<int>(LoadPixel(bytes)));
    // MulDiv255(255 - alpha, u) for the four lanes of two pixels.
    auto scaled = [&](__m128i u16) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(inverse, u16), round);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + static_cast<std::ptrdiff_t>(i) * 4));
        const __m128i mixed = _mm_packus_epi16(scaled(_mm_unpacklo_epi8(u, zero)), scaled(_mm_unpackhi_epi8(u, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + static_cast<std::ptrdiff_t>(i) * 4),
                         _mm_adds_epu8(colour, mixed));
    }
    BlendColourOverPortable(dst + static_cast<std::ptrdiff_t>(i) * 4, under + static_cast<std::ptrdiff_t>(i) * 4, c,
                            n - i);
}
#else
inline void BlendColourOver(std::uint8_t* __restrict dst, const std::uint8_t* __restrict under, Color32 c, int n) {
    BlendColourOverPortable(dst, under, c, n);
}
#endif

// Premultiplied `src` over straight-alpha `dst` of any alpha.
inline void BlendRow(std::uint8_t* dst, const std::uint8_t* src, int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* s = src + static_cast<std::ptrdiff_t>(i) * 4;
        BlendFixed(dst + static_cast<std::ptrdiff_t>(i) * 4, {s[0], s[1], s[2], s[3]});
    }
}

}  // namespace Engine::Internal

#undef HD_NO_VECTORIZE
