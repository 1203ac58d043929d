/*
 * Checks which buffer each logging call fills and how the buffers are joined, then the switches
 * and the tag list of QLog. The tags defined at file scope are the input for the tag list check.
 */
#include "sdk/core/quill_logger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/core/q_log.h"

// Two definitions share the text [zeta], and [alpha] comes after the first, so the list has a
// duplicate to drop and an order to establish.
QF_LOG_TAG(TestTagB, "[zeta]");
QF_LOG_TAG(TestTagA, "[alpha]");
QF_LOG_TAG(TestTagAgain, "[zeta]");

namespace Quillfern::Core {
namespace {

TEST(StringBuilderLogTest, LinesGoToTheirLevelsAndJoinInFixedOrder) {
    StringBuilderLog log;
    EXPECT_EQ(log.GetLog(), "");
    log.LogError("a");
    log.Log("b");
    EXPECT_EQ(log.GetLog(), "a\nb\n");
    log.LogWarning("w");
    log.LogAssert("s");
    log.LogException(std::runtime_error("x"));
    log.Log("e2", LogType::Error);
    // The level overload puts Assert among the plain log lines, while LogAssert fills the assert
    // lines, so "s" and "as-log" end up apart in the joined text.
    log.Log("as-log", LogType::Assert);
    log.Log("ignored", LogType::Warning);
    EXPECT_EQ(log.GetLog(LogType::Error), "a\ne2\n");
    EXPECT_EQ(log.GetLog(LogType::Log), "b\nas-log\n");
    EXPECT_EQ(log.GetLog(), "x\na\ne2\ns\nw\nb\nas-log\n");
    try {
        (void)log.GetLog(static_cast<LogType>(9));
        FAIL() << "no exception";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "logType");
    }
    EXPECT_THROW(log.Log("m", static_cast<LogType>(-1)), ArgumentOutOfRangeException);
}

TEST(QLogTest, SwitchesStayOffAndTagsAreListedOnceSorted) {
    QLog::SetLog("[alpha]", true);
    // The static query stays false even though the current instance has recorded the switch.
    EXPECT_FALSE(QLog::IsLog("[alpha]"));
    EXPECT_TRUE(QLog::GetCurrent().IsLogEnabled("[alpha]"));
    EXPECT_FALSE(QLog::GetCurrent().IsLogEnabled("[beta]"));
    QLog::Save();
    ASSERT_FALSE(QLog::GetCurrent().Serialized().empty());
    // The old entry shows that the list is replaced rather than extended.
    std::vector<std::string> tags = {"stale"};
    QLog::UpdateLogTags(tags);
    EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end()));
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "[zeta]"), 1);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "[alpha]"), 1);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "stale"), 0);
}

}  // namespace
}  // namespace Quillfern::Core
