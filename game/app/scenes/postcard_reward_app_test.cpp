// A postcard event's stage won in the running app, against the stand-in
// server's postcard event (devserver/fixtures/liveops/postcard: two cards of
// four levels, the first card's last level granting a hint and a medal): the
// first three levels are reported won as the game reports its wins, the
// fourth is played from the postcard screen's play button and won on the
// table, its medal then the player's award. The win screen leads back to the postcards, which celebrate the
// completed card, then show the reward popup with a page per reward; Claim on
// its last page returns to the postcards, which slide on to the next card. A
// won level's win screen wears the live-ops theme's colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/live_ops_app.h"
#include "game/app/scenes/testing/won_position.h"
#include "game/app/scenes/win_screen_opener.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/menus/win/win_screen_vc.h"
#include "sdk/awards/core/data/awards_data_manager.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/formats/records/award_event_model.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"
#include "sdk/liveops/ui/popups/live_ops_reward_pages.h"
#include "sdk/liveops/ui/postcard/postcard_level_view.h"
#include "sdk/liveops/ui/postcard/postcard_screen_vc.h"
#include "sdk/liveops/ui/postcard/postcard_stage_view.h"
#include "sdk/liveops/ui/postcard/postcards_viewer.h"
#include "sdk/liveops/ui/screens/event_reward_pop_up_vc.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/find_part.h"

namespace Harrowdeck::App {
namespace {

using ::LiveOps::EventRewardPopUpVc;
using ::LiveOps::LiveOpsRewardType;
using ::LiveOps::Postcard::PostcardScreenVc;

struct RewardCase {
    const char* device;
    const char* language;
};

class PostcardRewardApp : public Testing::LiveOpsApp, public ::testing::WithParamInterface<RewardCase> {
protected:
    // The postcard event running, its tutorial seen, the main menu on the case's screen.
    void Begin() {
        ASSERT_NO_FATAL_FAILURE(ServeFixture("postcard"));
        UseNewLoopScreen(GetParam().device, std::string(GetParam().language));
        pump.Step(Frame);
        ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheEvent());
        Controller()->CommonProgress->CompleteTutorial(::LiveOps::LiveOpsEventType::postcard);
    }
    std::string Named(const std::string& screen) const {
        return screen + "-" + GetParam().device + "-" + GetParam().language;
    }
    // The first picture after the canvases are attached can show an earlier layout: taken again a little later.
    void Look(const std::string& screen) {
        Shoot(Named(screen));
        pump.StepFor(0.1);
        Shoot(Named(screen));
    }
    Engine::Color32 Pixel(Engine::Vector2 at) {
        pump.Step(Frame);
        const auto frame = driver->Frames().Capture();
        return frame->GetPixel(static_cast<int>(at.x), frame->Height() - 1 - static_cast<int>(at.y));
    }
    static bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 24) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static bool Inside(const Engine::UI::RectTransform& rect, const Engine::Rect& area) {
        const auto c = rect.GetWorldCorners();
        return c[0].x >= area.x - 1 && c[0].y >= area.y - 1 && c[2].x <= area.x + area.width + 1 &&
               c[2].y <= area.y + area.height + 1;
    }
    static std::string AppText(const char* key) {
        auto* texts = Quillfern::Localization::LocalizationControllerBase::Instance();
        return texts ? texts->GetValueByKey(key) : std::string();
    }
    static std::string Label(const EventRewardPopUpVc& popup) {
        auto* label = Quillfern::UI::FindPart<Engine::UI::Text>(popup, "Label");
        return label ? label->GetText() : "<no label>";
    }
    // The open live-ops table laid out as a won position; one tap on its last open ten lets auto-solve end it.
    void WinTheTable() {
        Testing::LayOutWonPosition(Game());
        for (Core::ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
        EXPECT_TRUE(Scene()->CoreGameController()->CheckAutoSolve(true));
        Table().Table().PlaceCards();
        const Core::Card* ten = Game().Tableaux()[0]->TopCard();
        Tap(Table().Table().ColumnViewOf(Game().Tableaux()[0])->GetCardPosition(*ten));
        AutoSolveIfStillOpen();
    }
    // The banner's postcards offering level `id`, whose play button opens the table on it.
    void PlayTheOfferedLevel(const std::string& id) {
        ASSERT_NO_FATAL_FAILURE(TapTheBanner());
        ASSERT_NO_FATAL_FAILURE(PlayFromThePostcards(id));
    }
    // The postcards on top offering level `id`, whose play button opens the table on it.
    void PlayFromThePostcards(const std::string& id) {
        auto* screen = WaitForScreen<PostcardScreenVc>();
        ASSERT_NE(screen, nullptr) << "the banner did not open the postcards";
        pump.StepFor(1.0);
        ASSERT_NE(screen->SelectedLevelView(), nullptr);
        ASSERT_NE(screen->SelectedLevelView()->Level(), nullptr);
        EXPECT_EQ(screen->SelectedLevelView()->Level()->LevelId, id);
        TapUi(*Quillfern::UI::FindRect(*screen, "PlayButton"));
        ASSERT_TRUE(WaitForLiveOpsGame(std::stoi(id))) << "the play button did not open level " << id;
        Settle();
    }
    // The table won and its win screen come in; null when none did.
    WinScreenOpener* WinTheTableToItsScreen() {
        WinTheTable();
        auto* opener = Scene()->GetComponent<WinScreenOpener>().get();
        if (!opener) return nullptr;
        if (!pump.StepUntil([&] { return opener->Window() && !opener->Window()->IsAnimating(); }, 1800)) return nullptr;
        return opener;
    }
};

TEST_P(PostcardRewardApp, AWonCardIsCelebratedThenItsRewardsArePagedAndClaimSlidesOnToTheNextCard) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    // The card's first three levels won as the game reports its wins.
    for (const char* level : {"111", "112", "113"}) Controller()->OnLevelFinish(level, 1.0f, 60, {}, 0);
    ASSERT_FALSE(Controller()->CurrentEvent()->Progress().NotVisitedRewards) << "a reward before the card is done";

