#pragma once
// QuillStoreController: between the project controller and the store bridge.
// Owns the product list indexed by store id, fills the bridge's start-up
// record from it, and forwards the bridge's events.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/q_initialize_base.h"
#include "sdk/store/quill_fern_store.h"

namespace Quillfern::Store {

class QuillStoreController final : public Core::QInitializeBase {
    QF_TYPE(QuillStoreController, Core::QInitializeBase);

    static constexpr const char* Tag = "[store]";

    // Each argument is required: a missing one throws ArgumentNullException
    // naming "store", "configData" or "initParams". `isInternetAvailable`
    // answers the reachability query (default: the engine's).
    QuillStoreController(std::shared_ptr<IQuillFernStore> store, const StoreConfigData* configData,
                         const QuillStoreInitParams* initParams, std::function<bool()> isInternetAvailable = {});

    // Sends the details request for the products still without details; false
    // when not initialized, offline or nothing is missing.
    bool LoadProducts();
    // Raises PurchaseStarted, then asks the bridge to buy (no offer token).
    void BuyProduct(const ProductInfo& product);
    void RestorePurchases() { _store->RestorePurchases(); }
    void UpdateTransactions() { _store->UpdateTransactions(); }

    [[nodiscard]] ProductInfoPtr GetProductInfoByStoreId(const std::string& storeId) const {
        return _productsHandler.TryGetProductByStoreId(storeId);
    }
    [[nodiscard]] ProductInfoPtr GetIProductInfoById(const std::string& productId) const {
        return _productsHandler.GetProductByGameId(productId);
    }
    [[nodiscard]] bool IsAllProductsLoaded() const { return _productsHandler.IsAllProductsLoaded(); }
    [[nodiscard]] const StoreConfigData& ConfigData() const { return _configData; }
    [[nodiscard]] const ProductsHandler& Products() const { return _productsHandler; }
    [[nodiscard]] bool IsInternetAvailable() const;
    [[nodiscard]] const QuillStoreInitParams& InitParams() const { return _initParams; }

    Core::Event<> QuillStoreInitialized;
    Core::Event<bool, const QuillStoreErrorMessage*> LoadProductsResult;
    Core::Event<const ProductInfo&> PurchaseStarted;
    Core::Event<const std::vector<IapResultItem>&> PurchaseComplete;
    Core::Event<const std::vector<std::string>&> RestoreComplete;
    Core::Event<const std::vector<IapResultItem>&> TransactionsUpdated;
    Core::Event<const QuillStoreErrorMessage&> RestoreFailed;
    Core::Event<const QuillStoreErrorMessage&> PurchaseFailed;

protected:
    void OnInitialize() override;

private:
    std::shared_ptr<IQuillFernStore> _store;
    StoreConfigData _configData;
    QuillStoreInitParams _initParams;
    ProductsHandler _productsHandler;
    std::function<bool()> _isInternetAvailable;
    std::vector<Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::Store
