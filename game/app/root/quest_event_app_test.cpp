// The quest event in the running app over the stand-in server's default
// events fixture (its banner, resources, texts and levels packages): on a
// cold start the main menu's carousel shows the quest's card once the
// framework is up, a tap on it opens the quest's screen with its progress,
// its play button deals a quest game, and leaving the table comes back to
// the quest's screen, whose back button leads to the main menu; a won quest
// game's win screen shows the quest's card and its continue button leads
// back to the quest's screen; a quest that is over offers its reward or lose
// popup on the main menu. On a phone, a sideways tablet and a phone in German.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/lib/event_service.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/app/root/root_events_win_screen.h"
#include "game/app/root/testing/events_server_app.h"
#include "game/app/root/testing/game_of_mode.h"
#include "game/app/root/testing/quest_screen.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/carousel/events_banners.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_pause_popup_vc.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_parts.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_vc.h"
#include "sdk/events/ui/banner/client_events_banners_controller.h"
#include "sdk/events/ui/popups/common_finish_popup_vc.h"
#include "sdk/events/ui/popups/common_slider_popups.h"
#include "sdk/ui/widgets/abstract_widget_controller.h"
#include "sdk/ui/widgets/quill_base_widget.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;
namespace BR = Quillfern::Events::Bramblerun;

// The fixture's quest: event 1, five levels, thirty rivals.
constexpr std::uint32_t QuestId = 1;

