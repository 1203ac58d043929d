/*
 * Drives the coin shop window and the starter pack popup through taps, back key presses and
 * counted frames, then checks labels, balances, analytics events and recorded native calls. The
 * service hooks are replaced before a window opens, and their lambdas hold local variables by
 * reference, so a test can change the connection or the language under an open window. Purchases
 * reach the coin balance at once while the shown amounts lag until the reward animation lands, so
 * many tests check once right after the tap and again after enough frames. Frames run at 60 to the
 * second, which turns frame counts into waiting times.
 */
#include "game/shop/ui/shop_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/coins/testing/scripted_reward_video.h"
#include "game/save/testing/recording_playback.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/store/testing/store_world.h"
#include "game/shop/ui/internal/template_parts.h"
#include "game/shop/ui/shop_content_fit.h"
#include "game/shop/ui/shop_screen_template.h"
#include "game/shop/ui/starter_pack_offer_popup.h"
#include "game/shop/ui/testing/shop_screen_fixture.h"
#include "hd_source_dir.h"
#include "nativesdk/billing_ledger.h"
#include "sdk/core/i_localization_listener.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Shop {
namespace {

using Engine::UI::Testing::UiFixture;
using Testing::ShippedTexts;
using Testing::ShopScreenTest;
using Testing::StoreWorld;
using Testing::TestLanguage;

TEST_F(ShopScreenTest, ACoinPackBoughtThroughTheStandInLandsInTheShopsBalance) {
    auto& shop = OpenShop("main_screen");
    // An assertion that ends the test here, because the lines below index into the pack cells and
    // would read past the end if the grid had built fewer.
    ASSERT_EQ(shop.PackCells().size(), 4U);
    EXPECT_EQ(shop.PackCells()[0].Amount->GetText(), "1,000");
    EXPECT_EQ(shop.PackCells()[0].Price->GetText(), "$0.99");  // the stand-in's price
    EXPECT_EQ(shop.Bank()->AmountText(), "5,000");
    Tap(shop.PackCells()[1].Button->GetGameObject());
    // Credited at once, shown as the coins land.
    EXPECT_EQ(world->coins->Coins(), 5000 + 5500);
    EXPECT_EQ(shop.Bank()->AmountText(), "5,000");
    // 200 frames are about 3.3 s, longer than the flight and the count-up. A shorter wait could
    // read the label while it is still counting from 5,000 to 10,500.
    Frames(200);
    EXPECT_EQ(shop.Bank()->AmountText(), "10,500");
    EXPECT_FALSE(shop.IsAnimationPlaying());
    // The tap clicks, the coins pop in, land, and the balance counts them in.
    EXPECT_EQ(playback.Played, (std::vector<std::string>{"ButtonClick", "ShopReveal", "ShopCollect", "ShopCollect"}));
    EXPECT_EQ(NativeSdk::BillingLedger(folder).Owned().size(), 1U);  // consumed at the module's next report
}

TEST_F(ShopScreenTest, OfflineAPackTapShowsTheNoInternetDialogAndBuysNothing) {
    bool online = false;
    std::vector<std::string> dialogs;
    // Holds the flag by reference, so the same open shop sees the connection return when the flag
    // changes below, without being opened again.
    services.IsInternet = [&] { return online; };
    services.ShowNoInternet = [&](const std::string& placement) { dialogs.push_back(placement); };
    auto& shop = OpenShop("main_screen");
    Tap(shop.PackCells()[1].Button->GetGameObject());
    EXPECT_EQ(dialogs, std::vector<std::string>{"coin_shop"});
    EXPECT_EQ(world->coins->Coins(), 5000);
    online = true;
    Tap(shop.PackCells()[1].Button->GetGameObject());
    // Still the one dialog from the offline tap: the second tap goes to the store and adds none.
    EXPECT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(world->coins->Coins(), 5000 + 5500);
}

// The shop and its coin grid each answer only the failures of the purchases they started: a
// cancelled purchase of any cell while offline says why once.
TEST_F(ShopScreenTest, ACancelledPurchaseWhileOfflineShowsTheNoInternetDialog) {
    bool online = true;
    std::vector<std::string> dialogs;
    services.IsInternet = [&] { return online; };
    services.ShowNoInternet = [&](const std::string& placement) { dialogs.push_back(placement); };
    auto& shop = OpenShop("main_screen");
    world->store->PurchaseFailed.Raise({1, "user canceled"});
    EXPECT_TRUE(dialogs.empty()) << "no purchase of this window was waiting";
    // These three cover both sides that listen for failures: the coin pack belongs to the coin
    // grid, while the bundle and the starter pack stand outside it.
    const std::pair<const char*, const Engine::UI::Button*> cells[] = {
        {"coin pack", shop.PackCells()[1].Button},
        {"bundle", shop.BundleCells()[0].Button},
        {"starter pack", shop.StarterCell().Button},
    };
    for (const auto& [name, button] : cells) {
        SCOPED_TRACE(name);
        ASSERT_NE(button, nullptr);
        // Each turn starts online with an empty list, since the turn before left the connection
        // down and one dialog recorded. Without the reset the second cell's tap would already be
        // made offline.
        online = true;
        dialogs.clear();
        // The tap asks the store; its answer is not delivered yet.
        const auto c = static_cast<const Engine::UI::RectTransform&>(button->GetTransform()).GetWorldCorners();
        // A bare click at the middle of the button, between its bottom-left corner (index 0) and
        // its top-right corner (index 2). Tap is not used here because in the other tests the
        // purchase is already credited when it returns, which leaves no moment for the connection
        // to drop in between.
        screen->Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        online = false;  // the connection drops while the store answers
        world->store->PurchaseFailed.Raise({1, "user canceled"});
        EXPECT_EQ(dialogs, std::vector<std::string>{"coin_shop"});
        // The first failure used up the waiting purchase, so the same event raised again finds
        // nothing to answer and the count stays at 1.
        world->store->PurchaseFailed.Raise({1, "user canceled"});
        EXPECT_EQ(dialogs.size(), 1U) << "one answer per purchase";
        // The failures were raised on the event directly and not by the store itself, so the store
        // is told to let go of the product before the next cell asks for another.
        world->store->CancelProductToBuy();
    }
}

TEST_F(ShopScreenTest, ABundleHoldsTheCountersBackUntilTheyCountUp) {
    auto& shop = OpenShop("game_screen");
    // The lines below read the first bundle by index, so an empty list has to end the test here.
    ASSERT_FALSE(shop.BundleCells().empty());
    // Each kind of reward in its own text; a kind the pack lacks is left out of the row.
    const auto& bundle = shop.BundleCells()[0];
    EXPECT_EQ(bundle.Coins->GetText(), "3,000");
    EXPECT_EQ(bundle.Undo->GetText(), "5");
    EXPECT_EQ(bundle.Hint->GetText(), "5");
    EXPECT_EQ(bundle.Joker->GetText(), "");
    EXPECT_FALSE(bundle.Joker->GetGameObject().ActiveInHierarchy());
    const auto left = [](const Engine::UI::Text* text) {
        // Measures the part that holds the text and not the label itself, so the comparison is
        // between places in the row and does not depend on how wide each number is.
        return static_cast<const Engine::UI::RectTransform&>(*text->GetTransform().Parent()).GetWorldCorners()[0].x;
    };
    EXPECT_LT(left(bundle.Coins), left(bundle.Hint));
    EXPECT_LT(left(bundle.Hint), left(bundle.Undo));
    EXPECT_LT(left(bundle.Hint) - left(bundle.Coins), 90.0f) << "the hint stands where the missing joker would";
    Tap(shop.BundleCells()[0].Button->GetGameObject());
    EXPECT_EQ(world->hints->HintsCount(), 5);
    // The model already holds 5 hints while the counter still shows 0. The difference is what the
    // animation counts up, and the coins do the same from 5,000 to 8,000.
    EXPECT_EQ(shop.Counter(BundleRewardType::Hint)->Amount(), 0);
    EXPECT_EQ(Shown(), "5,000");
    Frames(200);
    EXPECT_EQ(shop.Counter(BundleRewardType::Hint)->Amount(), 5);
    EXPECT_EQ(shop.Counter(BundleRewardType::Undo)->Amount(), 5);
    EXPECT_EQ(Shown(), "8,000");
}

TEST_F(ShopScreenTest, FreeCoinsThenACountdownAndDoneReportsTheReturn) {
    auto& shop = OpenShop("win_screen");
    // A cell shows either its button or its countdown. The checks after the tap expect the two to
    // have changed places once the reward has landed.
    ASSERT_TRUE(shop.FreeCell().Button->GetGameObject().ActiveSelf());
    Tap(shop.FreeCell().Button->GetGameObject());
    EXPECT_EQ(world->coins->Coins(), 5200);
    Frames(200);
    EXPECT_EQ(shop.Bank()->AmountText(), "5,200");
    EXPECT_FALSE(shop.FreeCell().Button->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shop.FreeCell().Timer->GetGameObject().ActiveSelf());
    // No rewarded video on this build: the cell says so and a tap grants nothing.
    EXPECT_EQ(shop.VideoCell().Price->GetText(), "NO VIDEO");
    Tap(shop.VideoCell().Button->GetGameObject());
    EXPECT_EQ(world->coins->Coins(), 5200);

    // Drops the events of the opening and of the free coins, so that the list read below holds
    // only what closing the shop reports.
    world->sink.Events.clear();
    world->coins->SetTemporaryChangeCoins(300);  // a lagging display does not survive the shop
    Tap(shop.DoneButton()->GetGameObject());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(world->coins->TemporaryChangeCoins(), 0);
    EXPECT_EQ(manager->GetTop(), nullptr);
    std::vector<std::pair<std::string, std::string>> displays;
    for (const auto& e : world->sink.Events) {
        if (e.Name == "g_screen") {
            // The parameters are read by position: the first is the screen returned to, the second
            // the screen left. A missing parameter or one that is not a string throws here and
            // fails the test.
            displays.emplace_back(std::get<std::string>(e.Params.at(0).second),
                                  std::get<std::string>(e.Params.at(1).second));
        }
    }
    EXPECT_EQ(displays, (std::vector<std::pair<std::string, std::string>>{{"win_screen", "coin_shop"}}));
}

// The string parameters of each analytics event of that name, since the last clear.
std::vector<std::vector<std::string>> StringParams(const StoreWorld& world, const std::string& name) {
    std::vector<std::vector<std::string>> out;
    for (const auto& e : world.sink.Events) {
        if (e.Name != name) continue;
        // Added before the parameters are looked at, so an event without string parameters still
        // leaves an empty entry and the size of the result equals the number of events with that
        // name. Numbers are skipped, which means positions in an entry can differ from positions
        // in the event.
        auto& params = out.emplace_back();
        for (const auto& [key, value] : e.Params)
            if (const auto* text = std::get_if<std::string>(&value)) params.push_back(*text);
    }
    return out;
}

TEST_F(ShopScreenTest, TheBackKeyClosesTheShopLikeDone) {
    OpenShop("win_screen");
    world->sink.Events.clear();
    // The key goes to the window manager and not to the shop, and still has to take the same way
    // out as Done: one close callback, one return to the previous screen and one action event.
    manager->BackKey();
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_EQ(StringParams(*world, "g_screen"), (std::vector<std::vector<std::string>>{{"win_screen", "coin_shop"}}));
    ASSERT_EQ(StringParams(*world, "g_screen_action").size(), 1U);
    EXPECT_NE(std::ranges::find(StringParams(*world, "g_screen_action")[0], "done"),
              StringParams(*world, "g_screen_action")[0].end());
    EXPECT_TRUE(playback.Played.empty()) << "the back key makes no click";
}

TEST_F(ShopScreenTest, ALanguageSwitchWhileOpenRefreshesItsTextsAndLabels) {
    std::map<std::string, std::map<std::string, std::string>> texts{{"EN", ShippedTexts("en")},
                                                                    {"DE", ShippedTexts("de")}};
    services.Text = [&](const std::string& key) {
        // The local name hides the fixture's member, hence the explicit this in the lookup. An
        // unknown code makes an empty table, so its keys give empty strings and do not throw.
        const auto& language = texts[this->language.code];
        const auto it = language.find(key);
        return it == language.end() ? std::string() : it->second;
    };
    auto& shop = OpenShop("main_screen");
    const auto title = [&] { return Internal::Part<Engine::UI::Text>(shop.GetTransform(), "Title")->GetText(); };
    EXPECT_EQ(title(), "Coin shop");
    // The percentage belongs to the bundle and the words to the language: the first bundle is 30
    // off and the second 50 off, which is why the German check below reads another number.
    EXPECT_EQ(shop.BundleCells()[0].Sale->GetText(), "30% off");
    EXPECT_EQ(shop.VideoCell().Price->GetText(), "NO VIDEO");
    language.Switch("DE");
    Frames(1);
    EXPECT_EQ(title(), "Münzshop");
    EXPECT_EQ(shop.BundleCells()[1].Sale->GetText(), "50 % Rabatt");
    EXPECT_EQ(shop.PackCells()[2].Profit->GetText(), "+20 % mehr");
    EXPECT_EQ(shop.VideoCell().Price->GetText(), "KEIN VIDEO");
    EXPECT_EQ(Internal::Part<Engine::UI::Text>(shop.GetTransform(), "DoneLabel")->GetText(), "Fertig");

    // The lookup holds the tables by reference, so a language added now is found at once. It has
    // to be there before the switch, which makes the open shop read its texts again.
    texts["AR"] = ShippedTexts("ar");
    language.Switch("AR");
    Frames(2);
    EXPECT_EQ(title(), texts["AR"].at("shop_title"));
    auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "CoinShop-ar", error)) << error;
}

