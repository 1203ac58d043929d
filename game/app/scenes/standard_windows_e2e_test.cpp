// The UI kit's standard windows in the running app, answered by pointer
// events on the window: the coin shop's alert (the standard two-button
// popup) on the menu's windows, the Me hub's toast, and the wallet collect
// screen over a won game's table.

#include <gtest/gtest.h>

#include "engine/core/template_parts.h"
#include "engine/net/network_reachability.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/app/scenes/testing/won_position.h"
#include "game/app/scenes/win_screen_opener.h"
#include "game/menus/win/win_screen_vc.h"
#include "game/save/services/audio_manager.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "game/shop/ui/shop_alerts.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/me/me_window_controller.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/quill_popup.h"
#include "sdk/ui/standard/toast_controller.h"
#include "sdk/ui/widgets/quill_reward_badge.h"
#include "sdk/ui/widgets/quill_wallet_chips.h"
#include "sdk/ui/widgets/quill_wallets_collect_screen.h"
#include "sdk/ui/widgets/quill_wallets_widget.h"
#include "sdk/ui/widgets/wallet_templates.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;

class StandardWindowsApp : public Testing::TableApp {
protected:
    // The app at its main menu, and the windows the menu opens over it.
    Quillfern::UI::WindowsManager& AtTheMenu() {
        StartAtMenuPastTheTutorial();
        EXPECT_NE(MainMenu(), nullptr);
        auto* windows = MenuSceneContext::Current()->MenuWindows();
        pump.Step(Frame);  // hit testing works once the canvas was laid out
        return *windows;
    }
    static std::string Text(const std::string& key) {
        return ProjectContext::GetInstance<Quillfern::Localization::LocalizationController>()->GetValueByKey(key);
    }
    static Engine::UI::RectTransform* PartOf(const Engine::Component& owner, const std::string& name) {
        auto* part = Engine::FindDescendant(owner.GetTransform(), name);
        return part && part->GetGameObject().ActiveInHierarchy() ? static_cast<Engine::UI::RectTransform*>(part)
                                                                 : nullptr;
    }
    static std::string TopOf(Quillfern::UI::WindowsManager& windows) {
        return windows.GetTop() ? windows.GetTop()->ScreenId() : "";
    }
    void Shot(const std::string& name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
    }
};

// The coin shop's alert: its OK button closes it, its second button opens the player's support requests
// and closes it; each plays the click sound.
TEST_F(StandardWindowsApp, TheShopAlertOpensOverTheMenuAndEachButtonClosesIt) {
    auto& windows = AtTheMenu();
    auto zendesk = ProjectContext::GetInstance<Quillfern::Native::QuillZendesk>();
    ASSERT_NE(zendesk, nullptr);
    int supportRequests = 0;
    Shop::ShopServices services;
    services.Audio = ProjectContext::GetInstance<Core::Data::AudioManager>().get();
    services.ShowSupportTickets = [&] {
        ++supportRequests;
        zendesk->ShowUserTickets(0);
    };
    struct Way {
        const char* button;
        int supportRequests;
    };
    for (const Way& way : {Way{"Button1", 0}, Way{"Button2", 1}}) {
        SCOPED_TRACE(way.button);
        Shop::OpenSomethingWrongPopup(windows, services);
        ASSERT_TRUE(pump.StepUntil([&] { return TopOf(windows) == "smth_wrong_popup"; }, 60));
        pump.StepFor(0.6);
        auto* popup = windows.GetController<Quillfern::UI::QuillPopupController>();
        ASSERT_NE(popup, nullptr);
        auto* view = popup->View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Engine::FindPart<Engine::UI::Text>(*view, "Title")->GetText(), Text("um_smth_wrong_popup_title"));
        EXPECT_EQ(Engine::FindPart<Engine::UI::Text>(*view, "Text")->GetText(), Text("um_smth_wrong_popup_text"));
        EXPECT_EQ(view->Button1Text()->GetText(), Text("common_ok"));
        EXPECT_EQ(view->Button2Text()->GetText(), Text("um_smth_wrong_popup_button"));
        if (way.supportRequests == 0) Shot("standard_popup_smth_wrong");
        auto* button = PartOf(*view, way.button);
        ASSERT_NE(button, nullptr);
        TapUi(*button);
        pump.StepFor(0.6);
        EXPECT_FALSE(windows.IsOpened<Quillfern::UI::QuillPopupController>());
        EXPECT_EQ(supportRequests, way.supportRequests);
    }
    EXPECT_NE(MainMenu(), nullptr) << "the main menu is back on top";
}