class QuestEventApp : public Testing::EventsServerApp, public ::testing::WithParamInterface<const char*> {
protected:
    // The default events fixture served, the app started cold at its main menu.
    void StartWithTheFixture(const std::string& device) {
        std::string error;
        ASSERT_EQ(events.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/events", error), 1) << error;
        const auto [profile, language] = Testing::DeviceAndLanguage(device);
        UseNewLoopScreen(profile, language);
        pump.Step(Frame);
        StartAtMenuPastTheTutorial();
        auto bramble = ProjectContext::GetInstance<Adapters::Events::HarrowdeckBramblerunWrapper>();
        ASSERT_NE(bramble, nullptr);
        ASSERT_TRUE(RunUntilAnswered([&] { return (quest = bramble->BramblerunController()) != nullptr; }))
            << "the quest type is off";
        ASSERT_TRUE(RunUntilAnswered([&] {
            const auto event = quest->Processor.GetEvent(QuestId);
            return event && event->IsCanShowFullUi();
        })) << "the served quest did not launch with its four packages: "
            << Registered();
    }

    // What of the quest's packages registered, for failure messages.
    [[nodiscard]] std::string Registered() const {
        const auto event = quest->Processor.GetEvent(QuestId);
        if (!event) return "no event";
        auto& r = event->PackagesRegistrar();
        return "banner " + std::to_string(r.IsRegisteredBanner()) + ", resources " +
               std::to_string(r.IsRegisteredResources()) + ", texts " + std::to_string(r.IsRegisteredLocalization()) +
               ", levels " + std::to_string(r.IsRegisteredLevels()) + ", state " +
               std::to_string(static_cast<int>(event->GeneralState()));
    }

    // What the framework's banner host holds, for failure messages.
    [[nodiscard]] std::string HostState() const {
        auto* host = dynamic_cast<Quillfern::Events::Core::ClientEventsBannersController*>(
            MenuSceneContext::AppServices().EventsBanners.Get().get());
        if (!host) return "no host";
        const auto event = quest->Processor.GetEvent(QuestId);
        return std::string(host->IsShown() ? "shown" : "hidden") + ", " + std::to_string(host->Banners().size()) +
               " banners, the quest's view " + (event && quest->Banner.GetBanner(*event) ? "read" : "missing");
    }

    // The quest's card in the carousel, once shown.
    static BR::BramblerunEventBanner* QuestCard() { return CarouselCard<BR::BramblerunEventBanner>(); }

    [[nodiscard]] Quillfern::UI::WindowsManager* EventsWindows() const {
        return dynamic_cast<Quillfern::UI::WindowsManager*>(quest->Ui.GetWindowsManager());
    }
    BR::BramblerunEventScreenVc* WaitForQuestScreen() {
        return Testing::QuestScreenPastItsTutorial(pump, [this] { return EventsWindows(); });
    }
    void ShootTwice(const std::string& name) {
        Shoot(name);
        pump.StepFor(0.1);
        Shoot(name);
    }
    static void ExpectInsideSafeArea(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
        EXPECT_GE(c[0].x, safe.x - 0.5f);
        EXPECT_GE(c[0].y, safe.y - 0.5f);
        EXPECT_LE(c[2].x, safe.x + safe.width + 0.5f);
        EXPECT_LE(c[2].y, safe.y + safe.height + 0.5f);
    }

    static Engine::Vector2 At(const Engine::UI::RectTransform& rect, float x, float y) {
        const auto c = rect.GetWorldCorners();
        return {c[0].x + (c[2].x - c[0].x) * x, c[0].y + (c[2].y - c[0].y) * y};
    }
    static const Engine::UI::RectTransform& PartRect(const Engine::Component& owner, std::string_view name) {
        auto* part = Engine::FindPartObject(owner, name);
        if (part == nullptr) throw std::runtime_error("no part " + std::string(name));
        return static_cast<const Engine::UI::RectTransform&>(part->GetTransform());
    }
    static bool Paper(Engine::Color32 c) { return c.r > 220 && c.g > 210 && c.b > 190; }
    // The popup as the player sees it: its paper, picture and button drawn over the dimmed menu,
    // with its texts, inside the safe area.
    void ExpectTheWelcomePopupDrawn(BR::BramblerunWelcomePopupVc& popup) {
        const auto& paper = PartRect(popup, "Popup");
        ExpectInsideSafeArea(paper);
        for (const char* name : {"Title", "Text", "TimerText"}) {
            auto* text = Engine::FindPart<Engine::UI::Text>(popup, name);
            ASSERT_NE(text, nullptr) << name;
            EXPECT_FALSE(text->GetText().empty()) << name;
        }
        const auto& title = PartRect(popup, "Title");
        const auto onPaper = Pixel({paper.GetWorldCorners()[0].x + 6, At(title, 0, 0.5f).y});
        EXPECT_TRUE(Paper(onPaper)) << "no paper beside the title: " << int(onPaper.r) << "," << int(onPaper.g) << ","
                                    << int(onPaper.b);
        // The package's pictures, not the template's flat colours: a sky over the island's sand and
        // the sea, and crests on the waves' band.
        for (const auto& [part, name] :
             {std::pair{"BrambleSprite", "welcome_picture"}, std::pair{"WavesRoot", "welcome_waves"}}) {
            auto* image = Engine::FindPart<Engine::UI::Image>(popup, part);
            ASSERT_NE(image, nullptr) << part;
            ASSERT_TRUE(image->Sprite() && image->Sprite()->GetTexture()) << part << " shows no picture";
            EXPECT_EQ(image->Sprite()->GetTexture()->Name(), name);
        }
        const auto& sprite = PartRect(popup, "BrambleSprite");
        const auto sky = Pixel(At(sprite, 0.5f, 0.85f)), sand = Pixel(At(sprite, 0.2f, 0.3f)),
                   sea = Pixel(At(sprite, 0.5f, 0.06f));
        EXPECT_GT(sky.b, sky.r + 40) << "no sky at the picture's top";
        EXPECT_GT(sand.r, sand.b + 40) << "no sand on the island";
        EXPECT_GT(sea.b, sea.r + 60) << "no sea at the picture's foot";
        const auto button = Pixel(At(PartRect(popup, "ButtonToEvent"), 0.04f, 0.5f));
        EXPECT_GT(button.g, button.r + 50) << "no to-event button";
        EXPECT_LT(button.g, 160) << "no to-event button";
        const auto continueButton = Pixel(At(PartRect(popup, "ButtonContinue"), 0.04f, 0.5f));
        EXPECT_GT(continueButton.r, 200) << "no continue button";
        const auto besides = Pixel({paper.GetWorldCorners()[0].x / 2, At(paper, 0, 0.5f).y});
        EXPECT_LT(std::max({besides.r, besides.g, besides.b}), 100) << "the menu beside the popup is not dimmed";
    }

    // The quest's scene drawn in the screen's view, not just the view's flat blue: the start island's
    // picture where the island stands (the screen opens as a copy of one loaded window each time).
    void ExpectTheSceneDrawn(const BR::BramblerunEventScreenVc& screen) {
        const auto& island = PartRect(screen, "StartPoint");
        for (const float x : {0.2f, 0.8f}) {
            const auto p = Pixel(At(island, x, 0.5f));
            EXPECT_GT(p.g, p.r + 40) << "no island's grass at " << x << ": " << int(p.r) << "," << int(p.g) << ","
                                     << int(p.b);
            EXPECT_GT(p.g, p.b + 40) << "no island's grass at " << x;
        }
    }

    // The default fixture's quest from the main menu's card (past its welcome popup) to a dealt quest game.
    void PlayAQuestGameFromTheCard(const std::string& device) {
        ASSERT_NO_FATAL_FAILURE(StartWithTheFixture(device));
        ASSERT_TRUE(pump.StepUntil([&] { return QuestCard() != nullptr; }, 600)) << HostState();
        pump.StepFor(4.0);
        ASSERT_NO_FATAL_FAILURE(ContinuePastTheQuestWelcome());
        auto* card = QuestCard();
        ASSERT_NE(card, nullptr);
        SwipeIntoView(static_cast<Engine::UI::RectTransform&>(card->GetTransform()));
        TapUi(static_cast<Engine::UI::RectTransform&>(Engine::FindPartObject(*card, "Button")->GetTransform()));
        auto* screen = WaitForQuestScreen();
        ASSERT_NE(screen, nullptr);
        pump.StepFor(1.0);
        TapUi(static_cast<Engine::UI::RectTransform&>(Engine::FindPartObject(*screen, "PlayButton")->GetTransform()));
        ASSERT_TRUE(Testing::StepUntilGameOfMode(pump, Core::GameMode::Bramble))
            << "the play button dealt no quest game";
        Settle();
    }

    // The same game won: its entered win screen, the events' one, or null.
    Menus::WinScreenVcBase* WinAQuestGameFromTheCard(const std::string& device) {
        PlayAQuestGameFromTheCard(device);
        if (HasFatalFailure()) return nullptr;
        SolveTable();
        auto& window = EnteredWindow();
        pump.StepFor(4.0);
        if (dynamic_cast<Menus::EventsCoreWinScreenVc*>(&window) == nullptr) {
            ADD_FAILURE() << "not the events' win screen";
            return nullptr;
        }
        return &window;
    }
    // The quest's card among a win screen's widgets, or null.
    static RootEventsWinScreenCard* QuestCardOn(const Menus::WinScreenVcBase& window) {
        auto* widgets = Engine::FindPartObject(window, "Widgets");
        return widgets ? widgets->GetComponentInChildren<RootEventsWinScreenCard>().get() : nullptr;
    }

    std::shared_ptr<BR::BramblerunController> quest;
};

TEST_P(QuestEventApp, TheCardOpensTheQuestScreenWhosePlayDealsAQuestGameAndTheTableLeadsBack) {
    const std::string device = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWithTheFixture(device));

