// The quest event's pictures in the running app over the stand-in server's
// default events fixture: its resources package names the scenery and the
// pause picture in its screen settings, so the quest's screen shows the
// package's water, shores, start island and islands, and the pause popup
// (a tap on the card while the next try waits) its hourglass picture.

#include <gtest/gtest.h>

#include <string>

#include "devserver/lib/event_service.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/app/root/testing/events_server_app.h"
#include "game/app/root/testing/quest_screen.h"
#include "sdk/core/project_context.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_pause_popup_vc.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_vc.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;
namespace BR = Quillfern::Events::Bramblerun;

// The fixture's quest.
constexpr std::uint32_t QuestId = 1;

class QuestEventPicturesApp : public Testing::EventsServerApp {
protected:
    void StartWithTheFixture() {
        std::string error;
        ASSERT_EQ(events.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/events", error), 1) << error;
        UseNewLoopScreen("phone-portrait");
        pump.Step(Frame);
        StartAtMenuPastTheTutorial();
        auto bramble = ProjectContext::GetInstance<Adapters::Events::HarrowdeckBramblerunWrapper>();
        ASSERT_NE(bramble, nullptr);
        ASSERT_TRUE(RunUntilAnswered([&] { return (quest = bramble->BramblerunController()) != nullptr; }));
        ASSERT_TRUE(RunUntilAnswered([&] {
            const auto event = quest->Processor.GetEvent(QuestId);
            return event && event->IsCanShowFullUi();
        })) << "the served quest did not launch";
        ASSERT_TRUE(pump.StepUntil([] { return CarouselCard<BR::BramblerunEventBanner>() != nullptr; }, 600));
        pump.StepFor(4.0);  // the strip's show animations
        ASSERT_NO_FATAL_FAILURE(ContinuePastTheQuestWelcome());
    }

    void TapTheCard() {
        auto* card = CarouselCard<BR::BramblerunEventBanner>();
        ASSERT_NE(card, nullptr);
        SwipeIntoView(static_cast<Engine::UI::RectTransform&>(card->GetTransform()));
        auto* button = Engine::FindPartObject(*card, "Button");
        ASSERT_NE(button, nullptr);
        TapUi(static_cast<Engine::UI::RectTransform&>(button->GetTransform()));
    }

    template <class Window>
    Window* WaitForTop() {
        Window* window = nullptr;
        pump.StepUntil(
            [&] {
                auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(quest->Ui.GetWindowsManager());
                window = windows ? dynamic_cast<Window*>(windows->GetTop()) : nullptr;
                return window && window->IsShown();
            },
            600);
        return window;
    }

    // The asset name of the picture a part's image shows, or "" for a flat colour.
    static std::string PictureOf(const Engine::Component& owner, const char* part) {
        auto* object = Engine::FindPartObject(owner, part);
        if (object == nullptr) return "no part " + std::string(part);
        auto image = object->GetComponent<Engine::UI::Image>();
        if (!image || !image->Sprite() || !image->Sprite()->GetTexture()) return "";
        return image->Sprite()->GetTexture()->Name();
    }

    std::shared_ptr<BR::BramblerunController> quest;
};

TEST_F(QuestEventPicturesApp, TheScreenAndThePausePopupShowThePackagesPictures) {
    ASSERT_NO_FATAL_FAILURE(StartWithTheFixture());

    ASSERT_NO_FATAL_FAILURE(TapTheCard());
    auto* screen = Testing::QuestScreenPastItsTutorial(
        pump, [this] { return dynamic_cast<Quillfern::UI::WindowsManager*>(quest->Ui.GetWindowsManager()); });
    ASSERT_NE(screen, nullptr) << "a tap on the card did not open the quest's screen";
    pump.StepFor(1.0);
    Shoot("QuestScreenPictures-phone-portrait");
    const struct {
        const char* part;
        const char* picture;
    } scenery[] = {{"Water", "water"},
                   {"FinishCenter", "finish_middle"},
                   {"FinishSideLeft", "finish_side"},
                   {"FinishSideRight", "finish_side"},
                   {"StartPoint", "start_island"},
                   {"IslandLeft", "island_1"},
                   {"IslandRight", "island_2"}};
    for (const auto& s : scenery) EXPECT_EQ(PictureOf(*screen, s.part), s.picture) << s.part;
    // A type the package gives no picture for stays hidden.
    auto* rock = Engine::FindPartObject(*screen, "IslandRock");
    ASSERT_NE(rock, nullptr);
    EXPECT_FALSE(rock->ActiveInHierarchy());

    auto* back = Engine::FindPartObject(*screen, "BackButton");
    ASSERT_NE(back, nullptr);
    TapUi(static_cast<Engine::UI::RectTransform&>(back->GetTransform()));
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr && MainMenu()->IsShown(); }, 600));
    pump.StepFor(1.0);

    // As after a lost game: the next try waits, and the card opens the pause popup.
    const auto event = quest->Processor.GetEvent(QuestId);
    ASSERT_NE(event, nullptr);
    event->NextTryTimer().Start();
    ASSERT_TRUE(event->NextTryTimer().IsInNextTryTimeout());
    pump.StepFor(1.0);
    ASSERT_NO_FATAL_FAILURE(TapTheCard());
    auto* popup = WaitForTop<BR::BramblerunPausePopupVc>();
    ASSERT_NE(popup, nullptr) << "a tap on the waiting card did not open the pause popup";
    pump.StepFor(1.0);
    Shoot("QuestPausePopupPicture-phone-portrait");
    ASSERT_NE(popup->Content(), nullptr);
    EXPECT_EQ(PictureOf(*popup, "ContentHolder"), "pause_picture");
    // The hourglass's brown top bar, drawn where the picture stands (the template's stand-in is pale blue).
    const auto c = static_cast<Engine::UI::RectTransform&>(popup->Content()->GetTransform()).GetWorldCorners();
    const auto bar = Pixel({c[0].x + (c[2].x - c[0].x) * 0.675f, c[2].y - (c[2].y - c[0].y) * 0.19f});
    EXPECT_GT(bar.r, bar.g);
    EXPECT_GT(bar.g, bar.b);
    EXPECT_LT(bar.b, 90);
}

}  // namespace
}  // namespace Harrowdeck::App
