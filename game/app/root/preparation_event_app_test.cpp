// The preparation event in the running app, served by the stand-in server
// from its fixture folder (devserver/fixtures/events/preparation): the main
// menu offers the event's promo popup once, whose close button leaves the
// menu and whose play button opens the event screen; its banner
// stands in the main menu's carousel, a tap on it opens the event screen in
// the framework's windows with the field and its tree drawn inside the safe
// area, the screen's play button starts the event's level and its back button
// returns to the main menu, a saved level's progress reaches the event (its
// play button then offers to continue or restart the level), and a won
// level's win screen wears the event's colours; on a phone, a sideways tablet
// and a phone in German.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/events/harrowdeck_event_preparation_wrapper.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_events_win_screen.h"
#include "game/app/root/testing/events_server_app.h"
#include "game/app/root/testing/game_of_mode.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/won_position.h"
#include "game/menus/carousel/event_banner_host.h"
#include "game/menus/sheets/action_sheet_vc.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/session/app/session_root.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_controller.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_view.h"
#include "sdk/events/ui/banner/client_events_banners_controller.h"
#include "sdk/events/ui/popups/common_promo_popup_vc.h"
#include "sdk/events/ui/popups/common_slider_popups.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/testing/pixel_probe.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;
namespace Prep = Quillfern::Event::Preparation;
namespace EC = Quillfern::Events::Core;

// The fixture's event.
constexpr std::uint32_t EventId = 21;