// On a tablet in landscape the alert sits in the middle of the menu and its OK button closes it.
TEST_F(StandardWindowsApp, TheShopAlertOnATabletInLandscape) {
    UseProfile("tablet-landscape");
    Quillfern::Core::ScreenUtils::Reset();
    Resize(Engine::Screen::Width(), Engine::Screen::Height());
    auto& windows = AtTheMenu();
    Shop::ShopServices services;
    Shop::OpenSomethingWrongPopup(windows, services);
    ASSERT_TRUE(pump.StepUntil([&] { return TopOf(windows) == "smth_wrong_popup"; }, 60));
    pump.StepFor(0.6);
    auto* view = windows.GetController<Quillfern::UI::QuillPopupController>()->View();
    const auto c = PartOf(*view, "Content")->GetWorldCorners();
    const auto safe = Engine::Screen::SafeArea();
    EXPECT_GE(c[0].x, safe.x);
    EXPECT_LE(c[2].x, safe.x + safe.width);
    EXPECT_NEAR((c[0].x + c[2].x) / 2, static_cast<float>(Engine::Screen::Width()) / 2, 1);
    Shot("standard_popup_smth_wrong_tablet_landscape");
    TapUi(*PartOf(*view, "Button1"));
    pump.StepFor(0.6);
    EXPECT_FALSE(windows.IsOpened<Quillfern::UI::QuillPopupController>());
}

// The Me hub's toast: shown with the no-connection texts, its close button runs the owner's action,
// which hides it.
TEST_F(StandardWindowsApp, TheMeHubsToastSlidesInAndItsCloseButtonHidesIt) {
    auto& windows = AtTheMenu();
    MenuSceneContext::Current()->OpenMe();
    ASSERT_TRUE(pump.StepUntil([&] { return TopOf(windows) == "me"; }, 120)) << "the Me hub did not open";
    pump.StepFor(0.6);
    auto* hub = windows.GetController<Quillfern::UI::MeWindowController>();
    ASSERT_NE(hub, nullptr);
    auto* toast = hub->ToastInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->GetGameObject().ActiveSelf()) << "built hidden";
    int closes = 0;
    toast->OnInit({Text("um_awards_toast_network_no_title"), Text("um_awards_toast_network_no_desc"),
                   [&] {
                       ++closes;
                       toast->PlayHide({}, true);
                   },
                   false});  // the template's colours: the app binds no theme manager yet
    toast->OnSubscribe();
    int shown = 0;
    toast->PlayShow([&] { ++shown; }, true);
    pump.StepFor(0.5);
    EXPECT_EQ(shown, 1);
    auto* group = toast->GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(Engine::FindPart<Engine::UI::Text>(*toast, "Title")->GetText(), Text("um_awards_toast_network_no_title"));
    Shot("me_hub_toast");
    auto* close = PartOf(*toast, "CloseBackground");
    ASSERT_NE(close, nullptr);
    TapUi(*close);
    pump.StepFor(0.5);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(toast->GetGameObject().ActiveSelf());
    EXPECT_EQ(TopOf(windows), "me") << "the hub stays";
}

namespace Widgets = Quillfern::Ui::Widgets;

