#pragma once
// Collection helpers over the standard containers: dictionaries of lists,
// add-or-overwrite, safe lookups, pops that answer a default instead of
// failing, random picks, de-duplication by key, arg-min and arg-max by key,
// and splitting a list into parts. Single-threaded use.

#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "sdk/core/exceptions.h"

namespace Quillfern::Extensions {

namespace Detail {
template <typename T>
bool IsAbsent(const T& value) {
    if constexpr (std::is_pointer_v<T> || requires { value == nullptr; }) {
        return value == nullptr;
    } else {
        return false;
    }
}
}  // namespace Detail

struct SystemCollectionsGenericIDictionaryExt {
    // Afterwards `key` maps to `value`.
    template <typename Map, typename K, typename V>
    static void AddSafely(Map& dictionary, K&& key, V&& value) {
        dictionary.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
    }
    // Appends `value` to the key's list, making the list when missing.
    template <typename Map, typename K, typename V>
    static void AddSafelyToList(Map& dictionary, const K& key, V&& value) {
        dictionary[key].push_back(std::forward<V>(value));
    }
    // The key's list, stored empty first when missing.
    template <typename Map, typename K>
    static auto& GetOrAddList(Map& dictionary, const K& key) {
        return dictionary[key];
    }
    // Removes the first element equal to `value` from the key's list; false
    // when the key is missing or nothing was removed. An emptied list stays.
    template <typename Map, typename K, typename V>
    static bool RemoveSafelyFromList(Map& dictionary, const K& key, const V& value) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return false;
        auto& list = it->second;
        for (auto item = list.begin(); item != list.end(); ++item) {
            if (*item == value) {
                list.erase(item);
                return true;
            }
        }
        return false;
    }
    // The key's value, or the value type's default when missing.
    template <typename Map, typename K>
    static typename Map::mapped_type GetSafely(const Map& dictionary, const K& key) {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? typename Map::mapped_type{} : it->second;
    }
};

struct SystemCollectionsGenericIEnumerableExt {
    // The elements whose key was not seen before, in order; the first of
    // each key wins.
    template <typename Seq, typename KeySelector>
    static auto DistinctBy(const Seq& source, KeySelector keySelector) {
        using Element = std::remove_cvref_t<decltype(*std::begin(source))>;
        using Key = std::remove_cvref_t<decltype(keySelector(*std::begin(source)))>;
        std::vector<Element> result;
        std::set<Key> seen;
        for (const auto& element : source) {
            if (seen.insert(keySelector(element)).second) result.push_back(element);
        }
        return result;
    }

    // A running pick: each later element replaces it when condition(pick, e).
    // Throws ArgumentNullException("condition") and ArgumentException("no
    // elements").
    template <typename Seq, typename T = std::remove_cvref_t<decltype(*std::begin(std::declval<const Seq&>()))>>
    static T SelectByCondition(const Seq& source, const std::function<bool(const T&, const T&)>& condition) {
        if (!condition) throw Core::ArgumentNullException("condition");
        return Pick(source, [&](const T& pick, const T& candidate) { return condition(pick, candidate); });
    }

    // The first element with the smallest / largest key. A float key that is
    // not a number never replaces the pick and is never replaced. Throws
    // ArgumentNullException("predicate") and ArgumentException("no elements").
    template <typename Seq, typename K,
              typename T = std::remove_cvref_t<decltype(*std::begin(std::declval<const Seq&>()))>>
    static T MinElement(const Seq& source, const std::function<K(const T&)>& predicate) {
        if (!predicate) throw Core::ArgumentNullException("predicate");
        return Pick(source, [&](const T& pick, const T& candidate) { return predicate(candidate) < predicate(pick); });
    }
    template <typename Seq, typename K,
              typename T = std::remove_cvref_t<decltype(*std::begin(std::declval<const Seq&>()))>>
    static T MaxElement(const Seq& source, const std::function<K(const T&)>& predicate) {
        if (!predicate) throw Core::ArgumentNullException("predicate");
        return Pick(source, [&](const T& pick, const T& candidate) { return predicate(pick) < predicate(candidate); });
    }

private:
    template <typename Seq, typename Replace>
    static auto Pick(const Seq& source, Replace replace) {
        auto it = std::begin(source);
        if (it == std::end(source)) throw Core::ArgumentException("no elements");
        auto pick = *it;
        for (++it; it != std::end(source); ++it) {
            if (replace(pick, *it)) pick = *it;
        }
        return pick;
    }
};

