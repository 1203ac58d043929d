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
#include "game/shop/ui/shop_screen_template.h"
#include "sdk/core/project_context.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/ui/transitions/quill_transition.h"

namespace Harrowdeck::Shop {
namespace {

using Internal::FindDescendant;
using Internal::Part;

// A reward's icon and the space after it, and the gap between two kinds of reward.
constexpr float RewardIconWidth = 22;
constexpr float RewardGap = 10;

ShopCell FindCell(const Engine::Transform& root, const std::string& name) {
    ShopCell cell;
    auto* t = FindDescendant(root, name);
    if (t == nullptr) return cell;
    cell.Root = &t->GetGameObject();
    cell.Amount = Part<Engine::UI::Text>(*t, "Amount");
    cell.Sale = Part<Engine::UI::Text>(*t, "Sale");
    cell.Price = Part<Engine::UI::Text>(*t, "Price");
    cell.Timer = Part<Engine::UI::Text>(*t, "Timer");
    cell.Profit = Part<Engine::UI::Text>(*t, "Profit");
    cell.Button = Part<Engine::UI::Button>(*t, "Buy");
    cell.Coins = Part<Engine::UI::Text>(*t, "Coins");
    cell.Joker = Part<Engine::UI::Text>(*t, "Joker");
    cell.Hint = Part<Engine::UI::Text>(*t, "Hint");
    cell.Undo = Part<Engine::UI::Text>(*t, "Undo");
    if (auto profit = cell.Root->GetComponent<PurchasableCell>()) cell.ProfitValue = profit->_profitValue;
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

void ShopCell::SetSale(const std::string& saleText, const std::string& profit) const {
    SetText(Sale, ::Harrowdeck::Shop::Fill(saleText, profit));
}

void ShopCell::SetPrice(const std::string& price) const {
    SetText(Price, price);
}

void ShopCell::SetProfit(const std::string& profitTemplate) const {
    if (Profit != nullptr) SetText(Profit, ::Harrowdeck::Shop::Fill(profitTemplate, std::to_string(ProfitValue)));
}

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
    if (_free.Root != nullptr) _freeCell = _free.Root->GetComponent<FreeCellShop>().get();
    if (_video.Root != nullptr) _rewardedCell = _video.Root->GetComponent<RewardedCell>().get();
    if (_freeCell != nullptr) _freeCell->Bind();
    if (_rewardedCell != nullptr) _rewardedCell->Bind();
    _labels.Capture(GetGameObject());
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
        if (first) {
            left = item->AnchoredPosition().x - item->SizeDelta().x / 2;
            first = false;
        }
        item->GetGameObject().SetActive(shown);
        if (!shown) continue;
        // The icon, then the text at its own width, then a gap to the next kind.
        auto& label = static_cast<Engine::UI::RectTransform&>(text->GetTransform());
        const float textWidth = std::ceil(text->PreferredWidth()) + 2;
        const float width = RewardIconWidth + textWidth;
        const float height = item->SizeDelta().y;
        item->SetSizeDelta({width, height});
        item->SetAnchoredPosition({left + width / 2, item->AnchoredPosition().y});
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
    language = Upper(language.substr(0, 2));
    const bool longLanguage = language == "FR" || language == "DE" || language == "ES";
    return Internal::FillProfit(Services->Localize(key), value, longLanguage ? 16 : 0, longLanguage ? 13 : 0);
}

void ShopScreen::OnSubscribe() {
    if (_manager != nullptr) _manager->SetOnEscape([this] { OnEscClicked(); });
    const auto link = [this](Engine::UI::Button* button, std::function<void()> action) {
        if (button != nullptr) _links.emplace_back(button, button->onClick.Add(std::move(action)));
    };
    link(_done, [this] { OnDoneClicked(); });
    link(_free.Button, [this] { OnFreeCellClicked(); });
    link(_video.Button, [this] { OnRewardedCellClicked(); });
    const auto& shop = Services->Store->ShopData();
    for (std::size_t i = 0; i < _packs.size() && i < shop.CoinsIds.size(); ++i) {
        link(_packs[i].Button, [this, i] { OnPurchasableCellClicked(i); });
    }
    for (std::size_t i = 0; i < _bundles.size() && i < shop.BundlePacks.size(); ++i) {
        link(_bundles[i].Button, [this, i] { OnBundleCellBuyClicked(i); });
    }
    link(_starter.Button, [this] { OnStarterPackBuyClicked(); });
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
}

void ShopScreen::StopLoadProducts() {
    _loadProducts.Stop();
    _loadProducts = {};
}

void ShopScreen::OnUnsubscribe() {
    if (_manager != nullptr) _manager->SetOnEscape(nullptr);
    StopLoadProducts();
    for (auto& [button, token] : _links) button->onClick.Remove(token);
    _links.clear();
    auto* store = Services->Store;
    _storeTokens.clear();
    _offerTimerToken.Reset();
    ClearPending();
    // The purchase this window asked for is not kept waiting once it is gone.
    store->CancelProductToBuy();
    if (_bank != nullptr) _bank->ForceCompleteAnimation();
    Services->Coins->SetTemporaryChangeCoins(0);
    // Leaving while rewards fly (the back key is not locked): the flight ends here, and so does
    // its touch lock, which would otherwise outlast the window.
    if (_isAnimationPlaying) {
        if (_currencyAnimation != nullptr) _currencyAnimation->Stop();
        UnlockInput();
        _isAnimationPlaying = false;
    }
}

void ShopScreen::ShowLogic(Quillfern::UI::Callback onComplete) {
    Services->Store->TryCompletePendingProducts();
    Fill();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // Started on the shown (active) window; stopped when it hides or the products arrive.
    if (!Services->Store->IsProductsLoaded() && !_loadProducts.IsRunning()) {
        _loadProducts = StartRoutine(Internal::LoadProductsUntilLoaded(*Services, _StoreLoadRequestTimeout));
    }
}

void ShopScreen::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    if (Services == nullptr) return;
    // The window mirrors itself for a right-to-left language; its texts read the right way round.
    _labels.Apply(GetGameObject(), GetTransform().LocalScale().x < 0, *Services);
    SetPrices();
    UpdateTimers();
}

void ShopScreen::AfterHide() {
    // The game screen reports its own banner only when it shows; back on top, it needs it again.
    auto* top = _manager != nullptr ? _manager->GetTop() : nullptr;
    if (top == nullptr || top->ScreenId() != "game_screen") return;
    AdsManagerHarrowdeck* ads = Services != nullptr ? Services->Ads : nullptr;
    std::shared_ptr<AdsManagerHarrowdeck> bound;
    if (ads == nullptr && Quillfern::Core::ProjectContext::TryGetInstance(bound)) ads = bound.get();
    if (ads != nullptr) ads->ShowBanner(Quillfern::Ads::QuillBannerPosition::bottom, "bottom");
}

void ShopScreen::OnDestroyed() {
    StopLoadProducts();
    if (_bank != nullptr) _bank->ForceCompleteAnimation();
    // A reward animation cut short by the window's end leaves no touch lock behind.
    if (_isAnimationPlaying) UnlockInput();
    _isAnimationPlaying = false;
    AbstractWindowViewController::OnDestroyed();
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
            ShowRewards(_starter, pack);
        }
    }
    const bool big = NeedBigTimer();
    if (_freeCell != nullptr) {
        _freeCell->Show(Coins::CoinsController::CoinsToStr(coins.CoinsFreeValue()), big);
        _freeCell->SetState(!coins.IsHourBonusReady());
    }
    if (_rewardedCell != nullptr) {
        _rewardedCell->ShowDeferred(Coins::CoinsController::CoinsToStr(coins.CoinsAdsValue()), big);
        _rewardedCell->SetState(!coins.IsAdsBonusReady());
    }
    const auto& shop = Services->Store->ShopData();
    for (std::size_t i = 0; i < _packs.size() && i < shop.CoinsIds.size(); ++i) {
        const auto product = Services->Store->GetProductInfo(shop.CoinsIds[i]);
        SetText(_packs[i].Amount, Coins::CoinsController::CoinsToStr(product ? product->ProductAmount : 10000));
    }
    for (std::size_t i = 0; i < _bundles.size() && i < shop.BundlePacks.size(); ++i) {
        ShowRewards(_bundles[i], shop.BundlePacks[i]);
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
    const auto profitTemplate = Services->Localize("shop_more_percents");
    for (std::size_t i = 0; i < _packs.size() && i < shop.CoinsIds.size(); ++i) {
        _packs[i].SetPrice(PriceText(store->GetProductInfo(shop.CoinsIds[i])));
        _packs[i].SetProfit(profitTemplate);
        if (_packs[i].Profit != nullptr) FitProfitBadge(*_packs[i].Profit);
    }
    for (std::size_t i = 0; i < _bundles.size() && i < shop.BundlePacks.size(); ++i) {
        _bundles[i].SetPrice(PriceText(store->GetProductInfo(shop.BundlePacks[i].Id)));
        _bundles[i].SetSale(FormatProfitStr(_BundleSaleKey, shop.BundlePacks[i].Profit),
                            std::to_string(shop.BundlePacks[i].Profit));
    }
    if (HasActiveOffer()) {
        const auto& pack = Services->StarterPack->CurrentOffer()->Data();
        _starter.SetPrice(PriceText(store->GetProductInfo(pack.Id)));
        _starter.SetSale(FormatProfitStr(_OfferSaleKey, pack.Profit), std::to_string(pack.Profit));
    }
    // The video button's label may have changed its length; the countdown backs follow the language.
    if (_rewardedCell != nullptr) _rewardedCell->SetWidth();
    UpdateTimerBacks();
}

