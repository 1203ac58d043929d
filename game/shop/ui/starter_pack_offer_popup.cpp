/*
 * Shows the day's offer by filling named parts, keeps its time left current and turns the two
 * buttons into a close or a purchase. Open stores the offer that Fill, the timer and the button
 * handlers all read. OnSubscribe and OnUnsubscribe bracket the time the popup listens to its
 * buttons, the store and the offer timer, while ShowLogic runs a product request beside them until
 * prices arrive. The template builder names parts that the popup later looks up, so those names
 * must change together.
 */
#include "game/shop/ui/starter_pack_offer_popup.h"

#include "engine/ui/image.h"
#include "game/shop/ui/internal/template_parts.h"
#include "game/shop/ui/shop_alerts.h"

namespace Harrowdeck::Shop {

using namespace Internal;

// Marking the offer shown makes TryShowStarterPackPopup refuse this same offer on its next call.
void StarterPackOfferPopup::Open(const StarterPackPopupSettings& settings) {
    _settings = settings;
    // The day's popup comes once.
    if (_settings.Offer != nullptr) _settings.Offer->SetShown(true);
}

void StarterPackOfferPopup::OnInit() {
    _close = Part<Engine::UI::Button>(GetTransform(), "Close");
    _buy = Part<Engine::UI::Button>(GetTransform(), "Buy");
    _labels.Capture(GetGameObject());
}

void StarterPackOfferPopup::ShowLogic(Quillfern::UI::Callback onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // Started on the shown (active) popup; stopped when it hides or the products arrive.
    if (Services != nullptr && !Services->Store->IsProductsLoaded() && !_loadProducts.IsRunning()) {
        // The handle is kept because StopLoadProducts ends the routine through it. The IsRunning
        // test above keeps a repeated show from starting a second request loop.
        _loadProducts = StartRoutine(LoadProductsUntilLoaded(*Services, _StoreLoadRequestTimeout));
    }
}

void StarterPackOfferPopup::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    if (Services == nullptr) return;
    _labels.Apply(GetGameObject(), GetTransform().LocalScale().x < 0, *Services);
    // The profit, price and time are composed in Fill and have no key of their own in the
    // template, so a new language has to run it again.
    Fill();
}

void StarterPackOfferPopup::StopLoadProducts() {
    _loadProducts.Stop();
    _loadProducts = {};
}

// Both tokens go together, since a purchase ends in one event or the other. Empty tokens let the
// next OnBuy subscribe afresh.
void StarterPackOfferPopup::DropPurchaseSubscriptions() {
    _purchaseToken.Reset();
    _failedToken.Reset();
}

void StarterPackOfferPopup::OnDestroyed() {
    // The handlers and the routine work on this object, so they are ended here as well, before the
    // base class tears down.
    StopLoadProducts();
    DropPurchaseSubscriptions();
    _loadedToken.Reset();
    _offerTimerToken.Reset();
    AbstractWindowViewController::OnDestroyed();
}

Engine::UI::Text* StarterPackOfferPopup::PartText(const std::string& name) const {
    return Part<Engine::UI::Text>(GetTransform(), name);
}

void StarterPackOfferPopup::OnSubscribe() {
    if (_close != nullptr) _links.emplace_back(_close, _close->onClick.Add([this] { OnClose(); }));
    if (_buy != nullptr) _links.emplace_back(_buy, _buy->onClick.Add([this] { OnBuy(); }));
    // Only the two buttons close the popup.
    if (_manager != nullptr) _manager->SetOnEscape([] {});
    Services->SetPlacement(ScreenId());
    if (Services->StarterPack != nullptr) {
        _offerTimerToken = Services->StarterPack->ForceUpdateOfferTimer.Subscribe([this] { SetTimerText(); });
    }
    _loadedToken = Services->Store->ProductsLoaded.Subscribe([this] {
        StopLoadProducts();
        Fill();
    });
    // Fills at once with what the store knows now; the handler above fills again when the products
    // arrive.
    Fill();
}