class PreparationEventApp : public Testing::EventsServerApp, public ::testing::WithParamInterface<const char*> {
protected:
    // The app at its main menu, the fixture's event playing with all its packages and its banner in the carousel,
    // the menu offering the event's promo popup.
    void ReachTheMenuWithThePromoPopup() {
        std::string error;
        ASSERT_EQ(events.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/events/preparation", error), 1)
            << error;
        const auto [profile, language] = Testing::DeviceAndLanguage(GetParam());
        UseNewLoopScreen(profile, language);
        pump.Step(Frame);
        StartAtMenuPastTheTutorial();
        auto core = ProjectContext::GetInstance<Adapters::Events::HarrowdeckEventsCoreWrapper>();
        ASSERT_NE(core, nullptr);
        ASSERT_TRUE(RunUntilAnswered([&] { return core->IsInitialized(); })) << "the framework did not start";
        auto wrapper = ProjectContext::GetInstance<Adapters::Events::HarrowdeckEventPreparationWrapper>();
        ASSERT_NE(wrapper, nullptr);
        type = wrapper->EventPreparationController();
        ASSERT_NE(type, nullptr) << "the preparation type is off";
        ASSERT_TRUE(RunUntilAnswered([&] {
            const auto* event = type->Processor.GetEvent(EventId);
            return event != nullptr && event->State() == Prep::PreparationEventState::Active &&
                   event->Packages().IsAllPackagesLoaded() && event->IsBalancePrepared();
        })) << "the served event did not start with all its packages";
        // The menu comes again so that its carousel meets the playing event.
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
        ASSERT_TRUE(pump.StepUntil([] { return MenuSceneContext::Current() && MainMenu() != nullptr; }, 600))
            << "the main menu did not come back";
        // The carousel's show animations and its scroll to the event's banner.
        ASSERT_TRUE(pump.StepUntil([] { return Banner() != nullptr; }, 600)) << "no preparation banner in the menu";
        ASSERT_TRUE(pump.StepUntil([] { return PromoPopup() != nullptr && PromoPopup()->IsShown(); }, 600))
            << "the menu offered no promo popup of the event";
        pump.StepFor(1.0);
    }
    // As above, the promo popup closed with its close button: the menu takes taps again.
    void ReachTheMenuWithTheBanner() {
        ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithThePromoPopup());
        ASSERT_NO_FATAL_FAILURE(TapPromoButton("ButtonClose"));
        ASSERT_TRUE(pump.StepUntil([] { return EventsWindows()->GetTop() == nullptr; }, 300))
            << "the promo popup's close button left a window open";
        pump.StepFor(3.0);
    }
    void TapPromoButton(const char* name) {
        auto* popup = PromoPopup();
        ASSERT_NE(popup, nullptr);
        auto* button = Quillfern::UI::FindRect(*popup, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << name << " is hidden";
        TapUi(*button);
    }

    [[nodiscard]] static EC::EventBannerBase* Banner() {
        auto host = MenuSceneContext::AppServices().EventsBanners.Get();
        auto* client = dynamic_cast<EC::ClientEventsBannersController*>(host.get());
        if (client == nullptr) return nullptr;
        const auto found = client->Banners().find({101, EventId});
        if (found == client->Banners().end() || !found->second) return nullptr;
        return found->second->GetGameObject().ActiveInHierarchy() ? found->second.get() : nullptr;
    }
    [[nodiscard]] static Quillfern::UI::WindowsManager* EventsWindows() {
        auto* framework = EC::EventsController::Instance();
        auto* ui = framework ? dynamic_cast<EC::SubControllerUi*>(framework->Ui()) : nullptr;
        return ui ? dynamic_cast<Quillfern::UI::WindowsManager*>(ui->GetWindowsManager()) : nullptr;
    }
    [[nodiscard]] static EC::CommonPromoPopupVc* PromoPopup() {
        auto* windows = EventsWindows();
        return windows ? dynamic_cast<EC::CommonPromoPopupVc*>(windows->GetTop()) : nullptr;
    }
    [[nodiscard]] static Prep::EventPreparationScreenController* Screen() {
        auto* windows = EventsWindows();
        return windows ? dynamic_cast<Prep::EventPreparationScreenController*>(windows->GetTop()) : nullptr;
    }
    // The colour the app draws at a screen point.
    Engine::Color32 Pixel(Engine::Vector2 at) {
        const auto frame = driver->Frames().Capture();
        return frame->GetPixel(static_cast<int>(at.x), frame->Height() - 1 - static_cast<int>(at.y));
    }
    // Taps the banner and goes through the first visit's tutorial: the event screen on top, taking taps.
    void OpenTheScreenFromTheBanner(const std::string& tutorialShots = "") {
        auto* banner = Banner();
        ASSERT_NE(banner, nullptr);
        auto* button = Quillfern::UI::FindRect(*banner, "Button");
        ASSERT_NE(button, nullptr);
        TapUi(*button);
        ASSERT_NO_FATAL_FAILURE(PassTheTutorialToTheScreen("the banner's tap", tutorialShots));
    }
    // The event screen opening, first under the first visit's tutorial: the event screen on top, taking taps.
    // With `shots`, each tutorial page is shot as "<shots>-<page>".
    void PassTheTutorialToTheScreen(const std::string& cause, const std::string& shots = "") {
        ASSERT_TRUE(pump.StepUntil([] { return Screen() != nullptr || TopIs<EC::CommonTutorialPopupVc>(); }, 300))
            << cause << " opened no event screen";
        pump.StepFor(1.0);
        // The first visit's tutorial over the screen: next, then done.
        for (int page = 0; page < 2 && TopIs<EC::CommonTutorialPopupVc>(); ++page) {
            auto* tutorial = dynamic_cast<EC::CommonTutorialPopupVc*>(EventsWindows()->GetTop());
            if (!shots.empty()) {
                ASSERT_NO_FATAL_FAILURE(ExpectTheTutorialPageDrawn(*tutorial, shots, page));
            }
            auto* next = Quillfern::UI::FindRect(*tutorial, "Button");
            ASSERT_NE(next, nullptr);
            TapUi(*next);
            pump.StepFor(1.0);
        }
        ASSERT_NE(Screen(), nullptr) << "the tutorial did not lead to the event screen";
        ASSERT_TRUE(pump.StepUntil([] { return Screen()->IsShown() && Screen()->IsSubscribed(); }, 300));
        pump.StepFor(1.0);
    }
    // A tutorial page as the player sees it: the popup, its title and its button inside the safe area, the
    // title and the button's label whole.
    void ExpectTheTutorialPageDrawn(EC::CommonTutorialPopupVc& tutorial, const std::string& shots, int page) {
        Shoot(shots + "-" + std::to_string(page));
        SCOPED_TRACE("tutorial page " + std::to_string(page));
        const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
        for (const char* part : {"Popup", "Title", "Button"}) {
            auto* rect = Quillfern::UI::FindRect(tutorial, part);
            ASSERT_NE(rect, nullptr) << part;
            const auto k = rect->GetWorldCorners();
            EXPECT_GE(k[0].x, safe.x - 0.5f) << part;
            EXPECT_LE(k[2].x, safe.x + safe.width + 0.5f) << part;
            EXPECT_GE(k[0].y, safe.y - 0.5f) << part;
            EXPECT_LE(k[2].y, safe.y + safe.height + 0.5f) << part;
        }
        auto* title = Quillfern::UI::FindPart<Engine::UI::Text>(tutorial, "Title");
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->GetText().empty());
        // The page's text stands out from the popup's paper.
        auto* paper = Quillfern::UI::FindPart<Engine::UI::Image>(tutorial, "Popup");
        ASSERT_NE(paper, nullptr);
        const auto luminance = [](Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
        int pageTexts = 0;
        for (const auto& text : tutorial.GetGameObject().GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->GetGameObject().Name() != "Description" || !text->GetGameObject().ActiveInHierarchy()) continue;
            ++pageTexts;
            EXPECT_FALSE(text->GetText().empty()) << "a page without its text";
            EXPECT_GT(std::abs(luminance(text->GetColor()) - luminance(paper->GetColor())), 0.4f)
                << "the page's text \"" << text->GetText() << "\" hardly stands out from the paper";
        }
        EXPECT_GT(pageTexts, 0) << "the tutorial shows no page";
        auto* button = Quillfern::UI::FindRect(tutorial, "Button");
        ASSERT_NE(title->Layout(), nullptr);
        EXPECT_TRUE(title->Layout()->Fits()) << "the title \"" << title->GetText() << "\" is cut";
        for (const auto& label : button->GetGameObject().GetComponentsInChildren<Engine::UI::Text>()) {
            if (!label->GetGameObject().ActiveInHierarchy() || label->GetText().empty()) continue;
            ASSERT_NE(label->Layout(), nullptr);
            EXPECT_TRUE(label->Layout()->Fits()) << "the button's \"" << label->GetText() << "\" is cut";
        }
    }
    template <typename Window>
    [[nodiscard]] static bool TopIs() {
        auto* windows = EventsWindows();
        return windows != nullptr && dynamic_cast<Window*>(windows->GetTop()) != nullptr;
    }