bool ShopScreen::NeedBigTimer() const {
    return _localization != nullptr && IsNeedBigTimer(_localization->GetLanguageCode());
}

void ShopScreen::UpdateTimerBacks() {
    const bool big = NeedBigTimer();
    if (_freeCell != nullptr) _freeCell->SetTimerBackWidth(big);
    if (_rewardedCell != nullptr) _rewardedCell->SetTimerBackWidth(big);
}

void ShopScreen::FitProfitBadge(Engine::UI::Text& profit) {
    // The badge keeps its right edge and grows to the left to hold the text on one line.
    auto* badge = dynamic_cast<Engine::UI::RectTransform*>(profit.GetTransform().Parent());
    if (badge == nullptr) return;
    const float right = badge->AnchoredPosition().x + badge->SizeDelta().x / 2;
    const float width = std::clamp(std::ceil(profit.PreferredWidth()) + 10, 40.0f, 110.0f);
    badge->SetSizeDelta({width, badge->SizeDelta().y});
    badge->SetAnchoredPosition({right - width / 2, badge->AnchoredPosition().y});
    auto& label = static_cast<Engine::UI::RectTransform&>(profit.GetTransform());
    label.SetSizeDelta({width, label.SizeDelta().y});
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
    const auto seconds = [&now](Engine::DateTime next) {
        return static_cast<double>(next.Ticks() - now.Ticks()) / 1e7;
    };
    // A cell turns to its countdown through a claim; it turns back on its own once the bonus is ready.
    if (_freeCell != nullptr) {
        if (coins.IsHourBonusReady()) {
            _freeCell->SetState(false);
        } else {
            _freeCell->UpdateTimerText(TimerText(seconds(coins.NextHourlyDateTime())));
        }
    }
    if (_rewardedCell != nullptr) {
        if (coins.IsAdsBonusReady()) {
            _rewardedCell->SetState(false);
        } else {
            _rewardedCell->UpdateTimerText(TimerText(seconds(coins.NextAdsDateTime())));
        }
    }
    SetText(_free.Price, Upper(Services->Localize("shop_free")));
    SetText(_video.Price, Upper(Services->Localize(Services->Rewarded != nullptr ? "shop_watch" : "shop_no_video")));
    UpdateStarterPackTimer();
}

