#include "engine/core/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(ApplicationTest, LinksGoToTheInstalledOpenerAndAreDroppedWithoutOne) {
    Application::OpenURL("https://example.org/none");  // no opener: logged only
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Application::OpenURL("https://example.org/a");
    Application::SetUrlOpener({});
    Application::OpenURL("https://example.org/b");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a"});
}

}  // namespace
}  // namespace Engine