// A sale label whose text sizes its number: French, German and Spanish take a smaller size, the
// smallest from 100 % up; other languages keep it.
TEST_F(ShopScreenTest, SaleLabelsShrinkTheirSizeTagForLongLanguages) {
    // Only this one key has a text, with the number inside a size tag of 17. The cases below
    // therefore show just what the formatting does to the tag.
    services.Text = [](const std::string& key) {
        return key == "shop_off" ? std::string("<size=17>{0}</size>% off") : std::string();
    };
    auto& shop = OpenShop("main_screen");
    // The pairs stand on both sides of the limit at 100. In a long language 99 takes one size off
    // (17 to 16) and 100 takes four off (17 to 13), while English keeps 17 even at 150.
    const struct {
        const char* language;
        int profit;
        const char* label;
    } cases[] = {{"EN", 150, "<size=17>150</size>% off"}, {"DE", 150, "<size=13>150</size>% off"},
                 {"DE", 40, "<size=16>40</size>% off"},   {"FR", 99, "<size=16>99</size>% off"},
                 {"ES", 100, "<size=13>100</size>% off"}, {"JA", 40, "<size=17>40</size>% off"}};
    for (const auto& c : cases) {
        // Set directly, without Switch, so no refresh is involved: each call has to read the
        // current language for itself.
        language.code = c.language;
        EXPECT_EQ(shop.FormatProfitStr("shop_off", c.profit), c.label) << c.language << " " << c.profit;
    }
}

