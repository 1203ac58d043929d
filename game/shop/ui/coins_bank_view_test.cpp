/*
 * Builds the coin balance widget on a test canvas, backed by a real coins controller, and checks
 * what a player would see. The fixture assembles the widget while it is inactive, activates it and
 * then binds it, so each test starts with a working widget. A count-up needs coins credited to the
 * balance and the same sum held back as the temporary change; the shown value then lags until the
 * count closes the gap. The tests move time themselves with Step and the pump, which is what makes
 * frame counts and tween positions predictable.
 */
#include "game/shop/ui/coins_bank_view.h"

#include <gtest/gtest.h>

#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/boosters/testing/player_stores.h"
#include "game/coins/win_coins.h"
#include "game/shop/ui/currency_shop_item.h"

namespace Harrowdeck::Shop {
namespace {

using Engine::UI::Testing::UiFixture;

// The app-wide services, which outlive every screen object.
struct CoinServices {
    CoinServices() {
        abTests.Group = Session::NewLoopGroup::ab_newloop_on;
        config.Values = {{"shop_variant", "1"}};
        provider.Init();
        coins =
            std::make_unique<Coins::CoinsController>(stores.profile->Shop, provider, Coins::CoinsRewardDataContainer{},
                                                     Coins::BoostersPerCoinsBalance{}, nullptr, &stores.hub);
    }
    // The order of these members matters: the wrapper takes the config and the stores' hub, and
    // the provider takes the wrapper and the test group, so each must follow what it is built
    // from.
    Boosters::Testing::PlayerStores stores;
    Session::Testing::MemoryRemoteConfig config;
    Session::ConfigWrapper wrapper{config, &stores.hub};
    Session::Testing::FixedAbTests abTests;
    Coins::CoinsProvider provider{wrapper, abTests};
    // Made in the constructor body, after the provider's Init, and declared last so that it is
    // destroyed before the stores and the provider it was given.
    std::unique_ptr<Coins::CoinsController> coins;
};

// CoinServices is listed before UiFixture, so it is constructed first and destroyed last; the
// controller is still there while the screen objects are torn down.
class BankViewTest : public ::testing::Test, protected CoinServices, public UiFixture {
protected:
    BankViewTest() {
        auto bar = MakeTarget<Engine::UI::Image>("TopBar", *canvasObject, {0, 125}, {400, 50});
        bar->GetComponent<Engine::UI::Image>()->SetColor({0.07f, 0.15f, 0.11f, 1});
        widget = MakeTarget<Engine::UI::Image>("Bank", *canvasObject, {0, 0}, {160, 40});
        widget->GetComponent<Engine::UI::Image>()->SetColor({0.22f, 0.18f, 0.10f, 1});
        // Stays inactive while the parts are added and the pointers filled in, because the widget
        // expects its template parts before it is activated.
        widget->SetActive(false);
        MakeTarget<Engine::UI::Image>("Coin", *widget, {-62, 0}, {24, 24})
            ->GetComponent<Engine::UI::Image>()
            ->SetColor({0.98f, 0.78f, 0.18f, 1});
        auto text = MakeTarget<Engine::UI::Text>("Amount", *widget, {0, 0}, {90, 40});
        auto plus = MakeTarget<Engine::UI::Image>("Plus", *widget, {70, 0}, {30, 30});
        plus->GetComponent<Engine::UI::Image>()->SetColor({0.16f, 0.55f, 0.29f, 1});
        auto plusLabel = MakeTarget<Engine::UI::Text>("PlusLabel", *plus, {0, 0}, {30, 30});
        auto badge = MakeTarget<Engine::UI::Image>("Badge", *widget, {84, 16}, {14, 14});
        badge->GetComponent<Engine::UI::Image>()->SetColor({0.85f, 0.22f, 0.18f, 1});
        view = widget->AddComponent<CoinsBankView>();
        view->_text = text->GetComponent<Engine::UI::Text>().get();
        view->_back = widget->GetComponent<Engine::UI::Image>().get();
        auto gift = badge->AddComponent<CoinsGiftBadge>();
        gift->_icon = badge->GetComponent<Engine::UI::Image>().get();
        view->_badge = gift.get();
        // This is the raycaster of the whole test canvas, not one of the widget's own, so
        // SetInputLock acts on everything on that canvas.
        view->_raycaster = canvasObject->GetComponent<Engine::UI::GraphicRaycaster>().get();
        badgeIcon = &badge->GetTransform();
        view->_plus = plus->GetComponent<Engine::UI::Image>().get();
        view->_plusLayoutElement = plus->AddComponent<Engine::UI::LayoutElement>().get();
        view->_bankButton = plus->AddComponent<Engine::UI::Button>().get();
        auto* label = plusLabel->GetComponent<Engine::UI::Text>().get();
        auto settings = label->Settings();
        settings.horizontal = Engine::HorizontalAlignment::Center;
        settings.vertical = Engine::VerticalAlignment::Middle;
        label->SetSettings(settings);
        label->SetText("+");
        auto amountSettings = view->_text->Settings();
        amountSettings.vertical = Engine::VerticalAlignment::Middle;
        amountSettings.fontSize = 20;
        view->_text->SetSettings(amountSettings);
        widget->SetActive(true);
        // Each opening of the shop adds its placement to `opened`, so the list's size is the
        // number of openings.
        view->Bind(*coins, [this](const std::string& placement) { opened.push_back(placement); });
    }
    // Runs frames until the count-up ends; the shown value may never pass the balance.
    int RunCount() {
        int frames = 0;
        // The limit of 600 frames, ten seconds at 60 frames a second, keeps a count that never
        // ends from hanging the run.
        while (view->IsCounting() && frames < 600) {
            Step();
            ++frames;
            EXPECT_LE(coins->DisplayCoins(), coins->Coins());
            EXPECT_GE(coins->TemporaryChangeCoins(), 0);
        }
        return frames;
    }

