/*
 * Checks the merge sort against std::stable_sort on small random lists, then with fixed numbers
 * for a partial range and for refused ranges. The views are compared by id, because their keys
 * alone would not show whether equal ones swapped places.
 */
#include "game/app/utils/sort_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

namespace Harrowdeck::Utils {
namespace {

struct View {
    int order;
    int id;
    [[nodiscard]] int BaseSortingOrder() const { return order; }
};

std::vector<int> Ids(const std::vector<View*>& views) {
    std::vector<int> ids;
    for (const auto* v : views) ids.push_back(v->id);
    return ids;
}

TEST(SortHelperTest, ViewsSortByBaseSortingOrderKeepingEqualOnesInTheirOrder) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        std::vector<View> views;
        const int count = 1 + round % 13;
        // Lengths run from 1 to 13 and keys from 0 to 3, so a list of five or more views must
        // contain equal keys.
        for (int i = 0; i < count; ++i) views.push_back({static_cast<int>(random() % 4), i});
        std::vector<View*> list;
        for (auto& v : views) list.push_back(&v);
        auto expected = list;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const View* a, const View* b) { return a->order < b->order; });
        EXPECT_EQ(Ids(SortHelper::MergeSortByBaseSortingOrder(list, 0, count - 1)), Ids(expected));
    }
}

TEST(SortHelperTest, OnlyTheGivenRangeIsSortedAndARangeOutsideTheListIsRefused) {
    std::vector<int> values{9, 5, 3, 8, 1, 0};
    // Positions 1 to 4 hold 5, 3, 8, 1 and become 1, 3, 5, 8; the 9 and the 0 outside stay put.
    EXPECT_EQ(SortHelper::MergeSort(values, 1, 4), (std::vector<int>{9, 1, 3, 5, 8, 0}));
    EXPECT_EQ(SortHelper::MergeSort(values, 3, 3), (std::vector<int>{9, 1, 3, 5, 8, 0}));
    // Six elements end at index 5, so a right bound of 6 is one too far.
    EXPECT_THROW(SortHelper::MergeSort(values, 2, 6), std::out_of_range);
    EXPECT_THROW(SortHelper::MergeSort(values, -1, 2), std::out_of_range);
}

}  // namespace
}  // namespace Harrowdeck::Utils
