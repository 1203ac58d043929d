/*
 * Reduces a draw list to one digest and one pixel rectangle per item, then compares two such
 * signatures to find the screen areas where their frames can differ. Masks are hashed before
 * items, because an item's digest takes in the digest of the mask it names. FrameDamage reads
 * signatures alone, so the lists behind them need not exist any more. It skips the equal ends,
 * pairs what is left by digest and passes the damaged rectangles through MergeRects. ScaleRect
 * carries such a rectangle over to a target of another size.
 */
#include "engine/render/draw_list_diff.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace Engine {

namespace {

// A fast 64-bit digest, fed whole words.
class Digest {
public:
    // Each word is mixed into the state left by the ones before it, so the order of the calls is
    // part of the digest.
    void Add(std::uint64_t v) {
        _h ^= v * 0x9E3779B97F4A7C15ull;
        _h = std::rotl(_h, 29) * 0xBF58476D1CE4E5B9ull;
    }
    void AddFloat(float f) { Add(std::bit_cast<std::uint32_t>(f)); }
    // The size goes in first, so a tail padded with zeros differs from data that really ends in
    // zeros. A triangle's 60 vertex bytes become the size, seven whole words and a tail of four
    // bytes.
    void AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        Add(size);
        for (; size >= 8; size -= 8, p += 8) {
            std::uint64_t word;
            // Copied rather than read through a cast pointer, since the data need not be aligned
            // for 64-bit words.
            std::memcpy(&word, p, 8);
            Add(word);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, size);
        Add(tail);
    }
    // Mixes a copy of the state, so reading the value does not disturb later additions.
    [[nodiscard]] std::uint64_t Value() const {
        std::uint64_t z = _h;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t _h = 0x243F6A8885A308D3ull;
};

void AddTexture(Digest& d, const std::shared_ptr<const Texture>& texture) {
    // Revisions are unique across textures, so a texture made at the address of one
    // that is gone still counts as another.
    d.Add(texture ? texture->Revision() : 0);
    d.Add(texture && texture->Filter() == FilterMode::Point ? 1 : 0);
}

void AddMesh(Digest& d, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    // Hashing raw bytes needs a layout without padding, whose undefined content could make equal
    // vertices hash differently.
    static_assert(sizeof(DrawVertex) == 20, "vertices are hashed as their bytes");
    d.AddBytes(vertices.data(), vertices.size_bytes());
    d.AddBytes(indices.data(), indices.size_bytes());
}

// Screen-pixel rows from the top covering `r` (y up) with a pixel to spare on each side
// for edges the rasteriser blends into their neighbours.
PixelRect PixelsOf(const Rect& r, int height) {
    // 2^24 keeps the sums below within 2^25, so the conversions to int cannot overflow for large
    // positions.
    constexpr float Limit = 1 << 24;
    // Bounds that are not finite or are too large become a rectangle that starts at -1 and reaches
    // about 2^30, which the later cut to the screen turns into the whole screen.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height) ||
        std::abs(r.x) > Limit || std::abs(r.y) > Limit || r.width > Limit || r.height > Limit)
        return {-1, -1, std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2};
    const int x0 = static_cast<int>(std::floor(r.x)) - 1;
    const int x1 = static_cast<int>(std::ceil(r.XMax())) + 1;
    // The flip swaps the edges: the upper edge in y gives the first row. With height 90, {60, 60,
    // 30, 10} becomes rows 19 to 31 and columns 59 to 91, so {59, 19, 32, 12}.
    const int y0 = static_cast<int>(std::floor(static_cast<float>(height) - r.YMax())) - 1;
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(height) - r.y)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Multiplies in 64 bits, as the product of two int sides can exceed an int.
std::int64_t Area(const PixelRect& r) {
    return r.Empty() ? 0 : static_cast<std::int64_t>(r.width) * r.height;
}

