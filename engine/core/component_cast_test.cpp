#include "engine/core/component_cast.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"

namespace Engine {
namespace {

class IFirst {
public:
    virtual ~IFirst() = default;
    int first = 1;
};
class ISecond {
public:
    virtual ~ISecond() = default;
    int second = 2;
};

// Interfaces after the component part, so their parts sit at offsets of their own.
class Plain : public Component {};
class Both : public Behaviour, public IFirst, public ISecond {};
class SecondOnly : public Component, public ISecond {};
class MoreBoth : public Both {};

// Many types, more than the cast table has slots, so some fall on the same slot.
template <int N>
class Numbered : public Behaviour, public ISecond {};

template <int... N>
void AddNumbered(std::vector<std::shared_ptr<Component>>& out, std::integer_sequence<int, N...>) {
    (out.push_back(std::make_shared<Numbered<N>>()), ...);
}

std::vector<std::shared_ptr<Component>> Mixed() {
    std::vector<std::shared_ptr<Component>> all{std::make_shared<Plain>(), std::make_shared<Both>(),
                                                std::make_shared<SecondOnly>(), std::make_shared<MoreBoth>(),
                                                std::make_shared<Behaviour>()};
    AddNumbered(all, std::make_integer_sequence<int, 150>{});
    return all;
}

template <typename T>
void ExpectSameAsDynamicCast(const std::vector<std::shared_ptr<Component>>& all) {
    for (const auto& c : all) {
        EXPECT_EQ(ComponentCast<T>(c.get()), dynamic_cast<T*>(c.get())) << typeid(*c).name();
    }
}

TEST(ComponentCastTest, AnswersAsDynamicCastForEveryTypeAndTargetAgainAndAgain) {
    const auto all = Mixed();
    // Twice over, interleaved: the second pass reads the table the first filled (and overwrote).
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ExpectSameAsDynamicCast<Behaviour>(all);
        ExpectSameAsDynamicCast<IFirst>(all);
        ExpectSameAsDynamicCast<ISecond>(all);
        ExpectSameAsDynamicCast<Both>(all);
        ExpectSameAsDynamicCast<Numbered<7>>(all);
        ExpectSameAsDynamicCast<const ISecond>(all);
    }
    const auto both = std::make_shared<MoreBoth>();
    EXPECT_EQ(ComponentCast<ISecond>(both.get())->second, 2);
    EXPECT_EQ(ComponentCast<Component>(both.get()), both.get());
    EXPECT_EQ(ComponentCast<ISecond>(static_cast<const Component*>(nullptr)), nullptr);
}

TEST(ComponentCastTest, ASharedCastSharesOwnership) {
    std::shared_ptr<Component> held = std::make_shared<Both>();
    const std::weak_ptr<Component> watch = held;
    std::shared_ptr<IFirst> first = ComponentCast<IFirst>(held);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, 1);
    EXPECT_EQ(ComponentCast<Numbered<3>>(held), nullptr);
    held.reset();
    EXPECT_FALSE(watch.expired()) << "the cast result keeps the component";
    first.reset();
    EXPECT_TRUE(watch.expired());
}

// Each thread keeps tables of its own, made on its first lookup and freed as
// it ends: threads side by side, threads that end and new ones after them
// (whose tables may reuse the freed memory) all get dynamic_cast's answers.
TEST(ComponentCastTest, ThreadsThatStartAndEndEachAnswerAsDynamicCast) {
    const auto all = Mixed();
    ExpectSameAsDynamicCast<ISecond>(all);
    const auto lookUp = [&all](int order) {
        for (int pass = 0; pass < 2; ++pass) {
            if (order % 2 == 0) ExpectSameAsDynamicCast<IFirst>(all);
            ExpectSameAsDynamicCast<ISecond>(all);
            ExpectSameAsDynamicCast<Both>(all);
            if (order % 2 == 1) ExpectSameAsDynamicCast<IFirst>(all);
        }
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::thread> threads;
        for (int order = 0; order < 4; ++order) threads.emplace_back(lookUp, order + round);
        for (std::thread& thread : threads) thread.join();
    }
    ExpectSameAsDynamicCast<ISecond>(all);
    ExpectSameAsDynamicCast<Numbered<7>>(all);
}

std::atomic<int> lateMismatches{-1};

// Made before its thread's first lookup, so it is destroyed after the
// thread's tables are freed; its lookups then must not touch them.
struct LooksUpAtThreadExit {
    const std::vector<std::shared_ptr<Component>>* All = nullptr;
    ~LooksUpAtThreadExit() {
        int mismatches = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& c : *All) {
                mismatches += ComponentCast<ISecond>(c.get()) != dynamic_cast<ISecond*>(c.get());
                mismatches += ComponentCast<Numbered<9>>(c.get()) != dynamic_cast<Numbered<9>*>(c.get());
            }
        }
        lateMismatches = mismatches;
    }
};

TEST(ComponentCastTest, ALookupAfterItsThreadsTablesAreFreedStillAnswers) {
    const auto all = Mixed();
    std::thread thread([&all] {
        thread_local LooksUpAtThreadExit late;
        late.All = &all;
        ExpectSameAsDynamicCast<ISecond>(all);
    });
    thread.join();
    EXPECT_EQ(lateMismatches.load(), 0);
}

}  // namespace
}  // namespace Engine