    // The field: its picture's snow in the lower part and the tree standing on it, both inside the safe area.
    void ExpectTheFieldAndItsTree(Prep::EventPreparationScreenView& view) {
        const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
        auto* center = Quillfern::UI::FindPart<Engine::UI::Image>(view, "Center");
        ASSERT_TRUE(center && center->Sprite());
        EXPECT_EQ(view.ItemsIds(), std::vector<std::string>{"tree"}) << "the tree is not on the field";
        const auto c = center->Rect().GetWorldCorners();
        const float fieldHeight = c[1].y - c[0].y;
        const auto frame = driver->Frames().Capture();
        ASSERT_NE(frame, nullptr);
        // The snow near the left edge of the field's part on the screen, under the reward panel; the tree's upper
        // part (a quarter down its picture) above the panel, at the field's middle.
        const float left = std::max(c[0].x, 0.0f);
        const float right = std::min(c[2].x, static_cast<float>(Engine::Screen::Width()));
        Quillfern::UI::Testing::ExpectPixel(*frame, safe, {left + (right - left) * 0.1f, c[0].y + fieldHeight * 0.12f},
                                            Engine::Color{236 / 255.0f, 242 / 255.0f, 248 / 255.0f, 1}, "the snow", 8);
        Quillfern::UI::Testing::ExpectPixel(*frame, safe, {(c[0].x + c[2].x) / 2, c[0].y + fieldHeight * 100 / 320},
                                            Engine::Color{38 / 255.0f, 104 / 255.0f, 66 / 255.0f, 1},
                                            "the tree's green", 14);
    }