    // The badge icon's turn in degrees, signed.
    float BadgeAngle() const {
        // The transform reports angles from 0 up to 360, so a turn to the other side reads as a
        // large value: 345 becomes -15, while 15 stays 15.
        const float z = badgeIcon->LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    std::shared_ptr<Engine::GameObject> widget;
    std::shared_ptr<CoinsBankView> view;
    Engine::Transform* badgeIcon = nullptr;
    std::vector<std::string> opened;
};

TEST_F(BankViewTest, LandingCoinsCountTheShownValueUpToTheBalanceAndCompleteOnce) {
    struct Case {
        std::int64_t count;
        int steps;  // value changes of the shown amount while counting
        float seconds;
    };
    // The time is 0.02 s a coin, capped at 0.45 s: 10 coins take 0.2 s, while 35 would take 0.7 s
    // and are cut to 0.45 s. Larger sums move several coins per change: 100 in 25 changes is 4 at
    // a time, and 35 in 18 is just under 2 on average.
    const Case cases[] = {{10, 10, 0.2f}, {100, 25, 0.45f}, {35, 18, 0.45f}, {1, 1, 0.02f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // A won game's reward: credited at once, shown later.
        coins->SetCoins(coins->Coins() + c.count);
        // Holding back exactly what was credited leaves the display value at the old balance. The
        // count brings this offset back to 0, so the next case starts level again.
        coins->SetTemporaryChangeCoins(c.count);
        const auto before = coins->DisplayCoins();
        EXPECT_EQ(view->AmountText(), Coins::CoinsController::CoinsToStr(before));
        int changes = 0;
        // Subscribed only after the two setters above, so that `changes` holds just the changes
        // made by the count itself.
        auto token = coins->CoinsValueChanged.Subscribe([&](float, float) { ++changes; });
        int completed = 0;
        view->AddCurrencyAnimated(c.count, [&] { ++completed; });
        const int frames = RunCount();
        token.Reset();
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(coins->TemporaryChangeCoins(), 0);
        EXPECT_EQ(view->AmountText(), Coins::CoinsController::CoinsToStr(coins->Coins()));
        EXPECT_GE(changes, c.steps);
        EXPECT_LE(changes, c.steps + 1);  // the closing correction, when the steps fell short
        // Two frames of tolerance are needed because a duration need not be a whole number of
        // frames: 0.45 s is 27 frames, but 0.02 s is 1.2.
        EXPECT_NEAR(frames / 60.0F, c.seconds, 2.0F / 60);
    }
    int completed = 0;
    // A caller must not wait for the callback when the sum is 0: no count starts, and the callback
    // does not run.
    view->AddCurrencyAnimated(0, [&] { ++completed; });
    EXPECT_FALSE(view->IsCounting());
    EXPECT_EQ(completed, 0);
}

TEST_F(BankViewTest, ACutShortCountShowsTheBalanceAndThePlusButtonOpensTheShopOnce) {
    coins->SetCoins(coins->Coins() + 500);
    coins->SetTemporaryChangeCoins(500);
    int completed = 0;
    view->AddCurrencyAnimated(500, [&] { ++completed; });
    Step();
    Step();
    // A sum of 500 counts for the full 0.45 s, about 27 frames, so after two frames the count is
    // cut off near its beginning. The callback must still run, and the held back rest must be
    // released.
    view->ForceCompleteAnimation();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(coins->DisplayCoins(), coins->Coins());

    view->SetPlacement("main_screen");
    // The widget is centred on a 400 x 300 screen and the plus sign sits 70 to its right, which
    // puts the click at (270, 150).
    const auto at = Engine::Vector2{200 + 70, 150};
    Click(at);
    Click(at);  // ignored until the shop closes
    EXPECT_EQ(opened, (std::vector<std::string>{"main_screen"}));
    view->OnShopScreenClosed();
    Click(at);
    EXPECT_EQ(opened.size(), 2U);
    EXPECT_EQ(coins->BankView(), view.get());
}

TEST_F(BankViewTest, AWonGamesCoinsLandInTheWidgetWhoseBadgeShowsFreeCoins) {
    Step();  // the badge follows the free coins on the next late frame
    EXPECT_TRUE(view->BadgeShown());
    const auto amount = Coins::CreditWinCoins(*coins, Core::GameMode::Random, 0, &stores.hub);
    ASSERT_EQ(amount, 400);
    // The 400 coins are already in the balance here, but they are held back, so the text keeps the
    // old amount until the count runs.
    EXPECT_EQ(view->AmountText(), "5,000");
    view->AddCurrencyAnimated(amount);
    RunCount();
    EXPECT_EQ(view->AmountText(), "5,400");
    Step();
    auto shot = Engine::UI::Testing::CaptureCanvases(400, 300);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "CoinBalanceWidget", error)) << error;
    // The claim uses up the free coins; the badge notices on the next frame, hence the Step before
    // the check.
    coins->ClaimHourBonus();
    Step();
    EXPECT_FALSE(view->BadgeShown());
}

TEST_F(BankViewTest, TheGiftBadgeWigglesAfterThreeSecondsAgainAndAgainUntilItHides) {
    Step();
    ASSERT_TRUE(view->BadgeShown());
    ASSERT_TRUE(view->_badge->IsWiggling());
    // Ends inside the 3 s pause, with a little room for the frame already run. The 0.2 s that
    // follow lead just past 3.1 s, where the first turn of 0.1 s is over.
    pump.StepFor(2.9);
    EXPECT_EQ(BadgeAngle(), 0) << "the pause comes first";
    pump.StepFor(0.2);  // into the second turn, from +15 towards -15
    EXPECT_GT(BadgeAngle(), -15);
    EXPECT_LT(BadgeAngle(), 15);
    float lowest = 0, highest = 0;
    // Forty frames are about 0.67 s, more than the 0.5 s that the remaining turns need, so both
    // extremes are passed. Easing is flat at the ends of a turn: half a frame away from one, the
    // angle is off by about 0.42 degrees, within the tolerance of 0.5.
    for (int i = 0; i < 40; ++i) {
        pump.StepFor(1.0 / 60, 1.0 / 60);
        lowest = std::min(lowest, BadgeAngle());
        highest = std::max(highest, BadgeAngle());
    }
    EXPECT_NEAR(lowest, -15, 0.5) << "it swings both ways, never the long way round";
    EXPECT_NEAR(highest, 15, 0.5);
    pump.StepFor(3.2);  // the next round's pause has begun
    // One round lasts 3 s plus six turns of 0.1 s, 3.6 s in all. About 7 s have passed, so a
    // sequence that played only once would have ended by now.
    EXPECT_TRUE(view->_badge->IsWiggling());

    coins->ClaimHourBonus();
    Step();
    EXPECT_FALSE(view->BadgeShown());
    EXPECT_FALSE(view->_badge->IsWiggling());
}

TEST_F(BankViewTest, TheShopButtonHidesAtOnceGrowsBackInAQuarterSecondAndALockedWidgetTakesNoTouch) {
    EXPECT_EQ(view->_plusLayoutElement->PreferredWidth(), 22) << "shown from the start";
    view->HideShopButton();
    EXPECT_EQ(view->_plusLayoutElement->PreferredWidth(), 3);
    EXPECT_EQ(view->_plus->GetColor().a, 0);
    // The button sits on the plus sign's own object, so hiding must switch that object off, and
    // showing must switch it on before the fade can be seen.
    EXPECT_FALSE(view->_bankButton->GetGameObject().ActiveSelf());

    view->ShowShopButton();
    EXPECT_TRUE(view->_bankButton->GetGameObject().ActiveSelf());
    // Four frames of 1/64 s make a quarter of the 0.25 s fade. These fractions are exact in
    // binary, so rounding cannot add or drop a frame.
    pump.StepFor(1.0 / 16, 1.0 / 64);  // a quarter of the way
    // The slot grows by 19, from 3 to 22, so a quarter of the way is 7.75. One frame moves it by
    // about 1.19, and the tolerance is half of that.
    EXPECT_NEAR(view->_plusLayoutElement->PreferredWidth(), 3 + 19 * 0.25, 0.6);
    EXPECT_LT(view->_plus->GetColor().a, 0.5f);
    pump.StepFor(0.25);
    EXPECT_FALSE(view->IsShowingShopButton());
    EXPECT_EQ(view->_plus->GetColor().a, 1);

    const auto at = Engine::Vector2{200 + 70, 150};
    view->SetInputLock(true);
    Click(at);
    EXPECT_TRUE(opened.empty());
    // The blocked click must not have used up the button's one opening: once unlocked, the next
    // click goes through.
    view->SetInputLock(false);
    Click(at);
    EXPECT_EQ(opened.size(), 1U);
}

// A popup drawn over the top bar raises the widget above itself: the widget moves to the draw layer
// "UI" in white with black text, and comes back on "Default" in the colours it was made with.
TEST_F(BankViewTest, RaisedOnTopTheWidgetDrawsAboveAPopupAndComesBackInItsOwnColours) {
    // Sorting layers are shared by the whole process, so the names found here are kept and defined
    // again at the end for the tests that follow.
    const auto layers = Engine::SortingLayers::Names();
    Engine::SortingLayers::Define({"Default", "UI"});
    auto canvas = widget->AddComponent<Engine::UI::Canvas>();
    // Without its own sorting the widget would draw with the parent canvas, and changing the layer
    // name would not raise it.
    canvas->overrideSorting = true;
    view->_canvas = canvas.get();
    auto popup = MakeTarget<Engine::UI::Image>("Popup", *canvasObject, {0, 0}, {400, 300});
    popup->GetComponent<Engine::UI::Image>()->SetColor({0.2f, 0.3f, 0.8f, 1});
    // Popups draw above the screens on their own canvas.
    auto popupCanvas = popup->AddComponent<Engine::UI::Canvas>();
    popupCanvas->overrideSorting = true;
    // On the shared \"Default\" layer the order of 10 puts the popup above the widget. The layer
    // counts before the order, so moving the widget to \"UI\" is enough to beat it.
    popupCanvas->sortingOrder = 10;
    // The widget's back under its coin icon (the widget spans 120..280 x 130..170 on screen).
    const auto back = [this] {
        Step();
        auto shot = Engine::UI::Testing::CaptureCanvases(400, 300);
        // The point (130, 166) lies between the coin's top edge at 162 and the widget's at 170, so
        // it shows the plain back; 300 - 166 counts the row from the opposite edge.
        return shot ? shot->GetPixel(130, 300 - 166) : Engine::Color32{};
    };
    const auto original = view->_back->GetColor();
    // The popup's blue of 0.8 gives 204, while the widget's own blue of 0.10 would give about 26,
    // so this one channel tells which of them is on top.
    EXPECT_EQ(back().b, 204) << "under the popup";
    view->SetShowOnTop(true);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    const auto raised = back();
    EXPECT_EQ(raised.r + raised.g + raised.b, 3 * 255) << "white, above the popup";
    EXPECT_EQ(view->_text->GetColor(), (Engine::Color{0, 0, 0, 1}));
    Step();
    auto shot = Engine::UI::Testing::CaptureCanvases(400, 300);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "CoinsBankViewOnTop", error)) << error;
    view->SetShowOnTop(false);
    EXPECT_EQ(canvas->sortingLayerName, "Default");
    EXPECT_EQ(view->_back->GetColor(), original);
    EXPECT_EQ(back().b, 204) << "under the popup again";
    Engine::SortingLayers::Define(layers);
}

