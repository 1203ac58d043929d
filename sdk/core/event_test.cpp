#include "sdk/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillfern::Core {
namespace {

TEST(EventTest, HandlerChangesDuringRaiseApplyToTheNextRaise) {
    Event<int> event;
    std::vector<std::string> calls;
    EventToken second = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);
        event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

}  // namespace
}  // namespace Quillfern::Core
