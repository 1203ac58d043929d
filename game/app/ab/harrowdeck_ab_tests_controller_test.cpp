#include "game/app/ab/harrowdeck_ab_tests_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Harrowdeck::App {
namespace {

// The groups as the stand-in SDK reports them, read by the Android variant.
class AbTestsControllerTest : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    // The wrapper context is static state shared by the whole process, so it is reset on both
    // sides of a test.
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Quillfern::Native::WrapperContext::Reset();
    }
    void TearDown() override {
        // Dropped before the base fixture takes the SDK down; left alone, this member would live
        // on until the fixture object itself is destroyed.
        Sdk_.reset();
        NativeSdkFixture::TearDown();
        Quillfern::Native::WrapperContext::Reset();
    }
    void Read(std::map<std::string, std::string> groups) { Read(std::move(groups), Controller); }
    // A failed ASSERT here returns from this helper only, and the calling test carries on with a
    // controller that was never given the service.
    void Read(std::map<std::string, std::string> groups, HarrowdeckAbTestsController& controller) {
        Settings.AbGroups = std::move(groups);
        Install();
        Sdk_ = Quillfern::Native::QuillAbController::Create();
        Sdk_->Initialize();
        Sdk->WaitIdle();
        ASSERT_TRUE(Sdk_->IsInitialized());
        // Subscribed before the hand-over, because the event is raised during it; the handler
        // records what IsInitialized said at that very moment.
        subscriptions.push_back(controller.AllTestStarted().Subscribe(
            [this, &controller] { InitializedAtAllTestStarted = controller.IsInitialized(); }));
        controller.QuillAbControllerOnInitialized(Sdk_);
    }

    // The groups service under test; the fixture's own Sdk, without the underscore, is the SDK
    // that WaitIdle is called on.
    std::shared_ptr<Quillfern::Native::QuillAbController> Sdk_;
    AndroidHarrowdeckAbTestsController Controller;
    // Empty until the event arrives, so comparing it with false also fails when the event was
    // never raised.
    std::optional<bool> InitializedAtAllTestStarted;
    // Holding the tokens keeps the handlers attached after Read returns.
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(AbTestsControllerTest, NoTestsGiveOutEverywhereIncludingTheNewLoopThatWasOnBefore) {
    // Before any read the group is already on, so the out seen after the empty table can only come
    // from the read.
    EXPECT_EQ(Controller.NewLoopGroup(), ab_newloop::ab_newloop_on);
    Read({});
    EXPECT_EQ(Controller.NewLoopGroup(), ab_newloop::ab_newloop_out);
    EXPECT_FALSE(Controller.NewLoopOn());
    EXPECT_EQ(Controller.WinscreenNewGroup(), ab_winscreen_new::ab_winscreen_new_out);
    EXPECT_EQ(Controller.WinscreenOldGroup(), ab_winscreen_old::ab_winscreen_old_out);
    // AllTestStarted comes first, then the controller is initialised.
    EXPECT_EQ(InitializedAtAllTestStarted, false);
    EXPECT_TRUE(Controller.IsInitialized());
}

TEST_F(AbTestsControllerTest, ToResultIsStoredAsHintAndUnknownGroupsAsOut) {
    Read({{"ab_newloop", "7"},  // a number that names no value
          {"ab_winscreen_old", "ab_winscreen_old_toresult"},
          {"ab_winscreen_new", "ab_winscreen_new_off2"},
          {"ab_deals_new", "ab_deals_new_on"}});
    EXPECT_EQ(Controller.NewLoopGroup(), ab_newloop::ab_newloop_out);
    EXPECT_EQ(Controller.WinscreenOldGroup(), ab_winscreen_old::ab_winscreen_old_hint);
    EXPECT_EQ(Controller.WinscreenNewGroup(), ab_winscreen_new::ab_winscreen_new_off2);
    // The Android variant never reads the deals tests.
    EXPECT_EQ(Controller.DealsNewGroup(), ab_deals_new::ab_deals_new_out);
}

