// The win screen's coin balance in the whole app, with coins on (a remote
// config with a shop variant): the won deal's coins offer opens over the win
// screen; once it is claimed the balance's plus button opens the coin shop
// over the win screen, reported from "win_screen"; the shop's Done gives the
// win screen back, whose plus button opens the shop again. On phones and tablets in long
// languages the offer is readable, and its video sends the doubled coins flying into the balance.
// Screenshots go to build/<config>/game/app/screenshots/.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "game/app/root/testing/game_of_mode.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/testing/look_checks.h"
#include "game/app/scenes/testing/win_app.h"
#include "game/coins/coins_controller.h"
#include "game/menus/win/win_screen_vc.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/shop/ui/shop_screen.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/project_context.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;

class WinShopApp : public Testing::WinApp {
protected:
    // The app with coins on, at a won deal's win screen with its coins offer up.
    Menus::WinScreenVcBase& WinWithTheOffer() {
        Settings.Config = {{"shop_variant", "1"}};
        StartApp();
        EXPECT_TRUE(pump.StepUntil(
            [&] {
                Sdk->WaitIdle();
                Quillfern::Core::MainThreadDispatcher::DrainQueue();
                auto coins = ProjectContext::GetInstance<Coins::CoinsController>();
                return coins && coins->CoinsEnabled();
            },
            600))
            << "coins did not come on";
        OpenTable(Klondike(20261227));
        SolveTable();
        auto& window = EnteredWindow();
        EXPECT_TRUE(pump.StepUntil([&] { return Offer() != nullptr; }, 600)) << "no coins offer";
        pump.StepFor(0.6);
        return window;
    }
    // The app with coins on, at a won deal's win screen once its coins offer was claimed without the video.
    Menus::WinScreenVcBase& WinWithCoins() {
        auto& window = WinWithTheOffer();
        if (auto* offer = Offer()) {
            Shoot("win_screen_coins_offer_phone_en");
            TapShown(*offer, "CancelButton");
        }
        EXPECT_TRUE(pump.StepUntil([&] { return Offer() == nullptr; }, 600)) << "the coins offer stayed";
        pump.StepFor(4);  // the coins fly into the balance and its plus button fades in
        return window;
    }
    // Taps the first shown part named `name` of `owner`.
    void TapShown(const Engine::Component& owner, const char* name) {
        for (auto* part : Engine::FindParts<Engine::UI::RectTransform>(owner, name)) {
            if (!part->GetGameObject().ActiveInHierarchy()) continue;
            TapUi(*part);
            return;
        }
        ADD_FAILURE() << "no shown " << name;
    }
    // The reward popup on top of the win screens, or null.
    Engine::Component* Offer() const {
        auto* top = Top();
        return top && top->ScreenId() == "rewarded_popup" ? dynamic_cast<Engine::Component*>(top) : nullptr;
    }
    Quillfern::UI::IWindowController* Top() const { return Opener().Windows()->GetTop(); }
    // The analytics events named `event` whose `key` is `value` and whose "placement" is `placement`.
    std::size_t Sent(const std::string& event, const std::string& key, const std::string& value,
                     const std::string& placement) const {
        std::size_t count = 0;
        for (const auto& [id, text] : Events()) {
            if (id != event) continue;
            const auto json = nlohmann::json::parse(text, nullptr, false);
            count += json.is_object() && json.value(key, "") == value && json.value("placement", "") == placement;
        }
        return count;
    }
};

