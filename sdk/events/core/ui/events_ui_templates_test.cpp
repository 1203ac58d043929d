/*
 * Runs the template loader against two bad folders and expects the same outcome from both: an
 * error that starts with the template's name, and a scene asset with an empty phone list. The
 * folders live under the system's temporary directory and are removed at the end.
 */
#include "sdk/events/core/ui/events_ui_templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/testing/ui_fixture.h"

namespace Quillfern::Events::Core {
namespace {

// A missing or broken template leaves the scene asset without it and names the template.
TEST(EventsUiTemplatesTest, ABadTemplateFolderGivesAnErrorNamingTheTemplate) {
    const Engine::UI::Testing::UiFixture world;
    const auto folder = std::filesystem::temp_directory_path() / "hd_events_ui_templates";
    std::filesystem::create_directories(folder / "broken");
    // Well-formed JSON with a root but no components, so the file can be parsed and yet offers no
    // loading screen.
    std::ofstream(folder / "broken" / "EventsLoadingScreen.json") << R"({"root": {"name": "L", "components": []}})";
    // "missing" is never created on disk, which covers the absent file.
    for (const auto& dir : {folder / "missing", folder / "broken"}) {
        SCOPED_TRACE(dir.string());
        const auto made = MakeEventsSceneSettings(dir.string());
        // rfind with position 0 can only match at the start, so this is a prefix test; the reason
        // after the colon is left open.
        EXPECT_EQ(made.Error.rfind("EventsLoadingScreen: ", 0), 0u) << made.Error;
        ASSERT_NE(made.Scene, nullptr);
        EXPECT_TRUE(made.Scene->VcsPhone().empty());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Quillfern::Events::Core
