// The coin shop as a player meets it in the whole app, on a phone and a
// tablet, upright and on its side, in long languages: opened by a tap on the
// game screen's balance and on the main menu's, the day's starter-pack offer
// over the main menu, and the free coins and a bought bundle flying into the
// shop's balance and counters. Each is shot, and its labels and buttons stand
// inside the safe area and print their whole text in their box, with the
// prices and amounts there. Screenshots go to build/<config>/game/app/screenshots/.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/app/root/testing/game_of_mode.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/app/scenes/testing/look_checks.h"
#include "game/coins/coins_controller.h"
#include "game/session/app/session_root.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/ui/shop_screen.h"
#include "game/shop/ui/starter_pack_offer_popup.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Engine::UI::RectTransform;
using Testing::Service;

// A label's text without its rich-text tags.
std::string Untagged(const std::string& text) {
    return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

class CoinShopLookApp : public Testing::GameScreenApp, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameScreenApp::SetUp();
        const auto [profile, language] = Testing::DeviceAndLanguage(GetParam());
        UseNewLoopScreen(profile, language);
        device = GetParam();
        std::replace(device.begin(), device.end(), '.', '-');
    }

    // The top window of the menu's own windows (the shop, the starter pack), else of the scene's, or null.
    static Quillfern::UI::IWindowController* MenuTop() {
        auto* menu = MenuSceneContext::Current();
        if (!menu) return nullptr;
        if (auto* over = menu->MenuWindows(); over && over->GetTop()) return over->GetTop();
        return menu->Windows() ? menu->Windows()->GetTop() : nullptr;
    }
    static RectTransform* Shown(const Engine::Component& window, const std::string& path) {
        auto* part = Engine::FindDescendant(window.GetTransform(), path);
        return part && part->GetGameObject().ActiveInHierarchy() ? static_cast<RectTransform*>(part) : nullptr;
    }
    // The part `name` under the cell `cell` of `window`, shown.
    static RectTransform* CellPart(const Engine::Component& window, const std::string& cell, const std::string& name) {
        auto* root = Engine::FindDescendant(window.GetTransform(), cell);
        auto* part = root ? Engine::FindDescendant(*root, name) : nullptr;
        return part && part->GetGameObject().ActiveInHierarchy() ? static_cast<RectTransform*>(part) : nullptr;
    }
    // The shop's coin grid prints each cell's amount and each pack's price.
    void ExpectPricesAndAmounts(const Engine::Component& shop) {
        for (const char* cell : {"Free", "Video"}) {
            EXPECT_FALSE(Testing::LabelOf(CellPart(shop, cell, "Amount")).empty()) << cell;
        }
        auto* grid = Engine::FindDescendant(shop.GetTransform(), "CoinsGrid");
        ASSERT_NE(grid, nullptr);
        int packs = 0;
        for (; CellPart(shop, "Pack" + std::to_string(packs), "Amount") != nullptr; ++packs) {
            const auto pack = "Pack" + std::to_string(packs);
            EXPECT_FALSE(Testing::LabelOf(CellPart(shop, pack, "Amount")).empty()) << pack;
            EXPECT_FALSE(Testing::LabelOf(CellPart(shop, pack, "Price")).empty()) << pack;
        }
        EXPECT_GT(packs, 0) << "no coin packs shown";
        for (int i = 0; CellPart(shop, "Bundle" + std::to_string(i), "Price") != nullptr; ++i)
            EXPECT_FALSE(Testing::LabelOf(CellPart(shop, "Bundle" + std::to_string(i), "Price")).empty())
                << "bundle " << i;
    }
    // Frames until the shop's reward flight has landed and its counters have counted up.
    void WaitForTheLanding() {
        auto coins = Service<Coins::CoinsController>();
        ASSERT_TRUE(pump.StepUntil([&] { return coins->TemporaryChangeCoins() == 0; }, 600)) << "never landed";
        pump.StepFor(1.5);
    }
    // Taps the middle of a shown part.
    void TapOn(const RectTransform* part, const std::string& what) {
        ASSERT_NE(part, nullptr) << what << " is not shown";
        TapUi(*part);
    }

    std::string device;
};

