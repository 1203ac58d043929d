/*
 * Runs the coin shop window from finding its widgets to landing the bought rewards. OnInit looks
 * up the parts the other methods use, OnSubscribe ties buttons and store events to handlers, and
 * ShowLogic fills the cells and keeps asking for prices while they are missing. A buy tap goes
 * through BuyProduct to the store; the outcome returns as an event, and AnimatePack then plays out
 * rewards the store has already credited. The pending marks, the coin hold-back and the animation
 * flag with its touch lock are shared between these paths, and OnUnsubscribe resets them when the
 * window goes.
 */
#include "game/shop/ui/shop_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/ui/internal/template_parts.h"
#include "game/shop/ui/internal/window_support.h"
#include "game/shop/ui/shop_alerts.h"
#include "game/shop/ui/shop_content_fit.h"
#include "game/shop/ui/shop_screen_template.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/ui/transitions/quill_transition.h"

namespace Harrowdeck::Shop {
namespace {

using Internal::FindDescendant;
using Internal::Part;

// A reward's icon and the space after it, and the gap between two kinds of reward.
constexpr float RewardIconWidth = 22;
constexpr float RewardGap = 10;

}  // namespace

// The placement given to the services is this window's own id, not settings.Placement, which names
// the screen the shop was opened from and is used later by SendDisplay.
void ShopScreen::Open(const ShopScreenSettings& settings) {
    _settings = settings;
    if (Services != nullptr) Services->SetPlacement(ScreenId());
}

// Parts that are not found stay null, so later code tests each pointer before using it. The bank
// and the coin grid are only connected when Services is set.
void ShopScreen::OnInit() {
    const auto& root = GetTransform();
    // A made window is a copy of the template: its widgets' parts are found again in the copy.
    if (auto* t = FindDescendant(root, "Bank")) {
        _bank = t->GetGameObject().GetComponent<ShopCoinsBankView>().get();
        if (_bank != nullptr) {
            _bank->_text = Part<Engine::UI::Text>(*t, "Amount");
            _bank->_back = t->GetGameObject().GetComponent<Engine::UI::Image>().get();
        }
    }
    // Each booster counter and its text are looked up under the same name, and the text is handed
    // to the counter only if the counter was found.
    for (auto [item, name] : {std::pair{&_joker, "Jokers"}, std::pair{&_hint, "Hints"}, std::pair{&_undo, "Undos"}}) {
        *item = Part<CurrencyShopItem>(root, name);
        if (*item != nullptr) (*item)->_text = Part<Engine::UI::Text>(root, name);
    }
    _done = Part<Engine::UI::Button>(root, "Done");
    _starter = ShopCell::Find(root, "Starter");
    // Bundle cells must be numbered from 0 without a gap: the search ends at the first missing
    // name, so with Bundle0, Bundle1 and Bundle3 only two cells are kept. A cell's position here
    // is also its index into the store's BundlePacks.
    for (std::size_t i = 0;; ++i) {
        auto cell = ShopCell::Find(root, "Bundle" + std::to_string(i));
        if (cell.Root == nullptr) break;
        _bundles.push_back(cell);
    }
    if (auto* grid = FindDescendant(root, "CoinsGrid"))
        _coinsGrid = grid->GetGameObject().GetComponent<CoinsGridCell>().get();
    if (_coinsGrid != nullptr && Services != nullptr) _coinsGrid->Init(*Services, *this, _localization);
    _labels.Capture(GetGameObject());
    if (_bank != nullptr && Services != nullptr && Services->Coins != nullptr) {
        _bank->Bind(*Services->Coins, {});
        _bank->SetAudio(Services->Audio);
    }
    InitCurrencyAnimation();
}

// Gives the flight animation its sound and a lookup from reward kind to the widget the reward
// flies to. Without the animation object or its component, _currencyAnimation stays null and
// rewards land without a flight.
void ShopScreen::InitCurrencyAnimation() {
    const auto& root = GetTransform();
    auto* t = FindDescendant(root, "CurrencyAnimation");
    if (t == nullptr) return;
    _currencyAnimation = t->GetGameObject().GetComponent<CurrencyAnimation>().get();
    if (_currencyAnimation == nullptr) return;
    if (Services != nullptr) _currencyAnimation->_audio = Services->Audio;
    // Anything that is not coins, joker or hint ends at the undo box. A missing target yields
    // null.
    SetUpCurrencyAnimation(*_currencyAnimation, *t, [&root](BundleRewardType type) -> Engine::UI::RectTransform* {
        const char* target = type == BundleRewardType::Coins   ? "CoinIcon"
                             : type == BundleRewardType::Joker ? "JokersBox"
                             : type == BundleRewardType::Hint  ? "HintsBox"
                                                               : "UndosBox";
        auto* part = FindDescendant(root, target);
        return part != nullptr ? static_cast<Engine::UI::RectTransform*>(part) : nullptr;
    });
}

// Coins and None have no counter here, so callers must be ready for null; coins are shown by the
// bank instead.
CurrencyShopItem* ShopScreen::Counter(BundleRewardType type) const {
    switch (type) {
        case BundleRewardType::Joker:
            return _joker;
        case BundleRewardType::Hint:
            return _hint;
        case BundleRewardType::Undo:
            return _undo;
        default:
            return nullptr;
    }
}

// The order of the tests matters: CurrentOffer() is only dereferenced once the controller exists
// and reports an offer as available.
bool ShopScreen::HasActiveOffer() const {
    const auto* starter = Services != nullptr ? Services->StarterPack : nullptr;
    return starter != nullptr && starter->IsCurrentOfferAvailable() && starter->CurrentOffer()->Active();
}

// Adds up the rewards by kind first, so two joker entries of 2 and 3 show as one "5". Since the
// parts are then resized and moved in place, a second call with another pack starts again from the
// same left edge.
void ShopScreen::ShowRewards(const ShopCell& cell, const BundlePackData& pack) {
    std::map<BundleRewardType, std::int64_t> amounts;
    for (const auto& r : pack.Rewards) {
        if (r.RewardType != BundleRewardType::None) amounts[r.RewardType] += r.Amount;
    }
    // Kinds the pack lacks are left empty and hidden; the others stand side by side from the left.
    float left = 0;
    bool first = true;
    for (const auto& [type, text] :
         {std::pair{BundleRewardType::Coins, cell.Coins}, std::pair{BundleRewardType::Joker, cell.Joker},
          std::pair{BundleRewardType::Hint, cell.Hint}, std::pair{BundleRewardType::Undo, cell.Undo}}) {
        if (text == nullptr) continue;
        auto* item = dynamic_cast<Engine::UI::RectTransform*>(text->GetTransform().Parent());
        const auto it = amounts.find(type);
        const bool shown = it != amounts.end();
        text->SetText(!shown                            ? std::string()
                      : type == BundleRewardType::Coins ? Coins::CoinsController::CoinsToStr(it->second)
                                                        : std::to_string(it->second));
        if (item == nullptr) continue;
        // The row's left edge comes from the first slot, even if that kind is about to be hidden.
        // It is the slot's centre less half its width, which stays the same after the slot is
        // resized below, so repeated calls do not drift.
        if (first) {
            left = item->AnchoredPosition().x - item->SizeDelta().x / 2;
            first = false;
        }
        item->GetGameObject().SetActive(shown);
        if (!shown) continue;
        // The icon, then the text at its own width, then a gap to the next kind.
        auto& label = static_cast<Engine::UI::RectTransform&>(text->GetTransform());
        // Rounding up and adding 2 leaves the text a little room. With left at 0 and a preferred
        // width of 30.2, textWidth is 33 and width is 55; the slot's centre goes to 27.5, the
        // label's centre to 11 within it, and the next kind starts at 65.
        const float textWidth = std::ceil(text->PreferredWidth()) + 2;
        const float width = RewardIconWidth + textWidth;
        const float height = item->SizeDelta().y;
        item->SetSizeDelta({width, height});
        item->SetAnchoredPosition({left + width / 2, item->AnchoredPosition().y});
        // Positions inside the slot are measured from its centre, so the icon's left edge lands on
        // the slot's left edge at -width / 2.
        if (auto* icon = dynamic_cast<Engine::UI::RectTransform*>(FindDescendant(*item, "Icon"))) {
            icon->SetAnchoredPosition({-width / 2 + icon->SizeDelta().x / 2, 0});
        }
        label.SetSizeDelta({textWidth, label.SizeDelta().y});
        label.SetAnchoredPosition({-width / 2 + RewardIconWidth + textWidth / 2, 0});
        left += width + RewardGap;
    }
}

std::string ShopScreen::FormatProfitStr(const std::string& key, std::int32_t value) const {
    // The long French, German and Spanish labels take a smaller size for their percentage.
    std::string language = _localization != nullptr ? _localization->GetLanguageCode() : std::string();
    // Only the first two letters count, in upper case, so a code such as "fr-CA" is treated as
    // "FR". Without a localization the code is empty and the ordinary sizes apply.
    language = Internal::UpperAscii(language.substr(0, 2));
    const bool longLanguage = language == "FR" || language == "DE" || language == "ES";
    return Internal::FillProfit(Services->Localize(key), value, longLanguage ? 16 : 0, longLanguage ? 13 : 0);
}

// Needs Services and its Store to be set. The handlers capture this window, so each registration
// is kept in _links, _storeTokens or _offerTimerToken for OnUnsubscribe to drop; a new one needs
// the same treatment.
void ShopScreen::OnSubscribe() {
    if (_manager != nullptr) _manager->SetOnEscape([this] { OnEscClicked(); });
    const auto link = [this](Engine::UI::Button* button, std::function<void()> action) {
        if (button != nullptr) _links.emplace_back(button, button->onClick.Add(std::move(action)));
    };
    link(_done, [this] { OnDoneClicked(); });
    const auto& shop = Services->Store->ShopData();
    // Stops at the shorter of the two lists: with three cells and two packs, the third button gets
    // no handler. Fill and SetPrices use the same bound.
    for (std::size_t i = 0; i < _bundles.size() && i < shop.BundlePacks.size(); ++i) {
        link(_bundles[i].Button, [this, i] { OnBundleCellBuyClicked(i); });
    }
    link(_starter.Button, [this] { OnStarterPackBuyClicked(); });
    // Update stops writing the countdown once no time is left, so an offer that ran out in the
    // background would keep its old text. This signal makes the cell write the zero on return.
    if (Services->StarterPack != nullptr) {
        _offerTimerToken = Services->StarterPack->ForceUpdateOfferTimer.Subscribe([this] { UpdateStarterPackTimer(); });
    }
    auto* store = Services->Store;
    _storeTokens.push_back(store->PurchaseComplete.Subscribe(
        [this](const std::vector<Quillfern::Store::ProductInfoPtr>& products) { OnPurchaseComplete(products); }));
    _storeTokens.push_back(store->ProductsLoaded.Subscribe([this] { SetPrices(); }));
    _storeTokens.push_back(store->PurchaseFailed.Subscribe(
        [this](const Quillfern::Store::QuillStoreErrorMessage& error) { OnPurchaseFailed(error); }));
    _storeTokens.push_back(store->ProductsLoaded.Subscribe([this] { StopLoadProducts(); }));
    if (_coinsGrid != nullptr) _coinsGrid->Subscribe();
}

// Called when the products arrive, when the window unsubscribes and when it is destroyed, so it
// may also run with no request routine started.
void ShopScreen::StopLoadProducts() {
    _loadProducts.Stop();
    _loadProducts = {};
}

// Undoes OnSubscribe and then settles what may still be in progress: a purchase, a coin count-up
// or a reward flight. The store subscriptions go before the purchase is cancelled, so events
// raised by the cancelling do not come back to this window.
void ShopScreen::OnUnsubscribe() {
    if (_manager != nullptr) _manager->SetOnEscape(nullptr);
    StopLoadProducts();
    for (auto& [button, token] : _links) button->onClick.Remove(token);
    _links.clear();
    auto* store = Services->Store;
    _storeTokens.clear();
    _offerTimerToken.Reset();
    if (_coinsGrid != nullptr) _coinsGrid->Unsubscribe();
    ClearPending();
    // The purchase this window asked for is not kept waiting once it is gone.
    store->CancelProductToBuy();
    // The count-up is finished first, then the hold-back is set to 0 directly. The second step
    // also covers coins still in flight, for which the bank has not started counting yet.
    if (_bank != nullptr) _bank->ForceCompleteAnimation();
    Services->Coins->SetTemporaryChangeCoins(0);
    // Leaving while rewards fly (the back key is not locked): the flight ends here, and so does
    // its touch lock, which would otherwise outlast the window.
    if (_isAnimationPlaying) {
        if (_currencyAnimation != nullptr) _currencyAnimation->Stop();
        Services->UnlockInput();
        _isAnimationPlaying = false;
    }
}

// Pending products are completed before Fill, so whatever that credits is already in the counts
// Fill reads.
void ShopScreen::ShowLogic(Quillfern::UI::Callback onComplete) {
    Services->Store->TryCompletePendingProducts();
    Fill();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // Started on the shown (active) window; stopped when it hides or the products arrive.
    if (!Services->Store->IsProductsLoaded() && !_loadProducts.IsRunning()) {
        _loadProducts = StartRoutine(Internal::LoadProductsUntilLoaded(*Services, _StoreLoadRequestTimeout));
    }
}

// Prices are set again after the labels because SetPrices also writes the sale texts, which depend
// on the language.
void ShopScreen::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    if (Services == nullptr) return;
    // The window mirrors itself for a right-to-left language; its texts read the right way round.
    _labels.Apply(GetGameObject(), GetTransform().LocalScale().x < 0, *Services);
    SetPrices();
}

