/*
 * Checks ObjectPool on plain rows: which spare a take hands out, when the maker is called, and
 * which returns are accepted. Rows are named by a counter, so a name tells when a row was made.
 * The tests cover both reuse rules and both settings for who keeps the in-use list.
 */
#include "sdk/core/pool/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillfern::Pool {
namespace {

struct Row {
    std::string name;
};

using RowPtr = std::shared_ptr<Row>;

// A pool that makes rows "r0", "r1", ... and counts what it made.
struct Maker {
    int made = 0;
    // The returned function counts through this, so the Maker must outlive its use by the pool.
    ObjectPool<Row>::Maker Make() {
        return [this] { return std::make_shared<Row>(Row{"r" + std::to_string(made++)}); };
    }
};

TEST(ObjectPoolTest, ATakeReusesTheSpareTheReuseRuleNamesAndMakesOnlyWhenNoneIsSpare) {
    struct Case {
        Reuse reuse;
        const char* expected;  // the row the third take gets back
    };
    for (const Case& c : {Case{Reuse::LastReturned, "r1"}, Case{Reuse::FirstJoined, "r0"}}) {
        SCOPED_TRACE(c.expected);
        Maker maker;
        ObjectPool<Row> pool(c.reuse);
        auto a = pool.Take(maker.Make());
        auto b = pool.Take(maker.Make());
        auto kept = pool.Take(maker.Make());
        // Returning in joining order is what separates the rules: the spares are r0, r1, so
        // LastReturned picks r1 and FirstJoined r0. With b returned first, both would pick r0.
        EXPECT_TRUE(pool.Return(a));  // joined first, back first
        EXPECT_TRUE(pool.Return(b));
        EXPECT_EQ(pool.Take(maker.Make())->name, c.expected);
        EXPECT_EQ(maker.made, 3);
        EXPECT_EQ(pool.SpareCount(), 1U);
        EXPECT_EQ(pool.InUseCount(), 2U);
    }
}

TEST(ObjectPoolTest, ThePoolKeepsTheObjectsInUseInHandOutOrderAndRefusesASecondReturn) {
    Maker maker;
    ObjectPool<Row> pool;
    auto a = pool.Take(maker.Make());
    auto b = pool.Take(maker.Make());
    auto c = pool.Take(maker.Make());
    EXPECT_EQ(pool.InUse(), (std::vector<RowPtr>{a, b, c}));
    EXPECT_TRUE(pool.Return(b.get()));
    EXPECT_FALSE(pool.Return(b.get())) << "spare already";
    EXPECT_FALSE(pool.Return(b));
    EXPECT_FALSE(pool.Return(RowPtr{}));
    Row stranger;
    EXPECT_FALSE(pool.Return(&stranger)) << "a plain pointer the pool does not hold";
    EXPECT_EQ(pool.InUse(), (std::vector<RowPtr>{a, c}));
    EXPECT_EQ(pool.SpareCount(), 1U);
    EXPECT_TRUE(pool.IsSpare(b.get()));
    // A reused row goes to the end of the in-use list, not back to its old place between a and c.
    EXPECT_EQ(pool.TakeSpare(), b);
    EXPECT_EQ(pool.InUse(), (std::vector<RowPtr>{a, c, b}));
    EXPECT_EQ(pool.TakeSpare(), nullptr);
}

TEST(ObjectPoolTest, AnOwnerThatKeepsTheInUseListLeavesThePoolOnlyTheSpares) {
    ObjectPool<Row> pool(Reuse::LastReturned, InUseList::Owner);
    auto adopted = std::make_shared<Row>(Row{"adopted"});
    EXPECT_TRUE(pool.Return(adopted)) << "an object made elsewhere joins";
    EXPECT_EQ(pool.TakeSpare(), adopted);
    EXPECT_EQ(pool.InUseCount(), 0U);
    // Taking it out left no entry in the pool, and a plain pointer brings no ownership from which
    // to make one.
    EXPECT_FALSE(pool.Return(adopted.get())) << "by plain pointer only objects the pool holds come back";
    pool.AddSpare(adopted);
    pool.AddSpare(adopted);
    EXPECT_EQ(pool.SpareCount(), 2U) << "AddSpare takes what it is given";
    // One of the two entries satisfies this take, so the empty maker is not needed; the other
    // entry is why Clear must come before the last check.
    EXPECT_EQ(pool.Take(nullptr), adopted);
    pool.Clear();
    EXPECT_EQ(pool.Take(nullptr), nullptr) << "no spare and no maker";
}

}  // namespace
}  // namespace Quillfern::Pool