// A store that cannot list its products: the shown shop asks again every 5 s of real time while
// the device is online, and stops asking once it is closed.
class ShopScreenNoPricesTest : public ShopScreenTest {
protected:
    // The first argument is a device profile, which these tests do without. The second makes the
    // store's product load fail, so the price labels keep their fallback and the asking goes on.
    ShopScreenNoPricesTest() : ShopScreenTest(nullptr, {{"load_fails", true}}) {}
    // Counts every load call since the recorder was last cleared, including those made before a
    // window opened. Callers therefore take the count first and compare against it.
    [[nodiscard]] int LoadRequests() const {
        int n = 0;
        for (const auto& call : world->sdk->Recorder().Calls()) n += call.Method == "QuillStoreLoad" ? 1 : 0;
        return n;
    }
};

TEST_F(ShopScreenNoPricesTest, TheShownShopAsksForPricesEveryFiveSecondsWhileOnline) {
    bool online = true;
    services.IsInternet = [&] { return online; };
    const int before = LoadRequests();
    auto& shop = OpenShop("main_screen");
    EXPECT_EQ(LoadRequests(), before + 1);
    EXPECT_EQ(shop.PackCells()[0].Price->GetText(), "BUY");
    // The checks stand 15 frames on either side of the 300 that make 5 s: after 285 frames no
    // second request may have gone out, and after 315 exactly one must have.
    Frames(285);  // 4.75 s
    EXPECT_EQ(LoadRequests(), before + 1);
    Frames(30);
    EXPECT_EQ(LoadRequests(), before + 2);
    online = false;
    // These 300 frames run from about 5.25 s to 10.25 s after the opening, so the mark at 10 s
    // passes offline. The next 300 include the mark at 15 s and bring the third request.
    Frames(300);
    EXPECT_EQ(LoadRequests(), before + 2) << "no request without a connection";
    online = true;
    Frames(300);
    EXPECT_EQ(LoadRequests(), before + 3);
    Tap(shop.DoneButton()->GetGameObject());
    // 700 frames are more than 11 s, so a timer left running would have come round twice.
    Frames(700);
    EXPECT_EQ(LoadRequests(), before + 3) << "a closed shop asks no more";
}