void ShopScreen::AfterHide() {
    // The game screen reports its own banner only when it shows; back on top, it needs it again.
    auto* top = _manager != nullptr ? _manager->GetTop() : nullptr;
    if (top == nullptr || top->ScreenId() != "game_screen") return;
    AdsManagerHarrowdeck* ads = Services != nullptr ? Services->Ads : nullptr;
    if (ads != nullptr) ads->ShowBanner(Quillfern::Ads::QuillBannerPosition::bottom, "bottom");
}

// Repeats the clean-up for a window that ends in mid-flight. If OnUnsubscribe has already run, the
// flag is false and the touch lock is not released a second time.
void ShopScreen::OnDestroyed() {
    StopLoadProducts();
    if (_bank != nullptr) _bank->ForceCompleteAnimation();
    // A reward animation cut short by the window's end leaves no touch lock behind.
    if (_isAnimationPlaying) Services->UnlockInput();
    _isAnimationPlaying = false;
    AbstractWindowViewController::OnDestroyed();
}

void ShopScreen::Fill() {
    const bool offer = HasActiveOffer();
    // Holding a share of the offer keeps it alive and fixed for this showing. When the controller
    // moves on to the next day's offer, the countdown, the price and the buy tap still belong to
    // the one in the cell; the next Fill takes the new one.
    _starterPackOffer = offer ? Services->StarterPack->CurrentOfferShared() : nullptr;
    if (_starter.Root != nullptr) {
        _starter.Root->SetActive(offer);
        if (auto* cells = dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(GetTransform(), "Cells")))
            cells->SetAnchoredPosition({0, offer ? 0.0f : StarterRowHeight});
        // On a tall screen the rows below move apart; the shown rows changed with the offer.
        if (auto* content = Engine::FindDescendant(GetTransform(), "Content"))
            if (auto fit = content->GetGameObject().GetComponent<ShopContentFit>()) fit->Apply();
        if (offer) ShowRewards(_starter, _starterPackOffer->Data());
    }
    if (_coinsGrid != nullptr) _coinsGrid->Show();
    const auto& shop = Services->Store->ShopData();
    for (std::size_t i = 0; i < _bundles.size() && i < shop.BundlePacks.size(); ++i) {
        ShowRewards(_bundles[i], shop.BundlePacks[i]);
    }
    if (_joker) _joker->Show(Services->Jokers->JokersBoosterCount());
    if (_hint) _hint->Show(Services->Hints->HintsCount());
    if (_undo) _undo->Show(Services->Undos->UndoCount());
    SetPrices();
    UpdateStarterPackTimer();
}