    // The postcards offer the card's last level; its play button opens the table on it.
    ASSERT_NO_FATAL_FAILURE(PlayTheOfferedLevel("114"));

    // Won on the table: the stage's rewards wait to be shown, and the win screen leads back to the postcards.
    auto* opener = WinTheTableToItsScreen();
    ASSERT_NE(opener, nullptr) << "no win screen came in";
    const auto& waiting = Controller()->CurrentEvent()->Progress().NotVisitedRewards;
    ASSERT_TRUE(waiting) << "the won card granted nothing";
    ASSERT_EQ(waiting->size(), 2u);
    EXPECT_EQ((*waiting)[0].Type, LiveOpsRewardType::Hint);
    EXPECT_EQ((*waiting)[1].Type, LiveOpsRewardType::Medal);
    EXPECT_EQ((*waiting)[1].Id, 6601u) << "the medal of the config's award for the card";
    // The medal is the player's: claimed with the game's awards manager as an event award (this server serves
    // no awards catalog, so the claim is looked for in the player's own records).
    auto* awards = Quillfern::Awards::AwardsManager::Instance();
    ASSERT_NE(awards, nullptr);
    const auto& owned = awards->DataManager().Data().EventModels;
    ASSERT_TRUE(owned) << "the card's medal did not reach the player's awards";
    EXPECT_TRUE(std::any_of(owned->begin(), owned->end(), [](const auto& a) { return a.AwardId() == 6601u; }))
        << "the card's medal did not reach the player's awards";
    auto* resume = Engine::FindPart<Engine::UI::RectTransform>(*opener->Window(), "ContinueButton");
    ASSERT_NE(resume, nullptr);
    TapUi(*resume);

