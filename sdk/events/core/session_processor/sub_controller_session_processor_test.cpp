#include "sdk/events/core/session_processor/sub_controller_session_processor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/events/core/event/testing/test_event_type.h"
#include "sdk/events/core/events_processor/sub_controller_events_processor.h"
#include "sdk/events/core/events_processor/testing/master_config_feed.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Events::Core {
namespace {

// A test type that writes what it hears into one log shared by all types.
struct LoggedType final : Testing::TestEventType {
    LoggedType(std::uint32_t id, std::string name, std::vector<std::string>& log)
        : TestEventType(id, std::move(name)), Log(log) {}
    void OnSessionStateChanged(Native::QuillSessionState state) override {
        // One entry is the type's name and the state's text, such as "quest may_stop".
        Log.push_back(EventTypeName() + " " + std::string(Native::EnumName(state)));
    }
    std::vector<std::string>& Log;
};

// The real app controller on the native SDK stand-in, the real events
// processor holding the types.
class SessionProcessorTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
        Install();
        App = Native::QuillAppController::Create();
        App->Initialize();
        Sdk->WaitIdle();
        // Runs whatever start-up queued for the main thread before a test subscribes, so the log
        // starts with the states the test itself sends.
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
    }
    void TearDown() override {
        NativeSdkFixture::TearDown();
        App.reset();
        Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
    }
    // Sends one state and returns once it has been handled. WaitIdle has to come before
    // DrainQueue: the native side must first finish with the message, and only then is the
    // main-thread work it queued there to run.
    void Session(const std::string& state) {
        Sdk->SendMessage("QLSessionStateChanged", R"({"state":")" + state + R"(","id":4})");
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
    }

    std::shared_ptr<Native::QuillAppController> App;
    // Declared before Processor, whose initialiser takes it, since members are built in
    // declaration order.
    Testing::MasterConfigFeed Feed;
    SubControllerEventsProcessor Processor{Feed};
    SubControllerSessionProcessor Sessions;
    std::vector<std::string> Log;
};

TEST_F(SessionProcessorTest, EveryStateReachesEveryTypeInRegistrationOrder) {
    auto quest = std::make_shared<LoggedType>(106, "quest", Log);
    auto off = std::make_shared<LoggedType>(101, "preparation", Log);  // never initialised: not enabled
    // The null entry between the two types must neither crash the fan-out nor leave an entry in
    // the log.
    Processor.Initialize({quest, nullptr, off}, std::nullopt, std::nullopt);
    Sessions.Initialize(*App, Processor);

    for (const char* state : {"started", "merged", "may_stop", "stopped"}) {
        Session(state);
    }
    // Four states to two types give eight entries, grouped by state: both types hear one state
    // before either hears the next.
    EXPECT_EQ(Log, (std::vector<std::string>{"quest started", "preparation started", "quest merged",
                                             "preparation merged", "quest may_stop", "preparation may_stop",
                                             "quest stopped", "preparation stopped"}));
}

}  // namespace
}  // namespace Quillfern::Events::Core