// Off1 and off2 both become off here, while the Android variant keeps off2 as its own value.
TEST_F(AbTestsControllerTest, SpiderFoldsTheWinScreenOffsIntoOffAndReadsBothDealsTests) {
    struct Case {
        const char* group;
        ab_winscreen_new expected;
    };
    const Case cases[] = {
        {"ab_winscreen_new_off1", ab_winscreen_new::ab_winscreen_new_off},
        {"ab_winscreen_new_off2", ab_winscreen_new::ab_winscreen_new_off},
        {"ab_winscreen_new_toresult", ab_winscreen_new::ab_winscreen_new_hint},
        {"ab_winscreen_new_hint", ab_winscreen_new::ab_winscreen_new_hint},
        {"ab_winscreen_new_out", ab_winscreen_new::ab_winscreen_new_out},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // A new controller for each case, so that no group is left over from the case before.
        SpiderHarrowdeckAbTestsController spider;
        // The new loop is given as off and the old win screen as hint, the opposite of what is
        // expected below, so a controller that read them would fail.
        Read({{"ab_newloop", "ab_newloop_off"},
              {"ab_winscreen_new", c.group},
              {"ab_winscreen_old", "ab_winscreen_old_hint"},
              {"ab_deals_new", "ab_deals_new_on"},
              {"ab_deals_old", "ab_deals_old_off"}},
             spider);
        EXPECT_EQ(spider.WinscreenNewGroup(), c.expected);
        // Always in the new loop; the older win screen is not read.
        EXPECT_EQ(spider.NewLoopGroup(), ab_newloop::ab_newloop_on);
        EXPECT_EQ(spider.WinscreenOldGroup(), ab_winscreen_old::ab_winscreen_old_out);
        EXPECT_EQ(spider.DealsNewGroup(), ab_deals_new::ab_deals_new_on);
        EXPECT_EQ(spider.DealsOldGroup(), ab_deals_old::ab_deals_old_off);
        EXPECT_TRUE(spider.IsInitialized());
        // The handler refers to this round's local controller, so it is dropped before that
        // controller goes out of scope; the service and the SDK follow, and the next Read installs
        // both afresh.
        subscriptions.clear();
        Sdk_.reset();
        Sdk->WaitIdle();
        Sdk.reset();
        Quillfern::Native::WrapperContext::Reset();
    }
}

// The controller the root makes is given the SDK's service: it reads the groups
// once the service is initialised, whether that was before or after its own start.
TEST_F(AbTestsControllerTest, TheGivenSdkServiceIsReadOnceWhetherItWasReadyBeforeOrAfterTheStart) {
    for (const bool readyFirst : {true, false}) {
        SCOPED_TRACE(readyFirst ? "ready before the start" : "ready after the start");
        // Off differs from the on that a controller holds before reading, so the check below
        // proves that the table was read.
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
        Install();
        auto sdk = Quillfern::Native::QuillAbController::Create();
        if (readyFirst) {
            sdk->Initialize();
            Sdk->WaitIdle();
        }
        AndroidHarrowdeckAbTestsController controller(sdk);
        // Counts the raises: 0 would mean the service was missed, 2 that it was read twice.
        int started = 0;
        auto counted = controller.AllTestStarted().Subscribe([&started] { ++started; });
        controller.Initialize();
        if (!readyFirst) {
            EXPECT_FALSE(controller.IsInitialized()) << "nothing is read before the service is ready";
            sdk->Initialize();
        }
        // Lets the initialisation started just above finish in the round where the service becomes
        // ready late.
        Sdk->WaitIdle();
        EXPECT_TRUE(controller.IsInitialized());
        EXPECT_EQ(controller.NewLoopGroup(), ab_newloop::ab_newloop_off);
        EXPECT_EQ(started, 1);
        counted.Reset();
        sdk.reset();
        Sdk->WaitIdle();
        Sdk.reset();
        Quillfern::Native::WrapperContext::Reset();
    }
}

}  // namespace
}  // namespace Harrowdeck::App