void StarterPackOfferPopup::OnUnsubscribe() {
    for (auto& [button, token] : _links) button->onClick.Remove(token);
    _links.clear();
    DropPurchaseSubscriptions();
    _loadedToken.Reset();
    _offerTimerToken.Reset();
    StopLoadProducts();
    // Comes after the purchase tokens are dropped, so no event the store might raise from the
    // cancel reaches this popup.
    Services->Store->CancelProductToBuy();
}

void StarterPackOfferPopup::Fill() {
    if (_settings.Offer == nullptr) return;
    const auto& pack = _settings.Offer->Data();
    const auto set = [this](const char* name, const std::string& text) {
        if (auto* t = PartText(name)) t->SetText(text);
    };
    set("Coins", "0");
    set("Undo", "0");
    set("Joker", "0");
    set("Hint", "0");
    // Rewards overwrite the zeroes set above: a pack with only 3 hints shows Hint 3 and 0 for the
    // rest. Amounts are not summed, so of two entries of one type the later one shows.
    for (const auto& r : pack.Rewards) {
        switch (r.RewardType) {
            case BundleRewardType::Coins:
                set("Coins", Coins::CoinsController::CoinsToStrWithoutAbb(r.Amount));
                break;
            case BundleRewardType::Undo:
                set("Undo", std::to_string(r.Amount));
                break;
            case BundleRewardType::Joker:
                set("Joker", std::to_string(r.Amount));
                break;
            case BundleRewardType::Hint:
                set("Hint", std::to_string(r.Amount));
                break;
            case BundleRewardType::None:
                break;
        }
    }
    // The profit's size tag takes 22 below 100 % and 20 from 100 % up, in every language.
    set("Profit", FillProfit(Services->Localize(_OfferSaleKey), pack.Profit, 22, 20));
    set("Price", PriceText(*Services, Services->Store->GetProductInfo(pack.Id)));
    SetTimerText();
}

void StarterPackOfferPopup::SetTimerText() {
    if (_settings.Offer == nullptr) return;
    if (auto* t = PartText("Timer")) t->SetText(Services->TimeSpanText(_settings.Offer->RemainingTime()));
}

void StarterPackOfferPopup::Update() {
    // At zero the frame updates stop, and the text then changes only through ForceUpdateOfferTimer
    // or another Fill.
    if (IsShown() && _settings.Offer != nullptr && _settings.Offer->RemainingTime() > 0) SetTimerText();
}

void StarterPackOfferPopup::OnClose() {
    Services->Click();
    if (Services->Analytics != nullptr && _settings.Offer != nullptr) {
        Services->Analytics->SendScreenActionOffer(ScreenId(), "close", _settings.Offer->Data().Id);
    }
    // Copied before Back, so the call below does not depend on the settings of a popup that is
    // already closing.
    auto onComplete = _settings.OnComplete;
    if (_manager != nullptr) _manager->Back();
    if (onComplete) onComplete();
}

void StarterPackOfferPopup::OnBuy() {
    if (_settings.Offer == nullptr) return;
    const auto id = _settings.Offer->Data().Id;
    Services->Click();
    if (Services->Analytics != nullptr) Services->Analytics->SendScreenActionOffer(ScreenId(), "claim", id);
    // Offline, the tap ends here: the click and the claim event have gone out, but nothing is
    // subscribed or bought.
    if (TryShowNoInternetPopup(*Services, ScreenId())) return;
    auto* store = Services->Store;
    // Subscribing comes before the purchase starts, so a result raised during the call is still
    // heard. The token test keeps a second tap from adding a second handler.
    if (!_purchaseToken) {
        _purchaseToken = store->PurchaseComplete.Subscribe(
            [this, id](const std::vector<Quillfern::Store::ProductInfoPtr>& products) {
                for (const auto& p : products) {
                    // The event carries a list that may hold null entries or other products;
                    // without a match the popup stays open.
                    if (!p || p->ProductId != id) continue;
                    Services->Store->TryRemovePendingPurchasedProduct(id);
                    auto onBuy = _settings.OnBuyProduct;
                    if (_manager != nullptr) _manager->Back();
                    DropPurchaseSubscriptions();
                    if (onBuy) onBuy();
                    return;
                }
            });
    }
    if (!_failedToken) {
        // A failed purchase keeps the popup open; a cancelled one (code 1) while offline says why.
        _failedToken = store->PurchaseFailed.Subscribe([this](const Quillfern::Store::QuillStoreErrorMessage& error) {
            DropPurchaseSubscriptions();
            if (error.errorCode == 1) TryShowNoInternetPopup(*Services, ScreenId());
        });
    }
    if (store->BuyProductHarrowdeck(id)) return;
    if (_manager != nullptr) OpenSomethingWrongPopup(*_manager, *Services);
    store->LoadProducts();
}

