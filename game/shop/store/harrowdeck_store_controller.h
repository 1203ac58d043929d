#pragma once
// HarrowdeckStoreController: the game's store. Turns purchases into coins
// and boosters by the packs' reward lists, tracks purchases the billing
// module reported as pending until they complete, applies the one-off grant
// remote config may send, and reports purchase results to analytics.
//
// Every purchase is credited at most once, whatever order its reports
// arrive in and across restarts: a purchase is known by its token, and the
// credit (coins, boosters, the purchased list) and the token's entry in the
// shop record's credited list reach the disk in one all-or-nothing group. A
// purchase the app was killed before crediting stays with the billing
// module, which reports it again at the next start. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/remote_config.h"
#include "game/shop/store/purchase_config.h"
#include "game/shop/store/shop_data.h"
#include "sdk/store/quill_store_project_controller_base.h"

namespace Harrowdeck::Shop {

using Quillfern::Store::IapResultItem;
using Quillfern::Store::ProductInfo;
using Quillfern::Store::PurchaseState;
using Quillfern::Store::QuillStoreErrorMessage;

// The services a credit reaches; all borrowed, all required.
struct StoreServices {
    Core::Data::DataProviderWrapper& DataProvider;
    Core::Data::PlayerProfile& Profile;
    Coins::CoinsController& Coins;
    Boosters::JokersCountProvider& Jokers;
    Boosters::HintCountProvider& Hints;
    Boosters::UndoCountProvider& Undos;
    Events::EventManagerHarrowdeck& Analytics;
    Session::IRemoteConfig& Config;
};

class HarrowdeckStoreController final : public Quillfern::Store::QuillStoreProjectControllerBase {
    QF_TYPE(HarrowdeckStoreController, Quillfern::Store::QuillStoreProjectControllerBase);

    // `productFile` is the text of the product file ("Configs/IAPs_GP");
    // `store` the bridge (default: the platform's).
    HarrowdeckStoreController(StoreServices services, ShopDataContainer shopData, StarterPackDataContainer starterPacks,
                              std::string productFile, std::shared_ptr<Quillfern::Store::IQuillFernStore> store = {},
                              std::function<bool()> isInternetAvailable = {});

    bool BuyProductHarrowdeck(const std::string& productId) { return BuyProduct(productId); }
    bool BuyProductHarrowdeck(const Quillfern::Store::ProductInfoPtr& product) { return BuyProduct(product); }
    // Credits the purchases that completed since they were reported pending.
    void TryCompletePendingProducts();
    // Credits the saved pending list once at start-up, then empties it.
    void TryCompletePendingProductsOnStart();
    // Forgets the tracked purchase of `productId` that the buying screen has
    // seen credited; a purchase not yet credited is kept.
    void TryRemovePendingPurchasedProduct(const std::string& productId);
    // Applies the remote-config grant "purchase" once per token.
    void TryGetPurchaseFromConfig();
    [[nodiscard]] bool IsStarterPack(const std::string& productId) const;
    [[nodiscard]] bool IsStarterPackPurchased() const { return _services.Profile.Shop.IsSpecialOfferPurchased(); }
    void SetIsStarterPackPurchased(bool value);
    [[nodiscard]] bool ForceFailProductsLoaded() const { return false; }
    [[nodiscard]] const ShopDataContainer& ShopData() const { return _shopData; }
    [[nodiscard]] const StarterPackDataContainer& StarterPacks() const { return _starterPacks; }
    // Purchases reported but not credited yet, by token (memory only).
    [[nodiscard]] std::size_t TrackedCount() const { return _products.size(); }

protected:
    Quillfern::Store::StoreConfigData LoadConfig() override;
    void OnPurchaseComplete(const ProductInfo& product, const IapResultItem& item) override;
    void OnPurchaseUpdated(const IapResultItem& item) override;
    void OnTransactionsUpdated(const std::vector<IapResultItem>& items) override;
    void OnLoadProductsResult(bool success, const QuillStoreErrorMessage* error) override;
    void OnPurchaseComplete(const std::vector<IapResultItem>& items) override;
    void OnPurchaseFailed(const QuillStoreErrorMessage& error) override;
    void OnRestoreComplete(const std::vector<std::string>& storeIds) override;
    void OnRestoreFailed(const QuillStoreErrorMessage& error) override;

private:
    struct Tracked {
        std::string ProductId;
        PurchaseState State = PurchaseState::Pending;
        std::int32_t Quantity = 1;
    };

    // The purchase's key: its token, or order id and time when it has none.
    [[nodiscard]] static std::string PurchaseKey(const IapResultItem& item);
    [[nodiscard]] bool IsCredited(const std::string& key) const;
    // Credits `quantity` units of `productId` under `key` once; false when
    // the key was credited before.
    bool CreditPurchase(const std::string& key, const std::string& productId, std::int32_t quantity);
    // One unit: bundle rewards, coin pack, starter pack.
    void CompletePurchasedOrPendingProduct(const std::string& productId);
    void ApplyReward(const BundleReward& reward, Events::GotHintReason reason, Events::GotCurrencyType currency);
    void RemovePending(const std::string& key);

    StoreServices _services;
    ShopDataContainer _shopData;
    StarterPackDataContainer _starterPacks;
    std::string _productFile;
    std::map<std::string, Tracked> _products;
};

}  // namespace Harrowdeck::Shop
