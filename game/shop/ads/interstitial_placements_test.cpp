/*
 * Tests the placements at two levels. The trigger card rule is a static function and is checked
 * directly on a rules test game, without ads. The placements themselves run against a real ads
 * manager over the fake SDK, with the pacing services supplying config and clock, and are judged
 * by their answers, the recorded show calls, the input lock and the callbacks.
 */
#include "game/shop/ads/interstitial_placements.h"

#include <gtest/gtest.h>

#include "game/rules/model/input_locker.h"
#include "game/rules/moves/move.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/session/harrowdeck_game.h"
#include "game/shop/ads/testing/pacing_fixture.h"
#include "sdk/ads/testing/ads_fixture.h"

namespace Harrowdeck::Shop {
namespace {

using Core::CardRank;
using Core::CardSuit;
using Quillfern::Ads::AdState;

TEST(TriggerCardsTest, ASevenOrAKingWhileAFoundationLacksOneTriggers) {
    struct Case {
        const char* name;
        int kingsBefore;  // Kings already on other foundations
        std::vector<CardRank> moved;
        bool toFoundation;
        bool trigger;
    };
    // Each row sets the Kings already in place, the cards moved and where they go. With four
    // foundations only the King that completes the set, the one after 3 others, does not trigger.
    const Case cases[] = {
        {"a Seven", 0, {CardRank::R7}, true, true},
        {"the first King", 0, {CardRank::K}, true, true},
        {"the third King", 2, {CardRank::K}, true, true},
        {"the fourth King", 3, {CardRank::K}, true, false},
        {"several cards with a Seven", 0, {CardRank::R5, CardRank::R6, CardRank::R7}, true, true},
        {"a Seven to the tableau", 0, {CardRank::R7}, false, false},
        {"an Eight", 0, {CardRank::R8}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that no Kings are left over from the row before.
        Core::Testing::RulesTestGame game(Core::Testing::LoadRules("klondike.json"), {});
        const auto& foundations = game.Foundations();
        ASSERT_EQ(foundations.size(), 4u);
        const CardSuit suits[] = {CardSuit::Spades, CardSuit::Hearts, CardSuit::Clubs, CardSuit::Diamonds};
        // Earlier Kings fill the foundations from the front and the moved cards go to the last
        // one, so up to 3 earlier Kings never share a column with them. Diamonds, the last suit,
        // is kept for the moved cards.
        for (int k = 0; k < c.kingsBefore; ++k)
            game.Put(foundations[static_cast<std::size_t>(k)]->Id(), suits[k], CardRank::K);
        auto* target = c.toFoundation ? foundations.back() : game.Tableaux().front();
        std::vector<Core::Card*> cards;
        // The cards are put on the target before the move is judged, because the rule counts the
        // Kings as they stand after the move.
        for (auto rank : c.moved) cards.push_back(game.Put(target->Id(), CardSuit::Diamonds, rank));
        Core::Move move(game.Tableaux().back(), cards, Core::MoveType::Move);
        move.Target = target;
        EXPECT_EQ(InterstitialPlacementFoundation::IsMoveContainsTriggerCards(move, game), c.trigger);
    }
}

// Placements over an initialized ads manager. The manager, the input locker and the current game
// belong to the fixture and must outlive the placements, which hold plain pointers and callbacks
// to them.
class PlacementsTest : public Quillfern::Ads::Testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Install();
        // The settings are read before Bind, which passes the provider's address to the manager.
        services.ReadSettings();
        ads = Quillfern::Ads::AdsManager::Create<AdsManagerHarrowdeck>(nullptr, services.Clock);
        services.Bind(*ads);
        ads->Initialize();
        Pump();
        current = std::make_unique<Session::HarrowdeckGame>();
        // Cleared last, so that calls made during start-up are not taken for a test's own.
        Sdk->Recorder().ClearCalls();
    }
    PlacementServices Services() {
        // The game callback reads `current` when it is called, so a test may replace the game
        // after making the services. There is no LastMove, so Foundation's full rule always
        // refuses here.
        return {ads.get(), services.Data.get(), &locker, [this] { return current.get(); }, nullptr};
    }
    // Satisfies the pacing rule: a win screen seen and the delay passed.
    void Paced() {
        services.SeeWinScreens(1);
        ads->SetGsInterTimestamp();
        // Exactly the default delay, which is enough because the limit is inclusive; the default
        // minimum of deals is 0.
        services.Clock.Now += 150;
    }
    Testing::PacingServices services;
    std::shared_ptr<AdsManagerHarrowdeck> ads;
    Core::InputLocker locker;
    std::unique_ptr<Session::HarrowdeckGame> current;
};

TEST_F(PlacementsTest, AShowHoldsAGameplayLockUntilTheAdClosesAndRestartsThePacingClock) {
    Paced();
    InterstitialPlacementWaste waste(Services());
    // The fake ad reports only shown and then stays open, which lets the test look at the lock
    // before it sends closed itself.
    ChangeAds([](nlohmann::json& a) { a["interstitial_states"] = nlohmann::json::array({"shown"}); });
    int finished = 0;
    std::vector<AdState> states;
    waste.ShowInterstitial([&] { ++finished; }, [&](AdState s) { states.push_back(s); });
    Pump();
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    // Paced() left the timestamp 150 s behind the clock, so equality here proves the restart.
    EXPECT_EQ(ads->GsInterTimestamp(), services.Clock.Now);
    EXPECT_FALSE(waste.CanShowPlacement()) << "the clock restarted";
    // Sent twice on purpose: the second closed must not run onFinished again.
    Sdk->SendMessage("QAInterstitialStateChanged", R"({"state":"closed"})");
    Sdk->SendMessage("QAInterstitialStateChanged", R"({"state":"closed"})");
    Pump();
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(states.back(), AdState::closed);
}

TEST_F(PlacementsTest, EachPlacementDecidesByItsOwnRule) {
    enum class Kind { Waste, DealCards, Start, Win };
    struct Case {
        const char* name;
        Kind kind;
        bool paced, cached, autoSolveOffered;
        Core::GameMode mode;
        int openScreen;  // the session settings' screen to open, or -1 for no session settings
        bool can;
        const char* request;  // the show request made when nothing is cached, or null
    };
    const auto R = Core::GameMode::Random;
    // Rows that expect a refusal have the other conditions met, so the named one is the cause.
    // With nothing cached, waste asks under the name shared by the in-progress placements, while
    // the start uses its own name.
    const Case cases[] = {
        {"waste, paced and cached", Kind::Waste, true, true, false, R, -1, true, nullptr},
        {"waste, not paced", Kind::Waste, false, true, false, R, -1, false, nullptr},
        {"waste, nothing cached", Kind::Waste, true, false, false, R, -1, false, "gamescreen_progress_is_ready_false"},
        {"waste after auto-solve was offered", Kind::Waste, true, true, true, R, -1, false, nullptr},
        {"Spider deals never", Kind::DealCards, true, true, false, R, -1, false, nullptr},
        {"start of a random game", Kind::Start, false, true, false, R, -1, true, nullptr},
        {"start, nothing cached", Kind::Start, false, false, false, R, -1, false, "level_start"},
        {"start of a tutorial game", Kind::Start, false, true, false, Core::GameMode::Tutorial, -1, false, nullptr},
        {"start of a game back to the settings", Kind::Start, false, true, false, R, 6, false, nullptr},
        {"win", Kind::Win, false, true, false, R, -1, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeAds([&](nlohmann::json& a) { a["interstitial_ready"] = c.cached; });
        current = std::make_unique<Session::HarrowdeckGame>();
        current->SetGameMode(c.mode);
        current->Stats.AutoSolveShowed = c.autoSolveOffered;
        // -1 leaves SessionSettings empty, which the start rule treats as no objection; otherwise
        // it refuses only for the settings screen.
        if (c.openScreen >= 0) current->SessionSettings = Session::GameSessionSettings{"", c.openScreen};
        // Forgets the win screens that earlier paced rows added.
        services.Values = {};
        services.Clock.Now = 1'700'000'000;
        // Restarting at the current time leaves 0 s elapsed, so a row that is not paced lacks both
        // the delay and the win screen.
        ads->SetGsInterTimestamp();
        if (c.paced) Paced();
        // From here on only the calls made by CanShowPlacement are recorded.
        Sdk->Recorder().ClearCalls();
        std::unique_ptr<InterstitialPlacementBase> placement;
        switch (c.kind) {
            case Kind::Waste:
                placement = std::make_unique<InterstitialPlacementWaste>(Services());
                break;
            case Kind::DealCards:
                placement = std::make_unique<InterstitialPlacementDealCards>(Services());
                break;
            case Kind::Start:
                placement = std::make_unique<InterstitialPlacementStartGame>(Services());
                break;
            case Kind::Win:
                placement = std::make_unique<InterstitialPlacementGameWin>(Services());
                break;
        }
        EXPECT_EQ(placement->CanShowPlacement(), c.can);
        const auto calls = AdsCalls();
        const bool requested =
            std::find(calls.begin(), calls.end(), std::string("ShowInterstitial ") + (c.request ? c.request : "")) !=
            calls.end();
        EXPECT_EQ(requested, c.request != nullptr);
    }
}

TEST_F(PlacementsTest, WithInterstitialsDuringPlayOffOnlyTheStartAndWinRemain) {
    services.Config.Values["gsinter_state"] = "0";
    services.ReadSettings();
    // ReadSettings replaced the provider, so the manager has to be given the new one.
    services.Bind(*ads);
    // With the pacing rule satisfied, only the setting can be what turns waste and foundation off.
    Paced();
    EXPECT_FALSE(InterstitialPlacementWaste(Services()).IsAvailable());
    EXPECT_FALSE(InterstitialPlacementFoundation(Services()).IsAvailable());
    EXPECT_TRUE(InterstitialPlacementStartGame(Services()).IsAvailable());
    EXPECT_TRUE(InterstitialPlacementGameWin(Services()).IsAvailable());
    int finished = 0;
    InterstitialPlacementWaste(Services()).ShowInterstitial([&] { ++finished; });
    // No Pump is needed: a refused show calls onFinished before it returns.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(locker.IsLocked()) << "an unavailable placement never locks input";
}

}  // namespace
}  // namespace Harrowdeck::Shop
