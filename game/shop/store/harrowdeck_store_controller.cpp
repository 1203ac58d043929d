/*
 * Turns billing reports into coins and boosters along two paths that meet in CreditPurchase: the
 * single-item OnPurchaseComplete credits at once, while OnPurchaseUpdated only marks the purchase
 * in _products until TryCompletePendingProducts is called. Both paths name a purchase by
 * PurchaseKey, and the saved credited list decides whether a key still pays, so they may run in
 * either order, or both. TryCompletePendingProductsOnStart feeds a saved list through the same
 * gate. TryGetPurchaseFromConfig stays outside it and keeps its own list of used tokens.
 */
#include "game/shop/store/harrowdeck_store_controller.h"

#include <algorithm>

#include "sdk/store/store_json.h"

namespace Harrowdeck::Shop {

using Events::GotCurrencyType;
using Events::GotHintReason;

// Copying `services` copies references only, so the controller changes the caller's own profile
// and counters, which must outlive it.
HarrowdeckStoreController::HarrowdeckStoreController(StoreServices services, ShopDataContainer shopData,
                                                     StarterPackDataContainer starterPacks, std::string productFile,
                                                     std::shared_ptr<Quillfern::Store::IQuillFernStore> store,
                                                     std::function<bool()> isInternetAvailable)
    : QuillStoreProjectControllerBase(std::move(store), std::move(isInternetAvailable)),
      _services(services),
      _shopData(std::move(shopData)),
      _starterPacks(std::move(starterPacks)),
      _productFile(std::move(productFile)) {}

// A product file that fails to parse does not stop the caller: the error text goes to analytics
// and a default-constructed config is returned.
Quillfern::Store::StoreConfigData HarrowdeckStoreController::LoadConfig() {
    auto parsed = Quillfern::Store::ParseStoreConfig(_productFile, "Configs/IAPs_GP");
    if (parsed.Ok()) return std::move(parsed.Value());
    _services.Analytics.SendGameHandledException("HarrowdeckStoreController", Events::ExceptionReason::invalid_value,
                                                 "Configs/IAPs_GP", parsed.ErrorMessage());
    return {};
}

// Without a token, order id "A7" and time 1000 give "order:A7@1000". The result is saved in the
// credited list, so a change of format would make purchases credited earlier look new and pay
// again.
std::string HarrowdeckStoreController::PurchaseKey(const IapResultItem& item) {
    if (!item.purchaseToken.empty()) return item.purchaseToken;
    return "order:" + item.orderId + "@" + std::to_string(item.purchaseTime);
}

bool HarrowdeckStoreController::IsCredited(const std::string& key) const {
    const auto& credited = _services.Profile.Shop.Data().CreditedPurchases;
    return std::find(credited.begin(), credited.end(), key) != credited.end();
}

bool HarrowdeckStoreController::CreditPurchase(const std::string& key, const std::string& productId,
                                               std::int32_t quantity) {
    // Tested before the group opens, so this early return leaves no group unclosed.
    if (IsCredited(key)) return false;
    auto& shop = _services.Profile.Shop;
    // Goods, purchased list and the token's credited mark land together or
    // not at all, so a kill in between can neither lose nor repeat the credit.
    _services.DataProvider.BeginAllOrNothing();
    // A quantity of 0 or less still counts as one unit. A quantity of 3 runs the loop three times
    // and puts the product id on the purchased list three times.
    for (std::int32_t unit = 0; unit < std::max(quantity, 1); ++unit) {
        CompletePurchasedOrPendingProduct(productId);
        shop.PurchasedProducts().push_back(productId);
    }
    // One key stands for all units, so it is added after the loop, and saved before the group
    // ends.
    shop.CreditedPurchases().push_back(key);
    shop.Save();
    _services.DataProvider.EndAllOrNothing();
    return true;
}

// Has no guard against repeats; CreditPurchase supplies that and the open group. The three lists
// are searched independently with no early return, so an id found in two of them earns both
// rewards.
void HarrowdeckStoreController::CompletePurchasedOrPendingProduct(const std::string& productId) {
    const auto& packs = _shopData.BundlePacks;
    if (const auto it = std::find_if(packs.begin(), packs.end(), [&](const auto& p) { return p.Id == productId; });
        it != packs.end()) {
        for (const auto& reward : it->Rewards) ApplyReward(reward, GotHintReason::inapp, GotCurrencyType::inapp);
    }
    // Coin packs carry no reward list: CoinsIds only tells which ids are coin packs, and the
    // amount comes from the product's own record.
    const auto& coinIds = _shopData.CoinsIds;
    if (std::find(coinIds.begin(), coinIds.end(), productId) != coinIds.end()) {
        if (const auto product = GetProductInfoByStoreId(productId)) {
            _services.Coins.SetCoins(_services.Coins.Coins() + product->ProductAmount);
            _services.Analytics.SendGotGameCoins(product->ProductAmount, GotCurrencyType::inapp);
        }
    }
    const auto& starter = _starterPacks.StarterPackData;
    if (const auto it = std::find_if(starter.begin(), starter.end(), [&](const auto& p) { return p.Id == productId; });
        it != starter.end()) {
        for (const auto& reward : it->Rewards) ApplyReward(reward, GotHintReason::inapp, GotCurrencyType::inapp);
    }
    // This saves the shop record by itself, but within the group CreditPurchase holds open, so the
    // flag lands together with the goods.
    if (IsStarterPack(productId)) SetIsStarterPackPurchased(true);
}

// Coins are reported to analytics here with `currency`, while boosters pass `reason` to their
// count provider; neither kind uses the other argument.
void HarrowdeckStoreController::ApplyReward(const BundleReward& reward, GotHintReason reason,
                                            GotCurrencyType currency) {
    switch (reward.RewardType) {
        case BundleRewardType::Coins:
            _services.Coins.SetCoins(_services.Coins.Coins() + reward.Amount);
            _services.Analytics.SendGotGameCoins(reward.Amount, currency);
            break;
        case BundleRewardType::Undo:
            _services.Undos.AddUndo(reward.Amount, reason);
            break;
        case BundleRewardType::Joker:
            _services.Jokers.AddJokers(reward.Amount, reason);
            break;
        case BundleRewardType::Hint:
            _services.Hints.AddHints(reward.Amount, reason);
            break;
        // Listed by name instead of a default branch, so a compiler that warns about unhandled
        // enum values can point out a newly added reward type.
        case BundleRewardType::None:
            break;
    }
}

bool HarrowdeckStoreController::IsStarterPack(const std::string& productId) const {
    const auto& starter = _starterPacks.StarterPackData;
    return std::any_of(starter.begin(), starter.end(), [&](const auto& p) { return p.Id == productId; });
}

// One flag serves all starter packs: crediting any id for which IsStarterPack is true sets it.
void HarrowdeckStoreController::SetIsStarterPackPurchased(bool value) {
    _services.Profile.Shop.SetIsSpecialOfferPurchased(value);
    _services.Profile.Shop.Save();
}

void HarrowdeckStoreController::OnPurchaseComplete(const ProductInfo& product, const IapResultItem& item) {
    const auto key = PurchaseKey(item);
    // The result is ignored on purpose of cleanup: a repeated report credits nothing but must
    // still clear the tracking below, or the entry would linger.
    CreditPurchase(key, product.ProductId, item.Quantity());
    // The same purchase may be tracked from a transaction report; it is done.
    _products.erase(key);
    RemovePending(key);
}

// Picks up pending items only; purchased ones are recorded by OnPurchaseUpdated. The base class
// gets the full list afterwards.
void HarrowdeckStoreController::OnTransactionsUpdated(const std::vector<IapResultItem>& items) {
    for (const auto& item : items) {
        if (item.State() != PurchaseState::Pending) continue;
        const auto key = PurchaseKey(item);
        // An entry already tracked is left alone: overwriting it could turn Purchased back into
        // Pending, and TryCompletePendingProducts would then pass over it.
        if (IsCredited(key) || _products.contains(key)) continue;
        // Tracked under the product id (matching and crediting use it), not the store id.
        const auto product = GetProductInfoByStoreId(item.StoreProductId());
        // With no matching product the store id stands in; OnPurchaseUpdated replaces it once the
        // product is found.
        _products[key] = {product ? product->ProductId : item.StoreProductId(), PurchaseState::Pending,
                          item.Quantity()};
    }
    QuillStoreProjectControllerBase::OnTransactionsUpdated(items);
}

// Marks the purchase as ready but credits nothing; that waits for TryCompletePendingProducts.
void HarrowdeckStoreController::OnPurchaseUpdated(const IapResultItem& item) {
    if (item.State() != PurchaseState::Purchased) return;
    const auto product = GetProductInfoByStoreId(item.StoreProductId());
    if (!product) return;
    const auto key = PurchaseKey(item);
    // Without this test, a late repeat of a credited purchase would be tracked again and counted
    // by TrackedCount.
    if (IsCredited(key)) return;
    // One entry per purchase, with its quantity, so several units are all credited.
    auto& tracked = _products[key];
    tracked.ProductId = product->ProductId;
    tracked.State = PurchaseState::Purchased;
    tracked.Quantity = item.Quantity();
}

void HarrowdeckStoreController::TryCompletePendingProducts() {
    // Copied out first, because erasing from the map inside a range-for over it would invalidate
    // the loop's iterator. Pending entries stay tracked.
    std::vector<std::pair<std::string, Tracked>> done;
    for (const auto& [key, tracked] : _products) {
        if (tracked.State == PurchaseState::Purchased) done.emplace_back(key, tracked);
    }
    if (done.empty()) return;
    // Every finished entry leaves the map before the first credit runs, so a nested call made
    // during crediting would find none of them.
    for (const auto& [key, tracked] : done) {
        _products.erase(key);
        RemovePending(key);
    }
    for (const auto& [key, tracked] : done) CreditPurchase(key, tracked.ProductId, tracked.Quantity);
}

void HarrowdeckStoreController::TryCompletePendingProductsOnStart() {
    auto& shop = _services.Profile.Shop;
    // A copy, so the loop does not depend on the live list while crediting changes the shop
    // record.
    const auto pending = shop.PendingProducts();
    // Item1 is the purchase key and Item2 the product id. No quantity is saved, so each entry pays
    // one unit. After a kill before the clear below, the next start meets the same entries, and
    // their keys stop a second credit.
    for (const auto& entry : pending) CreditPurchase(entry.Item1, entry.Item2, 1);
    shop.PendingProducts().clear();
    shop.Save();
}

void HarrowdeckStoreController::RemovePending(const std::string& key) {
    auto& pending = _services.Profile.Shop.PendingProducts();
    const auto before = pending.size();
    std::erase_if(pending, [&](const Core::Data::PendingProduct& p) { return p.Item1 == key; });
    // Saves only when an entry really went, so the usual call with nothing to remove costs no
    // write.
    if (pending.size() != before) _services.Profile.Shop.Save();
}

void HarrowdeckStoreController::TryRemovePendingPurchasedProduct(const std::string& productId) {
    // Only an entry whose purchase is already credited may go; forgetting
    // another purchase of the same product would lose it.
    for (auto it = _products.begin(); it != _products.end(); ++it) {
        if (it->second.ProductId == productId && IsCredited(it->first)) {
            // Must come before the erase, since it receives a reference to the key stored in that
            // entry. The erase also invalidates `it`, hence the return: one call forgets at most
            // one purchase.
            RemovePending(it->first);
            _products.erase(it);
            return;
        }
    }
}

void HarrowdeckStoreController::TryGetPurchaseFromConfig() {
    const auto grant = PurchaseConfig::Parse(_services.Config.GetConfigValue("purchase", "{}"));
    if (!grant.IsPurchaseValid()) return;
    // These tokens are kept apart from CreditedPurchases, so a grant's token and a purchase's
    // token can never block each other.
    auto& complete = _services.Profile.Shop.CompleteProducts();
    if (std::find(complete.begin(), complete.end(), grant.Token) != complete.end()) return;
    // As with a purchase, goods and token share one group: a token saved alone would lose the
    // grant, and goods saved alone would be granted again at the next call.
    _services.DataProvider.BeginAllOrNothing();
    _services.Coins.SetCoins(_services.Coins.Coins() + grant.Coins);
    _services.Analytics.SendGotGameCoins(grant.Coins, GotCurrencyType::config);
    _services.Jokers.AddJokers(grant.Joker, GotHintReason::config);
    _services.Hints.AddHints(grant.Hints, GotHintReason::config);
    _services.Undos.AddUndo(grant.Undo, GotHintReason::config);
    complete.push_back(grant.Token);
    _services.Profile.Shop.Save();
    _services.DataProvider.EndAllOrNothing();
}

void HarrowdeckStoreController::OnLoadProductsResult(bool success, const QuillStoreErrorMessage* error) {
    // Asked for whether or not the products loaded, and before the base class handles the result;
    // there may be no bridge to ask.
    if (QuillStore() != nullptr) QuillStore()->UpdateTransactions();
    QuillStoreProjectControllerBase::OnLoadProductsResult(success, error);
}

// The events go out before the base class matches items to products, so an unknown id is first
// reported here as a result and then again through OnPurchaseFailed.
void HarrowdeckStoreController::OnPurchaseComplete(const std::vector<IapResultItem>& items) {
    for (const auto& item : items) _services.Analytics.SendInappResult(item.StoreProductId(), true, 0, "", "");
    QuillStoreProjectControllerBase::OnPurchaseComplete(items);
}

// The error names no product, so the event carries none; the numeric code is sent as text, 1
// becoming "1".
void HarrowdeckStoreController::OnPurchaseFailed(const QuillStoreErrorMessage& error) {
    QuillStoreProjectControllerBase::OnPurchaseFailed(error);
    _services.Analytics.SendInappResult("", false, 0, std::to_string(error.errorCode), error.errorDescription);
}

// Reports only; this override credits nothing itself. The third argument is 1 for restores and 0
// for purchases, here and in the failure handlers.
void HarrowdeckStoreController::OnRestoreComplete(const std::vector<std::string>& storeIds) {
    QuillStoreProjectControllerBase::OnRestoreComplete(storeIds);
    for (const auto& id : storeIds) _services.Analytics.SendInappResult(id, true, 1, "", "");
}

void HarrowdeckStoreController::OnRestoreFailed(const QuillStoreErrorMessage& error) {
    QuillStoreProjectControllerBase::OnRestoreFailed(error);
    _services.Analytics.SendInappResult("", false, 1, std::to_string(error.errorCode), error.errorDescription);
}

}  // namespace Harrowdeck::Shop