bool TryShowStarterPackPopup(StarterPackController& controller, Quillfern::UI::WindowsManager& manager,
                             Events::EventManagerHarrowdeck* analytics, std::function<void()> onComplete,
                             std::function<void()> onBuyProduct) {
    auto offer = controller.CurrentOfferShared();
    // When this returns false neither callback will ever run, so a caller waiting for onComplete
    // has to carry on by itself.
    if (offer == nullptr || offer->RemainingTime() <= 0 || offer->Shown()) return false;
    manager.Open<StarterPackOfferPopup, StarterPackPopupSettings>(
        {"main_screen", offer, std::move(onComplete), std::move(onBuyProduct)}, true);
    if (analytics != nullptr) analytics->SendScreenDisplay("special_offer_popup", std::string("main_screen"));
    return true;
}

std::shared_ptr<Engine::GameObject> MakeStarterPackPopupTemplate(ShopServices* services) {
    auto root = TemplateRoot("StarterPackOfferPopup", Engine::Color{0, 0, 0, 0.6f});
    auto card = Panel("Card", *root, {0, 10}, {320, 420}, Engine::Color{1.0f, 0.89f, 0.62f, 1});
    // The captions are localized while the template is built, so services must not be null here.
    KeyLabel("Title", *card, {0, 180}, {280, 34}, "special_offer_title", services->Localize("special_offer_title"), 24,
             Dark);
    auto badge = Panel("ProfitBadge", *card, {0, 140}, {150, 28}, SaleColor);
    Label("Profit", *badge, {0, 0}, {150, 28}, "", 16, Light);
    // The number label takes the bare name that Fill looks up, such as Coins, while its panel and
    // caption become CoinsRow and CoinsCaption to keep the lookup unambiguous.
    const auto row = [&](const char* name, const char* key, float y) {
        auto line = Panel(std::string(name) + "Row", *card, {0, y}, {260, 40}, CellColor);
        KeyLabel(std::string(name) + "Caption", *line, {-60, 0}, {130, 40}, key, services->Localize(key), 16, Dark,
                 Engine::HorizontalAlignment::Left);
        Label(name, *line, {70, 0}, {110, 40}, "0", 20, Dark, Engine::HorizontalAlignment::Right);
    };
    // Rows step down by 46 units (90, 44, -2, -48) and are 40 high, which leaves gaps of 6.
    row("Coins", "shop_coins", 90);
    row("Joker", "shop_jokers", 44);
    row("Hint", "shop_hints", -2);
    row("Undo", "shop_undos", -48);
    Label("Timer", *card, {0, -90}, {260, 24}, "", 16, Engine::Color{0.6f, 0.24f, 0.12f, 1});
    // The price reads as the offer's button: as large as the reward numbers and more.
    BuyButton(*card, {0, -140}, {200, 48}, 24);
    auto close = Panel("Close", *card, {140, 190}, {32, 32}, BarColor);
    close->AddComponent<Engine::UI::Button>();
    Label("CloseLabel", *close, {0, 0}, {32, 32}, "X", 16, Light);
    root->AddComponent<StarterPackOfferPopup>()->Services = services;
    return root;
}

}  // namespace Harrowdeck::Shop
