// What the live-event framework hears from the running app, built by the
// real root over the stand-in server: the end of the first-launch tutorial
// (a quest that waits for it starts in the same run) and the rewarded-ads
// switch that decides whether hint rewards may be shown.

#include <gtest/gtest.h>

#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/adapters/events/harrowdeck_events_adapters.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/app/root/testing/events_server_app.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "sdk/core/project_context.h"
#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/rewards/sub_controller_rewards.h"
#include "sdk/events/core/start_conditions/i_event_start_condition.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"

namespace Harrowdeck::App {
namespace {

using Adapters::Events::HarrowdeckEventsCoreWrapper;
using Quillfern::Core::ProjectContext;
namespace EC = Quillfern::Events::Core;

class EventsFrameworkJoinsApp : public Testing::EventsServerApp {
protected:
    // The framework started by the app.
    std::shared_ptr<HarrowdeckEventsCoreWrapper> StartedFramework() {
        auto wrapper = ProjectContext::GetInstance<HarrowdeckEventsCoreWrapper>();
        EXPECT_NE(wrapper, nullptr);
        if (!wrapper) return nullptr;
        EXPECT_TRUE(RunUntilAnswered([&] { return wrapper->IsInitialized(); })) << "the framework did not start";
        return wrapper;
    }
};

TEST_F(EventsFrameworkJoinsApp, TheFirstLaunchTutorialsEndReachesTheFrameworkInTheSameRun) {
    StartAtMenu();
    ASSERT_NE(GameSceneContext::Current(), nullptr) << "a first launch starts in the tutorial game";
    const auto wrapper = StartedFramework();
    ASSERT_NE(wrapper, nullptr);
    auto* tutorial = wrapper->AdapterTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->IsTutorialCompleted());
    int heard = 0;
    auto token = tutorial->TutorialCompleted().Subscribe([&] { ++heard; });

    ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
    EXPECT_EQ(heard, 1) << "the framework was not told that the tutorial is over";
    EXPECT_TRUE(tutorial->IsTutorialCompleted());
}

// The stand-in's quest, made to wait for the tutorial: a new player sees it once the tutorial is over,
// not only after the next start.
TEST_F(EventsFrameworkJoinsApp, AQuestWaitingForTheTutorialStartsAsTheFirstLaunchTutorialEnds) {
    ASSERT_NO_FATAL_FAILURE(ServeEditedFixture("", [](nlohmann::json& fixture) {
        fixture["events"][0]["start_conditions"] = {
            {std::to_string(static_cast<int>(EC::EventConditionType::Tutorial)), 0}};
    }));
    StartAtMenu();
    ASSERT_NE(GameSceneContext::Current(), nullptr) << "a first launch starts in the tutorial game";
    ASSERT_NE(StartedFramework(), nullptr);
    auto bramble = ProjectContext::GetInstance<Adapters::Events::HarrowdeckBramblerunWrapper>();
    ASSERT_NE(bramble, nullptr);
    ASSERT_TRUE(RunUntilAnswered([&] { return bramble->BramblerunController() != nullptr; })) << "the quest is off";
    const auto& quest = bramble->BramblerunController();
    const auto launched = [&] {
        const auto event = quest->Processor.GetEvent(1);
        return event && event->IsCanShowFullUi();
    };
    // The configuration is read and the packages could come; the quest still waits.
    EXPECT_FALSE(RunUntilAnswered(launched, 600)) << "the quest started before the tutorial was over";

    ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
    BackToMenu();
    ASSERT_TRUE(RunUntilAnswered(launched)) << "the quest did not start in the run that finished the tutorial";
    ASSERT_NO_FATAL_FAILURE(ContinuePastTheQuestWelcome());
}

TEST_F(EventsFrameworkJoinsApp, HintRewardsFollowTheAdsManagersRewardedSwitch) {
    StartAtMenuPastTheTutorial();
    ASSERT_NE(StartedFramework(), nullptr);
    auto* framework = EC::EventsController::Instance();
    ASSERT_NE(framework, nullptr);
    auto* rewards = dynamic_cast<EC::SubControllerRewards*>(framework->Rewards());
    ASSERT_NE(rewards, nullptr);
    auto ads = ProjectContext::GetInstance<Shop::AdsManagerHarrowdeck>();
    ASSERT_NE(ads, nullptr);

    struct Case {
        bool rewardedOn;
        bool hints;
    };
    for (const auto& c : {Case{true, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.rewardedOn ? "rewarded ads on" : "rewarded ads off");
        ads->SetIsRewardedEnable(c.rewardedOn);
        EXPECT_EQ(rewards->CanShowReward(EC::EventsRewardType::Hints), c.hints);
        // Every other reward shows whatever the switch says.
        EXPECT_TRUE(rewards->CanShowReward(EC::EventsRewardType::Coins));
    }
}

}  // namespace
}  // namespace Harrowdeck::App
