#pragma once
// RecyclingList<View>: which index each live view of a scrolling list
// stands for. A list shows only the items in sight, each through a view; an
// item that leaves gives its view back (to a pool, usually ViewPools) and an
// item that comes takes one. The list decides which indices are in sight
// (ItemLine.Meeting for items of known sizes; a walk from the shown ends
// for items measured once shown) and where a view stands; this class keeps
// the binding and the order of takes and gives. Main thread only.
//
//   RecyclingList<Row> rows(
//       [&](int i) { auto row = pools.Take(0, make); Place(*row, i); Fill(*row, i); return row; },
//       [&](int, Row& row) { row.SetActive(false); pools.Return(0, &row); });
//   rows.Show(line.Meeting(offset, offset + viewport));

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "sdk/ui/list/item_line.h"

namespace Quillfern::UI {

template <typename View>
class RecyclingList {
public:
    using Ptr = std::shared_ptr<View>;
    // A view now standing for `index` (placed and filled); null leaves the index unshown.
    using Take = std::function<Ptr(int index)>;
    // The view stops standing for `index`: it goes back where it came from.
    using Give = std::function<void(int index, View& view)>;
    // Called once the view taken for `index` is bound (ViewAt answers with
    // it), for a list whose filling looks the view up.
    using Fill = std::function<void(int index, View& view)>;

    RecyclingList() = default;
    RecyclingList(Take take, Give give, Fill fill = {})
        : _take(std::move(take)), _give(std::move(give)), _fill(std::move(fill)) {}
    // The hooks belong to the owner (they capture it), and the views to the
    // list: a copy (an owner's copy) binds nothing and has no hooks until its
    // owner gives it its own. Moving one in (an owner setting its hooks)
    // is for an empty list: views it held are not given back.
    RecyclingList(const RecyclingList&) {}
    RecyclingList& operator=(const RecyclingList&) = delete;
    RecyclingList(RecyclingList&&) noexcept = default;
    RecyclingList& operator=(RecyclingList&&) noexcept = default;

    // Shows exactly the indices of `range`: the views of other indices are
    // given back first, in index order, then the missing indices take views,
    // in index order (with a last-returned pool, the views given back last
    // serve first). Returns the indices newly shown.
    std::vector<int> Show(IndexRange range) {
        for (auto it = _shown.begin(); it != _shown.end();) {
            if (range.Contains(it->first)) {
                ++it;
                continue;
            }
            it = GiveBack(it);
        }
        std::vector<int> added;
        for (int i = range.first; i <= range.last; ++i) {
            if (!_shown.contains(i) && ShowIndex(i)) added.push_back(i);
        }
        return added;
    }
    // Takes a view for `index` unless it is shown; false when no view came.
    bool ShowIndex(int index) {
        if (_shown.contains(index)) return true;
        Ptr view = _take ? _take(index) : nullptr;
        if (!view) return false;
        View& bound = *_shown.emplace(index, std::move(view)).first->second;
        if (_fill) _fill(index, bound);
        return true;
    }
    void HideIndex(int index) {
        const auto it = _shown.find(index);
        if (it != _shown.end()) GiveBack(it);
    }
    // Every view goes back, in index order.
    void HideAll() { Show({}); }

    // The view of `index`, null when it is not shown.
    [[nodiscard]] View* ViewAt(int index) const {
        const auto it = _shown.find(index);
        return it == _shown.end() ? nullptr : it->second.get();
    }
    // The shown views by index.
    [[nodiscard]] const std::map<int, Ptr>& Shown() const { return _shown; }
    // The lowest to the highest shown index; empty when nothing is shown.
    [[nodiscard]] IndexRange ShownRange() const {
        if (_shown.empty()) return {};
        return {_shown.begin()->first, _shown.rbegin()->first};
    }
    [[nodiscard]] bool Empty() const { return _shown.empty(); }

private:
    typename std::map<int, Ptr>::iterator GiveBack(typename std::map<int, Ptr>::iterator it) {
        Ptr view = std::move(it->second);
        const int index = it->first;
        it = _shown.erase(it);
        if (_give) _give(index, *view);
        return it;
    }

    Take _take;
    Give _give;
    Fill _fill;
    std::map<int, Ptr> _shown;
};

}  // namespace Quillfern::UI