// From the game screen: the balance's plus opens the shop, which is readable and whole; the free
// coins and a bought bundle fly into the shop's balance and counters, which end on the true
// values; Done gives the game back.
TEST_P(CoinShopLookApp, FromTheGameScreenTheShopAndTheRewardsFlyingIn) {
    Settings.Store = {{"purchase", "purchase"}};
    StartWithCoins();
    OpenIn(Core::GameMode::HighScore);
    auto coins = Service<Coins::CoinsController>();
    ASSERT_NE(coins, nullptr);
    coins->SetCoins(250);
    TapPart("BankPlus");
    pump.StepFor(0.8);
    auto* shop = Top<Shop::ShopScreen>();
    ASSERT_NE(shop, nullptr) << "the balance's plus did not open the coin shop";
    Shoot("CoinShop-game-" + device);
    Testing::ExpectInsideAndReadable(*shop, "CurrencyAnimation");
    ExpectPricesAndAmounts(*shop);

    // The free coins: they fly into the shop's own balance, which ends on the new balance.
    const auto before = coins->Coins();
    TapOn(CellPart(*shop, "Free", "Buy"), "the free coins' button");
    ASSERT_TRUE(pump.StepUntil([&] { return coins->Coins() > before; }, 120)) << "the free coins paid nothing";
    pump.StepFor(0.3);
    Shoot("CoinShop-free-coins-fly-" + device);
    ASSERT_NO_FATAL_FAILURE(WaitForTheLanding());
    EXPECT_EQ(Testing::LabelOf(CellPart(*shop, "Bank", "Amount")), Coins::CoinsController::CoinsToStr(coins->Coins()))
        << "the shop's balance did not end on the new balance";

    // A bundle bought through the store: its coins and boosters fly into the balance and the
    // counters, which end on the stocks.
    const auto paid = coins->Coins();
    TapOn(CellPart(*shop, "Bundle1", "Buy"), "the second bundle's button");
    ASSERT_TRUE(pump.StepUntil([&] { return coins->Coins() > paid; }, 600)) << "the bundle was not credited";
    pump.StepFor(0.3);
    Shoot("CoinShop-bundle-fly-" + device);
    ASSERT_NO_FATAL_FAILURE(WaitForTheLanding());
    Shoot("CoinShop-after-bundle-" + device);
    EXPECT_EQ(Testing::LabelOf(CellPart(*shop, "Bank", "Amount")), Coins::CoinsController::CoinsToStr(coins->Coins()));
    const auto& stocks = Window().Services();
    EXPECT_EQ(Untagged(Testing::LabelOf(CellPart(*shop, "JokersBox", "Jokers"))),
              std::to_string(stocks.JokersCount->JokersBoosterCount()));
    EXPECT_EQ(Untagged(Testing::LabelOf(CellPart(*shop, "HintsBox", "Hints"))),
              std::to_string(stocks.HintCount->HintsCount()));
    EXPECT_EQ(Untagged(Testing::LabelOf(CellPart(*shop, "UndosBox", "Undos"))),
              std::to_string(stocks.UndoCount->UndoCount()));

    TapUi(static_cast<RectTransform&>(shop->DoneButton()->GetTransform()));
    pump.StepFor(0.8);
    EXPECT_EQ(Top<GameScreen::GameScreenVc>(), &Window()) << "Done did not give the game back";
}

// From the main menu: the day's starter pack comes over the menu, readable with its price and
// rewards; closing it, the balance's plus opens the shop with the offer as its top cell.
TEST_P(CoinShopLookApp, FromTheMainMenuTheStarterPackOfferAndTheShopWithItsCell) {
    Settings.Config = {{"shop_variant", "1"}};
    StartAtMenuPastTheTutorial();
    ASSERT_TRUE(pump.StepUntil(
        [] {
            auto coins = Service<Coins::CoinsController>();
            return coins && coins->CoinsEnabled();
        },
        600))
        << "coins did not come on";
    auto offers = Service<Shop::StarterPackController>();
    ASSERT_NE(offers, nullptr);
    auto& wins = ProjectContextHarrowdeck::Instance()->SessionServices()->WinCount;
    while (wins.WinCount() < 2) wins.IncreaseWinCount();
    ASSERT_NE(offers->CurrentOffer(), nullptr) << "the second won game unlocks the offer";
    // The next visit of the main menu (with the coins the remote config switched on) offers it.
    NewGameFromTheMenu();
    Service<Session::IMenuNavigator>()->GoToMenu(std::nullopt, "game_screen");
    ASSERT_TRUE(pump.StepUntil([] { return MenuTop() && MenuTop()->ScreenId() == "special_offer_popup"; }, 600))
        << "the main menu did not offer the starter pack";
    pump.StepFor(0.8);
    auto* offer = dynamic_cast<Shop::StarterPackOfferPopup*>(MenuTop());
    ASSERT_NE(offer, nullptr);
    Shoot("StarterPack-menu-" + device);
    Testing::ExpectInsideAndReadable(*offer);
    ASSERT_NE(offer->CloseButton(), nullptr);
    TapUi(static_cast<RectTransform&>(offer->CloseButton()->GetTransform()));
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 300)) << "closing the offer gave no main menu";
    pump.StepFor(0.6);

    TapOn(MainMenuPart("BankPlus"), "the main menu's plus");
    ASSERT_TRUE(pump.StepUntil([] { return dynamic_cast<Shop::ShopScreen*>(MenuTop()) != nullptr; }, 300))
        << "the menu's plus did not open the coin shop";
    pump.StepFor(0.8);
    auto* shop = dynamic_cast<Shop::ShopScreen*>(MenuTop());
    ASSERT_NE(shop, nullptr);
    Shoot("CoinShop-menu-" + device);
    ASSERT_NE(Shown(*shop, "Starter"), nullptr) << "the running offer is the shop's top cell";
    EXPECT_FALSE(Testing::LabelOf(CellPart(*shop, "Starter", "Price")).empty());
    EXPECT_FALSE(Testing::LabelOf(CellPart(*shop, "Starter", "Timer")).empty());
    Testing::ExpectInsideAndReadable(*shop, "CurrencyAnimation");
    ExpectPricesAndAmounts(*shop);
    TapUi(static_cast<RectTransform&>(shop->DoneButton()->GetTransform()));
    EXPECT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 300)) << "Done did not give the main menu back";
}

INSTANTIATE_TEST_SUITE_P(Devices, CoinShopLookApp,
                         ::testing::Values("phone-portrait", "phone-portrait.de", "phone-portrait.ru",
                                           "tablet-portrait.de", "tablet-landscape.ru"),
                         Testing::DeviceTestName);

}  // namespace
}  // namespace Harrowdeck::App