    // The menu that showed before the framework started gets the card without being loaded again.
    ASSERT_TRUE(pump.StepUntil([&] { return QuestCard() != nullptr; }, 600))
        << "no quest card in the carousel: " << HostState();
    pump.StepFor(4.0);  // the strip's show animations
    // A new player meets the quest's welcome popup on the menu first.
    ASSERT_NO_FATAL_FAILURE(ContinuePastTheQuestWelcome([&](BR::BramblerunWelcomePopupVc& popup) {
        ShootTwice("QuestWelcome-" + device);
        ExpectTheWelcomePopupDrawn(popup);
    }));
    auto* card = QuestCard();
    ASSERT_NE(card, nullptr);
    auto& cardRect = static_cast<Engine::UI::RectTransform&>(card->GetTransform());
    // Where the strip holds more than the screen shows, the player swipes the card in.
    SwipeIntoView(cardRect);
    ExpectInsideSafeArea(cardRect);
    ShootTwice("QuestCard-" + device);
    // The card's yellow play label is drawn where the card stands (probed beside its caption).
    auto* label = Engine::FindPartObject(*card, "PlayButton");
    ASSERT_NE(label, nullptr);
    const auto labelCorners = static_cast<Engine::UI::RectTransform&>(label->GetTransform()).GetWorldCorners();
    const auto onLabel = Pixel({labelCorners[0].x + (labelCorners[2].x - labelCorners[0].x) * 0.08f,
                                (labelCorners[0].y + labelCorners[2].y) / 2});
    EXPECT_GT(onLabel.r, 200);
    EXPECT_GT(onLabel.g, 150);
    EXPECT_LT(onLabel.b, 120);
    auto* cardButton = Engine::FindPartObject(*card, "Button");
    ASSERT_NE(cardButton, nullptr);
    TapUi(static_cast<Engine::UI::RectTransform&>(cardButton->GetTransform()));
    auto* screen = WaitForQuestScreen();
    ASSERT_NE(screen, nullptr) << "a tap on the card did not open the quest's screen";
    pump.StepFor(1.0);
    ShootTwice("QuestScreenFromCard-" + device);
    ExpectTheSceneDrawn(*screen);
    auto* panel = screen->ProgressPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->LevelText(), nullptr);
    ASSERT_NE(panel->PlayersText(), nullptr);
    // No level won yet: none of the five levels, all thirty rivals and the player still in.
    EXPECT_EQ(panel->LevelText()->GetText(), "0/5");
    EXPECT_EQ(panel->PlayersText()->GetText(), "31/31");

    auto* play = Engine::FindPartObject(*screen, "PlayButton");
    ASSERT_NE(play, nullptr);
    ExpectInsideSafeArea(static_cast<Engine::UI::RectTransform&>(play->GetTransform()));
    TapUi(static_cast<Engine::UI::RectTransform&>(play->GetTransform()));
    ASSERT_TRUE(Testing::StepUntilGameOfMode(pump, Core::GameMode::Bramble)) << "the play button dealt no quest game";
    pump.StepFor(1.0);
    // The table is on the screen, the quest's screen gone from the framework's windows above it.
    EXPECT_EQ(dynamic_cast<BR::BramblerunEventScreenVc*>(EventsWindows()->GetTop()), nullptr);
    ShootTwice("QuestGame-" + device);

    // Leaving the table comes back to the quest's screen.
    ProjectContext::GetInstance<Session::IMenuNavigator>()->GoToMenu(std::nullopt, "game_screen");
    ASSERT_TRUE(pump.StepUntil([] { return MenuSceneContext::Current() != nullptr; }, 600))
        << "the menu did not come back";
    screen = WaitForQuestScreen();
    ASSERT_NE(screen, nullptr) << "leaving the table did not come back to the quest's screen";
    pump.StepFor(1.0);
    ShootTwice("QuestScreenAfterGame-" + device);
    ExpectTheSceneDrawn(*screen);

    // Its back button leads to the main menu.
    auto* back = Engine::FindPartObject(*screen, "BackButton");
    ASSERT_NE(back, nullptr);
    ExpectInsideSafeArea(static_cast<Engine::UI::RectTransform&>(back->GetTransform()));
    TapUi(static_cast<Engine::UI::RectTransform&>(back->GetTransform()));
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr && MainMenu()->IsShown(); }, 600))
        << "back did not lead to the main menu";
}