void ShopScreen::UpdateStarterPackTimer() {
    if (HasActiveOffer() && _starter.Timer != nullptr) {
        _starter.Timer->SetText(TimerText(Services->StarterPack->CurrentOffer()->RemainingTime()));
    }
}

void ShopScreen::SendTapAction(const std::string& itemName) {
    if (Services->Analytics != nullptr) Services->Analytics->SendScreenAction("coin_shop", itemName);
}

void ShopScreen::SendGGotGameCurrency(std::int64_t amount, Events::GotCurrencyType type) {
    if (amount >= 1 && Services->Analytics != nullptr) Services->Analytics->SendGotGameCoins(amount, type);
}

void ShopScreen::OpenAlertPopup() {
    if (_manager != nullptr) OpenSomethingWrongPopup(*_manager, *Services);
}

bool ShopScreen::TryShowNoInternetPopup() {
    return Shop::TryShowNoInternetPopup(*Services, ScreenId());
}

void ShopScreen::TryRemovePendingPurchasedProduct(const std::string& productId) {
    Services->Store->TryRemovePendingPurchasedProduct(productId);
}

void ShopScreen::OnDoneClicked() {
    Services->Click();
    SendTapAction("done");
    SendDisplay();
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

void ShopScreen::SendDisplay() {
    if (Services->Analytics != nullptr && _settings.Placement != "main_screen" &&
        _settings.Placement != "game_screen") {
        Services->Analytics->SendScreenDisplay(_settings.Placement, std::string("coin_shop"));
    }
}

void ShopScreen::LockInput() {
    if (auto* locker = Services->Locker != nullptr ? Services->Locker : Core::InputLocker::Instance()) {
        locker->LockInput(true);
    }
}

void ShopScreen::UnlockInput() {
    if (auto* locker = Services->Locker != nullptr ? Services->Locker : Core::InputLocker::Instance()) {
        locker->UnlockInput();
    }
}

void ShopScreen::OnFreeCellClicked() {
    Services->Click();
    auto& coins = *Services->Coins;
    const auto startValue = coins.Coins();
    const auto amount = coins.ClaimHourBonus();
    coins.SetTemporaryChangeCoins(coins.TemporaryChangeCoins() + amount);
    LockInput();
    PlayCurrencyAnimation(
        amount, BundleRewardType::Coins,
        [this] {
            if (_freeCell != nullptr) _freeCell->SetState(true);
            UpdateTimers();
            UnlockInput();
        },
        startValue);
    SendGGotGameCurrency(amount, Events::GotCurrencyType::daily_bonus);
    SendTapAction("free_Coins");
}

void ShopScreen::OnRewardedCellClicked() {
    auto& coins = *Services->Coins;
    if (!coins.IsAdsBonusReady()) return;
    Services->Click();
    const auto startValue = coins.Coins();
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
    // False once the window is gone.
    auto countUp = _lifetime.Guard([this, amount, startValue]() -> bool {
        LockInput();
        SendGGotGameCurrency(*amount, Events::GotCurrencyType::rewarded);
        PlayCurrencyAnimation(
            *amount, BundleRewardType::Coins,
            [this] {
                if (_rewardedCell != nullptr) _rewardedCell->SetState(true);
                UpdateTimers();
                UnlockInput();
            },
            startValue);
        return true;
    });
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
                // Without the window the gain is still reported; with it, the window reports it.
                if (!countUp() && *amount > 0 && services->Analytics != nullptr) {
                    services->Analytics->SendGotGameCoins(*amount, Events::GotCurrencyType::rewarded);
                }
                break;
            default:
                break;
        }
    };
    Services->Rewarded->GetReward("get_bonus", std::move(onState));
}

