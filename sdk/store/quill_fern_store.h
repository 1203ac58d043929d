#pragma once
// IQuillFernStore: the store interface the store controller drives; the
// Android bridge to the native billing module implements it.

#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/store/products_handler.h"
#include "sdk/store/store_types.h"

namespace Quillfern::Store {

class IQuillFernStore {
public:
    virtual ~IQuillFernStore() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Throws ArgumentNullException("initParams") without params.
    virtual void Init(const QuillStoreInitParams* initParams, ProductsHandler& productsHandler) = 0;
    virtual bool LoadProducts(const QuillStoreProductsRequestData& requestData) = 0;
    virtual void RestorePurchases() = 0;
    virtual void BuyProduct(const ProductInfo& product, const std::string& offerToken) = 0;
    virtual void UpdateTransactions() = 0;
    virtual void ConsumeProduct(const std::string& storeProductId) = 0;

    Core::Event<> QuillStoreInitialized;
    Core::Event<const std::vector<IapResultItem>&> TransactionsUpdated;
    Core::Event<bool, const QuillStoreErrorMessage*> LoadProductsResult;
    Core::Event<const std::vector<IapResultItem>&> PurchaseComplete;
    Core::Event<const std::vector<std::string>&> RestoreComplete;
    Core::Event<const QuillStoreErrorMessage&> RestoreFailed;
    Core::Event<const QuillStoreErrorMessage&> PurchaseFailed;
};

}  // namespace Quillfern::Store