TEST_P(QuestEventApp, AWonQuestGamesWinScreenShowsTheQuestsCardAndContinueLeadsBackToTheQuestScreen) {
    const std::string device = GetParam();
    auto* won = WinAQuestGameFromTheCard(device);
    ASSERT_NE(won, nullptr);
    auto& window = *won;
    ShootTwice("QuestWinScreen-" + device);
    // The quest's card stands among the win screen's widgets, on the screen and above the buttons.
    auto* widgets = Engine::FindPartObject(window, "Widgets");
    ASSERT_NE(widgets, nullptr);
    const auto questCard = widgets->GetComponentInChildren<RootEventsWinScreenCard>();
    ASSERT_NE(questCard, nullptr) << "no quest card on the win screen";
    EXPECT_TRUE(questCard->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(questCard->GetGameObject().GetComponent<Quillfern::Ui::Widgets::AbstractWidgetController>(), nullptr);
    auto& cardRect = static_cast<Engine::UI::RectTransform&>(questCard->GetTransform());
    EXPECT_TRUE(InsideTheScreen(cardRect)) << "the card runs off the screen";
    auto* buttons = Engine::FindPartObject(window, "Buttons");
    ASSERT_NE(buttons, nullptr);
    EXPECT_GE(cardRect.GetWorldCorners()[0].y,
              static_cast<Engine::UI::RectTransform&>(buttons->GetTransform()).GetWorldCorners()[2].y - 0.5f)
        << "the card covers the buttons below it";
    // The card takes the widgets' width, and its parts stand on its paper, the levels line too.
    const auto cardCorners = cardRect.GetWorldCorners();
    const auto rootCorners = static_cast<Engine::UI::RectTransform&>(widgets->GetTransform()).GetWorldCorners();
    EXPECT_NEAR(cardCorners[2].x - cardCorners[0].x, rootCorners[2].x - rootCorners[0].x, 0.5f)
        << "the card is narrower than the win screen's widgets";
    const auto& levels = PartRect(*questCard, "ProgressText");
    EXPECT_GT(levels.GetWorldCorners()[0].x, cardCorners[0].x);
    EXPECT_LT(levels.GetWorldCorners()[2].x, cardCorners[2].x);
    EXPECT_GT(levels.GetWorldCorners()[2].x - levels.GetWorldCorners()[0].x, 100) << "the levels line is squeezed";
    const bool german = device.ends_with(".de");
    EXPECT_EQ(Engine::FindPart<Engine::UI::Text>(*questCard, "ProgressText")->GetText(),
              german ? "Level 1 von 5" : "Level 1 of 5");
    for (const float x : {0.02f, 0.98f}) {
        const auto onCard = Pixel(At(cardRect, x, 0.45f));
        EXPECT_TRUE(Paper(onCard)) << "no card paper at " << x << ": " << int(onCard.r) << "," << int(onCard.g) << ","
                                   << int(onCard.b);
    }

    // Continue goes back to the quest's screen, which counts the won level.
    Press(window, "ContinueButton");
    auto* screen = WaitForQuestScreen();
    ASSERT_NE(screen, nullptr) << "continue did not lead back to the quest's screen";
    pump.StepFor(1.0);
    ShootTwice("QuestScreenAfterWin-" + device);
    ExpectTheSceneDrawn(*screen);
    ASSERT_NE(screen->ProgressPanel(), nullptr);
    ASSERT_NE(screen->ProgressPanel()->LevelText(), nullptr);
    EXPECT_EQ(screen->ProgressPanel()->LevelText()->GetText(), "1/5");
}

// The quest's card on a won game's win screen opens the quest's screen over the win screen, in the game
// scene; the screen's back button gives the win screen back there, the table's scene kept (not the menu).
TEST_P(QuestEventApp, TheWinScreensQuestCardOpensTheQuestScreenWhoseBackReturnsToTheWinScreen) {
    const std::string device = GetParam();
    auto* won = WinAQuestGameFromTheCard(device);
    ASSERT_NE(won, nullptr);
    auto& window = *won;
    auto* questCard = QuestCardOn(window);
    ASSERT_NE(questCard, nullptr) << "no quest card on the win screen";
    const auto cardButton =
        questCard->GetGameObject().GetComponentInChildren<Quillfern::Ui::Widgets::QuillWidgetButton>();
    ASSERT_NE(cardButton, nullptr) << "the win screen's quest card has no button";

    TapUi(static_cast<const Engine::UI::RectTransform&>(cardButton->GetTransform()));
    auto* screen = WaitForQuestScreen();
    ASSERT_NE(screen, nullptr) << "the card did not open the quest's screen";
    ASSERT_NE(GameSceneContext::Current(), nullptr) << "the quest's screen took the app out of the game scene";
    pump.StepFor(1.0);
    ShootTwice("QuestScreenOverWinScreen-" + device);
    // Drawn over the win screen, not hidden under it.
    ExpectTheSceneDrawn(*screen);

    auto* back = Engine::FindPartObject(*screen, "BackButton");
    ASSERT_NE(back, nullptr);
    TapUi(static_cast<Engine::UI::RectTransform&>(back->GetTransform()));
    ASSERT_TRUE(pump.StepUntil([this] { return EventsWindows()->GetTop() == nullptr; }, 600))
        << "back left the quest's screen open";
    // Long enough for a scene change to the menu to have begun.
    pump.StepFor(2.0);
    EXPECT_EQ(MenuSceneContext::Current(), nullptr) << "back from the quest's screen went to the menu";
    ASSERT_NE(GameSceneContext::Current(), nullptr) << "back from the quest's screen left the game scene";
    EXPECT_EQ(Opener().Window(), &window) << "the win screen is not the one the game ended on";
    EXPECT_TRUE(window.IsShown()) << "the win screen did not show again";
    ShootTwice("WinScreenAfterQuestScreen-" + device);
    // Its yellow Continue drawn where the button stands, the quest's screen gone from over it.
    const auto onContinue = Pixel(At(PartRect(window, "ContinueButton"), 0.1f, 0.5f));
    EXPECT_GT(onContinue.r, 200) << "no Continue button drawn";
    EXPECT_GT(onContinue.g, 150) << "no Continue button drawn";
    EXPECT_LT(onContinue.b, 120) << "no Continue button drawn";
}

// The quest's popups as a player meets them. A quest that is over offers its finish popup on the main menu
// once: the reward popup when the player won the last level, the lose popup when its time ran out. A lost
// level puts the player out of the race: the quest's screen shows the fall, and while the next try waits the
// card opens the pause popup. Each popup lies inside the safe area with its title and button whole, and its
// button closes it, the menu taking taps again.
class QuestPopupsApp : public QuestEventApp {
protected:
    // The menu after the welcome popup, the quest's card seen in the carousel; then `change` to the quest.
    std::shared_ptr<BR::BramblerunEvent> AtTheMenu(const std::function<void(BR::BramblerunEvent&)>& change) {
        StartWithTheFixture(GetParam());
        if (HasFatalFailure()) return nullptr;
        EXPECT_TRUE(pump.StepUntil([&] { return QuestCard() != nullptr; }, 600)) << HostState();
        pump.StepFor(4.0);
        ContinuePastTheQuestWelcome();
        if (HasFatalFailure()) return nullptr;
        auto event = quest->Processor.GetEvent(QuestId);
        EXPECT_NE(event, nullptr);
        if (event != nullptr) change(*event);
        return event;
    }
    template <typename Popup>
    Popup* WaitForPopup(const char* what) {
        Popup* popup = nullptr;
        EXPECT_TRUE(pump.StepUntil(
            [&] {
                popup = dynamic_cast<Popup*>(EventsWindows()->GetTop());
                return popup != nullptr && popup->IsShown();
            },
            900))
            << "no " << what;
        pump.StepFor(1.5);
        return popup;
    }
    // The menu's finish popup once `finish` ended the quest.
    template <typename Popup>
    Popup* FinishTheQuestOnTheMenu(const std::function<void(BR::BramblerunEvent&)>& finish) {
        if (AtTheMenu(finish) == nullptr) return nullptr;
        return WaitForPopup<Popup>("finish popup of the quest on the menu");
    }
    void TapTheCard() {
        auto* card = QuestCard();
        ASSERT_NE(card, nullptr);
        SwipeIntoView(static_cast<Engine::UI::RectTransform&>(card->GetTransform()));
        TapUi(static_cast<Engine::UI::RectTransform&>(Engine::FindPartObject(*card, "Button")->GetTransform()));
    }
    // The popup's body, title and button inside the safe area, the texts whole; its button closes it.
    void ExpectDrawnAndClosedByItsButton(Quillfern::Events::Core::CommonEventCorePopupVcBase& popup,
                                         const char* button) {
        ExpectInsideSafeArea(PartRect(popup, "Popup"));
        auto* title = Engine::FindPart<Engine::UI::Text>(popup, "Title");
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->GetText().empty()) << "the popup has no title";
        // The title's lines stand within its width, no word cut off at the popup's sides.
        const auto& titleRect = PartRect(popup, "Title");
        ASSERT_NE(title->Layout(), nullptr);
        EXPECT_LE(title->Layout()->Width() / title->PixelScale(), titleRect.Size().x + 1)
            << "the title \"" << title->GetText() << "\" is cut";
        auto* buttonPart = Engine::FindPart<Engine::UI::RectTransform>(popup, button);
        ASSERT_NE(buttonPart, nullptr) << button;
        auto& buttonRect = *buttonPart;
        ExpectInsideSafeArea(buttonRect);
        const auto body = PartRect(popup, "Popup").GetWorldCorners();
        const auto b = buttonRect.GetWorldCorners();
        EXPECT_GE(b[0].x, body[0].x - 0.5f) << "the button runs off the popup";
        EXPECT_LE(b[2].x, body[2].x + 0.5f) << "the button runs off the popup";
        for (const auto& label : buttonRect.GetGameObject().GetComponentsInChildren<Engine::UI::Text>()) {
            if (!label->GetGameObject().ActiveInHierarchy() || label->GetText().empty()) continue;
            ASSERT_NE(label->Layout(), nullptr);
            EXPECT_TRUE(label->Layout()->Fits()) << "the button's label \"" << label->GetText() << "\" is cut";
        }
        // Every page of a slider popup is gone through by its button; the last tap closes it.
        for (int tap = 0; tap < 4 && EventsWindows()->GetTop() == &popup; ++tap) {
            TapUi(buttonRect);
            pump.StepFor(1.0);
        }
        ASSERT_TRUE(pump.StepUntil([this] { return EventsWindows()->GetTop() == nullptr; }, 300))
            << "the popup's button left a window open";
        EXPECT_NE(MainMenu(), nullptr);
    }
};

