/*
 * Builds the main window's object tree in code and returns its root. The object names are a
 * contract: components find their parts by them, as MainScreenCurrency does with "CoinsBank" and
 * "JokerCounter". The title and high score are placed from the top of the safe area, the buttons
 * and banners from its bottom, while the reward animation and the touch blocker cover the whole
 * root. The window component is added once the tree is complete and gets the navigation bar as a
 * separate template.
 */
#include "game/menus/main/main_screen_template.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/carousel/carousel_template.h"
#include "game/menus/common/themed_backgrounds.h"
#include "game/menus/main/localized_parts.h"
#include "game/menus/main/main_screen_parts.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/menus/main/template_shapes.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/shop/ui/currency_animation.h"
#include "game/shop/ui/currency_shop_item.h"
#include "sdk/ui/layout/safe_area.h"

namespace Harrowdeck::Menus {

namespace {

constexpr Engine::Color Felt{0.12f, 0.35f, 0.23f, 1};
constexpr Engine::Color FeltDark{0.09f, 0.26f, 0.17f, 1};
constexpr Engine::Color Cream{0.95f, 0.91f, 0.84f, 1};
constexpr Engine::Color Gold{0.96f, 0.76f, 0.26f, 1};
constexpr Engine::Color GoldShadow{0.66f, 0.47f, 0.10f, 1};
constexpr Engine::Color Ink{0.10f, 0.22f, 0.15f, 1};

std::shared_ptr<Engine::GameObject> NavigationBar(bool tablet) {
    // Stretched over its root (the navigation bar root of the window).
    auto bar = Shapes::Root("NavigationBar");
    const float width = tablet ? 150 : 120;
    // The position is that of the centre: at width 120, 16 + 60 = 76 leaves a margin of 16 on the
    // left. The settings button takes -76 from the right edge.
    auto awards = Shapes::Child(*bar, "AwardsButton", {0, 0.5f}, {0, 0.5f}, {width, 38}, {16 + width / 2, 0});
    Shapes::Paint(*awards, FeltDark);
    awards->AddComponent<Engine::UI::Button>();
    // In a right-to-left language the anchor 0 and x of 76 become 1 and -76, the place of the
    // settings button, whose own mirror moves it here, so the two swap.
    awards->AddComponent<RtlMirror>();
    Shapes::Label(*Shapes::Stretched(*awards, "Label"), "main_screen_awards", 16, Cream);
    auto settings = Shapes::Child(*bar, "SettingsButton", {1, 0.5f}, {1, 0.5f}, {width, 38}, {-16 - width / 2, 0});
    Shapes::Paint(*settings, FeltDark);
    settings->AddComponent<Engine::UI::Button>();
    settings->AddComponent<RtlMirror>();
    Shapes::Label(*Shapes::Stretched(*settings, "Label"), "main_screen_settings", 16, Cream);
    bar->AddComponent<MainScreenNavigationBarDefault>();
    return bar;
}

// A button with a shadow strip under its face and a centred label.
void BigButton(Engine::GameObject& parent, const char* name, const char* key, Engine::Vector2 size, float y,
               Engine::Color back, Engine::Color shadow, Engine::Color text) {
    auto button = Shapes::Child(parent, name, {0.5f, 0}, {0.5f, 0}, size, {0, y});
    Shapes::Paint(*button, {1, 1, 1, 0.01f});
    button->AddComponent<Engine::UI::Button>();
    // Shadow is made before Back and so lies under it; being 5 lower, it shows as a strip along
    // the bottom edge. MainScreenBigButton finds both, and the label, by these names.
    Shapes::Paint(*Shapes::Child(*button, "Shadow", {0, 0}, {1, 1}, {0, 0}, {0, -5}), shadow);
    Shapes::Paint(*Shapes::Stretched(*button, "Back"), back);
    Shapes::Label(*Shapes::Stretched(*button, "Text"), key, size.y * 0.38f, text, Engine::HorizontalAlignment::Center,
                  true);
}

constexpr Engine::Color CoinGold{0.98f, 0.78f, 0.18f, 1};

// The balance and the three booster counters along the top (the window shows them while coins are on;
// the counters only while rewards fly in).
void CurrencyRow(Engine::GameObject& safe) {
    auto row = Shapes::Child(safe, "CurrencyRoot", {0.5f, 1}, {0.5f, 1}, {340, 36}, {0, -26});
    auto bank = Shapes::Child(*row, "CoinsBank", {0, 0.5f}, {0, 0.5f}, {128, 34}, {64, 0});
    Shapes::Paint(*bank, FeltDark);
    bank->AddComponent<RtlMirror>();
    // The coin, the amount after it and the plus at the far end read from the right in right-to-left
    // languages, as the row does.
    auto coin = Shapes::Child(*bank, "CoinIcon", {0, 0.5f}, {0, 0.5f}, {22, 22}, {19, 0});
    Shapes::Paint(*coin, CoinGold);
    ThemePicture(*coin, MenuThemeKeys::Coin);
    coin->AddComponent<RtlMirror>();
    // Leaves room for the neighbours: 128 - 68 = 60 wide and 2 right of the middle, the amount
    // runs from 36 to 96, between the coin ending at 30 and the plus starting at 98.
    auto* amount = Shapes::Label(*Shapes::Child(*bank, "Amount", {0, 0}, {1, 1}, {-68, 0}, {2, 0}), "", 17, Cream,
                                 Engine::HorizontalAlignment::Left, true);
    amount->GetGameObject().AddComponent<RtlMirror>();
    // The plus button at the widget's far end opens the coin shop.
    auto plus = Shapes::Child(*bank, "BankPlus", {1, 0.5f}, {1, 0.5f}, {26, 26}, {-17, 0});
    Shapes::Paint(*plus, CoinGold);
    plus->AddComponent<Engine::UI::Button>();
    plus->AddComponent<RtlMirror>();
    Shapes::Label(*Shapes::Stretched(*plus, "Sign"), "", 20, Ink, Engine::HorizontalAlignment::Center, true)
        ->SetText("+");
    bank->AddComponent<Shop::CoinsBankView>();
    // The first entry builds the object names, such as "JokerBox" and "JokerCounter";
    // MainScreenCurrency searches for the latter, so a rename has to be made there too.
    const std::pair<const char*, const char*> counters[] = {
        {"Joker", MenuThemeKeys::Joker}, {"Hint", MenuThemeKeys::Hint}, {"Undo", MenuThemeKeys::Undo}};
    // Centres are measured from the row's right end. In the 340 wide row the boxes cover 133 to
    // 195, 199 to 261 and 265 to 327, clear of the balance that ends at 128.
    float x = -176;
    for (const auto& [name, picture] : counters) {
        auto box = Shapes::Child(*row, std::string(name) + "Box", {1, 0.5f}, {1, 0.5f}, {62, 34}, {x, 0});
        Shapes::Paint(*box, FeltDark);
        box->AddComponent<Engine::UI::CanvasGroup>();
        box->AddComponent<RtlMirror>();
        auto icon = Shapes::Child(*box, "Icon", {0, 0.5f}, {0, 0.5f}, {22, 22}, {16, 0});
        Shapes::Paint(*icon, Cream);
        ThemePicture(*icon, picture);
        icon->AddComponent<RtlMirror>();
        auto* count =
            Shapes::Label(*Shapes::Child(*box, std::string(name) + "Counter", {0, 0}, {1, 1}, {-30, 0}, {14, 0}), "",
                          15, Cream, Engine::HorizontalAlignment::Center, true);
        count->GetGameObject().AddComponent<RtlMirror>();
        count->GetGameObject().AddComponent<Shop::CurrencyShopItem>();
        x += 66;
    }
}

// The reward animation over the window: a dim backdrop that lets touches through, the coins in the
// middle and the three boosters under them.
void CurrencyFly(Engine::GameObject& root) {
    auto fly = Shapes::Stretched(root, "CurrencyAnimation");
    Shapes::Paint(*fly, {0, 0, 0, 0.6f})->raycastTarget = false;
    // Each item is 80 high: the icon takes 28 to 72 and the amount the lowest 24, so they don't
    // touch.
    const auto item = [&fly](const char* name, Engine::Vector2 at, Engine::Color color, const char* picture) {
        auto o = Shapes::Child(*fly, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80}, at);
        o->AddComponent<Engine::UI::CanvasGroup>();
        auto icon = Shapes::Child(*o, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {44, 44}, {0, 10});
        Shapes::Paint(*icon, color)->raycastTarget = false;
        ThemePicture(*icon, picture);
        Shapes::Label(*Shapes::Child(*o, "Counter", {0, 0}, {1, 0}, {0, 24}, {0, 12}), "", 18, Cream,
                      Engine::HorizontalAlignment::Center, true);
    };
    item("FlyCoins", {0, 60}, CoinGold, MenuThemeKeys::Coin);
    item("FlyJoker", {-100, -60}, Cream, MenuThemeKeys::Joker);
    item("FlyHint", {0, -60}, Cream, MenuThemeKeys::Hint);
    item("FlyUndo", {100, -60}, Cream, MenuThemeKeys::Undo);
    fly->AddComponent<Shop::CurrencyAnimation>();
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeMainScreenTemplate(bool tablet) {
    auto root = Shapes::Root("MainScreen");
    Shapes::Paint(*root, Felt);
    ThemeBackdrop(*root, MenuThemeKeys::MainScreenBackground);
    auto safe = Shapes::Stretched(*root, "SafeArea");
    safe->AddComponent<Quillfern::UI::SafeAreaContent>();

    auto navigation = Shapes::Child(*safe, "NavigationBarRoot", {0, 1}, {1, 1}, {0, 52});
    // With the pivot on the top edge the strip hangs down from the top instead of being centred on
    // it.
    Shapes::Rect(*navigation).SetPivot({0.5f, 1});

    // The title row and the high-score panel, from the top.
    const float titleTop = tablet ? 70 : 64;
    auto title = Shapes::Child(*safe, "TitleRow", {0, 1}, {1, 1}, {0, MainScreenViewController::_titleHeightDefault},
                               {0, -titleTop});
    Shapes::Rect(*title).SetPivot({0.5f, 1});
    Shapes::Label(*Shapes::Stretched(*title, "Title"), "main_screen_title", tablet ? 64 : 52, Cream,
                  Engine::HorizontalAlignment::Center, true);
    auto highscore = Shapes::Child(*safe, "HighscoreRoot", {0.5f, 1}, {0.5f, 1}, {260, 64},
                                   {0, -titleTop - MainScreenViewController::_titleHeightDefault - 8});
    Shapes::Rect(*highscore).SetPivot({0.5f, 1});
    Shapes::Paint(*highscore, FeltDark);
    Shapes::Label(*Shapes::Child(*highscore, "AllTimeScore", {0, 0.5f}, {1, 1}, {0, 0}),
                  "game_screen_best_score_all_time", 14, {0.80f, 0.86f, 0.82f, 1});
    Shapes::Label(*Shapes::Child(*highscore, "HighscoreText", {0, 0}, {1, 0.55f}, {0, 0}), "0", 24, Gold,
                  Engine::HorizontalAlignment::Center, true);

    // The banner strip fills the middle; the buttons sit above the tab bar.
    const float tabBar = 56;
    const Engine::Vector2 buttonSize = tablet ? Engine::Vector2{340, 68} : Engine::Vector2{290, 64};
    // Counted up from the bottom, as centres. On a phone new game is at 56 + 28 + 32 = 116,
    // continue at 116 + 64 + 18 = 198, and the banners start at 198 + 32 + 24 = 254.
    const float newGameY = tabBar + 28 + buttonSize.y / 2;
    const float continueY = newGameY + buttonSize.y + 18;
    auto banners = Shapes::Child(*safe, "Banners", {0, 0}, {1, 0}, {0, tablet ? 219.0f : 200.0f},
                                 {0, continueY + buttonSize.y / 2 + 24});
    Shapes::Rect(*banners).SetPivot({0.5f, 0});
    MakeCarousel(*banners, tablet);

    BigButton(*safe, "ContinueButton", "main_screen_continue", buttonSize, continueY, Gold, GoldShadow, Ink);
    BigButton(*safe, "NewGameButton", "game_newgame", buttonSize, newGameY, Cream, {0.70f, 0.66f, 0.58f, 1}, Ink);
    // BigButton returns nothing, so the button just made is looked up by name; the result is used
    // unchecked, so the two names must match.
    auto big = Engine::FindDescendant(safe->GetTransform(), "NewGameButton")
                   ->GetGameObject()
                   .AddComponent<MainScreenBigButton>();
    // Entry 0 repeats the colours the button was built with; entry 1 gives it the continue
    // button's gold when it stands alone.
    big->_colorSettings = {{Cream, {0.70f, 0.66f, 0.58f, 1}, Ink}, {Gold, GoldShadow, Ink}};

    auto tabs = MakeTabBarTemplate();
    tabs->SetName("TabBar");
    tabs->GetTransform().SetParent(&safe->GetTransform(), Engine::WorldPositionStays::No);
    tabs->SetActive(true);

    CurrencyRow(*safe);
    // Goes below the root, not the safe area, so the dim backdrop also covers the margins; made
    // later, it lies over the window's content.
    CurrencyFly(*root);

    auto blocker = Shapes::Stretched(*root, "TouchBlocker");
    // Nearly invisible, but still an image that takes touches, since raycastTarget isn't turned
    // off as it is for the animation's backdrop. Made last, it lies over the rest, and it starts
    // inactive.
    Shapes::Paint(*blocker, {0, 0, 0, 0.01f});
    blocker->SetActive(false);

    auto window = root->AddComponent<MainScreenViewController>();
    window->NavigationBarTemplate = NavigationBar(tablet);
    return root;
}

}  // namespace Harrowdeck::Menus