void ShopScreen::BuyProduct(const Quillfern::Store::ProductInfoPtr& product, const std::string& productId,
                            const std::function<void()>& onPending) {
    Services->Click();
    if (!product) {
        OpenAlertPopup();
        return;
    }
    SendTapAction(productId);
    if (TryShowNoInternetPopup()) return;
    onPending();
    if (Services->Store->BuyProductHarrowdeck(productId)) return;
    OpenAlertPopup();
    Services->Store->LoadProducts();
}

void ShopScreen::OnBundleCellBuyClicked(std::size_t index) {
    const auto& packs = Services->Store->ShopData().BundlePacks;
    if (index >= packs.size()) return;
    const auto& id = packs[index].Id;
    BuyProduct(Services->Store->GetProductInfo(id), id,
               [this, index] { _pendingBundleIndex = static_cast<std::int32_t>(index); });
}

void ShopScreen::OnStarterPackBuyClicked() {
    if (!HasActiveOffer()) return;
    const auto id = Services->StarterPack->CurrentOffer()->Data().Id;
    BuyProduct(Services->Store->GetProductInfo(id), id, [this, id] { _pendingStarterPackId = id; });
}

void ShopScreen::OnPurchasableCellClicked(std::size_t index) {
    const auto& ids = Services->Store->ShopData().CoinsIds;
    if (index >= ids.size()) return;
    const auto& id = ids[index];
    BuyProduct(Services->Store->GetProductInfo(id), id,
               [this, index] { _pendingIndex = static_cast<std::int32_t>(index); });
}

