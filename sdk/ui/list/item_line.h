#pragma once
// ItemLine: a list's items laid one after another along one axis, from
// offset 0. It answers where an item starts and ends, which items meet a
// window of the axis, and which scroll offset (clamped to the scroll range)
// brings an item to the start, centre or end of a viewport.
//
//   auto line = ItemLine::Fixed(rows, 56);
//   IndexRange shown = line.Meeting(offset, offset + viewport);
//   float target = line.CentreAt(player, viewport);

#include <functional>
#include <vector>

namespace Quillfern::UI {

// The indices first..last; empty when last < first.
struct IndexRange {
    int first = 0;
    int last = -1;

    [[nodiscard]] bool Empty() const { return last < first; }
    [[nodiscard]] bool Contains(int index) const { return first <= index && index <= last; }
    bool operator==(const IndexRange&) const = default;
};

class ItemLine {
public:
    // No items.
    ItemLine() = default;
    // `count` items of one size.
    static ItemLine Fixed(int count, float size);
    // `count` items of the sizes `sizeOf` gives (each at least 0), read once.
    static ItemLine Sized(int count, const std::function<float(int)>& sizeOf);

    [[nodiscard]] int Count() const { return _count; }
    // Where item `index` starts; Count() gives the line's end.
    [[nodiscard]] float StartOf(int index) const;
    [[nodiscard]] float EndOf(int index) const { return StartOf(index + 1); }
    [[nodiscard]] float SizeOf(int index) const { return EndOf(index) - StartOf(index); }
    [[nodiscard]] float Length() const { return StartOf(_count); }
    // The items of which some part lies strictly between `from` and `to`.
    [[nodiscard]] IndexRange Meeting(float from, float to) const;
    // How far a viewport of `viewport` units can scroll (0 when it holds everything).
    [[nodiscard]] float ScrollRange(float viewport) const;
    // The scroll offsets that put item `index`'s start, centre or end on the
    // viewport's, clamped to the scroll range.
    [[nodiscard]] float StartAt(int index, float viewport) const;
    [[nodiscard]] float CentreAt(int index, float viewport) const;
    [[nodiscard]] float EndAt(int index, float viewport) const;

private:
    [[nodiscard]] float Clamped(float offset, float viewport) const;

    int _count = 0;
    float _size = 0;             // for a line of one size
    std::vector<float> _starts;  // for sized items: Count() + 1 starts
};

}  // namespace Quillfern::UI