TEST_F(BankViewTest, ACopyStandsWhereTheWidgetStandsWithPartsOfItsOwn) {
    // The holder stands away from the centre on purpose: a copy that kept its local position would
    // land 80 to the left and 60 below, and the position checks would fail.
    auto holder = MakeTarget<Engine::UI::Image>("Holder", *canvasObject, {-80, -60}, {100, 100});
    auto copy = view->InstantiateCopy(holder->GetTransform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTransform().Parent(), &holder->GetTransform());
    const auto a = view->GetTransform().Position(), b = copy->GetTransform().Position();
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    ASSERT_NE(copy->_text, nullptr);
    // The copy's pointers must lead to its own children. If they still pointed at the source's
    // parts, each refresh of the copy would write into the source widget.
    EXPECT_NE(copy->_text, view->_text);
    EXPECT_EQ(copy->_text->GetTransform().Parent(), &copy->GetTransform());
    EXPECT_EQ(&copy->_bankButton->GetGameObject().GetTransform().Parent()->GetGameObject(), &copy->GetGameObject());
    // The copy's own text follows its own count.
    copy->Bind(*coins, {});
    EXPECT_EQ(copy->AmountText(), view->AmountText());
    view->_text->SetText("changed");
    EXPECT_NE(copy->AmountText(), "changed");
}

TEST_F(BankViewTest, BoosterCountersCountUpAndEndOnTheTarget) {
    auto object = MakeTarget<Engine::UI::Text>("Hints", *canvasObject, {0, -60}, {80, 30});
    auto item = object->AddComponent<CurrencyShopItem>();
    item->_text = object->GetComponent<Engine::UI::Text>().get();
    item->Show(7);
    std::vector<std::string> shown;
    item->AddCurrencyAnimated(3);
    for (int i = 0; i < 10; ++i) {
        Step();
        // Keeps a text only when it differs from the last one, so the list holds the sequence of
        // values however many frames each lasted. Comparing it with 7, 8, 9, 10 catches a skipped
        // value as well as a wrong end.
        if (shown.empty() || shown.back() != item->_text->GetText()) shown.push_back(item->_text->GetText());
    }
    EXPECT_EQ(item->Amount(), 10);
    std::vector<std::string> expected;
    for (int v = 7; v <= 10; ++v) expected.push_back(CurrencyShopItem::GetCountString(v));
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace Harrowdeck::Shop
