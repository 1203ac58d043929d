/*
 * Runs the locker against one fake touch target and checks both ways out of a lock: releasing the
 * handles one by one, and dropping them all at once. Each test makes its own locker, which becomes
 * the instance its handles release through.
 */
#include "game/rules/model/input_locker.h"

#include <gtest/gtest.h>

namespace Harrowdeck::Core {
namespace {

struct Group final : ITouchBlockTarget {
    void SetTakesTouches(bool takes) override { takesTouches = takes; }
    // Starts as true, so a false value shows that the locker called the target.
    bool takesTouches = true;
};

TEST(InputLocker, HandlesBlockTouchesUntilTheLastIsReleased) {
    Group group;
    InputLocker locker([&] { return std::vector<ITouchBlockTarget*>{&group}; });
    // The handles differ in their flag, so releasing the second shows the card play lock ending
    // before the touch lock.
    auto first = locker.LockInput(false);
    auto second = locker.LockInput(true);
    EXPECT_FALSE(group.takesTouches);
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    EXPECT_TRUE(second->Unlock());
    EXPECT_FALSE(locker.IsGamePlayInputLocked()) << "only the released handle blocked card play";
    EXPECT_FALSE(group.takesTouches) << "one handle is still held";
    EXPECT_FALSE(second->Unlock()) << "releasing twice changes nothing";
    EXPECT_TRUE(first->Dispose());
    EXPECT_TRUE(group.takesTouches);
}

TEST(InputLocker, UnlockInputDropsEveryHandleAtOnce) {
    Group group;
    InputLocker locker([&] { return std::vector<ITouchBlockTarget*>{&group}; });
    std::vector<std::shared_ptr<InputLock>> handles{locker.LockInput(true), locker.LockInput(false),
                                                    locker.LockInput(false)};
    locker.UnlockInput();
    EXPECT_TRUE(group.takesTouches);
    EXPECT_FALSE(locker.IsGamePlayInputLocked());
    // The vector still owns the handles, so calling them is valid, but the locker no longer lists
    // them and each release gives false.
    for (auto& h : handles) EXPECT_FALSE(h->Unlock());
    EXPECT_FALSE(locker.IsLocked());
}

}  // namespace
}  // namespace Harrowdeck::Core