    // The postcards turn to the completed card and celebrate it, taking no input; the popup waits.
    PostcardScreenVc* screen = nullptr;
    ASSERT_TRUE(pump.StepUntil(
        [&] {
            const auto windows = LiveOpsWindows();
            screen = windows ? dynamic_cast<PostcardScreenVc*>(windows->GetTop()) : nullptr;
            return screen && screen->IsShown();
        },
        900))
        << "the win screen did not lead back to the postcards";
    pump.StepFor(0.2);
    auto* viewer = screen->CardsViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->SelectedSlideIndex(), 0) << "not turned to the card just completed";
    ASSERT_FALSE(viewer->StageViews().empty());
    EXPECT_TRUE(viewer->StageViews()[0]->IsWinAnimationRunning()) << "the completed card is not celebrated";
    EXPECT_FALSE(screen->IsSubscribed()) << "the postcards take input during the celebration";
    EXPECT_EQ(LiveOpsWindows()->GetController<EventRewardPopUpVc>()->IsShown(), false);
    Look("LiveOpsPostcardCelebration");

    // The reward popup after the celebration: the hint's page, then the medal's.
    EventRewardPopUpVc* popup = nullptr;
    ASSERT_TRUE(pump.StepUntil(
        [&] {
            const auto windows = LiveOpsWindows();
            popup = windows ? dynamic_cast<EventRewardPopUpVc*>(windows->GetTop()) : nullptr;
            return popup && popup->IsShown() && popup->IsSubscribed();
        },
        600))
        << "no reward popup after the celebration";
    EXPECT_FALSE(Controller()->CurrentEvent()->Progress().NotVisitedRewards) << "the rewards were not marked seen";
    pump.StepFor(1.0);
    ASSERT_EQ(popup->SlidesCount(), 2);
    EXPECT_EQ(popup->CurrentSlideIndex(), 0);
    const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
    auto* panel = Quillfern::UI::FindRect(*popup, "Popup");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Inside(*panel, safe)) << "the reward popup's panel outside the safe area";
    const auto counted = popup->GetGameObject().GetComponentsInChildren<::LiveOps::LiveOpsSliderPageRewardCounted>();
    ASSERT_EQ(counted.size(), 1u);
    ASSERT_NE(counted[0]->_counterText, nullptr);
    EXPECT_EQ(counted[0]->_counterText->GetText(), "+2");
    const auto medals = popup->GetGameObject().GetComponentsInChildren<::LiveOps::LiveOpsSliderPageRewardMedal>();
    ASSERT_EQ(medals.size(), 1u);
    ASSERT_NE(medals[0]->_description, nullptr);
    EXPECT_FALSE(medals[0]->_description->GetText().empty());
    EXPECT_EQ(Label(*popup), AppText("um_events_popup_next"));
    Look("LiveOpsPostcardRewardHint");
    {
        // The hint's amber tile, left of its question mark, on the page in view.
        const auto picture = Quillfern::UI::FindRect(*counted[0], "Picture")->GetWorldCorners();
        const auto at = Pixel({picture[0].x + 6, (picture[0].y + picture[1].y) / 2});
        EXPECT_TRUE(Near(at, {0xF2, 0xB1, 0x34, 255})) << int(at.r) << " " << int(at.g) << " " << int(at.b);
    }

    // Next turns to the medal's page, whose button claims.
    auto* button = Quillfern::UI::FindRect(*popup, "Button");
    ASSERT_NE(button, nullptr);
    TapUi(*button);
    pump.StepFor(1.0);
    EXPECT_EQ(popup->CurrentSlideIndex(), 1);
    EXPECT_EQ(Label(*popup), AppText("shop_button_claim"));
    Look("LiveOpsPostcardRewardMedal");
    {
        // The medal's page is the one in view, inside the panel.
        const auto page = static_cast<const Engine::UI::RectTransform&>(medals[0]->GetTransform()).GetWorldCorners();
        const auto box = panel->GetWorldCorners();
        EXPECT_GE(page[0].x, box[0].x - 1);
        EXPECT_LE(page[2].x, box[2].x + 1);
    }

    // Claim: back on the postcards, which take input again and slide on to the next card and its first level.
    Engine::Handle<EventRewardPopUpVc> shown(*popup);
    TapUi(*button);
    pump.StepFor(1.0);
    EXPECT_FALSE(shown.Get() && shown.Get()->IsShown()) << "Claim did not close the popup";
    auto* back = WaitForScreen<PostcardScreenVc>();
    ASSERT_EQ(back, screen) << "Claim did not return to the postcards";
    EXPECT_EQ(viewer->SelectedSlideIndex(), 1) << "the postcards did not slide on to the next card";
    ASSERT_NE(screen->SelectedLevelView(), nullptr);
    EXPECT_EQ(screen->SelectedLevelView()->Level()->LevelId, "115");
    Look("LiveOpsPostcardAfterClaim");
    auto* play = Quillfern::UI::FindRect(*screen, "PlayButton");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(Inside(*play, safe));
}