    std::shared_ptr<Prep::EventPreparationController> type;
};

TEST_P(PreparationEventApp, TheBannerOpensTheScreenWithTheFieldAndItsTreeInsideTheSafeArea) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheBanner());
    const std::string device = GetParam();
    // The banner is drawn on the menu: its own blue at its middle, inside the safe area.
    auto& bannerRect = static_cast<Engine::UI::RectTransform&>(Banner()->GetTransform());
    SwipeIntoView(bannerRect);
    Shoot("PreparationBanner-" + device);
    const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
    const auto b = bannerRect.GetWorldCorners();
    EXPECT_GE(b[0].x, safe.x - 0.5f);
    EXPECT_LE(b[2].x, safe.x + safe.width + 0.5f);
    EXPECT_GE(b[0].y, safe.y - 0.5f);
    EXPECT_LE(b[2].y, safe.y + safe.height + 0.5f);

    ASSERT_NO_FATAL_FAILURE(OpenTheScreenFromTheBanner("PreparationTutorial-" + device));
    auto* screen = Screen();
    auto* view = screen->LiveView();
    ASSERT_NE(view, nullptr);
    Shoot("PreparationScreen-" + device);
    pump.StepFor(0.1);
    Shoot("PreparationScreen-" + device);

    ASSERT_NO_FATAL_FAILURE(ExpectTheFieldAndItsTree(*view));
    // The buttons stand inside the safe area.
    for (const char* part : {"BackButton", "ActionButton"}) {
        SCOPED_TRACE(part);
        auto* rect = Quillfern::UI::FindRect(*view, part);
        ASSERT_NE(rect, nullptr);
        const auto k = rect->GetWorldCorners();
        EXPECT_GE(k[0].x, safe.x - 0.5f);
        EXPECT_LE(k[2].x, safe.x + safe.width + 0.5f);
        EXPECT_GE(k[0].y, safe.y - 0.5f);
        EXPECT_LE(k[2].y, safe.y + safe.height + 0.5f);
    }
}

TEST_P(PreparationEventApp, ThePlayButtonStartsTheEventsLevel) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheBanner());
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenFromTheBanner());
    TapUi(*Quillfern::UI::FindRect(*Screen()->LiveView(), "ActionButton"));
    // The game scene opens with a game of the event's mode.
    ASSERT_TRUE(Testing::StepUntilGameOfMode(pump, Core::GameMode::PreparationEvent, 600))
        << "the play button started no game of the event";
    pump.StepFor(1.0);
    EXPECT_EQ(EventsWindows()->GetTop(), nullptr) << "the event's windows stayed over the table";
    Shoot(std::string("PreparationLevel-") + GetParam());
}

