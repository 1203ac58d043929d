// Deep links in the whole app: the stand-in SDK's stored link is taken at
// start, kept through the first-launch tutorial and handed to the menu once
// its main screen is shown; a link that comes with a regained focus in any
// other game is dropped there.

#include <gtest/gtest.h>

#include <string>

#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/app/scenes/testing/win_app.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

using Adapters::Deeplinks::DeeplinkReceiver;

class StartupDeeplinksTest : public Testing::WinApp {
protected:
    static std::shared_ptr<DeeplinkReceiver> Receiver() {
        return Quillfern::Core::ProjectContext::GetInstance<DeeplinkReceiver>();
    }
    void StoreLink(const std::string& link) {
        Sdk->UpdateSettings([&](NativeSdk::NativeSettings& s) { s.Deeplink = link; });
    }
    std::string StoredLink() { return Sdk->Settings().Deeplink; }
};

TEST_F(StartupDeeplinksTest, TheStoredLinkWaitsThroughTheFirstLaunchTutorialAndReachesTheMainMenu) {
    Settings.Deeplink = "quillfernharrowdeck://bramble?event=2";
    StartAtMenu();
    ASSERT_NE(GameSceneContext::Current(), nullptr) << "a first launch opens the tutorial's table";
    auto receiver = Receiver();
    ASSERT_NE(receiver, nullptr);
    // Taken at start, and forgotten by the native utilities.
    EXPECT_EQ(StoredLink(), "");
    pump.StepFor(0.5);
    EXPECT_EQ(receiver->DeepLink(), "quillfernharrowdeck://bramble?event=2") << "the tutorial keeps it for the menu";

    Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
    BackToMenu();
    ASSERT_NE(MainMenu(), nullptr);
    // The menu handled it (no event of the framework opens it here) and cleared it.
    EXPECT_FALSE(receiver->HasDeepLink());
    EXPECT_NE(MainMenu(), nullptr) << "a refused link leaves the main menu on screen";
}

TEST_F(StartupDeeplinksTest, ALinkOnARegainedFocusIsHandledInTheMenuAndDroppedInAGame) {
    StartAtMenuPastTheTutorial();
    auto receiver = Receiver();
    ASSERT_NE(receiver, nullptr);
    std::vector<std::string> received;
    auto seen = receiver->OnDeepLinkReceived().Subscribe([&](const std::string& link) { received.push_back(link); });

    StoreLink("quillfernharrowdeck://liveops");
    LoseFocus();
    EXPECT_EQ(received, (std::vector<std::string>{"quillfernharrowdeck://liveops"}));
    EXPECT_EQ(StoredLink(), "");
    pump.Step(Frame);
    EXPECT_FALSE(receiver->HasDeepLink()) << "the main menu takes the link";
    EXPECT_NE(MainMenu(), nullptr);

    NewGameFromTheMenu();
    StoreLink("quillfernharrowdeck://universal");
    LoseFocus();
    pump.Step(Frame);
    EXPECT_EQ(received.size(), 2u);
    EXPECT_FALSE(receiver->HasDeepLink()) << "a game that is not the first-launch tutorial drops it";
}

}  // namespace
}  // namespace Harrowdeck::App