bool ShopScreen::AnyPending() const {
    return _pendingBundleIndex != -1 || !_pendingStarterPackId.empty() || _pendingIndex != -1;
}

void ShopScreen::ClearPending() {
    _pendingBundleIndex = -1;
    _pendingStarterPackId.clear();
    _pendingIndex = -1;
}

void ShopScreen::OnPurchaseFailed(const Quillfern::Store::QuillStoreErrorMessage& error) {
    if (!AnyPending()) return;
    ClearPending();
    if (error.errorCode == 1) TryShowNoInternetPopup();
}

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
        if (std::find(shop.CoinsIds.begin(), shop.CoinsIds.end(), id) != shop.CoinsIds.end()) {
            auto& coins = *Services->Coins;
            coins.SetTemporaryChangeCoins(coins.TemporaryChangeCoins() + product->ProductAmount);
            PlayCurrencyAnimation(product->ProductAmount, BundleRewardType::Coins, {},
                                  coins.Coins() - product->ProductAmount);
            _pendingIndex = -1;
            TryRemovePendingPurchasedProduct(id);
        }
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
        if (_bank == nullptr) return;
        _bank->AddCurrencyAnimated(coinsAmount, [this] { Services->Coins->SetTemporaryChangeCoins(0); });
    };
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
    LockInput();
    _isAnimationPlaying = true;
    _currencyAnimation->Prepare({{BundleRewardType::Coins, Coins::CoinsController::CoinsToStrWithoutAbb(coinsAmount)},
                                 {BundleRewardType::Joker, amountOf(BundleRewardType::Joker)},
                                 {BundleRewardType::Hint, amountOf(BundleRewardType::Hint)},
                                 {BundleRewardType::Undo, amountOf(BundleRewardType::Undo)}});
    _currencyAnimation->Play({landCoins, landBooster(BundleRewardType::Joker), landBooster(BundleRewardType::Hint),
                              landBooster(BundleRewardType::Undo)},
                             [this] {
                                 UnlockInput();
                                 _isAnimationPlaying = false;
                             });
}

void ShopScreen::PlayCurrencyAnimation(std::int64_t value, BundleRewardType rewardType,
                                       std::function<void()> onComplete, std::int64_t startValue) {
    if (rewardType == BundleRewardType::None) return;
    const std::int64_t count = Services->Coins->Coins() - startValue;
    const auto done = [onComplete] {
        if (onComplete) onComplete();
    };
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
    LockInput();
    _isAnimationPlaying = true;
    _currencyAnimation->Prepare({{rewardType, Coins::CoinsController::CoinsToStrWithoutAbb(value)}});
    _currencyAnimation->Play({land}, [this, done] {
        done();
        UnlockInput();
        _isAnimationPlaying = false;
    });
}

}  // namespace Harrowdeck::Shop