// A won game's win screen with an event's wallets card on it, as the live-event framework places its
// widgets: launching the card opens the collect screen in the win screens' windows.
class WalletCollectApp : public StandardWindowsApp {
protected:
    void TearDown() override {
        Engine::NetworkReachability::SetOverride(std::nullopt);
        StandardWindowsApp::TearDown();
    }
    WinScreenOpener& Opener() const { return *Scene()->GetComponent<WinScreenOpener>(); }
    // Deals, lays a won position, taps its last open ten (auto-solve wins) and waits for the win screen.
    Engine::Component& WinScreen() {
        StartApp();
        OpenTable(Klondike(4242));  // a first launch deals the tutorial, which has no win screen
        Testing::LayOutWonPosition(Game());
        for (Core::ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
        EXPECT_TRUE(Scene()->CoreGameController()->CheckAutoSolve(true));
        Table().Table().PlaceCards();
        const Core::Card* ten = Game().Tableaux()[0]->TopCard();
        Tap(Table().Table().ColumnViewOf(Game().Tableaux()[0])->GetCardPosition(*ten));
        EXPECT_TRUE(pump.StepUntil([&] { return Opener().Window() && !Opener().Window()->IsAnimating(); }, 1200))
            << "no win screen came in";
        pump.StepFor(4);  // the coins popup, when coins are on, has ended
        return *dynamic_cast<Engine::Component*>(Opener().Window());
    }
    // One wallet of (start, amount), doublable by the app's rewarded video; the card under the win screen.
    Widgets::QuillWalletsWidgetController& LaunchCard(Engine::Component& screen, int start, int amount) {
        templates.emplace();
        auto rewarded = ProjectContext::GetInstance<Shop::HarrowdeckRewardedManager>();
        EXPECT_NE(rewarded, nullptr);
        auto wallet = std::make_shared<Widgets::QuillWalletData>(
            Widgets::QuillWidgetId{7, 1, 1}, nullptr, start, amount, true,
            [this](Widgets::QuillWalletData&) { ++granted; }, nullptr,
            std::make_shared<Widgets::QuillWalletAnalyticsData>());
        Widgets::QuillWalletWidgetRewardedData reward;
        reward.RewardedManager = std::shared_ptr<Quillfern::Ads::RewardedManager>(rewarded, rewarded->Manager());
        reward.RewardedKey = "get_bonus";
        auto* windows = Opener().Windows();
        auto data = std::make_shared<Widgets::QuillWalletsWidgetData>(
            Widgets::QuillWidgetId{7, 1, 0},
            std::vector<Widgets::QuillWalletDataPair>{{templates->chip, templates->badge, wallet}}, reward, nullptr,
            std::make_shared<Widgets::QuillWidgetAnalyticsData>(),
            [windows]() -> Quillfern::UI::IWindowsManager* { return windows; }, nullptr,
            static_cast<Engine::UI::RectTransform&>(screen.GetTransform()).Size().x, true,
            WinScreenOpener::SortingOrder + 1);  // as the framework sorts its screens above the host's
        auto object = Quillfern::UI::Spawn(*templates->widget, &screen.GetTransform());
        static_cast<Engine::UI::RectTransform&>(object->GetTransform()).SetAnchoredPosition({0, -120});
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

    // Built in the game scene: templates live on a shelf that a scene load takes away.
    std::optional<Widgets::Templates::WalletTemplates> templates;
    int granted = 0, completions = 0;
};

// Collect without the video: the badge flies into the chip, which counts up to the new balance on the clock.
TEST_F(WalletCollectApp, CollectFliesTheRewardIntoTheChipWhichCountsUp) {
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    auto& screen = WinScreen();
    auto& card = LaunchCard(screen, 100, 30);
    ASSERT_TRUE(pump.StepUntil([&] { return Collect() && Collect()->IsShown(); }, 120))
        << "the collect screen did not open over the win screen";
    pump.StepFor(1.5);
    EXPECT_TRUE(Collect()->IsAdsEnable()) << "the app's rewarded video can double the reward";
    Shot("wallet_collect_offer_app");
    auto* button = PartOf(*Collect()->View(), "Collect");
    ASSERT_NE(button, nullptr);
    TapUi(*button);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 240; ++frame) {
        pump.Step(Frame);
        const auto text = card.Chips()[0]->Text()->GetText();
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    }
    pump.StepFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(Opener().Windows()->IsOpened<Widgets::QuillWalletsCollectScreenController>());
    EXPECT_EQ(card.Chips()[0]->Text()->GetText(), "130");
    EXPECT_EQ(seen.front(), "100");
    EXPECT_GT(seen.size(), 3u) << "the chip counts up in steps";
    Shot("wallet_collect_done_app");
}

// The ad badge plays the app's rewarded video; once it completes the owner grants the extra amount, the badge
// doubles and, with nothing left to double, the screen closes itself and the chip counts up to the doubled
// balance.
TEST_F(WalletCollectApp, TheVideoDoublesTheRewardAndTheScreenClosesItself) {
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    auto& screen = WinScreen();
    auto& card = LaunchCard(screen, 100, 30);
    ASSERT_TRUE(pump.StepUntil([&] { return Collect() && Collect()->IsShown(); }, 120));
    pump.StepFor(1.5);
    ASSERT_EQ(Collect()->RewardBadgeInstances().size(), 1u);
    TapUi(Collect()->RewardBadgeInstances()[0]->RootRect());
    ASSERT_TRUE(pump.StepUntil(
        [&] {
            if (Sdk) Sdk->WaitIdle();
            return completions == 1;
        },
        900))
        << "the collect screen did not finish";
    pump.StepFor(1);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Opener().Windows()->IsOpened<Widgets::QuillWalletsCollectScreenController>());
    EXPECT_EQ(card.Chips()[0]->Text()->GetText(), "160");
}

}  // namespace
}  // namespace Harrowdeck::App