TEST_F(ShopScreenTest, TheShopIsDrawnWithItsOfferGridAndBundles) {
    auto& shop = OpenShop("main_screen");
    ASSERT_TRUE(shop.StarterCell().Root->ActiveSelf());
    const auto& offer = shop.StarterCell();
    EXPECT_EQ(std::vector<std::string>(
                  {offer.Coins->GetText(), offer.Joker->GetText(), offer.Hint->GetText(), offer.Undo->GetText()}),
              (std::vector<std::string>{"4,000", "2", "5", "5"}));
    // The coin packs after the first print their profit.
    EXPECT_EQ(shop.PackCells()[0].Profit, nullptr);
    // The numbers come from the template's table of profits by position, where the second pack has
    // 10 and the fourth 30. The first has 0 and gets no badge at all, so its label pointer is null
    // and must be checked before use.
    EXPECT_EQ(shop.PackCells()[1].Profit->GetText(), "+10%");
    EXPECT_EQ(shop.PackCells()[3].Profit->GetText(), "+30%");
    Frames(2);
    auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "CoinShop", error)) << error;

    // A bundle's reward over the shop, its items popped in before they fly.
    Tap(shop.BundleCells()[1].Button->GetGameObject());
    ASSERT_TRUE(shop.IsAnimationPlaying());
    // One second in, the items are fully shown: with four items the labels begin to shrink only at
    // 1.3 s. A later picture would catch them on their way.
    Frames(60);
    shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "CoinShopReward", error)) << error;
    Frames(300);
    EXPECT_FALSE(shop.IsAnimationPlaying());
    EXPECT_EQ(shop.Counter(BundleRewardType::Joker)->Amount(), 5);
}

