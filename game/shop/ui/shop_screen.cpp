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
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/ui/internal/template_parts.h"
#include "game/shop/ui/shop_alerts.h"
#include "game/shop/ui/shop_screen_template.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Shop {
namespace {

using Internal::FindDescendant;
using Internal::Part;

ShopCell FindCell(const Engine::Transform& root, const std::string& name) {
    ShopCell cell;
    auto* t = FindDescendant(root, name);
    if (t == nullptr) return cell;
    cell.Root = &t->GetGameObject();
    cell.Amount = Part<Engine::UI::Text>(*t, "Amount");
    cell.Sale = Part<Engine::UI::Text>(*t, "Sale");
    cell.Price = Part<Engine::UI::Text>(*t, "Price");
    cell.Timer = Part<Engine::UI::Text>(*t, "Timer");
    cell.Button = Part<Engine::UI::Button>(*t, "Buy");
    return cell;
}

void SetText(Engine::UI::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

std::string Upper(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Fill(std::string pattern, const std::string& value) {
    const auto at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

void ShopScreen::Open(const ShopScreenSettings& settings) {
    _settings = settings;
}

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
    for (auto [item, name] : {std::pair{&_joker, "Jokers"}, std::pair{&_hint, "Hints"}, std::pair{&_undo, "Undos"}}) {
        *item = Part<CurrencyShopItem>(root, name);
        if (*item != nullptr) (*item)->_text = Part<Engine::UI::Text>(root, name);
    }
    _done = Part<Engine::UI::Button>(root, "Done");
    _starter = FindCell(root, "Starter");
    _free = FindCell(root, "Free");
    _video = FindCell(root, "Video");
    for (std::size_t i = 0;; ++i) {
        auto cell = FindCell(root, "Pack" + std::to_string(i));
        if (cell.Root == nullptr) break;
        _packs.push_back(cell);
    }
    for (std::size_t i = 0;; ++i) {
        auto cell = FindCell(root, "Bundle" + std::to_string(i));
        if (cell.Root == nullptr) break;
        _bundles.push_back(cell);
    }
    if (_bank != nullptr && Services != nullptr && Services->Coins != nullptr) {
        _bank->Bind(*Services->Coins, {});
        _bank->SetAudio(Services->Audio);
    }
    InitCurrencyAnimation();
}

void ShopScreen::InitCurrencyAnimation() {
    const auto& root = GetTransform();
    auto* t = FindDescendant(root, "CurrencyAnimation");
    if (t == nullptr) return;
    _currencyAnimation = t->GetGameObject().GetComponent<CurrencyAnimation>().get();
    if (_currencyAnimation == nullptr) return;
    if (Services != nullptr) _currencyAnimation->_audio = Services->Audio;
    SetUpCurrencyAnimation(*_currencyAnimation, *t, [&root](BundleRewardType type) -> Engine::UI::RectTransform* {
        const char* target = type == BundleRewardType::Coins   ? "CoinIcon"
                             : type == BundleRewardType::Joker ? "JokersBox"
                             : type == BundleRewardType::Hint  ? "HintsBox"
                                                               : "UndosBox";
        auto* part = FindDescendant(root, target);
        return part != nullptr ? static_cast<Engine::UI::RectTransform*>(part) : nullptr;
    });
}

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

bool ShopScreen::HasActiveOffer() const {
    const auto* starter = Services != nullptr ? Services->StarterPack : nullptr;
    return starter != nullptr && starter->IsCurrentOfferAvailable() && starter->CurrentOffer()->Active();
}

std::string ShopScreen::PriceText(const Quillfern::Store::ProductInfoPtr& product) const {
    auto* store = Services->Store;
    if (product && store->IsInitialized() && store->IsProductsLoaded()) {
        if (const auto price = store->GetPrice(product, true); price && !price->empty()) return *price;
    }
    return Upper(Services->Localize("shop_button_buy"));
}

std::string ShopScreen::RewardsText(const BundlePackData& pack) {
    std::string text;
    for (const auto& r : pack.Rewards) {
        const char* what = nullptr;
        switch (r.RewardType) {
            case BundleRewardType::Coins:
                what = " coins";
                break;
            case BundleRewardType::Undo:
                what = " undos";
                break;
            case BundleRewardType::Joker:
                what = " jokers";
                break;
            case BundleRewardType::Hint:
                what = " hints";
                break;
            case BundleRewardType::None:
                continue;
        }
        if (!text.empty()) text += "  ";
        text += (r.RewardType == BundleRewardType::Coins ? Coins::CoinsController::CoinsToStr(r.Amount)
                                                         : std::to_string(r.Amount)) +
                what;
    }
    return text;
}

void ShopScreen::OnSubscribe() {
    const auto link = [this](Engine::UI::Button* button, std::function<void()> action) {
        if (button != nullptr) _links.emplace_back(button, button->onClick.Add(std::move(action)));
    };
    link(_done, [this] { OnDoneClicked(); });
    link(_free.Button, [this] { OnFreeCellClicked(); });
    link(_video.Button, [this] { OnRewardedCellClicked(); });
    const auto& shop = Services->Store->ShopData();
    for (std::size_t i = 0; i < _packs.size() && i < shop.CoinsIds.size(); ++i) {
        link(_packs[i].Button, [this, id = shop.CoinsIds[i]] { BuyProduct(id); });
    }
    for (std::size_t i = 0; i < _bundles.size() && i < shop.BundlePacks.size(); ++i) {
        link(_bundles[i].Button, [this, id = shop.BundlePacks[i].Id] { BuyProduct(id); });
    }
    link(_starter.Button, [this] {
        if (HasActiveOffer()) BuyProduct(Services->StarterPack->CurrentOffer()->Data().Id);
    });
    auto* store = Services->Store;
    _storeTokens.push_back(store->PurchaseComplete.Subscribe(
        [this](const std::vector<Quillfern::Store::ProductInfoPtr>& products) { OnPurchaseComplete(products); }));
    _storeTokens.push_back(store->ProductsLoaded.Subscribe([this] { SetPrices(); }));
    _storeTokens.push_back(store->PurchaseFailed.Subscribe(
        [this](const Quillfern::Store::QuillStoreErrorMessage& error) { OnPurchaseFailed(error); }));
    if (!store->IsProductsLoaded()) store->LoadProducts();
}

void ShopScreen::OnUnsubscribe() {
    for (auto& [button, token] : _links) button->onClick.Remove(token);
    _links.clear();
    auto* store = Services->Store;
    _storeTokens.clear();
    _purchasePending = false;
    // The purchase this window asked for is not kept waiting once it is gone.
    store->CancelProductToBuy();
    if (_bank != nullptr) _bank->ForceCompleteAnimation();
    Services->Coins->SetTemporaryChangeCoins(0);
}

void ShopScreen::ShowLogic(Quillfern::UI::Callback onComplete) {
    Services->Store->TryCompletePendingProducts();
    Fill();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void ShopScreen::Fill() {
    auto& coins = *Services->Coins;
    if (_starter.Root != nullptr) {
        const bool offer = HasActiveOffer();
        _starter.Root->SetActive(offer);
        if (auto* cells = dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(GetTransform(), "Cells")))
            cells->SetAnchoredPosition({0, offer ? 0.0f : StarterRowHeight});
        if (offer) {
            const auto& pack = Services->StarterPack->CurrentOffer()->Data();
            SetText(_starter.Amount, RewardsText(pack));
            SetText(_starter.Sale,
                    ::Harrowdeck::Shop::Fill(Services->Localize(_OfferSaleKey), std::to_string(pack.Profit)));
        }
    }
    SetText(_free.Amount, Coins::CoinsController::CoinsToStr(coins.CoinsFreeValue()));
    SetText(_video.Amount, Coins::CoinsController::CoinsToStr(coins.CoinsAdsValue()));
    const auto& shop = Services->Store->ShopData();
    for (std::size_t i = 0; i < _packs.size() && i < shop.CoinsIds.size(); ++i) {
        const auto product = Services->Store->GetProductInfo(shop.CoinsIds[i]);
        SetText(_packs[i].Amount, Coins::CoinsController::CoinsToStr(product ? product->ProductAmount : 10000));
    }
    for (std::size_t i = 0; i < _bundles.size() && i < shop.BundlePacks.size(); ++i) {
        SetText(_bundles[i].Amount, RewardsText(shop.BundlePacks[i]));
        SetText(_bundles[i].Sale, ::Harrowdeck::Shop::Fill(Services->Localize(_BundleSaleKey),
                                                           std::to_string(shop.BundlePacks[i].Profit)));
    }
    if (_joker) _joker->Show(Services->Jokers->JokersBoosterCount());
    if (_hint) _hint->Show(Services->Hints->HintsCount());
    if (_undo) _undo->Show(Services->Undos->UndoCount());
    SetPrices();
    UpdateTimers();
}

void ShopScreen::SetPrices() {
    auto* store = Services->Store;
    const auto& shop = store->ShopData();
    for (std::size_t i = 0; i < _packs.size() && i < shop.CoinsIds.size(); ++i) {
        SetText(_packs[i].Price, PriceText(store->GetProductInfo(shop.CoinsIds[i])));
    }
    for (std::size_t i = 0; i < _bundles.size() && i < shop.BundlePacks.size(); ++i) {
        SetText(_bundles[i].Price, PriceText(store->GetProductInfo(shop.BundlePacks[i].Id)));
    }
    if (HasActiveOffer()) {
        SetText(_starter.Price, PriceText(store->GetProductInfo(Services->StarterPack->CurrentOffer()->Data().Id)));
    }
}

std::string ShopScreen::TimerText(double seconds) const {
    return Services->TimeSpanText(seconds);
}

void ShopScreen::Update() {
    if (IsShown()) UpdateTimers();
}

void ShopScreen::UpdateTimers() {
    auto& coins = *Services->Coins;
    const auto now = Engine::DateTime::UtcNow();
    const auto countdown = [&](ShopCell& cell, bool ready, Engine::DateTime next, const std::string& label) {
        if (cell.Button != nullptr) cell.Button->GetGameObject().SetActive(ready);
        if (cell.Timer == nullptr) return;
        cell.Timer->GetGameObject().SetActive(!ready);
        if (!ready) {
            cell.Timer->SetText(TimerText(static_cast<double>((next.Ticks() - now.Ticks())) / 1e7));
        }
        SetText(cell.Price, label);
    };
    countdown(_free, coins.IsHourBonusReady(), coins.NextHourlyDateTime(), Upper(Services->Localize("shop_free")));
    countdown(_video, coins.IsAdsBonusReady(), coins.NextAdsDateTime(),
              Upper(Services->Localize(Services->Rewarded != nullptr ? "shop_watch" : "shop_no_video")));
    if (HasActiveOffer() && _starter.Timer != nullptr) {
        _starter.Timer->SetText(TimerText(Services->StarterPack->CurrentOffer()->RemainingTime()));
    }
}

void ShopScreen::SendTapAction(const std::string& itemName) {
    if (Services->Analytics != nullptr) Services->Analytics->SendScreenAction("coin_shop", itemName);
}

void ShopScreen::OnDoneClicked() {
    Services->Click();
    SendTapAction("done");
    if (Services->Analytics != nullptr && _settings.Placement != "main_screen" &&
        _settings.Placement != "game_screen") {
        Services->Analytics->SendScreenDisplay(_settings.Placement, std::string("coin_shop"));
    }
    auto onClose = _settings.OnClose;
    if (_manager != nullptr) _manager->Back();
    if (onClose) onClose();
}

void ShopScreen::OnFreeCellClicked() {
    Services->Click();
    auto& coins = *Services->Coins;
    const auto amount = coins.ClaimHourBonus();
    if (amount > 0) {
        coins.SetTemporaryChangeCoins(coins.TemporaryChangeCoins() + amount);
        AnimateCoins(amount, [this] { UpdateTimers(); });
        if (Services->Analytics != nullptr)
            Services->Analytics->SendGotGameCoins(amount, Events::GotCurrencyType::daily_bonus);
    }
    UpdateTimers();
    SendTapAction("free_Coins");
}

void ShopScreen::OnRewardedCellClicked() {
    Services->Click();
    auto& coins = *Services->Coins;
    if (!coins.IsAdsBonusReady()) return;
    SendTapAction("rewarded_Coins");
    if (Services->Rewarded == nullptr) return;  // no rewarded video on this build: the cell says so
    auto amount = std::make_shared<std::int64_t>(0);
    // The status bar stays hidden only while the video plays. The coins and the
    // utilities live as long as the app; the window may be gone before the end.
    auto* utils = coins.QuillUtils();
    const auto statusBar = [utils](bool shown) {
        if (utils == nullptr) return;
        if (shown) {
            utils->ShowStatusBar();
        } else {
            utils->HideStatusBar();
        }
    };
    // The coins are credited even when the window is gone; only a shown window
    // holds its display back to count them up.
    auto holdBack =
        _lifetime.Guard([amount, &coins] { coins.SetTemporaryChangeCoins(coins.TemporaryChangeCoins() + *amount); });
    auto countUp = _lifetime.Guard([this, amount] { AnimateCoins(*amount, [this] { UpdateTimers(); }); });
    auto* services = Services;
    auto onState = [amount, &coins, services, statusBar, holdBack, countUp](Coins::RewardedState state) mutable {
        switch (state) {
            case Coins::RewardedState::PopupShown:
            case Coins::RewardedState::ClosedAd:
            case Coins::RewardedState::Error:
                statusBar(true);
                break;
            case Coins::RewardedState::ShownAd:
                statusBar(false);
                break;
            case Coins::RewardedState::CompletedAd:
                *amount = coins.ClaimAdsBonus();
                holdBack();
                break;
            case Coins::RewardedState::FinallyDone:
                statusBar(true);
                if (*amount > 0 && services->Analytics != nullptr) {
                    services->Analytics->SendGotGameCoins(*amount, Events::GotCurrencyType::rewarded);
                }
                countUp();
                break;
            default:
                break;
        }
    };
    Services->Rewarded->GetReward("get_bonus", std::move(onState));
}

void ShopScreen::BuyProduct(const std::string& productId) {
    Services->Click();
    SendTapAction(productId);
    if (TryShowNoInternetPopup(*Services, ScreenId())) return;
    if (Services->Store->BuyProductHarrowdeck(productId)) {
        _purchasePending = true;
        return;
    }
    if (_manager != nullptr) OpenSomethingWrongPopup(*_manager, *Services);
    Services->Store->LoadProducts();
}

void ShopScreen::OnPurchaseFailed(const Quillfern::Store::QuillStoreErrorMessage& error) {
    if (!_purchasePending) return;
    _purchasePending = false;
    if (error.errorCode == 1) TryShowNoInternetPopup(*Services, ScreenId());
}

void ShopScreen::OnPurchaseComplete(const std::vector<Quillfern::Store::ProductInfoPtr>& products) {
    _purchasePending = false;
    auto* store = Services->Store;
    const auto& shop = store->ShopData();
    for (const auto& product : products) {
        if (!product) continue;
        const auto& id = product->ProductId;
        const auto packs = [&](const std::vector<BundlePackData>& list) {
            for (const auto& pack : list) {
                if (pack.Id == id) AnimatePack(pack);
            }
        };
        packs(shop.BundlePacks);
        packs(store->StarterPacks().StarterPackData);
        if (std::find(shop.CoinsIds.begin(), shop.CoinsIds.end(), id) != shop.CoinsIds.end()) {
            Services->Coins->SetTemporaryChangeCoins(Services->Coins->TemporaryChangeCoins() + product->ProductAmount);
            AnimateCoins(product->ProductAmount);
        }
        store->TryRemovePendingPurchasedProduct(id);
    }
}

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
    coins.SetTemporaryChangeCoins(coins.TemporaryChangeCoins() + coinsAmount);
    const auto landCoins = [this, coinsAmount] {
        if (_bank != nullptr) _bank->AddCurrencyAnimated(coinsAmount);
    };
    const auto landBooster = [this, boosters](BundleRewardType type) {
        return [this, boosters, type] {
            const auto it = boosters.find(type);
            if (auto* counter = Counter(type); counter != nullptr && it != boosters.end()) {
                counter->AddCurrencyAnimated(it->second);
            }
        };
    };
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
    _isAnimationPlaying = true;
    _currencyAnimation->Prepare({{BundleRewardType::Coins, Coins::CoinsController::CoinsToStrWithoutAbb(coinsAmount)},
                                 {BundleRewardType::Joker, amountOf(BundleRewardType::Joker)},
                                 {BundleRewardType::Hint, amountOf(BundleRewardType::Hint)},
                                 {BundleRewardType::Undo, amountOf(BundleRewardType::Undo)}});
    _currencyAnimation->Play({landCoins, landBooster(BundleRewardType::Joker), landBooster(BundleRewardType::Hint),
                              landBooster(BundleRewardType::Undo)},
                             [this] { _isAnimationPlaying = false; });
}

void ShopScreen::AnimateCoins(std::int64_t amount, std::function<void()> onComplete) {
    if (amount <= 0 || _bank == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    const auto land = [this, amount] { _bank->AddCurrencyAnimated(amount); };
    if (_currencyAnimation == nullptr || _isAnimationPlaying) {
        land();
        if (onComplete) onComplete();
        return;
    }
    _isAnimationPlaying = true;
    _currencyAnimation->Prepare({{BundleRewardType::Coins, Coins::CoinsController::CoinsToStrWithoutAbb(amount)}});
    _currencyAnimation->Play({land}, [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        _isAnimationPlaying = false;
    });
}

}  // namespace Harrowdeck::Shop
