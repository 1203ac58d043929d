/*
 * Drives a window manager on a test screen and compares the exact order of the lifecycle lines in
 * a shared log. A typical test acts on the manager, reads the lines logged at once with Take, then
 * calls Release to finish the held animation or transition and reads the rest. Splitting the reads
 * this way pins down which steps wait for an animation. Take also empties the log, so a bare Take
 * drops setup lines before the part under test.
 */
#include <gtest/gtest.h>

#include "sdk/ui/testing/window_fixture.h"

namespace Quillfern::UI {
namespace {

using Testing::HeldAnimation;
using Testing::HeldTransition;
using Testing::PopupC;
using Testing::WindowA;
using Testing::WindowB;
using Lines = std::vector<std::string>;

class WindowD : public Testing::LoggedWindow {};  // one-off
class WindowE : public Testing::LoggedWindow {};  // no template

// Writes the manager's closed and opened events into the same log as the windows' own lines, so
// one list checks their relative order.
struct StackTest : ::testing::Test, Testing::WindowScreen {
    StackTest() {
        AddTemplate<WindowD>("D", true);
        subscriptions.push_back(manager->WindowClosed().Subscribe(
            [](IWindowController* w) { Testing::Log().push_back("closed " + w->ScreenId()); }));
        subscriptions.push_back(manager->OpenWindow().Subscribe(
            [](IWindowController* w) { Testing::Log().push_back("opened " + w->ScreenId()); }));
    }
    void OpenAReleased() {
        manager->Open<WindowA>();
        HeldAnimation::Release();
        Take();
    }
    // Declared in the derived fixture, so it is destroyed before the WindowScreen base that
    // provides the manager.
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(StackTest, ANormalWindowReplacesTheTopAfterItsHideAndTheCloseReport) {
    manager->Open<WindowA>();
    EXPECT_EQ(Take(), (Lines{"init A", "show A", "opened A"}));
    HeldAnimation::Release();
    EXPECT_EQ(Take(), (Lines{"subscribe A"}));

    auto* b = manager->Open<WindowB>();
    // "opened B" comes before B is visible: without a transition, B's show waits for the end of
    // A's hide.
    EXPECT_EQ(Take(), (Lines{"init B", "unsubscribe A", "opened B"}));
    EXPECT_FALSE(b->IsShown());
    HeldAnimation::Release();
    EXPECT_EQ(Take(), (Lines{"hide A", "closed A", "show B", "subscribe B"}));
    EXPECT_EQ(manager->GetTop(), b);
    EXPECT_FALSE(manager->IsTopPopup());
}

TEST_F(StackTest, APopupKeepsTheWindowBelowShownAndBackResubscribesItWithoutReplayingItsShow) {
    OpenAReleased();
    auto* a = manager->GetController<WindowA>();
    auto* c = manager->Open<PopupC>(true);
    EXPECT_EQ(Take(), (Lines{"init C", "unsubscribe A", "show C", "opened C"}));
    HeldAnimation::Release();
    EXPECT_EQ(Take(), (Lines{"subscribe C"}));
    EXPECT_TRUE(a->IsShown());
    EXPECT_FALSE(a->IsSubscribed());
    EXPECT_TRUE(manager->IsTopPopup());
    EXPECT_EQ(manager->GetTop(), c);

    // Back returns the new top at once, while C's hide is still pending. No "show A" follows,
    // because A stayed visible under the popup; it only gets its input back.
    EXPECT_EQ(manager->Back(), a);
    EXPECT_EQ(Take(), (Lines{"unsubscribe C", "opened A"}));
    HeldAnimation::Release();
    EXPECT_EQ(Take(), (Lines{"hide C", "closed C", "subscribe A"}));
}

TEST_F(StackTest, ATransitionShowsTheNewWindowAtOnceAndHidesTheOldOnlyAtItsEnd) {
    OpenAReleased();
    auto transition = std::make_shared<HeldTransition>();
    manager->Open<WindowB>(false, transition);
    EXPECT_EQ(Take(), (Lines{"init B", "unsubscribe A", "show B", "transition A(Clone)>B(Clone)", "opened B"}));
    EXPECT_FALSE(manager->GetController<WindowB>()->IsSubscribed());
    transition->Release();
    EXPECT_EQ(Take(), (Lines{"hide A", "closed A", "subscribe B"}));

    // Back with a transition: the window below is shown first, the top
    // hides when the transition ends.
    manager->Back(transition);
    EXPECT_EQ(Take(), (Lines{"unsubscribe B", "show A", "transition B(Clone)>A(Clone)", "opened A"}));
    transition->Release();
    EXPECT_EQ(Take(), (Lines{"hide B", "closed B", "subscribe A"}));
}

TEST_F(StackTest, ABusyStackRefusesBackAndCloseOfTheTopAndSaysSo) {
    OpenAReleased();
    manager->Open<WindowB>();
    Take();
    // A's hide is still held, so the stack is busy. Each call reports the refusal in its return
    // value, and the empty log shows that nothing was started.
    EXPECT_EQ(manager->Back(), nullptr);
    EXPECT_FALSE(manager->Close<WindowB>());
    EXPECT_FALSE(manager->CloseTopmost(true));
    EXPECT_TRUE(Take().empty());
    HeldAnimation::Release();
    Take();
    // With false the window below is not reopened, so the top becomes null although A's entry was
    // under B.
    EXPECT_TRUE(manager->CloseTopmost(false));
    HeldAnimation::Release();
    EXPECT_EQ(Take(), (Lines{"unsubscribe B", "hide B", "closed B"}));
    EXPECT_EQ(manager->GetTop(), nullptr);
}

TEST_F(StackTest, AWindowOpenedWhileTheLastIsStillAnimatingKeepsTheInput) {
    OpenAReleased();
    manager->Open<WindowB>();
    manager->Open<PopupC>(true);
    // There is no "unsubscribe B" because B never got as far as subscribing when C covered it.
    EXPECT_EQ(Take(), (Lines{"init B", "unsubscribe A", "opened B", "init C", "show C", "opened C"}));
    HeldAnimation::Release();
    // The delayed end of B's opening still shows B, but only the current top may subscribe, so the
    // input goes to C.
    EXPECT_EQ(Take(), (Lines{"hide A", "closed A", "show B", "subscribe C"}));
    EXPECT_TRUE(manager->GetController<PopupC>()->IsSubscribed());
    EXPECT_FALSE(manager->GetController<WindowB>()->IsSubscribed());
}

TEST_F(StackTest, AOneOffWindowIsUnloadedAfterItsCloseReportAndMadeAgainOnTheWayBack) {
    manager->Open<WindowD>();
    HeldAnimation::Release();
    Take();
    manager->Open<WindowA>();
    HeldAnimation::Release();
    // "unload D" must follow "closed D", since the close handler still calls ScreenId on the
    // window.
    EXPECT_EQ(Take(), (Lines{"init A", "unsubscribe D", "opened A", "hide D", "closed D", "unload D", "show A",
                             "subscribe A"}));
    manager->Back();
    HeldAnimation::Release();
    // D's entry outlived its controller, so going back runs "init D" again. A is not one-off and
    // closes without an unload line.
    EXPECT_EQ(Take(), (Lines{"init D", "unsubscribe A", "opened D", "hide A", "closed A", "show D", "subscribe D"}));
}

TEST_F(StackTest, OpenWithAValueCallsOpenUnlessTheWindowIsAlreadyOnTop) {
    OpenAReleased();
    auto* c = manager->Open<PopupC, std::string>("first", true);
    HeldAnimation::Release();
    EXPECT_EQ(c->opened, "first");
    Take();
    // C is already on top, so the value "second" is dropped and Open is not called, yet the
    // manager still raises "opened C". The extra parentheses keep the comma between the template
    // arguments from splitting the macro's arguments.
    EXPECT_EQ((manager->Open<PopupC, std::string>("second", true)), c);
    EXPECT_EQ(c->opened, "first");
    EXPECT_EQ(Take(), (Lines{"opened C"}));
    EXPECT_THROW((manager->Open<WindowA, int>(1)), std::invalid_argument);
}

TEST_F(StackTest, CloseAllReportsAWindowTypeThatStoodTwiceOnceAndLeavesAnIdleEmptyStack) {
    OpenAReleased();
    manager->Open<WindowB>();
    HeldAnimation::Release();
    manager->Open<WindowA>();
    HeldAnimation::Release();
    Take();
    manager->CloseAll();
    // The stack is A B A. A is reported once for its two entries, and B has no hide line because
    // it was already hidden when the second A replaced it. All four lines arrive without a
    // Release.
    EXPECT_EQ(Take(), (Lines{"unsubscribe A", "hide A", "closed A", "closed B"}));
    EXPECT_EQ(manager->GetTop(), nullptr);
    manager->Open<WindowB>();
    // B shows immediately, so no unfinished sequence is left over, and the missing "init B" shows
    // that its controller was kept.
    EXPECT_EQ(Take(), (Lines{"show B", "opened B"}));
}

TEST_F(StackTest, BackByCountAndBackToAWindowCloseTheWindowsBetween) {
    OpenAReleased();
    for (int i = 0; i < 2; ++i) {
        manager->Open<WindowB>();
        HeldAnimation::Release();
        manager->Open<WindowD>();
        HeldAnimation::Release();
    }
    Take();
    // A B D B D: back two windows lands on D's entry below. Both D entries
    // hold the one D window, which is unloaded when it closes and made
    // again for the new top.
    EXPECT_EQ(manager->Back(0, nullptr), manager->GetTop());
    // A count of 0 moves nothing, but the manager still raises "opened" for the current top.
    EXPECT_EQ(Take(), (Lines{"opened D"}));
    // Nine steps exceed the five entries. The call returns null and logs nothing, as the next Take
    // starts with the lines of Back(2).
    EXPECT_EQ(manager->Back(9, nullptr), nullptr);
    manager->Back(2, nullptr);
    HeldAnimation::Release();
    // The skipped B was already hidden, so it is only reported, before the top D starts its own
    // hide.
    EXPECT_EQ(Take(), (Lines{"closed B", "unsubscribe D", "opened D", "hide D", "closed D", "unload D", "init D",
                             "show D", "subscribe D"}));
    // A B D is left, so this takes off both D and B to reach A.
    auto* a = manager->BackToSelectWindow<WindowA>();
    HeldAnimation::Release();
    EXPECT_EQ(a, manager->GetTop());
    EXPECT_TRUE(a->IsSubscribed());
    EXPECT_EQ(manager->BackToSelectWindow<WindowE>(), nullptr);
}

TEST_F(StackTest, AWindowWithoutATemplateOpensNothingAndRaisesNothing) {
    OpenAReleased();
    EXPECT_EQ(manager->Open<WindowE>(), nullptr);
    // A failed creation returns before the stack is touched, so A is not unsubscribed and keeps
    // the input.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(manager->GetTop(), manager->GetController<WindowA>());
    EXPECT_TRUE(manager->GetController<WindowA>()->IsSubscribed());
}

TEST_F(StackTest, CloseOfAWindowBelowTheTopRemovesItAtOnceAndLeavesTheTopTakingInput) {
    OpenAReleased();
    manager->Open<PopupC>(true);
    HeldAnimation::Release();
    Take();
    EXPECT_TRUE(manager->Close<WindowA>());
    EXPECT_EQ(Take(), (Lines{}));  // A was already unsubscribed under the popup
    HeldAnimation::Release();
    // A was still visible under the popup, so its close report waits for a real hide animation,
    // even though Close has already returned true.
    EXPECT_EQ(Take(), (Lines{"hide A", "closed A"}));
    EXPECT_TRUE(manager->GetController<PopupC>()->IsSubscribed());
    EXPECT_FALSE(manager->IsOpened<WindowA>());
}

}  // namespace
}  // namespace Quillfern::UI