TEST_F(ShopScreenNoPricesTest, TheOfferPopupAsksForPricesEveryFiveSecondsUntilClosed) {
    const int before = LoadRequests();
    ASSERT_TRUE(TryShowStarterPackPopup(*starter, *manager, &world->hub, {}, {}));
    Frames(2);
    auto* popup = dynamic_cast<StarterPackOfferPopup*>(manager->GetTop());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PartText("Price")->GetText(), "BUY");
    EXPECT_EQ(LoadRequests(), before + 1);
    // With the 2 frames above this makes 307, a little over 5 s, so one more request is due but
    // not yet a second.
    Frames(305);
    EXPECT_EQ(LoadRequests(), before + 2);
    Tap(popup->CloseButton()->GetGameObject());
    Frames(700);
    EXPECT_EQ(LoadRequests(), before + 2);
}

// With no offer running the starter pack's row is not left empty: the coin grid and the bundles
// stand in it, the grid as far under the counters as the offer's cell stands with an offer.
TEST_F(ShopScreenTest, WithoutAnOfferTheCoinGridTakesTheStarterPacksRow) {
    const auto corners = [](const Engine::GameObject& part) {
        return static_cast<const Engine::UI::RectTransform&>(part.GetTransform()).GetWorldCorners();
    };
    // The day's offer ran out long ago.
    StarterPackController none(*world->store, *world->provider, world->store->StarterPacks(), world->profile->Shop,
                               [] { return std::int64_t{1'900'000'000}; });
    // Has to be in place before the shop opens, so that the window is built up with an offer that
    // has already ended.
    services.StarterPack = &none;
    auto& shop = OpenShop("main_screen");
    Frames(2);
    const auto& starter = *shop.StarterCell().Root;
    ASSERT_FALSE(starter.ActiveInHierarchy());
    // The free-coins cell's top edge is where the offer's cell has its own, under the counters.
    const auto free = corners(*shop.FreeCell().Root);
    // A hidden cell keeps its rectangle, so its corners still mark the row. In column units the
    // offer's cell is centred at 192 and 84 high, with its top at 234. The free cell's top is at
    // 110 + 33 = 143, and the move up by StarterRowHeight, 91, brings it to 234 as well.
    EXPECT_NEAR(free[1].y, corners(starter)[1].y, 1.0f);
    // The counters' boxes are centred at 255 and 30 high, so their bottom edge is at 240, and the
    // raised cell stays 6 units below it.
    EXPECT_LT(free[1].y, corners(Engine::FindDescendant(shop.GetTransform(), "JokersBox")->GetGameObject())[0].y);
    auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "CoinShop-no-offer", error)) << error;
    // In the offer cell's upper half the free-coins cell is drawn, not the window's backdrop.
    const auto row = corners(starter);
    // A point 8 units in from the left edge and a quarter of the row down. That is 21 units under
    // the top at 234, so at 213, inside the raised cell, which reaches from 168 to 234. Without
    // the move the cell would end at 143 and the point would miss it.
    const int x = static_cast<int>(free[0].x + 8);
    const int y = static_cast<int>(row[1].y - (row[1].y - row[0].y) / 4);
    // World coordinates count up from the bottom while the picture's rows count down from the top,
    // so the row is turned round; the 1 keeps a y of 0 on the last row, 639.
    const auto drawn = shot->GetPixel(x, 640 - 1 - y);
    EXPECT_NEAR(drawn.r, 0.96f * 255, 3);
    EXPECT_NEAR(drawn.g, 0.93f * 255, 3);
    EXPECT_NEAR(drawn.b, 0.86f * 255, 3);
}

// The shop on phones of 375 x 812 and 360 x 640 units and on a landscape tablet: every cell, counter and
// the top bar lie inside the safe area the windows keep to, a margin in from its edges.
struct ShopDevice {
    // Becomes part of the screenshot's file name and of the test's name, so it has to be unique
    // and made of letters and digits only, as GoogleTest demands of parameter names.
    const char* name;
    Engine::DeviceProfile profile;
};

// GoogleTest finds this function through the type's namespace and uses it to print the parameter;
// without it a failure would show the struct as raw bytes.
void PrintTo(const ShopDevice& device, std::ostream* out) {
    *out << device.name;
}

class ShopScreenLayout : public ShopScreenTest, public ::testing::WithParamInterface<ShopDevice> {
protected:
    // GetParam is static and its value is set before the fixture is constructed, so it can be used
    // in the base class initializer. The parameter outlives the test, which keeps the pointer to
    // its profile valid.
    ShopScreenLayout() : ShopScreenTest(&GetParam().profile) {}
};

TEST_P(ShopScreenLayout, TheContentStaysInsideTheSafeArea) {
    auto& shop = OpenShop("main_screen");
    Frames(2);
    const auto& device = GetParam().profile;
    auto shot = Engine::UI::Testing::CaptureCanvases(device.width, device.height);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("CoinShop-") + GetParam().name, error)) << error;

    const Engine::Rect safe = Quillfern::Core::ScreenUtils::SafeArea();
    ASSERT_GT(safe.height, 0);
    std::vector<const Engine::GameObject*> parts{shop.StarterCell().Root, shop.FreeCell().Root, shop.VideoCell().Root};
    for (const auto& cell : shop.PackCells()) parts.push_back(cell.Root);
    for (const auto& cell : shop.BundleCells()) parts.push_back(cell.Root);
    for (const char* name : {"Bar", "JokersBox", "HintsBox", "UndosBox", "Done"})
        parts.push_back(&Engine::FindDescendant(shop.GetTransform(), name)->GetGameObject());
    // Half a unit less than the margin the layout keeps, so that rounding in the scaling does not
    // fail a part that lies exactly on the edge.
    constexpr float Margin = ShopContentFit::Margin - 0.5f;
    for (const auto* part : parts) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->Name());
        const auto c = static_cast<const Engine::UI::RectTransform&>(part->GetTransform()).GetWorldCorners();
        EXPECT_GE(c[0].x, safe.x + Margin);
        EXPECT_GE(c[0].y, safe.y + Margin);
        EXPECT_LE(c[2].x, safe.XMax() - Margin);
        EXPECT_LE(c[2].y, safe.YMax() - Margin);
    }
    // The top bar hangs from the top of the safe area.
    const auto bar = static_cast<const Engine::UI::RectTransform&>(
                         Engine::FindDescendant(shop.GetTransform(), "Bar")->GetTransform())
                         .GetWorldCorners();
    // The bar is centred at 295 and 50 high in a column of 640, so its top at 320 is the column's
    // own top edge. This shows that the column is held to the top of the safe area and not centred
    // in it, which the bounds above alone would not tell apart.
    EXPECT_NEAR(bar[2].y, safe.YMax() - ShopContentFit::Margin, 1.0f);
}