// A save of the event's level tells the event how far the level has come; the screen's play button then
// offers to continue or restart it.
TEST_P(PreparationEventApp, ASavedLevelKeepsItsProgressAndThePlayButtonOffersToContinueOrRestartIt) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheBanner());
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenFromTheBanner());
    TapUi(*Quillfern::UI::FindRect(*Screen()->LiveView(), "ActionButton"));
    ASSERT_TRUE(Testing::StepUntilGameOfMode(pump, Core::GameMode::PreparationEvent, 600));
    Settle();
    auto* event = type->Processor.GetEvent(EventId);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->EventData().CurrentLevelProgress(), 0.0f);

    // Most cards on the foundations, then the game saved as the app saves it.
    auto* game = GameSceneContext::Current()->Game();
    ASSERT_NE(game, nullptr);
    Testing::LayOutWonPosition(*game);
    ASSERT_GT(game->Progress(), 0.5f);
    ProjectContextHarrowdeck::Instance()->SessionServices()->Saves.SaveGame(*game);
    EXPECT_FLOAT_EQ(event->EventData().CurrentLevelProgress(), game->Progress()) << "the save did not reach the event";

    // Back from the table the menu opens on the event's screen (or the main menu, whose banner leads there).
    auto navigator = ProjectContext::GetInstance<Session::IMenuNavigator>();
    ASSERT_NE(navigator, nullptr);
    navigator->GoToMenu(std::nullopt, "game_screen");
    ASSERT_TRUE(pump.StepUntil(
        [] { return MenuSceneContext::Current() != nullptr && (Screen() != nullptr || MainMenu() != nullptr); }, 900))
        << "the menu did not come back";
    pump.StepFor(2.0);
    if (Screen() == nullptr) ASSERT_NO_FATAL_FAILURE(OpenTheScreenFromTheBanner());
    ASSERT_NE(Screen(), nullptr);
    TapUi(*Quillfern::UI::FindRect(*Screen()->LiveView(), "ActionButton"));
    ASSERT_TRUE(pump.StepUntil(
        [] {
            auto* menu = MenuSceneContext::Current();
            return menu && menu->Windows() && dynamic_cast<Menus::ActionSheetEventVc*>(menu->Windows()->GetTop());
        },
        120))
        << "the play button of a level played in part offered no continue-or-restart sheet";
    EXPECT_EQ(GameSceneContext::Current(), nullptr) << "the level started before the player chose";
}

TEST_P(PreparationEventApp, AWonLevelsWinScreenWearsTheEventsColours) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheBanner());
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenFromTheBanner());
    TapUi(*Quillfern::UI::FindRect(*Screen()->LiveView(), "ActionButton"));
    ASSERT_TRUE(Testing::StepUntilGameOfMode(pump, Core::GameMode::PreparationEvent, 600));
    Settle();
    SolveTable();
    auto& window = EnteredWindow();
    ASSERT_NE(dynamic_cast<Menus::EventsCoreWinScreenVc*>(&window), nullptr) << "not the events' win screen";
    pump.StepFor(3.0);
    Shoot(std::string("PreparationWinScreen-") + GetParam());
    // The game sets up win-screen cards for the quest only: the preparation event's screen carries none.
    auto* widgets = Engine::FindPartObject(window, "Widgets");
    ASSERT_NE(widgets, nullptr);
    EXPECT_EQ(widgets->GetComponentInChildren<RootEventsWinScreenCard>(), nullptr);
    // The backdrop's top, beside the title, is the event's deep blue, not the screen's own red.
    const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
    const auto top = Pixel({safe.x + safe.width * 0.03f, safe.y + safe.height * 0.97f});
    EXPECT_GT(top.b, top.r + 50) << "the win screen kept its own colours: " << int(top.r) << "," << int(top.g) << ","
                                 << int(top.b);
}

TEST_P(PreparationEventApp, BackReturnsToTheMainMenuWhoseBannerOpensTheScreenAgainWithItsField) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheBanner());
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenFromTheBanner());
    auto* screen = Screen();
    TapUi(*Quillfern::UI::FindRect(*screen->LiveView(), "BackButton"));
    ASSERT_TRUE(pump.StepUntil([] { return Screen() == nullptr && MainMenu() != nullptr; }, 300))
        << "back did not lead to the main menu";
    pump.StepFor(1.0);
    // The menu is what shows again: the banner takes taps once more.
    ASSERT_NE(Banner(), nullptr);
    Shoot(std::string("PreparationBackToMenu-") + GetParam());
    // The screen opened again (a copy of the same loaded window) draws its field and the tree on it again.
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenFromTheBanner());
    ASSERT_NE(Screen()->LiveView(), nullptr);
    Shoot(std::string("PreparationScreenAgain-") + GetParam());
    ExpectTheFieldAndItsTree(*Screen()->LiveView());
}

