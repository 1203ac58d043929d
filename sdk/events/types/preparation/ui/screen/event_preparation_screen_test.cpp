// The event screen opened by the preparation UI provider over a live event
// from the stand-in server: what it shows, what its buttons do (injected
// taps), the first-visit tutorial, completed mode, and the Resources and
// balance failures that keep it shut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/events/types/preparation/ui/button/button_with_themed_selection_states.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_items_container.h"
#include "sdk/events/types/preparation/ui/screen/testing/preparation_screen_fixture.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/events/ui/popups/common_slider_popups.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Event::Preparation {
namespace {

using Testing::PreparationScreenTest;

class EventScreenTest : public PreparationScreenTest {
protected:
    // Opens the screen and lets it show and subscribe.
    bool OpenScreen(const std::string& placement = "banner", bool returnToWinScreen = false) {
        const bool opened = Type->Ui.OpenEventScreen(Id, placement, returnToWinScreen);
        Settle();
        return opened;
    }
    void SkipTutorial() { CommonData()->SetTutorialPopUpShown(true); }
    [[nodiscard]] std::string ActionText() const {
        auto* text = UI::FindPart<Engine::UI::Text>(*View()->ActionButton(), "Text");
        return text ? text->GetText() : "<none>";
    }
    [[nodiscard]] bool Shown(const char* part) const {
        auto* rect = UI::FindRect(*View(), part);
        return rect != nullptr && rect->GetGameObject().ActiveInHierarchy();
    }
    [[nodiscard]] const Engine::UI::RectTransform& Part(const char* part) const { return *UI::FindRect(*View(), part); }
};

TEST_F(EventScreenTest, OpensWithTheFieldTitleCountdownAndPlayButton) {
    Begin();
    SkipTutorial();
    ASSERT_TRUE(OpenScreen());
    ASSERT_EQ(TopId(), "ge_screen");
    ASSERT_TRUE(View());
    EXPECT_TRUE(Shown("Title"));
    EXPECT_FALSE(Shown("TitleCompleted"));
    EXPECT_EQ(ActionText(), language->GetValueByKey("um_holiday_play"));
    EXPECT_TRUE(View()->Timer()->IsRunning());
    auto* center = UI::FindPart<Engine::UI::Image>(*View(), "Center");
    ASSERT_TRUE(center && center->Sprite());
    EXPECT_EQ(center->Sprite()->GetRect().width, 240);
    EXPECT_EQ(View()->ItemsIds(), std::vector<std::string>{"tree"});
    auto* tree = View()->ItemsContainer()->GetItem("tree");
    ASSERT_NE(tree, nullptr) << "the start item is on the field";
    EXPECT_TRUE(tree->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Screen()->Strategy()->Animation()->Kind(), EventPreparationScreenAnimationKind::NoNewItems);

    // The field's background shows, snow in its lower part, with the tree standing on it (its picture's middle
    // row, 70 of the background's 320 pixels up).
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    const auto c = center->Rect().GetWorldCorners();
    const float fieldHeight = c[1].y - c[0].y;
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {width * 0.2f, c[0].y + fieldHeight * 0.25f},
                             Engine::Color{236 / 255.0f, 242 / 255.0f, 248 / 255.0f, 1}, "the snow", 8);
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {width / 2.0f, c[0].y + fieldHeight * 70 / 320},
                             Engine::Color{30 / 255.0f, 105 / 255.0f, 56 / 255.0f, 1}, "the tree", 10);
    EXPECT_TRUE(Shot("preparation_event_screen_phone-portrait"));

    // The event screen was reported and marked as shown.
    Sdk->WaitIdle();
    const auto screens = Sent("lo_screen");
    ASSERT_FALSE(screens.empty());
    EXPECT_NE(screens.back().find("\"type\":\"ge_screen\""), std::string::npos) << screens.back();
    EXPECT_NE(screens.back().find("\"placement\":\"banner\""), std::string::npos) << screens.back();
    EXPECT_TRUE(Live(Id)->EventData().IsEventScreenShown());
}