// Starts from a built-in profile of the same kind and replaces only the sizes and the safe area,
// so the remaining fields stay those of a real phone or tablet. The result of the lookup is used
// unchecked, so both names must be known to the engine.
Engine::DeviceProfile Device(int width, int height, Engine::Rect safe, Engine::DeviceKind kind) {
    Engine::DeviceProfile p =
        *Engine::FindDeviceProfile(kind == Engine::DeviceKind::Tablet ? "tablet-landscape" : "phone-portrait");
    p.width = width;
    p.height = height;
    p.safeArea = safe;
    return p;
}

// Safe areas are measured from the bottom. On the first phone the area runs from 34 to 768,
// leaving 44 units free at the top of 812; the other two devices leave 24 at the top and nothing
// at the bottom.
INSTANTIATE_TEST_SUITE_P(
    PhonesAndTablet, ShopScreenLayout,
    ::testing::Values(ShopDevice{"phone375", Device(375, 812, {0, 34, 375, 734}, Engine::DeviceKind::Phone)},
                      ShopDevice{"phone360", Device(360, 640, {0, 0, 360, 616}, Engine::DeviceKind::Phone)},
                      ShopDevice{"tablet", Device(1024, 768, {0, 0, 1024, 744}, Engine::DeviceKind::Tablet)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopScreenTest, TheDaysOfferPopupShowsOnceAndBuysThePack) {
    // The two callbacks are separate ways out: a purchase calls the second and must leave the
    // first uncalled.
    int completed = 0, bought = 0;
    ASSERT_TRUE(TryShowStarterPackPopup(
        *starter, *manager, &world->hub, [&] { ++completed; }, [&] { ++bought; }));
    Frames(2);
    auto* popup = dynamic_cast<StarterPackOfferPopup*>(manager->GetTop());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PartText("Coins")->GetText(), "4,000");
    EXPECT_EQ(popup->PartText("Joker")->GetText(), "2");
    EXPECT_EQ(popup->PartText("Profit")->GetText(), "+70% more");
    EXPECT_EQ(popup->PartText("Price")->GetText(), "$0.99");
    auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "StarterPackOffer", error)) << error;

    manager->BackKey();  // ignored: only the buttons close it
    EXPECT_EQ(manager->GetTop(), popup);
    Tap(popup->BuyButton()->GetGameObject());
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_TRUE(world->store->IsStarterPackPurchased());
    EXPECT_EQ(world->coins->Coins(), 5000 + 4000);
    // Shown today already: not again.
    EXPECT_FALSE(TryShowStarterPackPopup(*starter, *manager, &world->hub, {}, {}));
}

