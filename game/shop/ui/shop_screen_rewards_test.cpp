// The coin shop's rewards as the player meets them: touches locked while
// rewards fly, the countdown backs of the bonus cells, the fly items on their
// way, and the way back to the game screen (sliding down, its banner shown
// again through the stand-in's ads module).
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/rules/model/input_locker.h"
#include "game/shop/ads/testing/pacing_fixture.h"
#include "game/shop/ui/bonus_cells.h"
#include "game/shop/ui/internal/template_parts.h"
#include "game/shop/ui/testing/shop_screen_fixture.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Shop {
namespace {

using Testing::ShippedTexts;

// The windows take no touches while any lock is held, as the app's locker does with its
// window managers' groups.
class WindowsTouchBlock final : public Core::ITouchBlockTarget {
public:
    explicit WindowsTouchBlock(Engine::UI::CanvasGroup& group) : _group(group) {}
    void SetTakesTouches(bool takesTouches) override { _group.blocksRaycasts = takesTouches; }

private:
    Engine::UI::CanvasGroup& _group;
};

class ShopRewardsTest : public Testing::ShopScreenTest {
protected:
    ShopRewardsTest()
        : group(manager->GetGameObject().AddComponent<Engine::UI::CanvasGroup>()),
          block(*group),
          locker([this] { return std::vector<Core::ITouchBlockTarget*>{&block}; }) {
        services.Locker = &locker;
    }
    // The windows go with the screen, after this locker: they find no locker then.
    ~ShopRewardsTest() override { services.Locker = nullptr; }
    float Seconds(float s) {
        Frames(static_cast<int>(s * 60 + 0.5f));
        return s;
    }
    static float Width(const Engine::UI::RectTransform* rect) { return rect->SizeDelta().x; }