// A level won on the table counts on the postcards once the win screen leads back to them, whether it was won
// in one go or left for the menu and continued from its save: the next level is offered.
TEST_P(PostcardRewardApp, ALevelWonOnTheTableCountsWhetherPlayedInOneGoOrContinuedFromItsSave) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(TapTheBanner());
    struct Play {
        const char* level;
        bool continued;
        const char* next;
    };
    for (const Play play : {Play{"111", false, "112"}, Play{"112", true, "113"}}) {
        SCOPED_TRACE(play.level);
        ASSERT_NO_FATAL_FAILURE(PlayFromThePostcards(play.level));
        if (play.continued) {
            // Left for the menu, which leads back to the postcards; their play button continues the saved game.
            Quillfern::Core::ProjectContext::GetInstance<Session::IMenuNavigator>()->GoToMenu(std::nullopt,
                                                                                              "game_screen");
            ASSERT_NO_FATAL_FAILURE(PlayFromThePostcards(play.level));
            EXPECT_FALSE(GameSceneContext::Current()->Game()->IsNewGame) << "the level was dealt again, not continued";
        }
        auto* opener = WinTheTableToItsScreen();
        ASSERT_NE(opener, nullptr) << "no win screen came in";
        TapUi(*Engine::FindPart<Engine::UI::RectTransform>(*opener->Window(), "ContinueButton"));
        auto* screen = WaitForScreen<PostcardScreenVc>();
        ASSERT_NE(screen, nullptr) << "the win screen did not lead back to the postcards";
        pump.StepFor(1.0);
        ASSERT_NE(Controller()->GetLevel(play.level), nullptr);
        EXPECT_EQ(Controller()->GetLevel(play.level)->State, ::LiveOps::LiveOpsLevelState::Complete);
        ASSERT_NE(screen->SelectedLevelView(), nullptr);
        EXPECT_EQ(screen->SelectedLevelView()->Level()->LevelId, play.next);
    }
}

// The live-ops win screen wears the live-ops theme's colours (the packaged theme's greens), not its own red.
TEST_P(PostcardRewardApp, AWonLevelsWinScreenWearsTheLiveOpsThemesColours) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(PlayTheOfferedLevel("111"));
    auto* opener = WinTheTableToItsScreen();
    ASSERT_NE(opener, nullptr) << "no win screen came in";
    ASSERT_NE(dynamic_cast<Menus::LiveOpsWinScreenVc*>(opener->Window()), nullptr) << "not the live-ops win screen";
    pump.StepFor(1.0);
    Look("LiveOpsWinScreen");
    // The backdrop beside the title, at the top of the safe area.
    const auto safe = Quillfern::Core::ScreenUtils::SafeArea();
    const auto top = Pixel({safe.x + safe.width * 0.03f, safe.y + safe.height * 0.97f});
    EXPECT_GT(top.g, top.r + 30) << "the win screen kept its own colours: " << int(top.r) << "," << int(top.g) << ","
                                 << int(top.b);
}

INSTANTIATE_TEST_SUITE_P(Screens, PostcardRewardApp,
                         ::testing::Values(RewardCase{"phone-portrait", "en"}, RewardCase{"tablet-landscape", "en"},
                                           RewardCase{"phone-portrait", "de"}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.device) + info.param.language;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::App