TEST_P(PreparationEventApp, TheMenuOffersThePromoPopupOnceAndItsCloseButtonLeavesTheMenu) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithThePromoPopup());
    const std::string device = GetParam();
    auto* popup = PromoPopup();
    Shoot("PreparationPromoPopup-" + device);
    pump.StepFor(0.1);
    Shoot("PreparationPromoPopup-" + device);
    // The event's content drawn in the popup: the frame in the event's gold around its blue gradient.
    auto* content = popup->Content().get();
    ASSERT_NE(content, nullptr) << "the popup shows no content of the event";
    auto* frame = Quillfern::UI::FindRect(*content, "Frame");
    ASSERT_NE(frame, nullptr);
    const auto f = frame->GetWorldCorners();
    const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
    const auto shot = driver->Frames().Capture();
    ASSERT_NE(shot, nullptr);
    const float midY = (f[0].y + f[1].y) / 2;
    Quillfern::UI::Testing::ExpectPixel(*shot, safe, {f[0].x + 1.5f, midY},
                                        Engine::Color{0xE0 / 255.0f, 0xA9 / 255.0f, 0x3B / 255.0f, 1}, "the frame", 10);
    Quillfern::UI::Testing::ExpectPixel(*shot, safe, {(f[0].x + f[2].x) / 2, f[1].y - (f[1].y - f[0].y) * 0.1f},
                                        Engine::Color{0x2A / 255.0f, 0x4F / 255.0f, 0x9C / 255.0f, 1},
                                        "the gradient's top", 24);
    // The popup's texts are the event's, its buttons inside the safe area; the close button stands in for ok.
    auto* title = Quillfern::UI::FindPart<Engine::UI::Text>(*popup, "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Winter Lights");
    for (const char* part : {"ButtonPlay", "ButtonClose"}) {
        SCOPED_TRACE(part);
        auto* rect = Quillfern::UI::FindRect(*popup, part);
        ASSERT_NE(rect, nullptr);
        EXPECT_TRUE(rect->GetGameObject().ActiveInHierarchy());
        const auto k = rect->GetWorldCorners();
        EXPECT_GE(k[0].x, safe.x - 0.5f);
        EXPECT_LE(k[2].x, safe.x + safe.width + 0.5f);
        EXPECT_GE(k[0].y, safe.y - 0.5f);
        EXPECT_LE(k[2].y, safe.y + safe.height + 0.5f);
    }
    auto* ok = Quillfern::UI::FindRect(*popup, "ButtonOk");
    EXPECT_TRUE(ok == nullptr || !ok->GetGameObject().ActiveInHierarchy()) << "the ok button shows beside close";

    ASSERT_NO_FATAL_FAILURE(TapPromoButton("ButtonClose"));
    ASSERT_TRUE(pump.StepUntil([] { return EventsWindows()->GetTop() == nullptr; }, 300))
        << "the close button did not close the promo popup";
    EXPECT_NE(MainMenu(), nullptr);
    EXPECT_TRUE(type->Processor.GetEvent(EventId)->EventData().IsPromoPopupShown());
    // The menu coming again offers it no more.
    HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
    ASSERT_TRUE(pump.StepUntil([] { return MenuSceneContext::Current() && MainMenu() != nullptr; }, 600));
    pump.StepFor(5.0);
    EXPECT_EQ(PromoPopup(), nullptr) << "the promo popup was offered twice";
    Shoot("PreparationPromoClosed-" + device);
}

TEST_P(PreparationEventApp, ThePromoPopupsPlayButtonOpensTheEventScreen) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithThePromoPopup());
    ASSERT_NO_FATAL_FAILURE(TapPromoButton("ButtonPlay"));
    ASSERT_NO_FATAL_FAILURE(PassTheTutorialToTheScreen("the promo popup's play button"));
    EXPECT_EQ(PromoPopup(), nullptr);
    EXPECT_NE(Screen()->LiveView(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, PreparationEventApp,
                         ::testing::Values("phone-portrait", "tablet-landscape", "phone-portrait.de"));

}  // namespace
}  // namespace Harrowdeck::App