// Each button, and the device back key, with what it leads to.
TEST_F(EventScreenTest, EachButtonDoesItsOneThing) {
    Begin();
    SkipTutorial();
    struct Case {
        const char* name;
        const char* part;  // null: the device back key
        bool fromWinScreen;
        int startScreens, winScreens, levelRequests;
        const char* top;     // the window on top afterwards
        const char* action;  // the reported screen action
    } cases[] = {
        {"play", "ActionButton", false, 0, 0, 1, "ge_screen", "play"},
        {"help", "HelpButton", false, 0, 0, 0, "events_tutorial_common", "tutorial"},
        {"back", "BackButton", false, 1, 0, 0, "", "back"},
        {"back key", nullptr, false, 1, 0, 0, "", "back"},
        {"back to the win screen", "BackButton", true, 0, 1, 0, "", "back"},
        {"back key to the win screen", nullptr, true, 0, 1, 0, "", "back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->CloseAll();
        Settle();
        game->startScreens = game->winScreens = 0;
        const auto requests = Adapters->LevelStarts.size();
        const auto actions = Actions().size();
        ASSERT_TRUE(OpenScreen(c.fromWinScreen ? "widget" : "banner", c.fromWinScreen));
        if (c.part != nullptr) {
            Tap(Part(c.part));
        } else {
            BackKey();
        }
        Settle();
        EXPECT_EQ(game->startScreens, c.startScreens);
        EXPECT_EQ(game->winScreens, c.winScreens);
        EXPECT_EQ(Adapters->LevelStarts.size() - requests, static_cast<std::size_t>(c.levelRequests));
        EXPECT_EQ(TopId(), c.top);
        const auto sent = Actions();
        ASSERT_EQ(sent.size(), actions + 1);
        EXPECT_NE(sent.back().find(std::string("\"action\":\"") + c.action + "\""), std::string::npos) << sent.back();
    }
    EXPECT_TRUE(CommonData()->IsPlayButtonPressed());
}

// The first visit to any preparation event: the tutorial opens over the screen, whose buttons are wired only once
// it closes; the play hint waits for the first level and an unpressed play button.
TEST_F(EventScreenTest, FirstVisitOpensTheTutorialBeforeTheButtonsWork) {
    Begin();
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(TopId(), "events_tutorial_common");
    EXPECT_TRUE(CommonData()->IsTutorialPopUpShown());
    auto* tutorial = manager->GetController<Events::Core::CommonTutorialPopupVc>();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->SlidesCount(), 2);
    EXPECT_TRUE(Shot("preparation_event_screen_tutorial_phone-portrait"));

    BackKey();
    Settle();
    EXPECT_EQ(TopId(), "events_tutorial_common") << "the back key only turns the tutorial's pages back";
    EXPECT_EQ(game->startScreens, 0);
    // Next, then done.
    for (int i = 0; i < 2; ++i) {
        Tap(*UI::FindRect(*tutorial, "Button"));
        Settle();
    }
    ASSERT_EQ(TopId(), "ge_screen");
    EXPECT_EQ(game->startScreens, 0);
    // The hand points at the play button (it fades in two seconds after the tutorial closed).
    EXPECT_TRUE(View()->IsTutorialHandShown());
    auto* hand = UI::FindRect(*View()->ActionButton(), "TutorialHand");
    ASSERT_TRUE(hand) << "the hand moves onto the play button";
    Frames(static_cast<int>(2.45 * 60));
    EXPECT_TRUE(Shot("preparation_event_screen_hand_phone-portrait"));
    Tap(Part("BackButton"));
    Settle();
    EXPECT_EQ(game->startScreens, 1);

    // Once the play button was pressed the hint stays away.
    CommonData()->SetPlayButtonPressed(true);
    ASSERT_TRUE(OpenScreen());
    Frames(3 * 60);
    EXPECT_FALSE(View()->IsTutorialHandShown());
}

// A won event opens in completed mode: its own title, "um_holiday_main", and the button leads to the start screen.
TEST_F(EventScreenTest, AWonEventOpensInCompletedMode) {
    Begin();
    SkipTutorial();
    auto* event = Live(Id);
    event->EventData().SetWin(true);
    event->EventData().SetNeedSkipFinishPopup(true);
    event->SetState(PreparationEventState::Finished);
    Frames(2);
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(View());
    EXPECT_TRUE(Screen()->Strategy()->IsCompletedState());
    EXPECT_FALSE(Shown("Title"));
    EXPECT_TRUE(Shown("TitleCompleted"));
    EXPECT_FALSE(Shown("Timer")) << "no countdown once finished";
    EXPECT_EQ(ActionText(), language->GetValueByKey("um_holiday_main"));
    EXPECT_EQ(Screen()->Strategy()->Animation()->Kind(), EventPreparationScreenAnimationKind::Completed);
    const auto requests = Adapters->LevelStarts.size();
    Tap(Part("ActionButton"));
    Settle();
    EXPECT_EQ(game->startScreens, 1);
    EXPECT_EQ(Adapters->LevelStarts.size(), requests);
    const auto sent = Actions();
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.back().find("\"action\":\"main\""), std::string::npos) << sent.back();
}