TEST_F(WinShopApp, TheBalancesPlusButtonOpensTheCoinShopAndDoneGivesTheWinScreenBack) {
    auto& window = WinWithCoins();
    auto* bank = Engine::FindPart<Shop::CoinsBankView>(window, "BankView");
    ASSERT_NE(bank, nullptr);
    ASSERT_TRUE(bank->GetGameObject().ActiveInHierarchy()) << "coins on: the win screen shows the balance";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first opening" : "the plus button listens again after the shop closed");
        Press(*bank, "BankPlus");
        pump.StepFor(0.8);
        auto* shop = dynamic_cast<Shop::ShopScreen*>(Top());
        ASSERT_NE(shop, nullptr) << "the plus button did not open the coin shop";
        if (round == 0) Shoot("win_screen_coin_shop_phone_en");
        ASSERT_NE(shop->DoneButton(), nullptr);
        TapUi(static_cast<Engine::UI::RectTransform&>(shop->DoneButton()->GetTransform()));
        pump.StepFor(0.8);
        EXPECT_EQ(Top(), &window) << "Done did not give the win screen back";
        EXPECT_TRUE(window.GetGameObject().ActiveInHierarchy());
    }
    Shoot("win_screen_after_coin_shop_phone_en");
    Sdk->WaitIdle();
    EXPECT_EQ(Sent("g_screen_action", "action", "coin_balance", "win_screen"), 2u);
    EXPECT_EQ(Sent("g_screen", "screen", "coin_shop", "win_screen"), 2u)
        << "the shop is reported shown from the win screen";
    // Its buttons still lead on: Main leaves for the menu.
    Press(window, "MainButton");
    EXPECT_TRUE(
        pump.StepUntil([] { return HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene); }, 600));
}

// The coins offer over the win screen on other screens and in long languages: readable and inside
// the safe area; its video button plays the video, and the doubled coins fly into the win screen's
// balance, which ends on the new balance.
class WinCoinsOfferLookApp : public WinShopApp, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WinShopApp::SetUp();
        const auto [profile, language] = Testing::DeviceAndLanguage(GetParam());
        UseNewLoopScreen(profile, language);
        device = GetParam();
        std::replace(device.begin(), device.end(), '.', '-');
    }
    std::string device;
};

TEST_P(WinCoinsOfferLookApp, TheOfferIsReadableAndItsVideoSendsTheDoubledCoinsIntoTheBalance) {
    auto& window = WinWithTheOffer();
    auto* offer = Offer();
    ASSERT_NE(offer, nullptr);
    Shoot("WinCoinsOffer-" + device);
    Testing::ExpectInsideAndReadable(*offer);
    auto coins = ProjectContext::GetInstance<Coins::CoinsController>();
    ASSERT_NE(coins, nullptr);
    const auto before = coins->Coins();
    TapShown(*offer, "AdButton");
    ASSERT_TRUE(pump.StepUntil([&] { return Offer() == nullptr; }, 600)) << "the video button left the offer up";
    ASSERT_GT(coins->Coins(), before) << "the video paid nothing";
    pump.StepFor(0.5);
    Shoot("WinCoinsFly-" + device);
    pump.StepFor(4);
    auto* bank = Engine::FindPart<Shop::CoinsBankView>(window, "BankView");
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->AmountText(), Coins::CoinsController::CoinsToStr(coins->Coins()))
        << "the win screen's balance did not end on the new balance";
    Testing::ExpectInsideAndReadable(window);
    // The balance keeps to its band above the head (the title under it stays whole).
    auto* head = Engine::FindPart<Engine::UI::RectTransform>(window, "Head");
    ASSERT_NE(head, nullptr);
    const auto& balance = static_cast<const Engine::UI::RectTransform&>(bank->GetTransform());
    EXPECT_GE(balance.GetWorldCorners()[0].y, head->GetWorldCorners()[2].y - 1) << "the balance covers the title";
    Shoot("WinCoinsAfterFly-" + device);
}

INSTANTIATE_TEST_SUITE_P(Devices, WinCoinsOfferLookApp,
                         ::testing::Values("phone-portrait.de", "phone-portrait.ru", "tablet-portrait.de",
                                           "tablet-landscape.ru"),
                         Testing::DeviceTestName);

}  // namespace
}  // namespace Harrowdeck::App