// Runs from Fill, when products arrive and on a language change, so it must work both before and
// after the store has its prices. The starter cell is left as it is when no offer is held.
void ShopScreen::SetPrices() {
    auto* store = Services->Store;
    const auto& shop = store->ShopData();
    if (_coinsGrid != nullptr) _coinsGrid->UpdatePrice();
    for (std::size_t i = 0; i < _bundles.size() && i < shop.BundlePacks.size(); ++i) {
        _bundles[i].SetPrice(Internal::PriceText(*Services, store->GetProductInfo(shop.BundlePacks[i].Id)));
        _bundles[i].SetSale(FormatProfitStr(_BundleSaleKey, shop.BundlePacks[i].Profit),
                            std::to_string(shop.BundlePacks[i].Profit));
    }
    if (_starterPackOffer) {
        const auto& pack = _starterPackOffer->Data();
        _starter.SetPrice(Internal::PriceText(*Services, store->GetProductInfo(pack.Id)));
        _starter.SetSale(FormatProfitStr(_OfferSaleKey, pack.Profit), std::to_string(pack.Profit));
    }
}

void ShopScreen::Update() {
    if (!IsShown()) return;
    // The last write before the end already reads zero, since less than a second is shown as "0m
    // 00s"; no further write is needed after the time has run out. The coin grid's timers go on
    // regardless of the offer.
    if (_starterPackOffer && _starterPackOffer->Active() && _starterPackOffer->RemainingTime() > 0) {
        UpdateStarterPackTimer();
    }
    if (_coinsGrid != nullptr) _coinsGrid->UpdateTimers();
}

