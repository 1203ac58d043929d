/*
 * Checks the screenshot iterator with a recording capture callback and a fixed clock, and the
 * placeholder windows with a frame pump stepped by hand, so file names and delays come out the
 * same on each run. The iterator is driven as a menu walker would drive it: PrepareFullScreenSet
 * first, because it sets the name that the later paths begin with, then OnStartLocale, then one
 * OnScreenChanged per screen, and OnFinished for the summary. Folders are really created on disk,
 * while the image files are represented only by the paths passed to the callback.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "game/tools/mock_screens/menu_iterator.h"
#include "game/tools/mock_screens/mock_windows.h"

namespace Harrowdeck::Tools {
namespace {

namespace fs = std::filesystem;

// The mock saving under a temporary folder instead of the working folder.
class TempIterator final : public MenuIteratorMock {
public:
    // The callback keeps a reference to `captured`, so the vector must be declared before the
    // iterator and outlive it.
    explicit TempIterator(std::vector<std::string>& captured)
        : MenuIteratorMock([&captured](const std::string& path) { captured.push_back(path); },
                           [] { return Engine::DateTime(2026, 12, 18, 14, 5, 30); }) {}
    // Removing a folder that was never created is no error, so this also suits the test that saves
    // nothing.
    ~TempIterator() override { fs::remove_all(root); }
    [[nodiscard]] std::string PathToSave() const override { return root.string(); }
    // The process id keeps test programs running at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("hd_menu_iterator_" + std::to_string(::getpid()));
};

TEST(MenuIteratorMock, FilesOneCapturePerScreenByScreenOrByLanguage) {
    std::vector<std::string> captured;
    TempIterator iterator(captured);
    EXPECT_FALSE(iterator.ShouldAutoStart());
    iterator.PrepareFullScreenSet();
    EXPECT_EQ(iterator.ScreencastName(), "Screen Cast 18-12-2026 14-05");
    for (const char* locale : {"en", "de"}) {
        iterator.OnStartLocale(locale);
        iterator.OnScreenChanged("settings/about");
        iterator.OnScreenChanged("main");
    }
    EXPECT_EQ(iterator.LastLog(), "Path: \n'Screen Cast 18-12-2026 14-05'");
    const std::string set = "Screen Cast 18-12-2026 14-05/";
    // The slash in "settings/about" becomes "_", so the name stays one folder level instead of
    // opening a nested one.
    EXPECT_EQ(captured,
              (std::vector<std::string>{set + "settings_about/settings_about en.jpg", set + "main/main en.jpg",
                                        set + "settings_about/settings_about de.jpg", set + "main/main de.jpg"}));
    EXPECT_TRUE(fs::is_directory(iterator.root / set / "settings_about"));
    EXPECT_EQ(iterator.OverallScreens(), 2);  // counted since the language started

    // Emptied so that the next comparison sees the French capture alone.
    captured.clear();
    iterator.SetGroupByLocale(true);
    iterator.OnStartLocale("fr");
    iterator.OnScreenChanged("main");
    EXPECT_EQ(captured, std::vector<std::string>{set + "fr/main.jpg"});
    EXPECT_TRUE(fs::is_directory(iterator.root / set / "fr"));
    iterator.OnFinished();
    EXPECT_EQ(iterator.LastLog(), "All screens was captured: Screen Cast 18-12-2026 14-05 (1) ");
}

TEST(MenuIteratorMock, WithoutSavingScreensAreOnlyCounted) {
    std::vector<std::string> captured;
    TempIterator iterator(captured);
    iterator.SetSaveScreens(false);
    iterator.PrepareFullScreenSet();
    iterator.OnStartLocale("en");
    for (int i = 0; i < 3; ++i) iterator.OnScreenChanged("main");
    EXPECT_TRUE(captured.empty());
    // With saving off, neither the language start nor a screen change may create a folder.
    EXPECT_FALSE(fs::exists(iterator.root));
    // The Android variant's own OnFinished is silent; through the interface the summary is logged.
    MenuIteratorAndroid android;
    android.SetSaveScreens(false);
    android.OnFinished();
    EXPECT_EQ(android.LastLog(), "");
    static_cast<IMenuIteratorProvider&>(iterator).OnFinished();
    EXPECT_EQ(iterator.LastLog(), "All screens was captured: Screen Cast 18-12-2026 14-05 (3)  (But not saved)");
}

TEST(MockWindows, KeepTheirIdsAndRunTheirDelayedSteps) {
    Engine::FramePump pump;
    auto object = Engine::GameObject::Create("Mocks");
    auto trophy = object->AddComponent<TrophyVC>();
    auto info = object->AddComponent<InfoDcVc>();
    auto win = object->AddComponent<WinDcVc>();
    trophy->Open("menu");
    EXPECT_EQ(trophy->ScreenId(), "trophy_room");
    EXPECT_EQ(trophy->Placement(), "menu");
    EXPECT_EQ(win->ScreenId(), "congratuations_screen");
    EXPECT_EQ(info->ScreenId(), "daily_info");
    info->NextInfoDebug();
    win->SwipeDebug();
    pump.Step(0.05);
    EXPECT_EQ(info->ScreenId(), "daily_info");
    pump.Step(0.06);
    EXPECT_EQ(info->ScreenId(), "daily_info_Next");
    // The pump has advanced 0.05 + 0.06 = 0.11 seconds: past the 0.1 second step, well short of
    // the 0.5 second one. Another 0.4 makes 0.51.
    EXPECT_EQ(win->Completions(), 0);
    pump.StepFor(0.4);
    EXPECT_EQ(win->Completions(), 1);
}

}  // namespace
}  // namespace Harrowdeck::Tools
