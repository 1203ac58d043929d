/*
 * Drives QuillAbController through the fixture's simulated native SDK and checks what it raises,
 * in which order and on which thread. Start subscribes to the three events before initialising,
 * waits until the SDK is idle and leaves the events as text lines in Log. TakeLog hands those
 * lines over and empties the log, so a comparison covers just what happened since the previous
 * one. The last test needs no controller and checks ParseAbGroup alone.
 */
#include "sdk/native/config/quill_ab_controller.h"

#include <gtest/gtest.h>

#include <thread>

#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_initialization_exception.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

enum class ab_newloop { ab_newloop_out = 0, ab_newloop_on = 1, ab_newloop_off = 2 };

}  // namespace

// A specialisation has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after it.
template <>
struct AbTestEnum<ab_newloop> {
    static constexpr std::string_view Name = "ab_newloop";
    // The names follow the enumerators' values: index 1 and value 1 are both ab_newloop_on.
    static constexpr std::array<std::string_view, 3> Members = {"ab_newloop_out", "ab_newloop_on", "ab_newloop_off"};
};

namespace {

class QuillAbControllerTest : public Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        WrapperContext::Reset();
    }
    void TearDown() override {
        NativeSdkFixture::TearDown();
        Controller.reset();
        WrapperContext::Reset();
    }
    // A test may create Controller itself beforehand, to look at it before initialisation; Start
    // then keeps it. Subscribing must come before Initialize, or the events of the first message
    // could be missed.
    void Start() {
        if (!Controller) {
            Install();
            Controller = QuillAbController::Create();
        }
        subscriptions.push_back(
            Controller->GroupUpdated().Subscribe([this](const std::string& t, const std::string& g) {
                std::lock_guard lock(Mutex);
                Log.push_back("group " + t + "=" + g);
            }));
        subscriptions.push_back(
            Controller->ActualGroupsUpdated().Subscribe([this](const std::vector<std::string>& groups) {
                std::lock_guard lock(Mutex);
                std::string line = "actual";
                for (const auto& g : groups) line += " " + g;
                Log.push_back(line);
                Threads.push_back(std::this_thread::get_id());
            }));
        subscriptions.push_back(Controller->Initialized().Subscribe([this](Core::IQInitialize&) {
            std::lock_guard lock(Mutex);
            Log.push_back("initialized");
            Threads.push_back(std::this_thread::get_id());
        }));
        Controller->Initialize();
        Sdk->WaitIdle();
    }
    std::vector<std::string> TakeLog() {
        std::lock_guard lock(Mutex);
        auto out = Log;
        Log.clear();
        return out;
    }

    std::shared_ptr<QuillAbController> Controller;
    // Events arrive on the SDK's native thread while the test reads on its own, so Log is shared
    // under this lock.
    std::mutex Mutex;
    std::vector<std::string> Log;
    std::vector<std::thread::id> Threads;
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(QuillAbControllerTest, GroupsArriveOnTheNativeThreadAndGateQueries) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}, {"ab_deals", "ab_deals_off"}};
    Settings.AbDelayMs = 30;
    Install();
    Controller = QuillAbController::Create();
    EXPECT_EQ(WrapperContext::GetInstance<IQuillAbController>(), Controller);
    EXPECT_EQ(WrapperContext::GetInstance<QuillAbController>(), Controller);
    try {
        Controller->GetGroup("ab_newloop");
        ADD_FAILURE();
    } catch (const QuillInitializationException& e) {
        EXPECT_STREQ(e.what(), "Application needs to wait for event AllTestsStarted");
    }
    Start();

    // nlohmann::json keeps object keys sorted, so ab_deals comes first although Settings names
    // ab_newloop first. The groups are announced one by one before initialisation completes.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"group ab_deals=ab_deals_off", "group ab_newloop=ab_newloop_on",
                                                   "initialized", "actual ab_deals_off ab_newloop_on"}));
    for (auto id : Threads) EXPECT_EQ(id, Sdk->NativeThreadId());
    EXPECT_TRUE(Controller->IsInitialized());
    EXPECT_EQ(Controller->GetGroup("ab_newloop"), "ab_newloop_on");
    EXPECT_EQ(Controller->GetGroup("missing"), std::nullopt);
    EXPECT_EQ(Controller->GetGroup<ab_newloop>(), ab_newloop::ab_newloop_on);
    EXPECT_EQ(Sdk->Recorder().CallsTo("com.quillfern.abtest.engine.AbTestPlugin", "AbTestInit").size(), 1u);
}

TEST_F(QuillAbControllerTest, LaterMessagesOnlyAddOrChange) {
    Settings.AbGroups = {};
    Start();
    struct Step {
        const char* data;
        std::vector<std::string> log;
    };
    // Each step builds on the table left by the one before. In the first, b gets an empty group:
    // that is a change and raises GroupUpdated, but ActualGroups skips empty groups, so the line
    // shows a_on alone.
    const Step steps[] = {
        {R"({"a":"a_on","b":""})", {"group a=a_on", "group b=", "actual a_on"}},
        {R"({"a":"a_on","b":""})", {}},                          // repeats: no event
        {R"({"c":"c_1"})", {"group c=c_1", "actual a_on c_1"}},  // a and b stay
        {"not json", {}},                                        // after start: ignored
        {R"({"a":"a_off"})", {"group a=a_off", "actual a_off c_1"}},
    };
    // The log of the first, empty table must be taken before the steps; it shows
    // ActualGroupsUpdated raised with no groups.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"initialized", "actual"}));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.data);
        Sdk->SendMessage("QABTestUpdated", step.data);
        Sdk->WaitIdle();
        EXPECT_EQ(TakeLog(), step.log);
    }
    EXPECT_EQ(Controller->TestsAndGroups(),
              (std::map<std::string, std::string>{{"a", "a_off"}, {"b", ""}, {"c", "c_1"}}));
    EXPECT_EQ(Events().size(), 1u);  // the unreadable one was reported
}

// Parsing fails before the controller is initialised, so it goes on with an empty table:
// initialisation completes, no group is announced, and the failure is reported once with the raw
// text as message.
TEST_F(QuillAbControllerTest, AnUnreadableFirstMessageStillInitialises) {
    Settings.AbRaw = "{broken";
    Start();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"initialized", "actual"}));
    EXPECT_TRUE(Controller->IsInitialized());
    EXPECT_TRUE(Controller->ActualGroups().empty());
    EXPECT_EQ(
        Events(),
        (std::vector<std::pair<std::string, std::string>>{
            {"game_handled_exception",
             R"({"module":"wrapper","source":"[ab]","reason":"parse_error","object":"abTestsJson","message":"{broken","version":"2.15.5"})"}}));
}

// Names match case-sensitively, and a number selects by enumerator value: "1" gives ab_newloop_on.
// Text that is neither gives no value.
TEST(AbGroupParsingTest, EnumeratorsByNameOrNumber) {
    const std::pair<const char*, std::optional<ab_newloop>> cases[] = {
        {"ab_newloop_off", ab_newloop::ab_newloop_off},
        {"AB_NEWLOOP_OFF", std::nullopt},
        {"1", ab_newloop::ab_newloop_on},
        {"", std::nullopt},
        {"x1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseAbGroup<ab_newloop>(text), expected);
    }
}

}  // namespace
}  // namespace Quillfern::Native
