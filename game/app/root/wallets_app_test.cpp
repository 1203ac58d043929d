// The wallets card over a won game's win screen in the running app, as a
// feature that gives wallet items places it: three wallets, two of them
// doublable by the app's rewarded video. Its launch opens the wallet collect
// screen with one reward badge per wallet and the Collect button; Collect
// flies the rewards into the card's chips, which count up to the new
// balances. On a phone, a sideways tablet and a phone in German.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/network_reachability.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/root/testing/game_of_mode.h"
#include "game/app/scenes/testing/win_app.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/widgets/quill_reward_badge.h"
#include "sdk/ui/widgets/quill_wallet_chips.h"
#include "sdk/ui/widgets/quill_wallets_collect_screen.h"
#include "sdk/ui/widgets/quill_wallets_widget.h"
#include "sdk/ui/widgets/wallet_templates.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;
namespace Widgets = Quillfern::Ui::Widgets;

struct Wallet {
    int start, amount;
    bool doublable;
    // The new balance as the chip shows it, in English and German.
    const char* balance;
    const char* balanceDe;
};
// Balances of one to four digits, the thousands shortened, so that the chips take different widths.
const std::vector<Wallet> Wallets = {
    {100, 30, true, "130", "130"}, {2500, 120, true, "2.6K", "2,6 Tsd."}, {7, 5, false, "12", "12"}};

// The amount without the space a language's mask leaves before a missing thousands suffix.
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

class WalletsApp : public Testing::WinApp, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WinApp::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        WinApp::TearDown();
        Engine::NetworkReachability::SetOverride(std::nullopt);
    }

    // A won game's win screen on the device, its entrance and coins over.
    Engine::Component& WinScreen() {
        const auto [profile, language] = Testing::DeviceAndLanguage(GetParam());
        UseNewLoopScreen(profile, language);
        StartApp();
        OpenTable(Klondike(4242));  // a first launch deals the tutorial, which has no win screen
        SolveTable();
        auto& window = EnteredWindow();
        pump.StepFor(4);
        return *dynamic_cast<Engine::Component*>(&window);
    }
    // The card with the wallets, under the win screen's statistics; its animation launched.
    Widgets::QuillWalletsWidgetController& LaunchCard(Engine::Component& screen) {
        templates.emplace();
        auto rewarded = ProjectContext::GetInstance<Shop::HarrowdeckRewardedManager>();
        EXPECT_NE(rewarded, nullptr);
        std::vector<Widgets::QuillWalletDataPair> pairs;
        std::uint32_t item = 1;
        for (const auto& w : Wallets) {
            auto wallet = std::make_shared<Widgets::QuillWalletData>(
                Widgets::QuillWidgetId{7, 1, item++}, nullptr, w.start, w.amount, w.doublable,
                [](Widgets::QuillWalletData&) {}, nullptr, std::make_shared<Widgets::QuillWalletAnalyticsData>());
            pairs.push_back({templates->chip, templates->badge, wallet});
        }
        Widgets::QuillWalletWidgetRewardedData reward;
        reward.RewardedManager = std::shared_ptr<Quillfern::Ads::RewardedManager>(rewarded, rewarded->Manager());
        reward.RewardedKey = "get_bonus";
        auto* windows = Opener().Windows();
        auto data = std::make_shared<Widgets::QuillWalletsWidgetData>(
            Widgets::QuillWidgetId{7, 1, 0}, pairs, reward, nullptr,
            std::make_shared<Widgets::QuillWidgetAnalyticsData>(),
            [windows]() -> Quillfern::UI::IWindowsManager* { return windows; }, nullptr,
            static_cast<Engine::UI::RectTransform&>(screen.GetTransform()).Size().x, true,
            WinScreenOpener::SortingOrder + 1);
        // As the win screen places its cards: 343 wide, in the middle of the screen.
        auto object = Quillfern::UI::Spawn(*templates->widget, &screen.GetTransform());
        auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({343, rect.SizeDelta().y});
        rect.SetAnchoredPosition({0, -120});
        auto* card = object->GetComponent<Widgets::QuillWalletsWidgetController>().get();
        card->Initialize(data);
        card->Subscribe();
        card->Show();
        pump.Step(Frame);
        card->LaunchAnimation([this] { ++completions; });
        return *card;
    }
    Widgets::QuillWalletsCollectScreenController* Collect() const {
        return Opener().Windows()->GetController<Widgets::QuillWalletsCollectScreenController>();
    }

    static void ExpectInside(const Engine::UI::RectTransform& rect, const Engine::Rect& area, const std::string& what) {
        const auto c = rect.GetWorldCorners();
        EXPECT_GE(c[0].x, area.x - 0.5f) << what;
        EXPECT_GE(c[0].y, area.y - 0.5f) << what;
        EXPECT_LE(c[2].x, area.x + area.width + 0.5f) << what;
        EXPECT_LE(c[2].y, area.y + area.height + 0.5f) << what;
    }
    static Engine::Rect WorldRect(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        return a.x + 0.5f < b.x + b.width && b.x + 0.5f < a.x + a.width && a.y + 0.5f < b.y + b.height &&
               b.y + 0.5f < a.y + a.height;
    }
    // The text fits its rect at the size it is drawn (nothing cut off).
    static void ExpectFits(Engine::UI::Text& text, const std::string& what) {
        const auto* layout = text.Layout();
        ASSERT_NE(layout, nullptr) << what;
        EXPECT_TRUE(layout->Fits()) << what << " \"" << text.GetText() << "\" is cut";
        EXPECT_EQ(layout->LineCount(), 1u) << what << " \"" << text.GetText() << "\" wraps";
    }

    std::optional<Widgets::Templates::WalletTemplates> templates;
    int completions = 0;
};