TEST_F(ShopScreenTest, ACancelledOfferPurchaseWhileOfflineKeepsThePopupAndSaysWhy) {
    bool online = true;
    std::vector<std::string> dialogs;
    services.IsInternet = [&] { return online; };
    services.ShowNoInternet = [&](const std::string& placement) { dialogs.push_back(placement); };
    int bought = 0;
    ASSERT_TRUE(TryShowStarterPackPopup(*starter, *manager, &world->hub, {}, [&] { ++bought; }));
    Frames(2);
    auto* popup = dynamic_cast<StarterPackOfferPopup*>(manager->GetTop());
    ASSERT_NE(popup, nullptr);
    // The tap asks the store; the connection drops before its answer.
    const auto c = static_cast<const Engine::UI::RectTransform&>(popup->BuyButton()->GetTransform()).GetWorldCorners();
    // Clicked without Tap's delivery of the store's answer, so the purchase is still waiting when
    // the connection drops on the next line.
    screen->Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    online = false;
    world->store->PurchaseFailed.Raise({1, "user canceled"});
    // The dialog is given the popup's own placement, while purchases from the shop window give
    // coin_shop.
    EXPECT_EQ(dialogs, std::vector<std::string>{"special_offer_popup"});
    EXPECT_EQ(manager->GetTop(), popup) << "a failed purchase leaves the offer open";
    world->store->PurchaseFailed.Raise({1, "user canceled"});
    EXPECT_EQ(dialogs.size(), 1U) << "one answer per purchase";
    EXPECT_EQ(bought, 0);
}

TEST_F(ShopScreenTest, TheOfferPopupReadsRightToLeftInArabic) {
    const auto arabic = ShippedTexts("ar");
    services.Text = [&](const std::string& key) {
        // Languages other than Arabic get no text, so the caption checked before the switch is the
        // popup's own fallback wording.
        const auto it = arabic.find(key);
        return language.code == "AR" && it != arabic.end() ? it->second : std::string();
    };
    ASSERT_TRUE(TryShowStarterPackPopup(*starter, *manager, &world->hub, {}, {}));
    Frames(2);
    auto* popup = dynamic_cast<StarterPackOfferPopup*>(manager->GetTop());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PartText("CoinsCaption")->GetText(), "Coins");
    language.Switch("AR");
    Frames(2);
    EXPECT_EQ(popup->PartText("CoinsCaption")->GetText(), arabic.at("shop_coins"));
    EXPECT_EQ(popup->PartText("Title")->GetText(), arabic.at("special_offer_title"));
    // The popup mirrors itself and each label turns back, its left alignment now a right one.
    EXPECT_LT(popup->GetTransform().LocalScale().x, 0);
    // The popup's negative x scale would draw its letters reversed. The label's own negative scale
    // cancels that, since minus times minus gives plus, but it also swaps the label's sides, so
    // the alignment has to change from left to right.
    const auto* caption = popup->PartText("CoinsCaption");
    EXPECT_LT(caption->GetTransform().LocalScale().x, 0) << "the label undoes the window's mirror on itself";
    EXPECT_EQ(caption->Settings().horizontal, Engine::HorizontalAlignment::Right);
    auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "StarterPackOffer-ar", error)) << error;
}