// Positions (into `seq`) of one longest strictly increasing subsequence.
std::vector<std::size_t> LongestIncreasing(const std::vector<std::size_t>& seq) {
    std::vector<std::size_t> tails;  // index into seq of the smallest tail of each length
    std::vector<std::size_t> previous(seq.size(), std::numeric_limits<std::size_t>::max());
    for (std::size_t i = 0; i < seq.size(); ++i) {
        // The values behind `tails` strictly increase, which the binary search needs. For {2, 0,
        // 1}, the 0 replaces the 2 as best tail of length one, then the 1 extends it, so the
        // result is positions {1, 2}.
        const auto at = std::lower_bound(tails.begin(), tails.end(), seq[i],
                                         [&](std::size_t t, std::size_t v) { return seq[t] < v; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<std::size_t> out(tails.size());
    std::size_t i = tails.empty() ? 0 : tails.back();
    // Follows the links back from the end of the longest run. The first element's link is the
    // maximum value, but the loop ends before it is used as an index.
    for (std::size_t k = tails.size(); k-- > 0;) {
        out[k] = i;
        i = previous[i];
    }
    return out;
}

}  // namespace

// Digests and bounds grow in step, one entry each per item, because FrameDamage uses a digest's
// position to find its bounds. The list should be in its final draw order, as positions are
// compared too.
void FrameSignature::Compute(const DrawList& list, Color32 clear, FrameSignature& out) {
    out.valid = true;
    out.width = list.ScreenWidth();
    out.height = list.ScreenHeight();
    out.clear = clear;
    out.digests.clear();
    out.bounds.clear();
    std::vector<std::uint64_t> masks;
    masks.reserve(list.Masks().size());
    for (const DrawMask& mask : list.Masks()) {
        Digest d;
        // `masks` holds only the masks before this one, so a parent counts only if it comes
        // earlier in the list. As its digest includes its own parent, a change anywhere up the
        // chain reaches this mask.
        d.Add(mask.parent >= 0 && mask.parent < static_cast<int>(masks.size())
                  ? masks[static_cast<std::size_t>(mask.parent)]
                  : 0);
        d.AddFloat(mask.alphaCutoff);
        for (const DrawMask::Shape& shape : mask.shapes) {
            AddTexture(d, shape.texture);
            AddMesh(d, list.VerticesOf(shape), list.IndicesOf(shape));
        }
        masks.push_back(d.Value());
    }
    const PixelRect screen{0, 0, out.width, out.height};
    for (const DrawItem& item : list.Items()) {
        Digest d;
        AddTexture(d, item.texture);
        AddMesh(d, list.VerticesOf(item), list.IndicesOf(item));
        // An item without vertices touches nothing but still gets an entry, which keeps the two
        // vectors the same length.
        PixelRect touched = item.vertexCount > 0 ? PixelsOf(item.bounds, out.height) : PixelRect{};
        if (item.clip) {
            d.Add(1);
            d.AddFloat(item.clip->x);
            d.AddFloat(item.clip->y);
            d.AddFloat(item.clip->width);
            d.AddFloat(item.clip->height);
            touched = touched.Intersect(PixelsOf(*item.clip, out.height));
        }
        const bool masked = item.mask >= 0 && item.mask < static_cast<int>(masks.size());
        // An index out of range hashes like no mask. The mask does not narrow `touched`, so a
        // moved mask damages the item's whole clipped rectangle.
        d.Add(masked ? masks[static_cast<std::size_t>(item.mask)] : 2);
        out.digests.push_back(d.Value());
        out.bounds.push_back(touched.Intersect(screen));
    }
}

FrameSignature FrameSignature::Of(const DrawList& list, Color32 clear) {
    FrameSignature out;
    Compute(list, clear, out);
    return out;
}

// Bounds are left out because they follow from the vertices, clip and height already compared.
bool FrameSignature::SameAs(const FrameSignature& other) const {
    return valid && other.valid && width == other.width && height == other.height && clear == other.clear &&
           digests == other.digests;
}

std::vector<PixelRect> FrameDamage(const FrameSignature& before, const FrameSignature& after, std::size_t maxRects) {
    const PixelRect screen{0, 0, after.width, after.height};
    if (!before.valid || !after.valid || before.width != after.width || before.height != after.height ||
        before.clear != after.clear)
        return screen.Empty() ? std::vector<PixelRect>{} : std::vector<PixelRect>{screen};
    if (before.digests == after.digests) return {};

    // Items equal at the start and at the end of both lists draw alike and in the same order.
    const std::size_t n = before.digests.size(), m = after.digests.size();
    std::size_t head = 0;
    while (head < n && head < m && before.digests[head] == after.digests[head]) ++head;
    // Limiting the tail to what the head left over keeps an item from counting in both. For A B C
    // D against A C B D, head and tail are both 1 and only B and C go on.
    std::size_t tail = 0;
    while (tail < n - head && tail < m - head && before.digests[n - 1 - tail] == after.digests[m - 1 - tail]) ++tail;

    // In between, pair equal items in order of appearance; of the pairs, those keeping
    // their order (a longest increasing run of old positions) draw alike, the others and
    // every unpaired item damage their bounds.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> byDigest;
    // Filled from the end so that back() gives the earliest old position: equal items at 3 and 5
    // are stored as 5, 3 and handed out as 3, then 5.
    for (std::size_t i = n - tail; i-- > head;) byDigest[before.digests[i]].push_back(i);
    std::vector<bool> oldPaired(n, false);
    std::vector<std::size_t> pairedOld, pairedNew;
    std::vector<PixelRect> rects;
    for (std::size_t j = head; j < m - tail; ++j) {
        const auto found = byDigest.find(after.digests[j]);
        if (found == byDigest.end() || found->second.empty()) {
            rects.push_back(after.bounds[j]);
            continue;
        }
        const std::size_t i = found->second.back();
        found->second.pop_back();
        oldPaired[i] = true;
        pairedOld.push_back(i);
        pairedNew.push_back(j);
    }
    for (std::size_t i = head; i < n - tail; ++i)
        if (!oldPaired[i]) rects.push_back(before.bounds[i]);
    std::vector<bool> keeps(pairedOld.size(), false);
    for (std::size_t k : LongestIncreasing(pairedOld)) keeps[k] = true;
    // One rectangle is enough for a moved item, since equal digests on equal screens mean equal
    // bounds. For A B C D against A C B D the old positions are {2, 1}; the run keeps B, and C's
    // bounds are damaged.
    for (std::size_t k = 0; k < pairedOld.size(); ++k)
        if (!keeps[k]) rects.push_back(after.bounds[pairedNew[k]]);

    for (PixelRect& r : rects) r = r.Intersect(screen);
    MergeRects(rects, maxRects);
    return rects;
}

void MergeRects(std::vector<PixelRect>& rects, std::size_t maxRects) {
    std::erase_if(rects, [](const PixelRect& r) { return r.Empty(); });
    if (maxRects == 0) maxRects = 1;
    // Many small changes (a screen fading in): one rectangle over them all.
    if (rects.size() > 32) {
        // The pair search below looks at every pair again after each merge, which grows steeply
        // with the count, so long lists skip it.
        PixelRect all;
        for (const PixelRect& r : rects) all = all.Union(r);
        rects.assign(1, all);
        return;
    }
    for (;;) {
        // The pair whose union adds the fewest pixels to what they cover apart.
        std::size_t bestA = 0, bestB = 0;
        std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                // The union's area less the area the two really cover. {0, 0, 4, 4} and {6, 0, 4,
                // 4} cost 40 - 16 - 16 + 0 = 8. Partly overlapping ones can cost something too,
                // and then stay separate while the count is within the limit.
                const std::int64_t cost = Area(rects[a].Union(rects[b])) - Area(rects[a]) - Area(rects[b]) +
                                          Area(rects[a].Intersect(rects[b]));
                if (cost < bestCost) {
                    bestCost = cost;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        // Merge while there are too many, or when the union costs nothing (one holds the
        // other, or they are halves of one rectangle).
        if (bestCost == std::numeric_limits<std::int64_t>::max() || (rects.size() <= maxRects && bestCost > 0)) return;
        // bestB is always the higher index, so erasing it leaves bestA in place. Each round
        // removes one rectangle, so the loop ends.
        rects[bestA] = rects[bestA].Union(rects[bestB]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

PixelRect ScaleRect(const PixelRect& rect, int listWidth, int listHeight, int targetWidth, int targetHeight) {
    const PixelRect target{0, 0, targetWidth, targetHeight};
    if (listWidth == targetWidth && listHeight == targetHeight) return rect.Intersect(target);
    if (listWidth <= 0 || listHeight <= 0) return target;
    const double sx = static_cast<double>(targetWidth) / listWidth;
    const double sy = static_cast<double>(targetHeight) / listHeight;
    // The spare pixel from PixelsOf shrinks with the scale, so another is added here. From 100×100
    // to 50×50, {10, 20, 30, 40} becomes columns 4 to 21 and rows 9 to 31.
    const int x0 = static_cast<int>(std::floor(rect.x * sx)) - 1;
    const int y0 = static_cast<int>(std::floor(rect.y * sy)) - 1;
    const int x1 = static_cast<int>(std::ceil(rect.Right() * sx)) + 1;
    const int y1 = static_cast<int>(std::ceil(rect.Bottom() * sy)) + 1;
    return PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect(target);
}

}  // namespace Engine
