/*
 * Answers position questions about a row of items from one function, StartOf, which either
 * multiplies a common size or looks up a stored running sum. Ends, lengths, the visible range and
 * the scroll targets all derive from it. Negative counts and sizes become 0 on construction, so
 * positions never decrease along the line.
 */
#include "sdk/ui/list/item_line.h"

#include <algorithm>

namespace Quillfern::UI {

ItemLine ItemLine::Fixed(int count, float size) {
    ItemLine line;
    line._count = std::max(count, 0);
    line._size = std::max(size, 0.0f);
    return line;
}

ItemLine ItemLine::Sized(int count, const std::function<float(int)>& sizeOf) {
    ItemLine line;
    line._count = std::max(count, 0);
    line._starts.reserve(static_cast<std::size_t>(line._count) + 1);
    float offset = 0;
    line._starts.push_back(offset);
    for (int i = 0; i < line._count; ++i) {
        // A negative size would make the starts go backwards and break the binary searches in
        // Meeting.
        offset += std::max(sizeOf(i), 0.0f);
        line._starts.push_back(offset);
    }
    return line;
}

float ItemLine::StartOf(int index) const {
    const int clamped = std::clamp(index, 0, _count);
    // Empty `_starts` marks a line of one size, since Sized stores at least the start at 0 even
    // for no items.
    if (_starts.empty()) return _size * static_cast<float>(clamped);
    return _starts[static_cast<std::size_t>(clamped)];
}

IndexRange ItemLine::Meeting(float from, float to) const {
    // Starts and ends only grow along the line, so both ends are a search.
    int low = 0, high = _count;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (EndOf(mid) > from) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    // With ten items of 56 and the window 100 to 200, item 1 is the first to end after 100 (at
    // 112) and item 3 the last to start before 200 (at 168), giving {1, 3}. The second search
    // begins at `first`, so a window that meets nothing gives last = first - 1, an empty range.
    const int first = low;
    low = first;
    high = _count;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (StartOf(mid) < to) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return {first, low - 1};
}

float ItemLine::ScrollRange(float viewport) const {
    // Never negative, which also keeps the bounds of the clamp in Clamped in order.
    return std::max(0.0f, Length() - viewport);
}

float ItemLine::Clamped(float offset, float viewport) const {
    return std::clamp(offset, 0.0f, ScrollRange(viewport));
}

float ItemLine::StartAt(int index, float viewport) const {
    return Clamped(StartOf(index), viewport);
}

float ItemLine::CentreAt(int index, float viewport) const {
    // For ten items of 56 and a viewport of 200, item 5 gives 308 - 100 = 208, while item 0 gives
    // 28 - 100 = -72, which is clamped to 0.
    return Clamped((StartOf(index) + EndOf(index)) / 2 - viewport / 2, viewport);
}

float ItemLine::EndAt(int index, float viewport) const {
    return Clamped(EndOf(index) - viewport, viewport);
}

}  // namespace Quillfern::UI
