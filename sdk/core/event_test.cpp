/*
 * Pins down how Event and Subscription behave when handlers come and go at awkward moments. The
 * tests count or log handler calls around removals, copies, moves and the destruction of the
 * event, including from inside a running raise. The last one adds and removes handlers on one
 * thread while another raises.
 */
#include "sdk/core/event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Quillfern::Core {
namespace {

TEST(EventTest, RemovalDuringARaiseSkipsTheHandlerAndAdditionsWaitForTheNextRaise) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription second;
    Subscription late;
    const Subscription first = event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Reset();
        // The guard matters in the second raise: assigning over late would end the subscription
        // before its turn, and "late 2" would be missing.
        if (!late) late = event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    // The list is now first and late, since second was removed during the first raise.
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

TEST(EventTest, SubscriptionEndsWhenDestroyedResetOrAssignedOver) {
    Event<> event;
    int a = 0;
    int b = 0;
    {
        const Subscription scoped = event.Subscribe([&] { ++a; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(a, 1);

    Subscription held = event.Subscribe([&] { ++a; });
    // The new handler is subscribed before the assignment ends the old one, so the next raise
    // increases only b.
    held = event.Subscribe([&] { ++b; });
    event.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    Subscription moved = std::move(held);
    EXPECT_FALSE(held.Active());  // NOLINT(bugprone-use-after-move): a moved-from subscription is empty
    held.Reset();
    event.Raise();
    EXPECT_EQ(b, 2);

    moved.Reset();
    moved.Reset();
    EXPECT_FALSE(moved.Active());
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, ACopiedSubscriptionIsEmptyAndLeavesTheOriginalSubscribed) {
    // A cloned subscriber must not end (or own) the original's subscription.
    Event<> event;
    int calls = 0;
    std::optional<Subscription> original(event.Subscribe([&] { ++calls; }));
    {
        // If the copy shared the id, its destructor would remove the handler and the raise below
        // would count nothing.
        const Subscription copy(*original);  // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_FALSE(copy.Active());
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    original.reset();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, SubscriptionOutlivingTheEventEndsSafely) {
    auto event = std::make_unique<Event<int>>();
    int calls = 0;
    Subscription sub = event->Subscribe([&](int) { ++calls; });
    event->Raise(1);
    event.reset();
    // Active() does not track the event's lifetime; it turns false on Reset, which has only an
    // expired weak pointer to work with.
    EXPECT_TRUE(sub.Active());
    sub.Reset();
    EXPECT_FALSE(sub.Active());
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, HandlerMayDestroyTheEventItIsCalledBy) {
    std::optional<Event<>> event;
    event.emplace();
    std::vector<int> calls;
    const Subscription first = event->Subscribe([&] {
        calls.push_back(1);
        // This destroys the event in the middle of its own Raise, whose snapshot keeps the running
        // handler's function and captures alive until the loop ends.
        event.reset();
    });
    const Subscription second = event->Subscribe([&] { calls.push_back(2); });
    event->Raise();
    // Destroying the event removes its handlers, so the rest of the raise
    // calls nothing.
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(EventTest, ClearedHandlersLeaveTheirSubscriptionsHarmless) {
    Event<> event;
    int calls = 0;
    Subscription sub = event.Subscribe([&] { ++calls; });
    event.Clear();
    event.Raise();
    // The id is no longer in the list, so this removes nothing. Ids keep counting up, so a stale
    // one cannot match a later handler.
    sub.Reset();
    const Subscription other = event.Subscribe([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, HandlerCapturingASubscriptionOfItsOwnEventIsDestroyedWithoutDeadlock) {
    auto event = std::make_unique<Event<>>();
    auto inner = std::make_shared<Subscription>(event->Subscribe([] {}));
    Subscription outer = event->Subscribe([inner] {});
    // From here the outer handler's capture is the sole owner of the inner subscription.
    // Destroying that handler therefore calls back into the same event, whose non-recursive mutex
    // must already be released.
    inner.reset();
    outer.Reset();  // destroys the handler, whose capture ends the other subscription
    EXPECT_FALSE(event->HasSubscribers());
}

TEST(EventTest, SubscriptionsEndOnOtherThreadsWhileRaising) {
    Event<> event;
    std::atomic<bool> stop{false};
    // Atomic because the handlers run on the raising thread while this one reads the count. The
    // total depends on timing, so no exact value is expected.
    std::atomic<int> calls{0};
    std::thread raiser([&] {
        while (!stop.load()) event.Raise();
    });
    for (int i = 0; i < 200; ++i) {
        Subscription sub = event.Subscribe([&] { calls.fetch_add(1); });
        sub.Reset();
    }
    // After every subscription ended, a raise that starts now calls nothing.
    stop.store(true);
    // Joining first ensures no raise is still running when the count is read.
    raiser.join();
    const int before = calls.load();
    event.Raise();
    EXPECT_EQ(calls.load(), before);
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace Quillfern::Core
