/*
 * Checks the collection helpers on small fixed inputs, mainly at their edges: absent keys, indexes
 * outside the list, ties, empty input and refused arguments. Many checks run on a container that
 * earlier calls in the same test have changed, so their order is part of the test.
 */
#include "sdk/core/extensions/collection_ext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillfern::Extensions {
namespace {

using Dict = SystemCollectionsGenericIDictionaryExt;
using Seq = SystemCollectionsGenericIEnumerableExt;
using IList = SystemCollectionsGenericIListExt;
using ListExt = SystemCollectionsGenericListExt;

TEST(CollectionExtTest, DictionaryOfListsKeepsDuplicatesAndEmptiedLists) {
    std::map<std::string, std::vector<int>> lists;
    Dict::AddSafelyToList(lists, "a", 1);
    Dict::AddSafelyToList(lists, "a", 1);
    EXPECT_EQ(lists["a"], (std::vector<int>{1, 1}));
    // Each removal takes out one occurrence: {1, 1} becomes {1}, then {}, and the third call finds
    // nothing to remove.
    EXPECT_TRUE(Dict::RemoveSafelyFromList(lists, "a", 1));
    EXPECT_TRUE(Dict::RemoveSafelyFromList(lists, "a", 1));
    EXPECT_FALSE(Dict::RemoveSafelyFromList(lists, "a", 1));
    // Unlike operator[], contains can't insert the key itself, so this shows that the emptied list
    // stayed in the map.
    EXPECT_TRUE(lists.contains("a"));
    EXPECT_FALSE(Dict::RemoveSafelyFromList(lists, "missing", 1));
    EXPECT_TRUE(Dict::GetOrAddList(lists, "b").empty());
    EXPECT_TRUE(lists.contains("b"));

    std::map<std::string, int> values;
    Dict::AddSafely(values, "k", 1);
    Dict::AddSafely(values, "k", 2);
    EXPECT_EQ(values["k"], 2);
    EXPECT_EQ(Dict::GetSafely(values, "missing"), 0);
}

TEST(CollectionExtTest, PopsAnswerTheDefaultOutsideTheList) {
    std::vector<int> list = {1, 2, 3};
    // The calls share one list: two bad indexes leave {1, 2, 3} whole, then 2, 1 and 3 are taken
    // out, and the last pop and the first Random meet an empty list. Neither 9 nor 7 is an
    // element, so each can only be the default.
    EXPECT_EQ(IList::GetValueAndRemove(list, -1, 9), 9);
    EXPECT_EQ(IList::GetValueAndRemove(list, 3, 9), 9);
    EXPECT_EQ(list.size(), 3U);
    EXPECT_EQ(IList::GetValueAndRemove(list, 1, 9), 2);
    EXPECT_EQ(IList::GetFirstAndRemove(list, 9), 1);
    EXPECT_EQ(IList::GetLastAndRemove(list, 9), 3);
    EXPECT_EQ(IList::GetLastAndRemove(list, 9), 9);
    EXPECT_EQ(IList::Random(list, 7), 7);
    // Only 5 passes the filter, which makes the random pick predictable.
    EXPECT_EQ(
        IList::Random(std::vector<int>{4, 5}, std::function<bool(const int&)>([](const int& v) { return v == 5; }), 0),
        5);
}

TEST(CollectionExtTest, ArgMinAndMaxKeepTheFirstOfTies) {
    struct Item {
        int key;
        char tag;
    };
    const std::vector<Item> items = {{3, 'a'}, {7, 'b'}, {7, 'c'}, {1, 'd'}, {1, 'e'}};
    std::function<int(const Item&)> key = [](const Item& i) { return i.key; };
    // The tags tell equal keys apart: b and c share the highest key 7, d and e the lowest key 1.
    EXPECT_EQ(Seq::MaxElement(items, key).tag, 'b');
    EXPECT_EQ(Seq::MinElement(items, key).tag, 'd');
    // NaN compares false with every number, so it must neither win nor hide the 1.0 behind it.
    const std::vector<float> floats = {2.0f, std::nanf(""), 1.0f};
    std::function<float(const float&)> same = [](const float& f) { return f; };
    EXPECT_EQ(Seq::MinElement(floats, same), 1.0f);
    // Catching by hand, rather than with EXPECT_THROW, lets the test check the message too.
    try {
        (void)Seq::MinElement(std::vector<Item>{}, key);
        FAIL() << "no exception";
    } catch (const Core::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "no elements");
    }
    try {
        (void)Seq::MaxElement(items, std::function<int(const Item&)>());
        FAIL() << "no exception";
    } catch (const Core::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "predicate");
    }
    // Tags rise from a to e, so each item beats the pick before it and the last one is left.
    std::function<bool(const Item&, const Item&)> later = [](const Item& p, const Item& c) { return c.tag > p.tag; };
    EXPECT_EQ(Seq::SelectByCondition(items, later).tag, 'e');
}

TEST(CollectionExtTest, DistinctSplitAndAddOnce) {
    const std::vector<std::string> words = {"apple", "banana", "avocado"};
    auto byFirst = [](const std::string& w) { return w[0]; };
    EXPECT_EQ(Seq::DistinctBy(words, byFirst), (std::vector<std::string>{"apple", "banana"}));

    const auto parts = ListExt::SplitList(std::vector<int>{1, 2, 3, 4, 5}, 2);
    ASSERT_EQ(parts.size(), 3U);
    EXPECT_EQ(parts[2], std::vector<int>{5});
    EXPECT_TRUE(ListExt::SplitList(std::vector<int>{}, 2).empty());
    EXPECT_THROW(ListExt::SplitList(std::vector<int>{1}, 0), Core::ArgumentOutOfRangeException);

    std::vector<std::shared_ptr<int>> pointers;
    EXPECT_FALSE(IList::AddOnce(pointers, std::shared_ptr<int>()));
    auto one = std::make_shared<int>(1);
    EXPECT_TRUE(IList::AddOnce(pointers, one));
    EXPECT_FALSE(IList::AddOnce(pointers, one));
    std::vector<int> small;
    std::function<bool(const int&)> belowTen = [](const int& v) { return v < 10; };
    // The predicate is judged on the new value: 20 fails it and goes in, while 3 passes it and is
    // kept out, although the list then holds only 20.
    EXPECT_TRUE(ListExt::AddOnce(small, 20, belowTen));
    EXPECT_FALSE(ListExt::AddOnce(small, 3, belowTen));
}

}  // namespace
}  // namespace Quillfern::Extensions
