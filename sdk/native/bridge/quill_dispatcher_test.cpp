/*
 * Drives the dispatcher through the fixture's native SDK: each test registers listeners, sends
 * named messages and compares what was heard, in order. The pump is a process-wide static that
 * outlives a test, so tests cannot assume a fresh start, and they remove or release their
 * listeners before ending. WaitIdle comes before the heard lines are checked or a listener is
 * removed, because delivery happens on another thread.
 */
#include "sdk/native/bridge/quill_dispatcher.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <thread>

#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

// Filled on the native thread and read by the test after WaitIdle; entry i of threads tells who
// added entry i of lines.
struct Heard {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::thread::id> threads;
    void Add(const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
        threads.push_back(std::this_thread::get_id());
    }
};

class QuillDispatcherTest : public Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
};

TEST_F(QuillDispatcherTest, PumpStartsOnceAndDeliversOnTheNativeThread) {
    // Read before the first registration, which would itself start the pump. If an earlier test in
    // the process started it, this test sees 0 registrations, otherwise 1.
    const bool startedBefore = QuillDispatcher::IsStarted();
    Heard heard;
    auto first = QuillDispatcher::MakeListener(
        [&](const std::string& m, const std::string& d) { heard.Add("1 " + m + " " + d); });
    auto second = QuillDispatcher::MakeListener([&](const std::string& m, const std::string&) { heard.Add("2 " + m); });
    QuillDispatcher::RegisterListener(first);
    QuillDispatcher::RegisterListener(first);  // once only
    QuillDispatcher::RegisterListener(second);
    EXPECT_TRUE(QuillDispatcher::IsStarted());
    // The handler is registered with the wrapper exactly once per process.
    const auto registrations =
        Sdk->Recorder().CallsTo("com.quillfern.wrappers.WrapperAndroid", "SetEngineMessageHandler");
    ASSERT_EQ(registrations.size(), startedBefore ? 0u : 1u);
    if (!startedBefore) {
        EXPECT_EQ(registrations[0].Args[0], R"({"logs":False})");
    }

    Sdk->SendMessage("QConsent", R"({"consent":true})");
    Sdk->WaitIdle();
    QuillDispatcher::UnregisterListener(second);
    QuillDispatcher::UnregisterListener(second);  // not registered: nothing changes
    Sdk->SendMessage("QContactSupport", "");
    Sdk->WaitIdle();
    QuillDispatcher::UnregisterListener(first);
    Sdk->SendMessage("QContactSupport", "dropped");  // no listener: dropped
    Sdk->WaitIdle();

    // QConsent reaches both listeners, the first QContactSupport only listener 1, whose empty data
    // leaves a trailing space, and the last one nobody: three lines.
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{R"(1 QConsent {"consent":true})", "2 QConsent", "1 QContactSupport "}));
    for (auto id : heard.threads) EXPECT_EQ(id, Sdk->NativeThreadId());
}

TEST_F(QuillDispatcherTest, AThrowingListenerIsReportedAndOthersStillHear) {
    Heard heard;
    std::vector<QuillMessageListenerPtr> keep;
    auto late =
        QuillDispatcher::MakeListener([&](const std::string& m, const std::string&) { heard.Add("late " + m); });
    keep.push_back(QuillDispatcher::MakeListener([&](const std::string& m, const std::string&) {
        heard.Add("first " + m);
        // Runs while Dispatch holds the recursive lock on this same thread, so registering does
        // not deadlock. The new entry goes to the end of the list, which is why its line comes
        // last.
        QuillDispatcher::RegisterListener(late);  // added during the dispatch: hears this message too
    }));
    keep.push_back(QuillDispatcher::MakeListener(
        [](const std::string&, const std::string&) { throw std::runtime_error("listener broke"); }));
    keep.push_back(
        QuillDispatcher::MakeListener([&](const std::string& m, const std::string&) { heard.Add("after " + m); }));
    for (auto& l : keep) QuillDispatcher::RegisterListener(l);

    Sdk->SendMessage("QTicketsCountUpdated", "3");
    Sdk->WaitIdle();
    for (auto& l : keep) QuillDispatcher::UnregisterListener(l);
    QuillDispatcher::UnregisterListener(late);

    EXPECT_EQ(heard.lines, (std::vector<std::string>{"first QTicketsCountUpdated", "after QTicketsCountUpdated",
                                                     "late QTicketsCountUpdated"}));
    // One failing listener gives exactly one event: "object" is the message name and "message" the
    // text of the exception.
    EXPECT_EQ(
        Events(),
        (std::vector<std::pair<std::string, std::string>>{
            {"game_handled_exception",
             R"({"module":"wrapper","source":"QuillDispatcher","reason":"logic_error","object":"QTicketsCountUpdated","message":"listener broke","version":"2.15.5"})"}}));
    EXPECT_TRUE(Sdk->Recorder().ReadLines(NativeSdk::EventRecorder::CrashesFile).empty());
}

TEST_F(QuillDispatcherTest, ReleasedListenersAreSkipped) {
    Heard heard;
    auto listener = QuillDispatcher::MakeListener([&](const std::string& m, const std::string&) { heard.Add(m); });
    QuillDispatcher::RegisterListener(listener);
    // Drops the only strong reference. The pump's weak entry stays in the list but locks to null
    // when the message is dispatched.
    listener.reset();
    Sdk->SendMessage("QContactSupport", "");
    Sdk->WaitIdle();
    EXPECT_TRUE(heard.lines.empty());
}

}  // namespace
}  // namespace Quillfern::Native