struct SystemCollectionsGenericIListExt {
    // False for an absent object or one already in the list; else appends.
    template <typename List, typename T>
    static bool AddOnce(List& list, const T& obj) {
        if (Detail::IsAbsent(obj)) return false;
        for (const auto& item : list) {
            if (item == obj) return false;
        }
        list.push_back(obj);
        return true;
    }
    // An element at an index drawn from the engine's shared generator; the
    // default for an empty list (nothing drawn).
    template <typename List, typename T = typename List::value_type>
    static T Random(const List& list, T defaultValue = T{}) {
        if (list.empty()) return defaultValue;
        return list[static_cast<std::size_t>(Engine::Random::Shared().NextInt(static_cast<std::int32_t>(list.size())))];
    }
    // An element among those matching `predicate`, drawn with a fresh
    // generator; the default when none match.
    template <typename List, typename T = typename List::value_type>
    static T Random(const List& list, const std::function<bool(const T&)>& predicate, T defaultValue = T{}) {
        std::vector<T> matches;
        for (const auto& item : list) {
            if (predicate(item)) matches.push_back(item);
        }
        if (matches.empty()) return defaultValue;
        Engine::Random fresh(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return matches[static_cast<std::size_t>(fresh.NextInt(static_cast<std::int32_t>(matches.size())))];
    }
    template <typename List, typename T = typename List::value_type>
    static T GetFirstAndRemove(List& list, T defaultValue = T{}) {
        if (list.empty()) return defaultValue;
        T value = std::move(list.front());
        list.erase(list.begin());
        return value;
    }
    template <typename List, typename T = typename List::value_type>
    static T GetLastAndRemove(List& list, T defaultValue = T{}) {
        if (list.empty()) return defaultValue;
        T value = std::move(list.back());
        list.pop_back();
        return value;
    }
    // The default, list unchanged, for an index outside [0, count).
    template <typename List, typename T = typename List::value_type>
    static T GetValueAndRemove(List& list, int index, T defaultValue = T{}) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return defaultValue;
        T value = std::move(list[static_cast<std::size_t>(index)]);
        list.erase(list.begin() + index);
        return value;
    }
};

struct SystemCollectionsGenericListExt {
    // Consecutive parts of `partSize` elements, the last one shorter. A part
    // size below 1 throws ArgumentOutOfRangeException("partSize").
    template <typename T>
    static std::vector<std::vector<T>> SplitList(const std::vector<T>& list, int partSize) {
        if (partSize < 1) throw Core::ArgumentOutOfRangeException("partSize");
        std::vector<std::vector<T>> parts;
        const auto size = static_cast<std::size_t>(partSize);
        for (std::size_t i = 0; i < list.size(); i += size) {
            const std::size_t end = std::min(list.size(), i + size);
            parts.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(i),
                               list.begin() + static_cast<std::ptrdiff_t>(end));
        }
        return parts;
    }
    // Appends a present `obj` when every element already there satisfies
    // `predicate` (an empty list passes).
    template <typename T>
    static bool AddOnce(std::vector<T>& list, const T& obj, const std::function<bool(const T&)>& predicate) {
        if (Detail::IsAbsent(obj)) return false;
        for (const auto& item : list) {
            if (!predicate(item)) return false;
        }
        list.push_back(obj);
        return true;
    }
};

}  // namespace Quillfern::Extensions
