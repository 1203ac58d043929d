#pragma once
// QuillStoreProjectControllerBase: the store service the app talks to. It
// loads the product file, starts the bridge through QuillStoreController,
// loads the store details (prices), runs a purchase from the request to the
// result and raises the events the shop screens hear. A derived controller
// supplies the product file and credits purchases. Main thread only (the
// bridge re-posts the module's messages there).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/q_initialize_base.h"
#include "sdk/store/quill_store_android.h"
#include "sdk/store/quill_store_controller.h"

namespace Quillfern::Store {

class QuillStoreProjectControllerBase : public Core::QInitializeBase {
    QF_TYPE(QuillStoreProjectControllerBase, Core::QInitializeBase);

    // The bridge to start (tests and the app pass theirs; default: the factory's)
    // and the reachability query (default: the engine's).
    explicit QuillStoreProjectControllerBase(std::shared_ptr<IQuillFernStore> store = {},
                                             std::function<bool()> isInternetAvailable = {});

    [[nodiscard]] const StoreConfigData& ConfigData() const { return _configData; }
    [[nodiscard]] QuillStoreController* QuillStore() const { return _quillStore.get(); }

    // Every product has its details (an empty list counts as loaded).
    [[nodiscard]] bool IsProductsLoaded() const;
    // Asks for the missing details once at a time, when initialized.
    void LoadProducts();
    // The first product of the file with that id; false when not initialized or unknown.
    bool BuyProduct(const std::string& productId);
    // Starts a purchase: raises PurchaseBegan, then buys at once when the
    // details are there, else asks for them and buys when they arrive. False
    // when nothing could be sent (then nothing stays waiting).
    bool BuyProduct(const ProductInfoPtr& product);
    // Forgets a purchase still waiting for details (its screen closed).
    void CancelProductToBuy() { _productToBuy.reset(); }
    [[nodiscard]] bool HasProductToBuy() const { return _productToBuy != nullptr; }
    // The product's price text; none when not initialized, unknown or without
    // details (then a details request when `shouldLoadProducts`).
    [[nodiscard]] std::optional<std::string> GetPrice(const std::string& productId, bool shouldLoadProducts);
    [[nodiscard]] std::optional<std::string> GetPrice(const ProductInfoPtr& product, bool shouldLoadProducts);
    [[nodiscard]] virtual ProductInfoPtr GetProductInfo(const std::string& productId) const;
    [[nodiscard]] virtual ProductInfoPtr GetProductInfoByStoreId(const std::string& storeId) const;
    // Restoring has no effect on this platform: always false.
    bool Restore();

    Core::Event<const ProductInfo&> PurchaseBegan;
    Core::Event<const std::vector<ProductInfoPtr>&> PurchaseComplete;
    Core::Event<const std::vector<ProductInfoPtr>&> RestoreComplete;
    Core::Event<const QuillStoreErrorMessage&> PurchaseFailed;
    Core::Event<const QuillStoreErrorMessage&> RestoreFailed;
    Core::Event<const std::vector<IapResultItem>&> TransactionsUpdated;
    Core::Event<> ProductsLoaded;

protected:
    void OnInitialize() override;
    // The bridge is up: the controller counts as initialized and asks for the store details.
    virtual void OnQuillStoreInitialized();
    // Credits one purchased result item of `quantity` units.
    virtual void OnPurchaseComplete(const ProductInfo& product, const IapResultItem& item) = 0;
    // Each non-pending item of a transaction report.
    virtual void OnPurchaseUpdated(const IapResultItem& item) = 0;
    virtual bool BuyProduct();
    virtual void OnLoadProductsResult(bool success, const QuillStoreErrorMessage* error);
    virtual void OnPurchaseComplete(const std::vector<IapResultItem>& items);
    virtual void OnTransactionsUpdated(const std::vector<IapResultItem>& items);
    virtual void OnRestoreComplete(const std::vector<std::string>& storeIds);
    virtual void OnPurchaseFailed(const QuillStoreErrorMessage& error);
    virtual void OnRestoreFailed(const QuillStoreErrorMessage& error);
    virtual StoreConfigData LoadConfig() = 0;

private:
    std::shared_ptr<IQuillFernStore> _store;
    std::function<bool()> _isInternetAvailable;
    StoreConfigData _configData;
    std::unique_ptr<QuillStoreController> _quillStore;
    ProductInfoPtr _productToBuy;
    bool _isProductLoading = false;
    std::vector<Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::Store
