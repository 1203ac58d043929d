#pragma once
// SortHelper: a stable top-down merge sort of part of a list, in place
// between `left` and `right` (both included). An element of the right half
// goes first only when its key is strictly smaller, so equal keys keep
// their order. Indexes outside the list are refused (std::out_of_range).

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Harrowdeck::Utils::SortHelper {

namespace Detail {

template <typename T, typename Less>
void Merge(std::vector<T>& list, std::ptrdiff_t left, std::ptrdiff_t mid, std::ptrdiff_t right, const Less& less) {
    const std::vector<T> first(list.begin() + left, list.begin() + mid + 1);
    const std::vector<T> second(list.begin() + mid + 1, list.begin() + right + 1);
    std::size_t i = 0;
    std::size_t j = 0;
    auto k = static_cast<std::size_t>(left);
    while (i < first.size() && j < second.size()) list[k++] = less(second[j], first[i]) ? second[j++] : first[i++];
    while (i < first.size()) list[k++] = first[i++];
    while (j < second.size()) list[k++] = second[j++];
}

template <typename T, typename Less>
void Sort(std::vector<T>& list, std::ptrdiff_t left, std::ptrdiff_t right, const Less& less) {
    if (left >= right) return;
    const std::ptrdiff_t mid = left + (right - left) / 2;
    Sort(list, left, mid, less);
    Sort(list, mid + 1, right, less);
    Merge(list, left, mid, right, less);
}

template <typename T, typename Less>
std::vector<T>& CheckedSort(std::vector<T>& list, std::ptrdiff_t left, std::ptrdiff_t right, const Less& less) {
    if (left < right && (left < 0 || right >= static_cast<std::ptrdiff_t>(list.size())))
        throw std::out_of_range("SortHelper: range outside the list");
    Sort(list, left, right, less);
    return list;
}

}  // namespace Detail

// Card views (anything with `BaseSortingOrder()`, held by pointer), by
// their base sorting order, ascending.
template <typename View>
std::vector<View*>& MergeSortByBaseSortingOrder(std::vector<View*>& list, std::ptrdiff_t left, std::ptrdiff_t right) {
    return Detail::CheckedSort(
        list, left, right, [](const View* a, const View* b) { return a->BaseSortingOrder() < b->BaseSortingOrder(); });
}

// Elements that compare themselves (operator<).
template <typename T>
std::vector<T>& MergeSort(std::vector<T>& list, std::ptrdiff_t left, std::ptrdiff_t right) {
    return Detail::CheckedSort(list, left, right, [](const T& a, const T& b) { return a < b; });
}

}  // namespace Harrowdeck::Utils::SortHelper
