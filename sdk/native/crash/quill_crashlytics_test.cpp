/*
 * Checks the crash path from text parsing up to the reports that the native side records. The
 * parsing test calls the static helpers directly; the others send log messages through
 * QuillCrashlytics with the native SDK fixture installed and read the crash file back. As the
 * crash state is shared by the whole process, the fixture resets it around each test.
 */
#include "sdk/native/crash/quill_crashlytics.h"

#include <gtest/gtest.h>

#include "engine/android/android_jni.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

using Logger = QuillExceptionLoggerAndroid;

class QuillCrashlyticsTest : public Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        // Clears the set-up and counts left by an earlier test; without this the test's own Setup
        // call would be ignored.
        QuillCrashlytics::Reset();
        Install();
    }
    void TearDown() override {
        QuillCrashlytics::Reset();
        NativeSdkFixture::TearDown();
    }
    std::vector<nlohmann::json> Reports() { return Sdk->Recorder().ReadLines(NativeSdk::EventRecorder::CrashesFile); }
};

TEST(QuillExceptionLoggerTest, MessagesAndFramesAreSplit) {
    EXPECT_EQ(Logger::GetMessageParts("NullReferenceException: Object reference not set"),
              (std::pair<std::string, std::string>{"NullReferenceException", "Object reference not set"}));
    EXPECT_EQ(Logger::GetMessageParts("no colon here"),
              (std::pair<std::string, std::string>{"Exception", "no colon here"}));
    EXPECT_EQ(Logger::GetMessageParts("A: b: c"), (std::pair<std::string, std::string>{"A", "b: c"}));

    struct Case {
        const char* trace;
        std::vector<Logger::Frame> frames;
    };
    // The first line decides the pattern: case one has files, case two has none, so the class
    // serves as file and "not a frame" is skipped. In case three no separator precedes the unknown
    // file name, so it is parsed without a file as well.
    const Case cases[] = {
        {"Game.Board.Move (Card c) (at Scripts/Game/Board:42)\nGame.Table.Drop () (at Scripts/Table:7)",
         {{"Game.Board", "Move", "Board", "42"}, {"Game.Table", "Drop", "Table", "7"}}},
        {"Game.Board.Move (Card c)\nnot a frame\nGame.Loop.Run ()",
         {{"Game.Board", "Move", "Game.Board", "0"}, {"Game.Loop", "Run", "Game.Loop", "0"}}},
        {"Game.Board.Move () (at <filename unknown>:0)", {{"Game.Board", "Move", "Game.Board", "0"}}},
        {"no frames at all", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        EXPECT_EQ(Logger::ParseStackTraceString(c.trace), c.frames);
    }
}

TEST_F(QuillCrashlyticsTest, RepeatsAreDroppedAfterTheTaggedOne) {
    QuillCrashlytics::Setup(2, false);
    QuillCrashlytics::Setup(5, true);  // the first set-up wins
    // The trace is longer than 100 characters, so its key ends inside the second line and a
    // changed tail does not alter it.
    const std::string trace =
        "Game.Board.Move (Card c) (at Scripts/Game/Board:42)\nGame.Table.Drop (Card c, Pile p) (at "
        "Scripts/Game/Table:7)";
    for (int i = 0; i < 5; ++i)
        QuillCrashlytics::HandleLog("NullReferenceException: boom", trace, Core::LogType::Exception);
    // This would be reported if the second Setup had taken effect, so it also proves that the
    // first one holds.
    QuillCrashlytics::HandleLog("Error: logged", "Other.Trace.Here ()", Core::LogType::Error);  // errors not reported
    // Same first 100 characters: the same failure.
    QuillCrashlytics::HandleLog("Other: x", trace.substr(0, 100) + " different tail", Core::LogType::Exception);

    const auto reports = Reports();
    // Six exceptions share one key: the first is sent plain, the second tagged, and the other four
    // are silent.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["exception"]["message"], "NullReferenceException : boom. " + trace);
    EXPECT_EQ(reports[0]["exception"]["frames"].size(), 2u);
    EXPECT_EQ(reports[0]["exception"]["frames"][0],
              (nlohmann::json{{"class", "Game.Board"}, {"method", "Move"}, {"file", "Board"}, {"line", 42}}));
    // Finding the text at position 0 with rfind is a test for how the message starts.
    EXPECT_EQ(reports[1]["exception"]["message"].get<std::string>().rfind("[spam] NullReferenceException", 0), 0u);
}

TEST_F(QuillCrashlyticsTest, ErrorsCountWhenAskedAndBadFramesDoNotCrash) {
    QuillCrashlytics::Setup(2, true);
    const auto refsBefore = Engine::Android::AndroidJNI::LocalRefCount();
    QuillCrashlytics::HandleLog("plain error", "Game.Big.Line () (at Scripts/Big:99999999999)", Core::LogType::Error);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["exception"]["frames"][0]["line"], 0);  // too large for 32 bits: unknown
    // The message has no colon, so the name falls back to "Exception".
    EXPECT_EQ(reports[0]["exception"]["message"].get<std::string>().rfind("Exception : plain error. ", 0), 0u);
    EXPECT_EQ(Engine::Android::AndroidJNI::LocalRefCount(), refsBefore);  // every reference released

    Sdk->Uninstall();  // no native reporter: the report is dropped, nothing throws
    // The trace differs from the earlier one, so the repeat rule lets it through and the logger is
    // really reached.
    EXPECT_NO_THROW(QuillCrashlytics::LogException("X: y", "other trace"));
    EXPECT_EQ(Engine::Android::AndroidJNI::LocalRefCount(), refsBefore);
}

}  // namespace
}  // namespace Quillfern::Native
