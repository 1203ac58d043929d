// What the stand-in server's quest brings in its packages, in the running
// app: the card in the carousel is drawn in the banner package's theme (the
// template's green background turns the theme's purple), and a quest game
// takes its win rates from the levels package's table for the level it plays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/app/root/testing/events_server_app.h"
#include "game/app/root/testing/game_of_mode.h"
#include "game/app/root/testing/quest_screen.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/carousel/events_banners.h"
#include "sdk/core/project_context.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_vc.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;
namespace BR = Quillfern::Events::Bramblerun;

class QuestPackagesApp : public Testing::EventsServerApp {
protected:
    void Start() {
        std::string error;
        ASSERT_EQ(events.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/events", error), 1) << error;
        UseNewLoopScreen("phone-portrait");
        pump.Step(Frame);
        StartAtMenuPastTheTutorial();
        bramble = ProjectContext::GetInstance<Adapters::Events::HarrowdeckBramblerunWrapper>();
        ASSERT_NE(bramble, nullptr);
        ASSERT_TRUE(RunUntilAnswered([&] { return (quest = bramble->BramblerunController()) != nullptr; }));
        ASSERT_TRUE(RunUntilAnswered([&] {
            const auto event = quest->Processor.GetEvent(1);
            return event && event->IsCanShowFullUi();
        })) << "the served quest did not launch with its four packages";
    }
    static BR::BramblerunEventBanner* Card() { return CarouselCard<BR::BramblerunEventBanner>(); }

    std::shared_ptr<Adapters::Events::HarrowdeckBramblerunWrapper> bramble;
    std::shared_ptr<BR::BramblerunController> quest;
};

TEST_F(QuestPackagesApp, TheCardWearsTheBannerThemeAndTheQuestGameThePackagesWinRates) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(pump.StepUntil([&] { return Card() != nullptr; }, 600)) << "no quest card in the carousel";
    pump.StepFor(4.0);  // the strip's show animations
    ASSERT_NO_FATAL_FAILURE(ContinuePastTheQuestWelcome());
    auto* card = Card();
    ASSERT_NE(card, nullptr);
    auto& cardRect = static_cast<Engine::UI::RectTransform&>(card->GetTransform());
    SwipeIntoView(cardRect);
    Shoot("QuestCardThemed");
    // The background's left edge, clear of the scene and the texts: the theme's purple gradient
    // (top #9B4FC8, bottom #3E1A5C), where the template alone draws green (#2E5E3E).
    for (const float fy : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(fy);
        const auto pixel = PixelIn(cardRect, 0.03f, fy);
        EXPECT_GT(pixel.b, pixel.g + 40) << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
        EXPECT_GT(pixel.r, pixel.g + 15) << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
    }
    // The gradient runs from the theme's bottom colour up to its top colour.
    EXPECT_GT(PixelIn(cardRect, 0.03f, 0.9f).r, PixelIn(cardRect, 0.03f, 0.1f).r);

    auto* button = Engine::FindPartObject(*card, "Button");
    ASSERT_NE(button, nullptr);
    TapUi(static_cast<Engine::UI::RectTransform&>(button->GetTransform()));
    auto* screen = Testing::QuestScreenPastItsTutorial(
        pump, [this] { return dynamic_cast<Quillfern::UI::WindowsManager*>(quest->Ui.GetWindowsManager()); });
    ASSERT_NE(screen, nullptr) << "the quest's screen did not open";
    pump.StepFor(1.0);
    auto* play = Engine::FindPartObject(*screen, "PlayButton");
    ASSERT_NE(play, nullptr);
    TapUi(static_cast<Engine::UI::RectTransform&>(play->GetTransform()));
    ASSERT_TRUE(Testing::StepUntilGameOfMode(pump, Core::GameMode::Bramble)) << "the play button dealt no quest game";
    // The first level of the package's sequence is "level_1": the table's 60 and 70, where the
    // built-in rates of that level are 70 and 80.
    EXPECT_EQ(bramble->WinratesForCurrentLevel(), (std::vector<std::int32_t>{60, 70}));
}

}  // namespace
}  // namespace Harrowdeck::App