// Reads the held offer, not the controller's current one. With 100 seconds left the text is "1m
// 40s"; if the app is then away for 200 seconds, it becomes "0m 00s" although the next day's offer
// is running.
void ShopScreen::UpdateStarterPackTimer() {
    if (_starterPackOffer && _starter.Timer != nullptr) {
        _starter.Timer->SetText(Services->TimeSpanText(_starterPackOffer->RemainingTime()));
    }
}

void ShopScreen::SendTapAction(const std::string& itemName) {
    if (Services->Analytics != nullptr) Services->Analytics->SendScreenAction("coin_shop", itemName);
}

// Amounts below 1 are not reported, so a reward of zero leaves no event.
void ShopScreen::SendGGotGameCurrency(std::int64_t amount, Events::GotCurrencyType type) {
    if (amount >= 1 && Services->Analytics != nullptr) Services->Analytics->SendGotGameCoins(amount, type);
}

void ShopScreen::OpenAlertPopup() {
    if (_manager != nullptr) OpenSomethingWrongPopup(*_manager, *Services);
}

bool ShopScreen::TryShowNoInternetPopup() {
    // The Shop:: prefix is needed: without it the name would find this member function, which
    // takes no arguments, and not the free function.
    return Shop::TryShowNoInternetPopup(*Services, ScreenId());
}

