#include "game/shop/ui/shop_screen_template.h"

#include <iterator>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shop/ui/bonus_cells.h"
#include "game/shop/ui/coins_grid_cell.h"
#include "game/shop/ui/currency_animation.h"
#include "game/shop/ui/internal/template_parts.h"
#include "game/shop/ui/shop_content_fit.h"
#include "game/shop/ui/shop_screen.h"
#include "sdk/ads/popup/rewarded_popup_icons.h"

namespace Harrowdeck::Shop {
namespace {

using namespace Internal;
using Engine::Color;
using Engine::GameObject;

// The profit printed on the coin packs after the first, from the packs' coins per price.
constexpr int PackProfits[] = {0, 10, 20, 30, 40, 50};
const Color TimerBackColor{0.36f, 0.30f, 0.22f, 1};

// A caption on one line that shrinks (down to 8) when a language's text is too long for it.
void OneLine(Engine::UI::Text& text) {
    auto settings = text.Settings();
    settings.wrap = false;
    settings.autoSize = true;
    settings.minSize = 8;
    settings.maxSize = settings.fontSize;
    text.SetSettings(settings);
}

void Counter(GameObject& parent, const std::string& name, const std::string& key, const ShopServices& services,
             float x) {
    auto box = Panel(name + "Box", parent, {x, 255}, {104, 30}, BarColor);
    OneLine(*KeyLabel(name + "Caption", *box, {-18, 0}, {56, 30}, key, services.Localize(key), 13, Light,
                      Engine::HorizontalAlignment::Right));
    auto* count = Label(name, *box, {36, 0}, {40, 30}, "0", 15, Light, Engine::HorizontalAlignment::Left);
    count->GetGameObject().AddComponent<CurrencyShopItem>()->_text = count;
}

}  // namespace

std::shared_ptr<GameObject> MakeShopScreenTemplate(const ShopDataContainer& shop, ShopServices* services) {
    auto root = TemplateRoot("ShopScreen", Backdrop);
    // Everything but the reward animation is laid out on a 360 x 640 column that the window fits
    // into the screen's safe area.
    auto content = Rect("Content", *root, {0, 0}, {360, 640});
    auto fit = content->AddComponent<ShopContentFit>();

    // Top bar: the shop's balance, the title and Done.
    auto bar = Panel("Bar", *content, {0, 295}, {360, 50}, BarColor);
    auto bank = Panel("Bank", *bar, {-110, 0}, {120, 34}, Color{0.22f, 0.18f, 0.10f, 1});
    Panel("CoinIcon", *bank, {-44, 0}, {22, 22}, Color{0.98f, 0.78f, 0.18f, 1});
    auto* amount = Label("Amount", *bank, {12, 0}, {86, 34}, "0", 17, Light, Engine::HorizontalAlignment::Left);
    auto bankView = bank->AddComponent<ShopCoinsBankView>();
    bankView->_text = amount;
    bankView->_back = bank->GetComponent<Engine::UI::Image>().get();
    OneLine(*KeyLabel("Title", *bar, {20, 0}, {120, 34}, "shop_title", services->Localize("shop_title"), 18, Light));
    auto done = Panel("Done", *bar, {135, 0}, {76, 34}, BuyColor);
    done->AddComponent<Engine::UI::Button>();
    KeyLabel("DoneLabel", *done, {0, 0}, {76, 34}, "common_done", services->Localize("common_done"), 15, Light);

    Counter(*content, "Jokers", "shop_jokers", *services, -115);
    Counter(*content, "Hints", "shop_hints", *services, 0);
    Counter(*content, "Undos", "shop_undos", *services, 115);

    // The starter pack, shown while an offer runs.
    auto starter = Panel("Starter", *content, {0, 192}, {344, StarterRowHeight - 7}, Color{1.0f, 0.89f, 0.62f, 1});
    KeyLabel("Title", *starter, {-58, 27}, {200, 22}, "special_offer_title", services->Localize("special_offer_title"),
             17, Dark, Engine::HorizontalAlignment::Left);
    RewardRow(*starter, -158, 0, Dark);
    Label("Timer", *starter, {-58, -29}, {200, 20}, "", 13, Color{0.6f, 0.24f, 0.12f, 1},
          Engine::HorizontalAlignment::Left);
    auto sale = Panel("SaleBadge", *starter, {112, 26}, {100, 22}, SaleColor);
    Label("Sale", *sale, {0, 0}, {100, 22}, "", 13, Light);
    BuyButton(*starter, {112, -14}, {100, 36});
    fit->Rows.push_back({"Starter", 192});

    // The coin grid and the bundles, on a layer of the column's size that moves up into the
    // starter pack's row while no offer runs.
    auto cells = Rect("Cells", *content, {0, 0}, {360, 640});

    // The coin grid: free coins, video coins, then the coin packs two by two, on a layer of the
    // cells' size.
    auto grid = Rect("CoinsGrid", *cells, {0, 0}, {360, 640});
    // A bonus cell's countdown stands on a back in its button's place (wider in languages with long
    // timer texts).
    const auto bonusCell = [&](const std::string& name, float x, const std::string& key) {
        auto cell = Panel(name, *grid, {x, 110}, {168, 66}, CellColor);
        fit->Rows.push_back({name, 110});
        KeyLabel("Caption", *cell, {0, 21}, {160, 18}, key, services->Localize(key), 12, Dark);
        Label("Amount", *cell, {0, 3}, {160, 20}, "", 17, Dark);
        BuyButton(*cell, {0, -20}, {110, 24});
        auto back = Panel("TimerBack", *cell, {0, -20}, {BonusCellShop::_WidthBackDefault, 24}, TimerBackColor);
        Label("Timer", *back, {0, 0}, {BonusCellShop::_WidthBackDefault - 4, 24}, "", 13, Light);
        return cell;
    };
    bonusCell("Free", -88, "shop_free_coins")->AddComponent<FreeCellShop>();
    auto video = bonusCell("Video", 88, "shop_video_coins");
    video->AddComponent<RewardedCell>();
    // The video button: a video icon, and its label beside it at most 39 units wide.
    if (auto* buy = FindDescendant(video->GetTransform(), "Buy")) {
        // The reward popup's camera mark, white on the button.
        auto icon = Rect("VideoIcon", buy->GetGameObject(), {-22, 0}, {18, 12});
        auto* image = icon->AddComponent<Engine::UI::Image>().get();
        image->SetSprite(Quillfern::Ads::RewardedIcons::Video());
        image->SetColor(Light);
        image->raycastTarget = false;
        auto* price = static_cast<Engine::UI::RectTransform*>(FindDescendant(*buy, "Price"));
        price->SetAnchoredPosition({12, 0});
        price->SetSizeDelta({RewardedCell::_MaxWidth, 24});
        auto* label = price->GetGameObject().GetComponent<Engine::UI::Text>().get();
        auto settings = label->Settings();
        // One line: a caption too long for its slot shrinks rather than wraps.
        settings.fontSize = 13;
        settings.maxSize = 13;
        settings.minSize = 7;
        settings.wrap = false;
        label->SetSettings(settings);
    }
    for (std::size_t i = 0; i < shop.CoinsIds.size(); ++i) {
        const float x = i % 2 == 0 ? -88.0f : 88.0f;
        const float y = 36.0f - 74.0f * static_cast<float>(i / 2);
        auto cell = Panel("Pack" + std::to_string(i), *grid, {x, y}, {168, 66}, CellColor);
        fit->Rows.push_back({cell->Name(), y});
        Panel("CoinIcon", *cell, {-52, 14}, {22, 22}, Color{0.98f, 0.78f, 0.18f, 1});
        Label("Amount", *cell, {24, 14}, {100, 22}, "", 17, Dark, Engine::HorizontalAlignment::Left);
        BuyButton(*cell, {0, -16}, {120, 26});
        if (const int profit = i < std::size(PackProfits) ? PackProfits[i] : 0; profit > 0) {
            auto badge = Panel("SaleBadge", *cell, {52, 30}, {60, 16}, SaleColor);
            Label("Profit", *badge, {0, 0}, {60, 16}, "", 11, Light);
            cell->AddComponent<PurchasableCell>()->_profitValue = profit;
        }
    }
    grid->AddComponent<CoinsGridCell>();
    const float bundlesTop = 36.0f - 74.0f * static_cast<float>((shop.CoinsIds.size() + 1) / 2);
    for (std::size_t i = 0; i < shop.BundlePacks.size(); ++i) {
        const float y = bundlesTop - 84.0f * static_cast<float>(i) - 8.0f;
        auto cell = Panel("Bundle" + std::to_string(i), *cells, {0, y}, {344, 76}, CellColor);
        fit->Rows.push_back({cell->Name(), y});
        KeyLabel("Title", *cell, {-58, 22}, {200, 22}, "shop_bundle", services->Localize("shop_bundle"), 16, Dark,
                 Engine::HorizontalAlignment::Left);
        RewardRow(*cell, -164, -10, Dark);
        auto badge = Panel("SaleBadge", *cell, {112, 22}, {100, 22}, SaleColor);
        Label("Sale", *badge, {0, 0}, {100, 22}, "", 13, Light);
        BuyButton(*cell, {112, -14}, {100, 34});
    }

    // The reward animation over everything: a dim backdrop that lets touches
    // through, the coin item in the middle and the three booster items under it.
    auto fly = Rect("CurrencyAnimation", *root, {0, 0}, {0, 0});
    static_cast<Engine::UI::RectTransform&>(fly->GetTransform()).SetAnchors({0, 0}, {1, 1});
    auto* back = fly->AddComponent<Engine::UI::Image>().get();
    back->SetColor(Color{0, 0, 0, 0.6f});
    back->raycastTarget = false;
    const auto flyItem = [&](const char* name, Engine::Vector2 at, Color iconColor, const std::string& caption) {
        auto item = Rect(name, *fly, at, {80, 80});
        item->AddComponent<Engine::UI::CanvasGroup>();
        // The glow behind the icon.
        auto backs = Panel("Backs", *item, {0, 10}, {64, 64}, Color{1.0f, 0.93f, 0.55f, 0.45f});
        backs->AddComponent<Engine::UI::CanvasGroup>();
        backs->GetComponent<Engine::UI::Image>()->raycastTarget = false;
        auto icon = Panel("Icon", *item, {0, 10}, {44, 44}, iconColor);
        icon->GetComponent<Engine::UI::Image>()->raycastTarget = false;
        Label("Caption", *icon, {0, 0}, {44, 44}, caption, 14, Dark);
        Label("Counter", *item, {0, -30}, {80, 24}, "", 18, Light);
    };
    flyItem("FlyCoins", {0, 60}, Color{0.98f, 0.78f, 0.18f, 1}, "");
    flyItem("FlyJoker", {-100, -60}, Color{0.85f, 0.85f, 0.95f, 1}, "J");
    flyItem("FlyHint", {0, -60}, Color{0.95f, 0.9f, 0.6f, 1}, "H");
    flyItem("FlyUndo", {100, -60}, Color{0.8f, 0.92f, 0.85f, 1}, "U");
    fly->AddComponent<CurrencyAnimation>();

    root->AddComponent<ShopScreen>()->Services = services;
    return root;
}

}  // namespace Harrowdeck::Shop
