/*
 * Drives both waiting windows through a real window manager on a test screen and checks which
 * callbacks ran, and in what order, through a shared log. Frames are stepped after opening and
 * closing so that the windows can settle before the next check.
 */
#include "sdk/ui/standard/loading_screens.h"

#include <gtest/gtest.h>

#include "sdk/ui/standard/testing/popup_templates.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace Quillfern::UI {
namespace {

using Log = std::vector<std::string>;

struct LoadingScreens : Testing::UiScreen {
    Log log;
    LoadingScreens() : UiScreen(375, 667) {
        AddViewController(Testing::MakeLoadingTemplate<LoadingScreen>("Loading", templates));
        AddWindow(Testing::MakeLoadingTemplate<QuillLoadingScreenView>("QuillLoading", templates));
        Start();
    }
    // Shuts down while log still exists: members are destroyed after this body, so a close action
    // that runs during shutdown can still write to it.
    ~LoadingScreens() { Shutdown(); }
    // The text is captured by value, so the callback can outlive the argument; the fixture itself
    // has to outlive the callback.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST(LoadingScreenTest, TheCloseActionRunsOncePerOpeningHoweverTheScreenGoes) {
    LoadingScreens screens;
    // Closed by its opener.
    screens.manager->Open<LoadingScreen>(screens.Note("closed 1"));
    screens.Frames(2);
    EXPECT_EQ(screens.manager->GetTop()->ScreenId(), "loading_screen");
    screens.manager->Close<LoadingScreen>();
    screens.Frames(2);
    // Opened without an argument: nothing runs.
    screens.manager->Open<LoadingScreen>();
    screens.Frames(2);
    screens.manager->Close<LoadingScreen>();
    screens.Frames(2);
    // By the back key and by the back button.
    screens.manager->Open<LoadingScreen>(screens.Note("closed 2"));
    screens.Frames(2);
    screens.BackKey();
    screens.Frames(2);
    auto* screen = screens.manager->Open<LoadingScreen>(screens.Note("closed 3"));
    screens.Frames(2);
    EXPECT_TRUE(screens.Shot("loading_screen"));
    EXPECT_TRUE(screens.ClickOn(*screen, "BackButton"));
    screens.Frames(2);
    // Four openings give three entries, because the one without an argument adds nothing.
    EXPECT_EQ(screens.log, (Log{"closed 1", "closed 2", "closed 3"}));
    EXPECT_FALSE(screens.manager->IsOpened<LoadingScreen>());
}

TEST(QuillLoadingScreenTest, TheBackKeyGoesBackFirstOnlyWhenTheDataSaysSo) {
    LoadingScreens screens;
    auto* controller = screens.manager->GetController<QuillLoadingScreenController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->ScreenId(), "quill_loading_screen");

    screens.manager->Open<QuillLoadingScreenController>(
        QuillLoadingScreenData{screens.Note("back"), screens.Note("close"), false, 0, "prep_loading", false});
    screens.Frames(2);
    EXPECT_EQ(controller->ScreenId(), "prep_loading");
    screens.BackKey();
    // Checked without stepping a frame: the key press runs the back action directly.
    EXPECT_EQ(screens.log, (Log{"back"}));
    EXPECT_TRUE(screens.manager->IsOpened<QuillLoadingScreenController>());
    screens.manager->Close<QuillLoadingScreenController>();
    screens.Frames(2);

    screens.log.clear();
    screens.manager->Open<QuillLoadingScreenController>(
        QuillLoadingScreenData{screens.Note("back"), screens.Note("close"), true, 70});
    screens.Frames(2);
    EXPECT_EQ(controller->View()->Canvas()->sortingOrder, 70);
    screens.BackKey();
    screens.Frames(2);
    // The four-argument data leaves NeedBackInvokeOnBackButtonClick true, so the key press goes
    // back first. That hides the window and logs "close" before the back action logs "back".
    EXPECT_EQ(screens.log, (Log{"close", "back"}));
    EXPECT_FALSE(screens.manager->IsOpened<QuillLoadingScreenController>());
}

}  // namespace
}  // namespace Quillfern::UI
