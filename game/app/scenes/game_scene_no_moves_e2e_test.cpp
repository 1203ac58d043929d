// The end of a stuck high-score game in the running app: the table's
// no-more-moves stage offers a joker while one can still come (at once, or
// once the running move has finished), the offer's choice puts the joker on
// the table; with none left the stage ends with the screen's stage animation,
// which leads to the run's end screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "game/app/scenes/game_scene_boosters.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/app/scenes/testing/won_position.h"
#include "game/app/scenes/win_screen_opener.h"
#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/screen/animations/game_screen_animations_handler.h"
#include "game/screen/animations/game_screen_animations_template.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/popups/game_screen_popups.h"
#include "game/session/harrowdeck_game.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/table/hints/hint_controller.h"
#include "sdk/ads/popup/rewarded_popup_vc.h"

namespace Harrowdeck::App {
namespace {

using GameScreen::GameScreenVc;
using Testing::GameScreenApp;
using Testing::Service;

class NoMovesApp : public GameScreenApp {
protected:
    // What the table raises when its hint search finds no move in a high-score game.
    static void TableFindsNoMove() { GameView::HintController::NoMoreMovesStage().Raise(); }
    void PlayTheLastMove();
    // Steps until the scene's win-screen opener shows the run's end screen; false when none comes.
    bool EndScreenComes() {
        auto opener = Scene()->GetGameObject().GetComponent<WinScreenOpener>();
        return opener && pump.StepUntil(
                             [&] {
                                 Sdk->WaitIdle();
                                 return opener->Window() != nullptr;
                             },
                             600);
    }
    Engine::GameObject* StageText() const {
        auto* part =
            Engine::FindDescendant(Window().GetTransform(), GameScreen::GameScreenAnimationsTemplate::StageText);
        return part ? &part->GetGameObject() : nullptr;
    }
};

TEST_F(NoMovesApp, WithCoinsOnAStuckHighScoreGameOffersAJokerWhoseChoicePutsItOnTheTable) {
    StartWithCoins();
    OpenIn(Core::GameMode::HighScore);
    auto* jokers = Window().Services().JokersCount;
    ASSERT_NE(jokers, nullptr);
    jokers->SetJokersBoosterCount(1);
    ASSERT_TRUE(Window().Services().Jokers->CanSpawnJoker());

    // While a move is being finished the offer waits for its end.
    Table().CardsMover().IsDeferredEvents = true;
    TableFindsNoMove();
    Table().CardsMover().IsDeferredEvents = false;
    pump.StepFor(0.6);
    EXPECT_EQ(Top<GameScreen::JokerNoMovesVc>(), nullptr);
    PlayOneMove();
    pump.StepFor(0.6);
    auto* popup = Top<GameScreen::JokerNoMovesVc>();
    ASSERT_NE(popup, nullptr) << "the finished move brought no joker offer";

    TapIn(*popup, "UseJokerButton");
    pump.StepFor(1.0);
    Settle();
    EXPECT_EQ(Top<GameScreen::JokerNoMovesVc>(), nullptr);
    ASSERT_NE(JokerOnTable(), nullptr);
    EXPECT_EQ(jokers->JokersBoosterCount(), 0);
    EXPECT_NE(Game().State(), Core::GameState::Finished);
    ExpectViewsAgreeWithModel();
    EXPECT_FALSE(GameScreen::GameScreenInputLocker::IsLocked());

    // Once no further joker can come, a stuck game offers none.
    Game().Stats.JokersCount = 99;
    ASSERT_FALSE(Window().Services().Jokers->CanSpawnJoker());
    TableFindsNoMove();
    pump.StepFor(0.6);
    EXPECT_EQ(Top<GameScreen::JokerNoMovesVc>(), nullptr);
}

// Every card on the tableaux, stock and foundations empty; the tops are red cards that fit nowhere but
// for the last pile's J♠, whose only move (onto Q♥) turns up the 8♦ under it and leaves no move at all.
void LayOutOneMoveFromStuck(Core::GameBase& game) {
    using Core::Card;
    using Core::CardSuit;
    std::vector<Card*> all = Testing::TakeAllCards(game);
    auto take = [&](CardSuit suit, int rank) -> Card* {
        for (auto it = all.begin(); it != all.end(); ++it) {
            if ((*it)->Suit() != suit || Core::ToInt((*it)->Rank()) != 1 << (rank - 1)) continue;
            Card* card = *it;
            all.erase(it);
            return card;
        }
        return nullptr;
    };
    struct Top {
        CardSuit suit;
        int rank;
    };
    const Top tops[] = {{CardSuit::Hearts, 2},   {CardSuit::Hearts, 4},   {CardSuit::Hearts, 6}, {CardSuit::Hearts, 12},
                        {CardSuit::Diamonds, 2}, {CardSuit::Diamonds, 4}, {CardSuit::Spades, 11}};
    std::vector<Card*> open;
    for (const Top& top : tops) open.push_back(take(top.suit, top.rank));
    Card* underJack = take(CardSuit::Diamonds, 8);
    const auto& tableaux = game.Tableaux();
    for (std::size_t i = 0; !all.empty(); i = (i + 1) % (tableaux.size() - 1)) {
        all.back()->SetOpened(false);
        tableaux[i]->AddCard(all.back());
        all.pop_back();
    }
    underJack->SetOpened(false);
    tableaux.back()->AddCard(underJack);
    for (std::size_t i = 0; i < tableaux.size(); ++i) {
        open[i]->SetOpened(true);
        tableaux[i]->AddCard(open[i]);
    }
}

// Lays the game out one move from stuck and makes that move by a tap; no hint is pressed.
void NoMovesApp::PlayTheLastMove() {
    LayOutOneMoveFromStuck(Game());
    for (Core::ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
    Table().Table().PlaceCards();
    Settle();
    ASSERT_EQ(Top<GameScreen::JokerNoMovesVc>(), nullptr);
    ASSERT_EQ(Top<Quillfern::Ads::RewardedPopupVc>(), nullptr);
    Core::ICardsColumn* last = Game().Tableaux().back();
    Tap(Table().Table().ColumnViewOf(last)->GetCardPosition(*last->TopCard()));
    Settle();
    pump.StepFor(0.6);
    ASSERT_EQ(Core::ToInt(last->TopCard()->Rank()), 1 << 7) << "the jack did not move";
}

TEST_F(NoMovesApp, AHighScoreGameLeftWithoutMovesOffersTheJokerByItself) {
    StartWithCoins();
    OpenIn(Core::GameMode::HighScore);
    Window().Services().JokersCount->SetJokersBoosterCount(1);
    PlayTheLastMove();
    EXPECT_NE(Top<GameScreen::JokerNoMovesVc>(), nullptr) << "the stuck game offered no joker";
}

// Without coins the offer is the reward flow's video popup, which comes over the game screen.
TEST_F(NoMovesApp, WithoutCoinsAHighScoreGameLeftWithoutMovesOffersTheJokerForAVideoByItself) {
    OpenIn(Core::GameMode::HighScore);
    ASSERT_TRUE(Window().Services().Jokers->CanSpawnJoker());
    PlayTheLastMove();
    ASSERT_NE(Top<Quillfern::Ads::RewardedPopupVc>(), nullptr) << "the stuck game offered no joker";
    // Declined: the table takes input again.
    GameSceneUi::Current()->Windows()->Back();
    pump.StepFor(0.6);
    EXPECT_EQ(Top<Quillfern::Ads::RewardedPopupVc>(), nullptr);
    EXPECT_FALSE(GameScreen::GameScreenInputLocker::IsLocked());
}

// The rows of the frame where `with` and `without` differ: where a part hidden for `without` draws.
struct InkRows {
    int first = -1;
    int last = -1;
};
InkRows RowsWhereTheyDiffer(const Engine::Texture& with, const Engine::Texture& without) {
    InkRows rows;
    for (int y = 0; y < with.Height(); ++y) {
        for (int x = 0; x < with.Width(); ++x) {
            const Engine::Color32 a = with.GetPixel(x, y), b = without.GetPixel(x, y);
            if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) continue;
            if (rows.first < 0) rows.first = y;
            rows.last = y;
            break;
        }
    }
    return rows;
}

// On a phone the video offer's deal line wraps to two lines; they draw under the popup's title,
// not over it.
TEST_F(NoMovesApp, TheJokerVideoOffersDealLineDrawsUnderItsTitle) {
    OpenIn(Core::GameMode::HighScore);
    // The fixture deals by the Random rules; the offer's text is the high-score run's.
    auto* game = dynamic_cast<Session::HarrowdeckGame*>(Scene()->Game());
    ASSERT_NE(game, nullptr);
    game->SetGameMode(Core::GameMode::HighScore);
    PlayTheLastMove();
    auto* popup = Top<Quillfern::Ads::RewardedPopupVc>();
    ASSERT_NE(popup, nullptr) << "the stuck game offered no joker";
    pump.StepFor(1.0);
    Shoot("joker_video_offer_phone");
    auto* deal = Engine::FindDescendant(popup->GetTransform(), "DealLine");
    ASSERT_NE(deal, nullptr);
    ASSERT_NE(popup->Title(), nullptr);
    auto frame = [&] {
        pump.Step(Frame);
        const auto picture = driver->Frames().Capture();
        auto copy = Engine::Texture::Create(picture->Width(), picture->Height());
        copy->Blit(*picture, 0, 0);
        return copy;
    };
    const auto whole = frame();
    deal->GetGameObject().SetActive(false);
    const InkRows line = RowsWhereTheyDiffer(*whole, *frame());
    deal->GetGameObject().SetActive(true);
    popup->Title()->GetGameObject().SetActive(false);
    const InkRows title = RowsWhereTheyDiffer(*whole, *frame());
    popup->Title()->GetGameObject().SetActive(true);
    ASSERT_GE(line.first, 0) << "the deal line draws nothing";
    ASSERT_GE(title.first, 0) << "the title draws nothing";
    EXPECT_LT(title.last, line.first) << "the deal line runs into the title (image rows, from the top)";
}

// The offer's cancel button gives the game up, as the coins popup's new-game button does: the
// stuck game is lost and its mode's way on taken (this fixture's table deals by the Random
// rules, whose way is a new deal; a high-score run's results are shown by the real-window test).
TEST_F(NoMovesApp, TheJokerOfferForAVideosCancelButtonGivesTheStuckGameUp) {
    OpenIn(Core::GameMode::HighScore);
    PlayTheLastMove();
    auto* popup = Top<Quillfern::Ads::RewardedPopupVc>();
    ASSERT_NE(popup, nullptr) << "the stuck game offered no joker";
    ASSERT_NE(Scene()->Game(), nullptr);
    const std::uintptr_t stuck = reinterpret_cast<std::uintptr_t>(Scene()->Game());
    const auto stuckLevel = Scene()->Game()->LevelNumber();
    TapIn(*popup, "CancelButton");
    pump.StepFor(1.0);
    Settle();
    EXPECT_EQ(Top<Quillfern::Ads::RewardedPopupVc>(), nullptr);
    ASSERT_NE(Scene()->Game(), nullptr);
    EXPECT_TRUE(reinterpret_cast<std::uintptr_t>(Scene()->Game()) != stuck ||
                Scene()->Game()->LevelNumber() != stuckLevel)
        << "the cancel button left the stuck game in play";
    EXPECT_EQ(Scene()->Game()->Result, Core::GameResult::NoResult);
}

// The bottom banner belongs to the game screen: a run given up at the joker offer ends on its results,
// which keep it hidden (it would cover their buttons); a video watched for the joker gives the table back
// with it.
TEST_F(NoMovesApp, TheBannerComesBackWithTheTableAfterTheJokerVideoButNotOverTheRunsResults) {
    for (const char* button : {"CancelButton", "AdButton"}) {
        SCOPED_TRACE(button);
        const bool givenUp = std::string(button) == "CancelButton";
        OpenIn(Core::GameMode::HighScore);
        auto* game = dynamic_cast<Session::HarrowdeckGame*>(Scene()->Game());
        ASSERT_NE(game, nullptr);
        game->SetGameMode(Core::GameMode::HighScore);
        auto ads = Quillfern::Core::ProjectContext::GetInstance<Shop::AdsManagerHarrowdeck>();
        ASSERT_NE(ads, nullptr);
        ads->SetIsRewardedEnable(true);
        ASSERT_TRUE(ads->IsBannerShown()) << "no banner under the running table";
        PlayTheLastMove();
        auto* popup = Top<Quillfern::Ads::RewardedPopupVc>();
        ASSERT_NE(popup, nullptr) << "the stuck game offered no joker";
        TapIn(*popup, button);
        if (givenUp) {
            ASSERT_TRUE(EndScreenComes()) << "no end screen for the given-up run";
        } else {
            for (int i = 0; i < 40 && !JokerOnTable(); ++i) {
                Deliver();
                pump.StepFor(0.25);
            }
            ASSERT_NE(JokerOnTable(), nullptr) << "the video earned no joker";
        }
        pump.StepFor(1.0);
        Settle();
        EXPECT_EQ(ads->IsBannerShown(), !givenUp);
    }
}

TEST_F(NoMovesApp, TheJokerOffersVideoEarnsAJokerWithoutStockOrCoins) {
    Settings.Ads["rewarded_watched"] = true;
    StartWithCoins();
    OpenIn(Core::GameMode::HighScore);
    auto ads = Quillfern::Core::ProjectContext::GetInstance<Shop::AdsManagerHarrowdeck>();
    ASSERT_NE(ads, nullptr);
    ads->SetIsRewardedEnable(true);
    Window().Services().JokersCount->SetJokersBoosterCount(0);
    Service<Coins::CoinsController>()->SetCoins(0);
    TableFindsNoMove();
    pump.StepFor(0.8);
    auto* popup = Top<GameScreen::JokerNoMovesVc>();
    ASSERT_NE(popup, nullptr);
    auto* video = Engine::FindDescendant(popup->GetTransform(), "PlayWithJokerButton");
    ASSERT_NE(video, nullptr);
    auto* button = Engine::FindDescendant(*video, "Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << "the video button is offered";
    TapUi(static_cast<Engine::UI::RectTransform&>(*button));
    // The video plays and closes, or the countdown runs out: one joker either way.
    for (int i = 0; i < 40 && !JokerOnTable(); ++i) {
        Deliver();
        pump.StepFor(0.25);
    }
    Settle();
    ASSERT_NE(JokerOnTable(), nullptr) << "the video earned no joker";
    EXPECT_EQ(Top<GameScreen::JokerNoMovesVc>(), nullptr);
    EXPECT_EQ(Window().Services().JokersCount->JokersBoosterCount(), 0) << "the earned joker is the one on the table";
    EXPECT_EQ(Service<Coins::CoinsController>()->Coins(), 0);
    EXPECT_EQ(Game().Stats.JokersCount, 1);
}

TEST_F(NoMovesApp, WithNoJokerLeftTheStageEndsWithItsAnimationAndThenTheRunsEndScreen) {
    OpenIn(Core::GameMode::HighScore);
    PlayOneMove();
    Game().Stats.JokersCount = 99;
    ASSERT_FALSE(GameSceneUi::Current()->Boosters()->Jokers()->CanSpawnJoker());
    ASSERT_NE(Window().Animations(), nullptr);
    ASSERT_TRUE(Window().Animations()->NeedHighscoreAnimations());
    ASSERT_NE(StageText(), nullptr);
    EXPECT_FALSE(StageText()->ActiveSelf());

    // What the bar asks for when its hint finds no move.
    Window().hooks.OpenNoMovesPopup(GameScreenVc::ScreenIdDefault);
    EXPECT_EQ(Game().Result, Core::GameResult::Lost);
    EXPECT_EQ(Top<GameScreen::NoMovesVc>(), nullptr) << "the stage animation ends the stage, not a popup";
    pump.StepFor(0.5);
    EXPECT_TRUE(StageText()->ActiveSelf()) << "the stage animation did not play";
    EXPECT_EQ(StageText()->GetComponent<Engine::UI::Text>()->GetText(), Window().Text("second_chance_popup_title"));
    ASSERT_TRUE(EndScreenComes()) << "no end screen after the stage animation";
    EXPECT_FALSE(StageText()->ActiveSelf());
}

TEST_F(NoMovesApp, EachChoiceOfTheNoMovesPopupDealsAsItSays) {
    struct Case {
        const char* button;
        bool sameDeal;
    };
    for (const Case c : {Case{"RestartButton", true}, Case{"NewGameButton", false}}) {
        SCOPED_TRACE(c.button);
        OpenIn(Core::GameMode::Random, 737373);
        const auto faces = [&] {
            std::vector<int> out;
            for (const Core::ICardsColumn* tableau : Game().Tableaux()) {
                const Core::Card* top = tableau->TopCard();
                out.push_back(static_cast<int>(top->Rank()) * 10 + static_cast<int>(top->Suit()));
            }
            return out;
        };
        const auto dealt = faces();
        PlayOneMove();
        Window().hooks.OpenNoMovesPopup(GameScreenVc::ScreenIdDefault);
        pump.StepFor(0.6);
        auto* popup = Top<GameScreen::NoMovesVc>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Game().Result, Core::GameResult::Lost);
        TapIn(*popup, c.button);
        WaitForAFreshDeal();
        const auto again = faces();
        EXPECT_EQ(Scene()->Settings().Seed == 737373u, c.sameDeal);
        EXPECT_EQ(again == dealt, c.sameDeal);
        EXPECT_EQ(Game().Stats.MovesCount, 0);
        EXPECT_EQ(Game().Result, Core::GameResult::NoResult);
    }
}

TEST_F(NoMovesApp, PicturesOfTheJokerOfferAndTheStageEndOnAPhoneAndATablet) {
    StartWithCoins();
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        UseProfile(profile);
        if (Scene()) Resize(Engine::Screen::Width(), Engine::Screen::Height());
        OpenIn(Core::GameMode::HighScore);
        Window().Services().JokersCount->SetJokersBoosterCount(0);
        TableFindsNoMove();
        pump.StepFor(0.8);
        ASSERT_NE(Top<GameScreen::JokerNoMovesVc>(), nullptr);
        Shoot(std::string("joker_no_moves_popup_") + profile);
        GameSceneUi::Current()->Windows()->Back();
        pump.StepFor(0.6);

        Game().Stats.JokersCount = 99;
        Window().hooks.OpenNoMovesPopup(GameScreenVc::ScreenIdDefault);
        pump.StepFor(1.0);
        ASSERT_TRUE(StageText()->ActiveSelf());
        Shoot(std::string("no_more_moves_stage_") + profile);
        pump.StepFor(3.0);
    }
}

}  // namespace
}  // namespace Harrowdeck::App