TEST_P(QuestPopupsApp, TheLastWonLevelBringsTheRewardPopup) {
    auto* popup = FinishTheQuestOnTheMenu<Quillfern::Events::Core::CommonRewardPopupVc>([](BR::BramblerunEvent& e) {
        for (int level = 0; level < 5; ++level) e.Progress().FinishLevel(true);
    });
    ASSERT_NE(popup, nullptr);
    ShootTwice("QuestRewardPopup-" + std::string(GetParam()));
    EXPECT_GE(popup->SlidesCount(), 1);
    // The pages are drawn with their texts: the award's, the coins' with the player's share.
    std::vector<std::string> described;
    for (const auto& text : popup->GetGameObject().GetComponentsInChildren<Engine::UI::Text>())
        if ((text->GetGameObject().Name() == "Description" || text->GetGameObject().Name() == "CounterText") &&
            !text->GetText().empty())
            described.push_back(text->GetText());
    EXPECT_GE(described.size(), 3u) << "the reward pages show no texts";
    ExpectDrawnAndClosedByItsButton(*popup, "Button");
}

TEST_P(QuestPopupsApp, AQuestWhoseTimeRanOutBringsTheLosePopup) {
    auto* popup = FinishTheQuestOnTheMenu<Quillfern::Events::Core::CommonFinishPopupVc>(
        [](BR::BramblerunEvent& e) { e.FinishConditions().Timeout().Start(0); });
    ASSERT_NE(popup, nullptr);
    ShootTwice("QuestLosePopup-" + std::string(GetParam()));
    ASSERT_NE(popup->Content(), nullptr) << "the lose popup shows no content of the quest";
    // The content shows the package's picture, not a flat colour: a dusk sky over its top, the sea
    // at its bottom, both bluer than red (the stand-in colour is red-brown) and unlike each other.
    auto image = popup->Content()->GetGameObject().GetComponent<Engine::UI::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->Sprite(), nullptr) << "the lose content shows no picture";
    ASSERT_NE(image->Sprite()->GetTexture(), nullptr);
    EXPECT_EQ(image->Sprite()->GetTexture()->Name(), "finish_lose_picture");
    const auto k = static_cast<const Engine::UI::RectTransform&>(popup->Content()->GetTransform()).GetWorldCorners();
    const auto at = [&](float u, float v) {
        return Pixel({k[0].x + (k[2].x - k[0].x) * u, k[2].y - (k[2].y - k[0].y) * v});
    };
    const auto sky = at(0.25f, 0.06f), sea = at(0.6f, 0.9f);
    EXPECT_GT(sky.b, sky.r) << "the top of the lose picture is not its sky";
    EXPECT_GT(sea.b, sea.r) << "the bottom of the lose picture is not its sea";
    EXPECT_GT(std::abs(sky.r - sea.r) + std::abs(sky.g - sea.g) + std::abs(sky.b - sea.b), 40)
        << "the lose content is one flat colour";
    ExpectDrawnAndClosedByItsButton(*popup, "Button");
}

