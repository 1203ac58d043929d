/*
 * Runs the list and a plain vector through the same random additions, takes and removals and
 * compares them as it goes, so the sorted keys are checked against a rule simple enough to read.
 */
#include "sdk/net/queue/qnetwork_waiting_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace Quillfern::Network {
namespace {

QNetworkRequestPtr Make(std::uint64_t id, int priority) {
    QNetworkRequestModel model("http://127.0.0.1/x");
    model.Priority = priority;
    return std::make_shared<QNetworkRequest>(id, QNetworkRequestType::Get, std::move(model));
}

// The list against the plain rule it replaces: insert before the first
// waiting request whose priority is lower than or equal to the new one's.
TEST(QNetworkWaitingList, KeepsTheOrderOfInsertingBeforeTheFirstLowerOrEqualPriority) {
    // A fixed seed makes each run repeat the same steps, so a failing step can be reproduced.
    std::mt19937 random(7);
    QNetworkWaitingList list;
    std::vector<QNetworkRequestPtr> reference;
    std::uint64_t nextId = 0;
    for (int step = 0; step < 4000; ++step) {
        const int action = static_cast<int>(random() % 10);
        // Of the ten values, 0 to 5 add, 6 to 8 take the head and 9 removes by id; an empty vector
        // forces an addition, as front() and the modulo below need an element.
        if (action < 6 || reference.empty()) {
            // Priorities run from -2 to 2, so ties are frequent.
            auto request = Make(++nextId, static_cast<int>(random() % 5) - 2);
            list.Add(request);
            auto at = std::find_if(reference.begin(), reference.end(),
                                   [&](const auto& w) { return w->Model.Priority <= request->Model.Priority; });
            reference.insert(at, request);
        } else if (action < 9) {
            ASSERT_EQ(list.TakeHead(), reference.front()) << "step " << step;
            reference.erase(reference.begin());
        } else {
            const auto victim = reference[random() % reference.size()];
            EXPECT_EQ(list.Find(victim->Id), victim);
            EXPECT_TRUE(list.Remove(victim->Id));
            EXPECT_FALSE(list.Remove(victim->Id));
            EXPECT_EQ(list.Find(victim->Id), nullptr);
            reference.erase(std::find(reference.begin(), reference.end(), victim));
        }
        ASSERT_EQ(list.Size(), reference.size());
    }
    // Draining checks the order of what is left, which equal sizes alone don't show.
    while (!reference.empty()) {
        ASSERT_EQ(list.TakeHead(), reference.front());
        reference.erase(reference.begin());
    }
    EXPECT_EQ(list.TakeHead(), nullptr);
}

}  // namespace
}  // namespace Quillfern::Network
