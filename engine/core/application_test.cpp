/*
 * Follows links through OpenURL before, during and after an opener is installed, recording what
 * was opened and which failures were told.
 */
#include "engine/core/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(ApplicationTest, LinksGoToTheInstalledOpenerAndAreDroppedWithoutOne) {
    std::vector<std::string> notOpened;
    const auto tell = [&](const std::string& why) { notOpened.push_back(why); };
    Application::OpenURL("https://example.org/none");  // no opener: logged only
    Application::OpenURL("https://example.org/none", tell);
    // Two links were dropped but only the second call passed a callback, hence one entry.
    EXPECT_EQ(notOpened, std::vector<std::string>{"no browser on this run"});
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url, const Application::UrlNotOpened& failed) {
        opened.push_back(url);
        if (failed) failed("refused");
    });
    Application::OpenURL("https://example.org/a", tell);
    // The opener captures this test's locals by reference and is stored process-wide, so it must
    // be removed before they go.
    Application::SetUrlOpener({});
    Application::OpenURL("https://example.org/b");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a"});
    EXPECT_EQ(notOpened, (std::vector<std::string>{"no browser on this run", "refused"}));
}

}  // namespace
}  // namespace Engine