TEST_P(QuestPopupsApp, ALostLevelShowsTheFallAndTheWaitingCardOpensThePausePopup) {
    const std::string device = GetParam();
    // A lost quest game reports the loss, and the game comes back to the quest's screen.
    const auto event = AtTheMenu([](BR::BramblerunEvent& e) { e.Progress().LoseLevel(); });
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(quest->Ui.TryOpenEventScreen(event, false, "game_screen"));
    auto* screen = WaitForQuestScreen();
    ASSERT_NE(screen, nullptr) << "the quest's screen did not open after the lost game";
    pump.StepFor(1.0);
    ShootTwice("QuestEliminated-" + device);
    ExpectTheSceneDrawn(*screen);
    // The fall shown, the screen hands the player back to the menu.
    ASSERT_TRUE(pump.StepUntil([this] { return EventsWindows()->GetTop() == nullptr && MainMenu() != nullptr; }, 900))
        << "the screen stayed after the fall";
    pump.StepFor(1.0);
    ASSERT_TRUE(quest->Processor.GetEvent(QuestId)->Progress().IsInNextTryTimeout());
    ASSERT_NO_FATAL_FAILURE(TapTheCard());
    auto* popup = WaitForPopup<BR::BramblerunPausePopupVc>("pause popup from the waiting card");
    ASSERT_NE(popup, nullptr);
    ShootTwice("QuestPausePopup-" + device);
    ExpectDrawnAndClosedByItsButton(*popup, "ButtonOk");
}

INSTANTIATE_TEST_SUITE_P(Devices, QuestPopupsApp,
                         ::testing::Values("phone-portrait", "tablet-landscape", "phone-portrait.de"));

INSTANTIATE_TEST_SUITE_P(Devices, QuestEventApp,
                         ::testing::Values("phone-portrait", "tablet-landscape", "phone-portrait.de"));

}  // namespace
}  // namespace Harrowdeck::App