TEST_F(ShopScreenTest, AVideoForCoinsHidesTheStatusBarOnlyWhileItPlaysAndPaysWhenWatched) {
    using S = Coins::RewardedState;
    Coins::Testing::ScriptedRewardVideo video;
    services.Rewarded = &video;
    auto& shop = OpenShop("main_screen");
    struct Case {
        const char* name;
        std::vector<S> script;
        std::vector<std::string> statusBar;
        std::int64_t paid;
    };
    // The two longer scripts differ only in CompletedAd and expect the same status bar calls, so
    // that one state decides whether the bonus is paid. Both hide the bar once and end with it
    // shown; showing it twice in a row is accepted.
    const std::int64_t bonus = world->coins->CoinsAdsValue();
    // The bonus is ready again after each unpaid run; the watched run comes last.
    const Case cases[] = {
        {"error", {S::Error}, {"ShowStatusBar"}, 0},
        {"closed early",
         {S::PopupShown, S::ShownAd, S::ClosedAd, S::ClosedPopup, S::FinallyDone},
         {"ShowStatusBar", "HideStatusBar", "ShowStatusBar", "ShowStatusBar"},
         0},
        {"watched",
         {S::PopupShown, S::ShownAd, S::CompletedAd, S::ClosedAd, S::ClosedPopup, S::FinallyDone},
         {"ShowStatusBar", "HideStatusBar", "ShowStatusBar", "ShowStatusBar"},
         bonus},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks that the run before, which paid nothing, did not start the countdown. If it had,
        // the tap below would play no video.
        ASSERT_TRUE(world->coins->IsAdsBonusReady());
        video.script = c.script;
        const auto before = world->coins->Coins();
        // Clears the calls of earlier runs, because the comparison below is with this run's status
        // bar calls alone.
        world->sdk->Recorder().ClearCalls();
        Tap(shop.VideoCell().Button->GetGameObject());
        // The script plays to its end within the tap, so the calls and the payment can be checked
        // before any further frame runs.
        EXPECT_EQ(StatusBarCalls(), c.statusBar);
        EXPECT_EQ(world->coins->Coins(), before + c.paid);
        Frames(200);
        EXPECT_EQ(world->coins->TemporaryChangeCoins(), 0) << "the count-up ends on the balance";
    }
    // One entry for each of the three runs, each asking for the video under the same key, so the
    // failed runs asked too.
    EXPECT_EQ(video.keys, (std::vector<std::string>(3, "get_bonus")));
    EXPECT_FALSE(world->coins->IsAdsBonusReady());
}

// The shop closed while the video played: the bonus is still paid and the
// status bar comes back, but nothing reaches the closed window.
TEST_F(ShopScreenTest, AVideoThatEndsAfterTheShopClosedStillPays) {
    using S = Coins::RewardedState;
    Coins::Testing::ScriptedRewardVideo video;
    // The script is kept back until Answer is called, which leaves room to close and unload the
    // shop while the video is still playing.
    video.held = true;
    video.script = {S::ShownAd, S::CompletedAd, S::ClosedAd, S::FinallyDone};
    services.Rewarded = &video;
    auto& shop = OpenShop("main_screen");
    Tap(shop.VideoCell().Button->GetGameObject());
    Tap(shop.DoneButton()->GetGameObject());
    // The shop needs some frames to leave the screen after Done; the unload then removes the
    // window itself, so callbacks that still refer to it would reach a destroyed object.
    Frames(30);
    manager->Unload();  // the shop's window is gone
    Frames(1);
    const auto before = world->coins->Coins();
    // Drops the calls made while the shop was open and closing, leaving only those that the answer
    // below causes.
    world->sdk->Recorder().ClearCalls();
    video.Answer();
    EXPECT_EQ(world->coins->Coins(), before + world->coins->CoinsAdsValue());
    // No window is left to count the coins up, so the payment must not leave a held-back amount
    // that would keep later balances too low.
    EXPECT_EQ(world->coins->TemporaryChangeCoins(), 0);
    EXPECT_EQ(StatusBarCalls(), (std::vector<std::string>{"HideStatusBar", "ShowStatusBar", "ShowStatusBar"}));
}

// Each window records itself as the player's current screen when it opens, for the analytics of
// the screens opened from it.
TEST_F(ShopScreenTest, TheShopAndTheOfferPopupRecordThemselvesAsTheCurrentScreen) {
    std::vector<std::string> placements;
    services.SetCurrentUIPlacement = [&](const std::string& placement) { placements.push_back(placement); };
    OpenShop("main_screen");
    EXPECT_EQ(placements, std::vector<std::string>{"coin_shop"});
    // The shop is closed first so that the popup opens on its own. The expected list then has
    // exactly one new entry, which also shows that closing the shop records no placement.
    manager->CloseAll();
    Frames(2);
    ASSERT_TRUE(TryShowStarterPackPopup(*starter, *manager, &world->hub, {}, {}));
    Frames(2);
    EXPECT_EQ(placements, (std::vector<std::string>{"coin_shop", "special_offer_popup"}));
}

}  // namespace
}  // namespace Harrowdeck::Shop