TEST_P(WalletsApp, TheCollectScreenShowsABadgePerWalletAndCollectCountsTheChipsUp) {
    const std::string device = GetParam();
    auto& screen = WinScreen();
    auto& card = LaunchCard(screen);
    ASSERT_TRUE(pump.StepUntil([&] { return Collect() && Collect()->IsShown(); }, 120))
        << "the collect screen did not open over the win screen";
    pump.StepFor(2.0);
    Shoot("WalletsCollectOffer-" + device);
    ASSERT_TRUE(Collect()->IsAdsEnable()) << "the app's rewarded video can double two of the rewards";
    const auto safe = Quillfern::Core::ScreenUtils::SafeArea();

    // One badge per wallet, side by side inside the safe area, each with its amount; the ad badge only on
    // the doublable ones; the Collect button below them, inside the safe area and with its label.
    const auto& badges = Collect()->RewardBadgeInstances();
    ASSERT_EQ(badges.size(), Wallets.size());
    for (std::size_t i = 0; i < badges.size(); ++i) {
        SCOPED_TRACE("badge " + std::to_string(i));
        ExpectInside(badges[i]->RootRect(), safe, "the badge");
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(WorldRect(badges[i]->RootRect()), WorldRect(badges[j]->RootRect())))
                << "badges " << j << " and " << i << " overlap";
        ASSERT_NE(badges[i]->AmountText(), nullptr);
        EXPECT_EQ(Trimmed(badges[i]->AmountText()->GetText()), "+" + std::to_string(Wallets[i].amount));
        ExpectFits(*badges[i]->AmountText(), "the amount");
        ASSERT_NE(badges[i]->AdBadgeGroup(), nullptr);
        EXPECT_NEAR(badges[i]->AdBadgeGroup()->alpha, Wallets[i].doublable ? 1.0f : 0.0f, 0.01f);
    }
    auto* button = Quillfern::UI::FindRect(*Collect()->View(), "Collect");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy());
    ExpectInside(*button, safe, "the Collect button");
    for (auto* badge : badges)
        EXPECT_LT(button->GetWorldCorners()[2].y, badge->RootRect().GetWorldCorners()[0].y)
            << "the Collect button runs into the badges";
    auto* label = Quillfern::UI::FindPart<Engine::UI::Text>(*button, "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->GetText().empty()) << "the Collect button has no label";
    ExpectFits(*label, "the Collect label");

    TapUi(*button);
    ASSERT_TRUE(pump.StepUntil([&] { return completions == 1; }, 600)) << "the collect animation did not end";
    pump.StepFor(1.0);
    EXPECT_FALSE(Opener().Windows()->IsOpened<Widgets::QuillWalletsCollectScreenController>());
    Shoot("WalletsCollected-" + device);

    // The chips show the new balances, in one row on the card, none over another, each number whole.
    const bool german = device.ends_with(".de");
    const auto& chips = card.Chips();
    ASSERT_EQ(chips.size(), Wallets.size());
    const auto cardRect = WorldRect(card.RootRect());
    for (std::size_t i = 0; i < chips.size(); ++i) {
        SCOPED_TRACE("chip " + std::to_string(i));
        EXPECT_EQ(Trimmed(chips[i]->Text()->GetText()), german ? Wallets[i].balanceDe : Wallets[i].balance);
        ExpectFits(*chips[i]->Text(), "the balance");
        ExpectInside(chips[i]->RootRect(), cardRect, "the chip on its card");
        ExpectInside(chips[i]->RootRect(), safe, "the chip");
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(WorldRect(chips[i]->RootRect()), WorldRect(chips[j]->RootRect())))
                << "chips " << j << " and " << i << " overlap";
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, WalletsApp,
                         ::testing::Values("phone-portrait", "tablet-landscape", "phone-portrait.de"));

}  // namespace
}  // namespace Harrowdeck::App