void ShopScreen::TryRemovePendingPurchasedProduct(const std::string& productId) {
    Services->Store->TryRemovePendingPurchasedProduct(productId);
}

void ShopScreen::OnDoneClicked() {
    Services->Click();
    SendTapAction("done");
    SendDisplay();
    // Copied before Back, so that the call at the end does not depend on the window's settings
    // after it has been told to close.
    auto onClose = _settings.OnClose;
    // The shop came up from the bottom; it leaves downwards.
    if (_manager != nullptr) {
        _manager->Back(std::make_shared<Quillfern::UI::QuillTransition>(
            Quillfern::UI::QuillTransitionType::Back, Quillfern::UI::QuillTransitionDirection::UpToDown));
    }
    if (onClose) onClose();
}

void ShopScreen::OnEscClicked() {
    auto onClose = _settings.OnClose;
    if (_manager != nullptr) _manager->Back();
    SendTapAction("done");
    SendDisplay();
    if (onClose) onClose();
}

// Opened from "win_screen", the shop reports a display of "win_screen" coming from "coin_shop";
// for the two excluded screens nothing is sent.
void ShopScreen::SendDisplay() {
    if (Services->Analytics != nullptr && _settings.Placement != "main_screen" &&
        _settings.Placement != "game_screen") {
        Services->Analytics->SendScreenDisplay(_settings.Placement, std::string("coin_shop"));
    }
}

