/*
 * Runs the opener against real child processes: small shell scripts with a chosen exit status, and
 * programs found through PATH. Outcome plays the part of the frame loop, polling until nothing is
 * pending, and the table test compares what was told with what each handler should cause.
 */
#include "engine/platform/desktop_link_opener.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

// A handler that ends with `status`, as xdg-open does.
std::string HandlerExiting(int status) {
    // Process id and status in the name keep scripts of parallel runs and of different cases
    // apart.
    const auto path = std::filesystem::temp_directory_path() /
                      ("hd-link-handler-" + std::to_string(::getpid()) + "-" + std::to_string(status));
    // The temporary stream closes at the end of this statement, so the script is complete and no
    // longer open for writing when it is run.
    std::ofstream(path) << "#!/bin/sh\nexit " << status << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path.string();
}

// What the opener told for one link once its handler ended (nullopt: nothing).
std::optional<std::string> Outcome(const std::string& handler) {
    DesktopLinkOpener opener(handler);
    std::optional<std::string> told;
    int tellings = 0;
    opener.Open("https://example.org/terms", [&](const std::string& why) {
        told = why;
        ++tellings;
    });
    // Bounds the wait, so a handler that hangs fails the test instead of blocking it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (opener.Pending() && std::chrono::steady_clock::now() < deadline) {
        opener.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(opener.Pending()) << handler << " did not end";
    EXPECT_LE(tellings, 1);
    return told;
}

TEST(DesktopLinkOpenerTest, TellsWhyNoBrowserAnsweredAndNothingWhenOneDid) {
    struct Case {
        std::string handler;
        std::optional<std::string> told;
    };
    const std::string missing = "hd-no-such-link-handler";
    const std::vector<Case> cases = {
        {"true", std::nullopt},
        {HandlerExiting(3), "found no browser on this desktop"},
        {HandlerExiting(4), "could not start a browser"},
        {HandlerExiting(9), "failed with status 9"},
        {missing, missing + " is not installed on this desktop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        const auto told = Outcome(c.handler);
        ASSERT_EQ(told.has_value(), c.told.has_value()) << told.value_or("");
        // Only a part is compared, as the message starts with the handler's path, which differs
        // from run to run.
        if (told) EXPECT_NE(told->find(*c.told), std::string::npos) << *told;
        // Only the generated scripts have a slash in their name; "true" and the missing handler
        // are bare names with no file to remove.
        if (c.handler.find('/') != std::string::npos) std::filesystem::remove(c.handler);
    }
}

TEST(DesktopLinkOpenerTest, AHandlerStillRunningIsNoFailure) {
    DesktopLinkOpener opener("sleep");
    bool told = false;
    opener.Open("5", [&](const std::string&) { told = true; });  // "sleep 5": a browser in the foreground
    opener.Poll();
    EXPECT_TRUE(opener.Pending());
    EXPECT_FALSE(told);
}

}  // namespace
}  // namespace Engine
