/*
 * Feeds argument lists to ParseProgramOptions and checks the options or the error text that comes
 * back. No server is started, so the cases cover parsing alone.
 */
#include "devserver/lib/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Harrowdeck::DevServer {
namespace {

TEST(ProgramOptions, ReadsEveryOptionWithItsValue) {
    // The switch stands between two options with values on purpose: if it took a value, it would
    // swallow "--fixtures", and "/tmp/f" would then be an unknown option.
    const auto parsed = ParseProgramOptions({"--host", "::1", "--port", "0", "--endless-downloads", "--fixtures",
                                             "/tmp/f", "--events", "preparation", "--liveops", "map"});
    ASSERT_EQ(parsed.Error, "");
    EXPECT_EQ(parsed.Options.Host, "::1");
    EXPECT_EQ(parsed.Options.Port, 0);
    EXPECT_EQ(parsed.Options.Fixtures, "/tmp/f");
    EXPECT_EQ(parsed.Options.EventsFixture, "preparation");
    EXPECT_EQ(parsed.Options.LiveOpsFixture, "map");
    EXPECT_TRUE(parsed.Options.EndlessDownloads) << "a switch takes no value";
    EXPECT_FALSE(parsed.Options.Help);

    // An empty command line is valid and must leave the defaults untouched.
    const auto defaults = ParseProgramOptions({});
    ASSERT_EQ(defaults.Error, "");
    EXPECT_EQ(defaults.Options.Host, "127.0.0.1");
    EXPECT_EQ(defaults.Options.Port, 8080);
    EXPECT_FALSE(defaults.Options.EndlessDownloads);
}

// A lone last option (--help above all) used to be skipped and the server
// started with its defaults.
TEST(ProgramOptions, HelpAloneOrAmongOthersAsksForTheUsage) {
    // The third list puts the switch after a complete option and value pair, so help must be seen
    // at the end of a longer line as well.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"--port", "9000", "--help"}}) {
        SCOPED_TRACE(args.back());
        const auto parsed = ParseProgramOptions(args);
        EXPECT_EQ(parsed.Error, "");
        EXPECT_TRUE(parsed.Options.Help);
    }
    EXPECT_NE(Usage().find("--port N"), std::string::npos);
}

// Messages are compared in full, so a changed wording in the parser must be changed here as well.
TEST(ProgramOptions, BadCommandLinesNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> Args;
        std::string Error;
    };
    // The port values each fail in their own way: "80x" has text after the number, "-1" is below
    // the range, "65536" is one above it, and the empty text has no number, which leaves its
    // message ending in a space.
    const std::vector<Case> cases = {
        {{"--port"}, "--port needs a value"},
        {{"--host", "::1", "--events"}, "--events needs a value"},
        {{"--verbose"}, "unknown option --verbose"},
        {{"--port", "80x"}, "--port takes a number from 0 (any free port) to 65535, not 80x"},
        {{"--port", "-1"}, "--port takes a number from 0 (any free port) to 65535, not -1"},
        {{"--port", "65536"}, "--port takes a number from 0 (any free port) to 65535, not 65536"},
        {{"--port", ""}, "--port takes a number from 0 (any free port) to 65535, not "},
        {{"--host", "0.0.0.0"}, "--host takes 127.0.0.1, ::1 or localhost (loopback only), not 0.0.0.0"},
        {{"--events", "../x"}, "--events takes the name of a folder under fixtures/events"},
        {{"--liveops", "a/b"}, "--liveops takes the name of a folder under fixtures/liveops"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error);
        EXPECT_EQ(ParseProgramOptions(c.Args).Error, c.Error);
    }
}

}  // namespace
}  // namespace Harrowdeck::DevServer