// Each check ends the attempt before the purchase is marked: a product that is not loaded opens
// the alert, and being offline opens its own dialog. The tap is reported only for a known product,
// but before the connection check, so offline taps are counted too.
void ShopScreen::BuyProduct(const Quillfern::Store::ProductInfoPtr& product, const std::string& productId,
                            const std::function<void()>& onPending) {
    Services->Click();
    if (!product) {
        OpenAlertPopup();
        return;
    }
    SendTapAction(productId);
    if (TryShowNoInternetPopup()) return;
    // Must come before the store call: a failure reported during that call would otherwise find no
    // pending mark and be ignored by OnPurchaseFailed.
    onPending();
    if (Services->Store->BuyProductHarrowdeck(productId)) return;
    OpenAlertPopup();
    Services->Store->LoadProducts();
}

void ShopScreen::OnBundleCellBuyClicked(std::size_t index) {
    const auto& packs = Services->Store->ShopData().BundlePacks;
    // The index was fixed when the button was linked, so it is checked again against the packs the
    // store has now.
    if (index >= packs.size()) return;
    const auto& id = packs[index].Id;
    BuyProduct(Services->Store->GetProductInfo(id), id,
               [this, index] { _pendingBundleIndex = static_cast<std::int32_t>(index); });
}

void ShopScreen::OnStarterPackBuyClicked() {
    // The offer the cell shows, even when its time ran out while the window was open.
    if (!_starterPackOffer) return;
    const auto id = _starterPackOffer->Data().Id;
    BuyProduct(Services->Store->GetProductInfo(id), id, [this, id] { _pendingStarterPackId = id; });
}

// Index 0 is a real bundle, which is why -1 stands for no bundle. ClearPending must restore
// exactly the two values tested here.
bool ShopScreen::AnyPending() const {
    return _pendingBundleIndex != -1 || !_pendingStarterPackId.empty();
}

void ShopScreen::ClearPending() {
    _pendingBundleIndex = -1;
    _pendingStarterPackId.clear();
}

void ShopScreen::OnPurchaseFailed(const Quillfern::Store::QuillStoreErrorMessage& error) {
    if (!AnyPending()) return;
    ClearPending();
    if (error.errorCode == 1) TryShowNoInternetPopup();
}

// Unlike failures, completions are not tied to the pending marks: a matching pack is animated even
// if this window did not ask for it. Starter packs are matched against the store's whole list, so
// one that is no longer the shown offer is still found. If several packs arrive together, the
// first one flies and the others land at once, because the flight is then already running.
void ShopScreen::OnPurchaseComplete(const std::vector<Quillfern::Store::ProductInfoPtr>& products) {
    auto* store = Services->Store;
    const auto& shop = store->ShopData();
    for (const auto& product : products) {
        if (!product) continue;
        const auto& id = product->ProductId;
        for (const auto& pack : shop.BundlePacks) {
            if (pack.Id != id) continue;
            AnimatePack(pack);
            _pendingBundleIndex = -1;
            TryRemovePendingPurchasedProduct(id);
        }
        for (const auto& pack : store->StarterPacks().StarterPackData) {
            if (pack.Id != id) continue;
            AnimatePack(pack);
            _pendingStarterPackId.clear();
            TryRemovePendingPurchasedProduct(id);
        }
        // Coin packs are the coin grid's.
    }
}

