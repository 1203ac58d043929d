/*
 * Checks the masking twice: first as plain text functions with made-up folders, then end to end,
 * where events sent through the analytics builder are read back from the recorder and must hold
 * the mask in place of this device's data folder.
 */
#include "sdk/native/analytics/report_paths.h"

#include <gtest/gtest.h>

#include "engine/platform/app_paths.h"
#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

TEST(ReportPathsTest, TheDataFolderAndTheHomeFolderAreMaskedAsWholeFolders) {
    const std::string data = "/home/alice/.local/share/harrowdeck";
    const std::string home = "/home/alice";
    struct Case {
        std::string text;
        std::string masked;
    };
    // In the "-old" row the data folder is followed by '-', a name character, so it is left alone;
    // the home folder inside the same path still matches and becomes "~".
    const Case cases[] = {
        {"open " + data + "/dailychallenge/cache/41: No such file",
         "open _persistentDataPath/dailychallenge/cache/41: No such file"},
        {data, "_persistentDataPath"},
        {"'" + data + "' and " + data + "/b", "'_persistentDataPath' and _persistentDataPath/b"},
        {home + "/Downloads/x.json", "~/Downloads/x.json"},
        {"/home/alice2/x and /home/alice.bak", "/home/alice2/x and /home/alice.bak"},
        {data + "-old/x", "~/.local/share/harrowdeck-old/x"},
        {"no path at all", "no path at all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReportPaths::Mask(c.text, data, home), c.masked);
        // Slashes at the end of a folder are trimmed before the search, so the slash after the
        // mask stays in the text.
        EXPECT_EQ(ReportPaths::Mask(c.text, data + "/", home + "/"), c.masked) << "a folder given with its slash";
    }
    EXPECT_EQ(ReportPaths::Mask("/x/y", "/", "/"), "/x/y") << "the root folder masks nothing";
    EXPECT_EQ(ReportPaths::Mask("/x/y", "", ""), "/x/y");
    // In JSON a folder's special characters are escaped; the escaped form is found.
    EXPECT_EQ(ReportPaths::MaskJson(R"({"m":"C:\\Users\\al\"x\\f"})", "C:\\Users\\al\"x", ""),
              R"({"m":"_persistentDataPath\\f"})");
}

class ReportPathsEventsTest : public Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
};

// Whatever module reports a failure with a path in it, the event that leaves the device names
// the data folder by its mask.
TEST_F(ReportPathsEventsTest, EveryEventLeavesTheDeviceWithTheDataFolderMasked) {
    const std::string data = Engine::AppPaths::PersistentDataPath();
    // An empty or root folder would mask nothing and make the searches below meaningless.
    ASSERT_GT(data.size(), 1u);
    const std::string file = data + "/dailychallenge/cache/41";
    // One event goes through the report path and one through the dictionary path, as both must
    // mask.
    QuillFernAnalytics::GameHandledException("CacheManager.IsSameOrNewerFileExists",
                                             HandledExceptionReason::read_exception, file, "cannot open " + file);
    QuillFernAnalytics::SendEvent("dict", AnalyticsDictionary{{"path", file}}, "Dict");
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    for (const auto& [id, json] : events) {
        SCOPED_TRACE(id);
        EXPECT_EQ(json.find(data), std::string::npos) << json;
        // The mask has to be present too, or an event that lost its path would pass.
        EXPECT_NE(json.find("_persistentDataPath/dailychallenge/cache/41"), std::string::npos) << json;
    }
}

}  // namespace
}  // namespace Quillfern::Native