    std::shared_ptr<Engine::UI::CanvasGroup> group;
    WindowsTouchBlock block;
    Core::InputLocker locker;
};

TEST_F(ShopRewardsTest, TouchesAreLockedWhileRewardsFlyAndTheFreeCellTurnsToItsCountdownAfterTheLanding) {
    auto& shop = OpenShop("main_screen");
    Tap(shop.FreeCell().Button->GetGameObject());
    EXPECT_TRUE(shop.IsAnimationPlaying());
    EXPECT_TRUE(locker.IsLocked());
    // A tap on Done while the coins fly does nothing; the cell keeps its button until they land.
    Tap(shop.DoneButton()->GetGameObject());
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(shop.FreeBonus()->State());
    Seconds(3);
    EXPECT_FALSE(shop.IsAnimationPlaying());
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_EQ(locker.HeldCount(), 0U);
    EXPECT_TRUE(shop.FreeBonus()->State());
    EXPECT_TRUE(shop.FreeBonus()->TimerBack()->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(shop.FreeCell().Button->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(shop.FreeCell().Timer->GetText(), "");
    EXPECT_EQ(shop.Bank()->AmountText(), "5,200");

    // A bundle's four items lock touches too. The back key, which no touch lock holds, closes the
    // shop mid-flight: the flight ends with it and leaves no lock and no lagging balance behind.
    Tap(shop.BundleCells()[0].Button->GetGameObject());
    ASSERT_TRUE(shop.IsAnimationPlaying());
    EXPECT_TRUE(locker.IsLocked());
    Seconds(0.5f);
    manager->BackKey();
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_FALSE(shop.IsAnimationPlaying());
    EXPECT_EQ(world->coins->TemporaryChangeCoins(), 0);
    // Opened again, the shop is idle and its next reward flies.
    auto& again = OpenShop("main_screen");
    EXPECT_FALSE(again.FlyAnimation()->IsPlaying());
    Tap(again.BundleCells()[1].Button->GetGameObject());
    EXPECT_TRUE(again.IsAnimationPlaying());
    Seconds(4);
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_EQ(again.Counter(BundleRewardType::Joker)->Amount(), world->jokers->JokersBoosterCount());
}

TEST_F(ShopRewardsTest, AFlyingItemsGlowFadesOnItsWayAndItsIconGoesAtTheLanding) {
    auto& shop = OpenShop("main_screen");
    Tap(shop.BundleCells()[1].Button->GetGameObject());
    ASSERT_TRUE(shop.IsAnimationPlaying());
    const auto& coins = shop.FlyAnimation()->_currencyContainers.at(0).Item;
    ASSERT_NE(coins.Backs, nullptr);
    // Four items: the labels shrink from 1.3 s, the coins fly from 1.6 s, their glow fades from 1.8 s.
    Seconds(1.65f);
    EXPECT_FLOAT_EQ(coins.Backs->alpha, 1);
    EXPECT_NEAR(coins.Counter->GetTransform().LocalScale().x, 0.5f, 0.01f);
    EXPECT_NEAR(coins.Counter->GetColor().a, 0, 0.01f);
    Seconds(0.3f);
    EXPECT_GT(coins.Backs->alpha, 0.05f);
    EXPECT_LT(coins.Backs->alpha, 0.95f);
    EXPECT_TRUE(coins.Icon->GetGameObject().ActiveSelf());
    auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "CoinShopRewardMidFlight", error)) << error;
    // The dim backdrop covers the shop while the items fly (probed in the margin beside the cells).
    const auto backdrop = shot->GetPixel(5, 600);
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 3 * 60);
    Seconds(0.2f);  // 2.15 s: the coins have landed
    EXPECT_FALSE(coins.Icon->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(coins.Backs->alpha, 0);
    Seconds(1.5f);
    // Idle again: every part back for the next reward.
    EXPECT_FALSE(shop.IsAnimationPlaying());
    EXPECT_FALSE(coins.IsActive());
    EXPECT_TRUE(coins.Icon->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(coins.Backs->alpha, 1);
    EXPECT_FLOAT_EQ(coins.Counter->GetColor().a, 1);
}

TEST(BonusCells, LanguagesWithLongTimerTextsNeedTheBigBack) {
    const std::pair<const char*, bool> cases[] = {{"RU", true},    {"ja", true}, {"ZH_Hant", true}, {"zhhant", true},
                                                  {"ZHHK", true},  {"zh", true}, {"ZH_Hans", true}, {"ZHSG", true},
                                                  {"TR", true},    {"KO", true}, {"EN", false},     {"DE", false},
                                                  {"ptbr", false}, {"", false},  {"ZHX", false}};
    for (const auto& [code, big] : cases) EXPECT_EQ(IsNeedBigTimer(code), big) << code;
}

TEST_F(ShopRewardsTest, CountdownBacksWidenForJapaneseAndTheShopWithASaleIsDrawn) {
    std::map<std::string, std::map<std::string, std::string>> texts{{"EN", ShippedTexts("en")},
                                                                    {"JA", ShippedTexts("ja")}};
    services.Text = [&](const std::string& key) {
        const auto& current = texts[language.code];
        const auto it = current.find(key);
        return it == current.end() ? std::string() : it->second;
    };
    auto& shop = OpenShop("main_screen");
    EXPECT_EQ(Width(shop.FreeBonus()->TimerBack()), BonusCellShop::_WidthBackDefault);
    EXPECT_EQ(Width(shop.VideoBonus()->TimerBack()), BonusCellShop::_WidthBackDefault);
    Tap(shop.FreeCell().Button->GetGameObject());
    Seconds(3);
    language.Switch("JA");
    Frames(2);
    EXPECT_EQ(Width(shop.FreeBonus()->TimerBack()), BonusCellShop::_WidthBackBig);
    EXPECT_EQ(Width(shop.VideoBonus()->TimerBack()), BonusCellShop::_WidthBackBig);
    ASSERT_TRUE(shop.FreeBonus()->TimerBack()->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(shop.BundleCells()[0].Sale->GetText(), "");
    auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "CoinShop-ja-big-timer", error)) << error;
    // Drawn: the wide back reaches points that the default back leaves to the cell.
    const auto corners = shop.FreeBonus()->TimerBack()->GetWorldCorners();
    const int y = 640 - static_cast<int>((corners[0].y + corners[2].y) / 2);
    const int left = static_cast<int>(corners[0].x) + 2, right = static_cast<int>(corners[2].x) - 2;
    const auto isBack = [y, left, right](const Engine::Texture& frame) {
        const auto l = frame.GetPixel(left, y), r = frame.GetPixel(right, y);
        return l.r < 140 && r.r < 140;
    };
    EXPECT_TRUE(isBack(*shot));
    language.Switch("EN");
    Frames(1);
    shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    EXPECT_FALSE(isBack(*shot)) << "the default back is narrower";
    EXPECT_EQ(Width(shop.FreeBonus()->TimerBack()), BonusCellShop::_WidthBackDefault);
}

TEST_F(ShopRewardsTest, TheVideoButtonsLabelShrinksToFitBesideItsIcon) {
    auto& shop = OpenShop("main_screen");
    auto* label = shop.VideoBonus()->Label();
    ASSERT_NE(label, nullptr);
    const auto width = [label] { return static_cast<Engine::UI::RectTransform&>(label->GetTransform()).SizeDelta().x; };
    label->SetText("NO VIDEO AT ALL");
    shop.VideoBonus()->SetWidth();
    EXPECT_FLOAT_EQ(width(), RewardedCell::_MaxWidth);
    EXPECT_TRUE(label->Settings().autoSize);
    label->SetText("OK");
    shop.VideoBonus()->SetWidth();
    EXPECT_LT(width(), RewardedCell::_MaxWidth);
    EXPECT_NEAR(width(), label->PreferredWidth(), 0.5f);
    EXPECT_FALSE(label->Settings().autoSize);
}

// Beside its label the video button shows the reward popup's camera mark, not a filled box.
TEST_F(ShopRewardsTest, TheVideoButtonShowsACamera) {
    auto& shop = OpenShop("main_screen");
    auto* icon = Engine::FindDescendant(shop.VideoCell().Root->GetTransform(), "VideoIcon");
    ASSERT_NE(icon, nullptr);
    auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "CoinShop-video-button", error)) << error;
    const auto corners = static_cast<const Engine::UI::RectTransform&>(*icon).GetWorldCorners();
    // A point of the icon from its top-left corner, in parts of its width and height.
    const auto at = [&](float fx, float fy) {
        const int x = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * fx);
        const int y = static_cast<int>(corners[1].y - (corners[1].y - corners[0].y) * fy);
        return shot->GetPixel(x, 640 - 1 - y);
    };
    const auto white = [](Engine::Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    EXPECT_TRUE(white(at(0.3f, 0.5f))) << "the camera's body";
    EXPECT_TRUE(white(at(0.95f, 0.5f))) << "the lens";
    EXPECT_FALSE(white(at(0.85f, 0.02f))) << "the button shows above the lens";
    EXPECT_FALSE(white(at(0.01f, 0.02f))) << "the body's corners are round";
}