// Say the player had 1000 coins and 2 jokers and bought 500 coins and 3 jokers. The store already
// holds 1500 and 5, so the joker counter is set back to 5 - 3 = 2 and 500 coins are held back. On
// landing, the counter counts up by 3 and the bank by 500, after which the hold-back is cleared.
void ShopScreen::AnimatePack(const BundlePackData& pack) {
    std::int64_t coinsAmount = 0;
    std::map<BundleRewardType, std::int32_t> boosters;
    for (const auto& r : pack.Rewards) {
        if (r.RewardType == BundleRewardType::Coins) {
            coinsAmount += r.Amount;
        } else if (r.RewardType != BundleRewardType::None) {
            boosters[r.RewardType] += r.Amount;
        }
    }
    // The store has credited everything already: the counters show the old
    // counts and the balance holds the coins back until they land.
    for (const auto& [type, amount] : boosters) {
        if (auto* counter = Counter(type)) {
            const std::int32_t now = type == BundleRewardType::Joker  ? Services->Jokers->JokersBoosterCount()
                                     : type == BundleRewardType::Hint ? Services->Hints->HintsCount()
                                                                      : Services->Undos->UndoCount();
            counter->Show(now - amount);
        }
    }
    auto& coins = *Services->Coins;
    // Added to the present hold-back and not written over it, so coins of an earlier reward that
    // are still waiting stay hidden too: 500 held and 200 new make 700.
    coins.SetTemporaryChangeCoins(coins.TemporaryChangeCoins() + coinsAmount);
    const auto landCoins = [this, coinsAmount] {
        if (_bank == nullptr) return;
        _bank->AddCurrencyAnimated(coinsAmount, [this] { Services->Coins->SetTemporaryChangeCoins(0); });
    };
    // Builds the landing step for one kind. The inner function keeps its own copy of the amounts
    // because it runs after AnimatePack has returned; a kind the pack lacks does nothing.
    const auto landBooster = [this, boosters](BundleRewardType type) {
        return [this, boosters, type] {
            const auto it = boosters.find(type);
            if (auto* counter = Counter(type); counter != nullptr && it != boosters.end()) {
                counter->AddCurrencyAnimated(it->second);
            }
        };
    };
    // Without an animation to show it (or while one runs), the reward lands at once rather than
    // leaving the shown values behind the credited ones.
    if (_currencyAnimation == nullptr || _isAnimationPlaying) {
        landCoins();
        for (const auto type : {BundleRewardType::Joker, BundleRewardType::Hint, BundleRewardType::Undo}) {
            landBooster(type)();
        }
        return;
    }
    const auto amountOf = [&](BundleRewardType type) {
        const auto it = boosters.find(type);
        return std::to_string(it == boosters.end() ? 0 : it->second);
    };
    // The lock and the flag are set together before Play, so its completion always finds them set.
    // The flag records that this window holds a lock, which OnUnsubscribe and OnDestroyed rely on
    // to release it once.
    Services->LockInput();
    _isAnimationPlaying = true;
    _currencyAnimation->Prepare({{BundleRewardType::Coins, Coins::CoinsController::CoinsToStrWithoutAbb(coinsAmount)},
                                 {BundleRewardType::Joker, amountOf(BundleRewardType::Joker)},
                                 {BundleRewardType::Hint, amountOf(BundleRewardType::Hint)},
                                 {BundleRewardType::Undo, amountOf(BundleRewardType::Undo)}});
    // The landing steps stand in the same order as the kinds passed to Prepare; keep the two lists
    // in step.
    _currencyAnimation->Play({landCoins, landBooster(BundleRewardType::Joker), landBooster(BundleRewardType::Hint),
                              landBooster(BundleRewardType::Undo)},
                             [this] {
                                 Services->UnlockInput();
                                 _isAnimationPlaying = false;
                             });
}

// Shows coins that are already credited. The text in flight is value, but the bank counts up by
// the present balance less startValue: from 1000 to 1250 that is 250. The hold-back is not set
// here, only cleared when the count-up ends. For None it returns without calling onComplete.
void ShopScreen::PlayCurrencyAnimation(std::int64_t value, BundleRewardType rewardType,
                                       std::function<void()> onComplete, std::int64_t startValue) {
    if (rewardType == BundleRewardType::None) return;
    const std::int64_t count = Services->Coins->Coins() - startValue;
    const auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    // With no change in the balance or no bank to show it, there is nothing to count, but the
    // caller still gets its completion.
    if (count == 0 || _bank == nullptr) {
        done();
        return;
    }
    const auto land = [this, count] {
        _bank->AddCurrencyAnimated(count, [this] { Services->Coins->SetTemporaryChangeCoins(0); });
    };
    // Without an animation to show it (or while one runs), the coins land at once rather than
    // leaving the shown balance behind.
    if (_currencyAnimation == nullptr || _isAnimationPlaying) {
        land();
        done();
        return;
    }
    Services->LockInput();
    _isAnimationPlaying = true;
    _currencyAnimation->Prepare({{rewardType, Coins::CoinsController::CoinsToStrWithoutAbb(value)}});
    _currencyAnimation->Play({land}, [this, done] {
        // The caller's completion runs while touches are still locked and the flag is still set,
        // so a reward started from inside it lands at once and does not restart the flight.
        done();
        Services->UnlockInput();
        _isAnimationPlaying = false;
    });
}

}  // namespace Harrowdeck::Shop