// While open: finishing hides the countdown; disappearing closes what covers the screen and leaves for the start
// screen.
TEST_F(EventScreenTest, FollowsTheEventsStateWhileOpen) {
    Begin();
    SkipTutorial();
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(View()->Timer()->IsRunning());
    Live(Id)->SetState(PreparationEventState::Finished);
    Frames(2);
    EXPECT_FALSE(View()->Timer()->IsRunning());
    EXPECT_FALSE(Shown("Timer"));
    EXPECT_EQ(ActionText(), language->GetValueByKey("um_holiday_play")) << "the mode stays";

    Tap(Part("HelpButton"));
    Settle();
    ASSERT_EQ(TopId(), "events_tutorial_common");
    Live(Id)->SetState(PreparationEventState::Disappeared);
    Frames(2);
    EXPECT_EQ(game->startScreens, 1);
    EXPECT_EQ(TopId(), "");
}

// What keeps the screen shut: a Resources asset missing drops that package; a balance naming an item the field does
// not have drops the Levels package and asks for a new balance, the Resources package stays.
struct ShutCase {
    const char* name;
    std::string fieldItem;
    const char* missing;
    bool resourcesKept, levelsKept;
};

class EventScreenShutTest : public EventScreenTest, public ::testing::WithParamInterface<ShutCase> {};

TEST_P(EventScreenShutTest, KeepsTheScreenShutAndDropsThePackageAtFault) {
    using Kind = Events::Core::EventPackageType;
    const auto& c = GetParam();
    Begin("phone-portrait", "en", Testing::ResourcesAssets(Testing::FieldJson(c.fieldItem), c.missing));
    SkipTutorial();
    EXPECT_FALSE(Type->Ui.OpenEventScreen(Id, "banner", false));
    Settle();
    EXPECT_EQ(TopId(), "");
    auto& packages = Live(Id)->Packages();
    EXPECT_EQ(packages.IsPackageDownloaded(Kind::Resources), c.resourcesKept);
    EXPECT_EQ(packages.IsPackageDownloaded(Kind::Levels), c.levelsKept);
    EXPECT_EQ(packages.Data().IsBalanceSet(), c.levelsKept);
}

INSTANTIATE_TEST_SUITE_P(Failures, EventScreenShutTest,
                         ::testing::Values(ShutCase{"no_screen_template", "tree", "PreparationScreen", false, true},
                                           ShutCase{"no_background_picture", "tree", "field_background", false, true},
                                           ShutCase{"no_tutorial", "tree", "PreparationTutorial", false, true},
                                           ShutCase{"field_lacks_the_balances_item", "star", "", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShotCase {
    const char* profile;
    const char* language;
};

class EventScreenShotTest : public EventScreenTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(EventScreenShotTest, ShowsTheScreenOnTheDevice) {
    const auto& c = GetParam();
    Begin(c.profile, c.language);
    SkipTutorial();
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(View());
    const bool tablet = std::string(c.profile).rfind("tablet", 0) == 0;
    EXPECT_EQ(static_cast<bool>(Screen()->Settings()->FieldTabletSettings), tablet);
    auto* title = UI::FindPart<Engine::UI::Text>(*View(), "Title");
    ASSERT_TRUE(title);
    // Arabic shows in its shaped letter forms: not the English text, and not empty.
    if (std::string(c.language) == "en") {
        EXPECT_EQ(title->GetText(), "Winter Lights");
    } else {
        EXPECT_NE(title->GetText(), "Winter Lights");
        EXPECT_FALSE(title->GetText().empty());
    }
    EXPECT_TRUE(Shot(std::string("preparation_event_screen_") + c.profile +
                     (std::string(c.language) == "en" ? "" : std::string("_") + c.language)));
}

INSTANTIATE_TEST_SUITE_P(Devices, EventScreenShotTest,
                         ::testing::Values(ShotCase{"tablet-landscape", "en"}, ShotCase{"phone-portrait", "ar"}));

}  // namespace
}  // namespace Quillfern::Event::Preparation