// A window standing for the game screen under the shop.
class GameScreenStandIn final : public Quillfern::UI::AbstractWindowViewController {
public:
    [[nodiscard]] std::string ScreenId() const override { return "game_screen"; }
};

TEST_F(ShopRewardsTest, DoneSlidesTheShopDownAndTheGameScreenGetsItsBannerBack) {
    // The game's ads manager over the stand-in's ads module, with its pacing bound.
    auto utils = Quillfern::Native::QuillUtils::Create();
    utils->Initialize();
    Shop::Testing::PacingServices pacing;
    pacing.ReadSettings();
    auto ads = Quillfern::Ads::AdsManager::Create<AdsManagerHarrowdeck>(utils, pacing.Clock);
    pacing.Bind(*ads);
    ads->Initialize();
    world->Pump();
    services.Ads = ads.get();
    auto gameTemplate = Engine::UI::RectTransform::Create("GameScreen");
    gameTemplate->SetActive(false);
    auto gameSettings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    gameSettings->phone.ViewControllers = {gameTemplate->AddComponent<GameScreenStandIn>()};
    manager->AddUiSceneSettings(gameSettings);
    const auto banners = [this] {
        int n = 0;
        for (const auto& call : world->sdk->Recorder().Calls())
            n += call.ClassName == "com.quillfern.ads.engine.AdsPlugin" && call.Method == "ShowBanner" ? 1 : 0;
        return n;
    };

    // Over the main screen no banner comes back.
    Tap(OpenShop("main_screen").DoneButton()->GetGameObject());
    Frames(40);
    const int before = banners();

    ASSERT_NE(manager->Open<GameScreenStandIn>(), nullptr);
    Frames(2);
    auto& shop = OpenShop("game_screen");
    Frames(40);
    auto& view = static_cast<Engine::UI::RectTransform&>(shop.GetTransform());
    const float shown = view.GetWorldCorners()[0].y;
    Tap(shop.DoneButton()->GetGameObject());
    Frames(6);
    ASSERT_TRUE(shop.GetGameObject().ActiveInHierarchy()) << "still on its way out";
    EXPECT_LT(view.GetWorldCorners()[0].y, shown - 10) << "it slides down";
    EXPECT_EQ(banners(), before);
    Frames(40);
    world->Pump();
    EXPECT_FALSE(shop.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(manager->GetTop()->ScreenId(), "game_screen");
    EXPECT_EQ(banners(), before + 1);
    manager->Unload();
    Engine::Destroy(*gameTemplate);
}

}  // namespace
}  // namespace Harrowdeck::Shop
