/*
 * Carries a purchase from a product id to the credit a derived class gives. Initialization builds
 * the inner controller, subscribes to its events and starts it; its ready event triggers the first
 * details request. One slot holds the product to buy: with details it goes out at once, otherwise
 * it waits for the load result, which resumes or fails it. Results come back as items that are
 * checked one by one before being credited.
 */
#include "sdk/store/quill_store_project_controller_base.h"

namespace Quillfern::Store {

QuillStoreProjectControllerBase::QuillStoreProjectControllerBase(std::shared_ptr<IQuillFernStore> store,
                                                                 std::function<bool()> isInternetAvailable)
    : _store(std::move(store)), _isInternetAvailable(std::move(isInternetAvailable)) {}

void QuillStoreProjectControllerBase::OnInitialize() {
    QuillStoreInitParams initParams;
    initParams.alerts = true;
#ifndef HD_RELEASE
    initParams.logs = true;
#endif
    // A virtual call, which is why it runs here: from the base constructor the derived override
    // would not be reached.
    _configData = LoadConfig();
    if (!_store) _store = QuillStoreFactory::GetImplementation();
    _quillStore = std::make_unique<QuillStoreController>(_store, &_configData, &initParams, _isInternetAvailable);
    _subscriptions.push_back(_quillStore->QuillStoreInitialized.Subscribe([this] { OnQuillStoreInitialized(); }));
    _subscriptions.push_back(_quillStore->LoadProductsResult.Subscribe(
        [this](bool success, const QuillStoreErrorMessage* error) { OnLoadProductsResult(success, error); }));
    _subscriptions.push_back(_quillStore->PurchaseComplete.Subscribe(
        [this](const std::vector<IapResultItem>& items) { OnPurchaseComplete(items); }));
    _subscriptions.push_back(
        _quillStore->PurchaseFailed.Subscribe([this](const QuillStoreErrorMessage& e) { OnPurchaseFailed(e); }));
    _subscriptions.push_back(_quillStore->RestoreComplete.Subscribe(
        [this](const std::vector<std::string>& ids) { OnRestoreComplete(ids); }));
    _subscriptions.push_back(
        _quillStore->RestoreFailed.Subscribe([this](const QuillStoreErrorMessage& e) { OnRestoreFailed(e); }));
    _subscriptions.push_back(_quillStore->TransactionsUpdated.Subscribe(
        [this](const std::vector<IapResultItem>& items) { OnTransactionsUpdated(items); }));
    // Started after the subscriptions, so that nothing raised during the start is missed.
    _quillStore->Initialize();
}

void QuillStoreProjectControllerBase::OnQuillStoreInitialized() {
    SetInitialized();
    LoadProducts();
}

bool QuillStoreProjectControllerBase::IsProductsLoaded() const {
    return !_quillStore || _quillStore->IsAllProductsLoaded();
}

void QuillStoreProjectControllerBase::LoadProducts() {
    if (!IsInitialized() || IsProductsLoaded() || _isProductLoading) return;
    // The flag is set after the call, which relies on the result arriving in a later drain of the
    // main thread: a result raised inside the call would clear the flag before it is set.
    if (_quillStore->LoadProducts()) _isProductLoading = true;
}

bool QuillStoreProjectControllerBase::BuyProduct(const std::string& productId) {
    if (!IsInitialized()) return false;
    for (const auto& p : _configData.Products) {
        if (p->ProductId == productId) return BuyProduct(p);
    }
    return false;
}

bool QuillStoreProjectControllerBase::BuyProduct(const ProductInfoPtr& product) {
    if (!product || !IsInitialized()) return false;
    // The product in the handler is the one whose details arrive.
    const auto known = _quillStore->GetProductInfoByStoreId(product->StoreId());
    // With two products on one store id, the indexed one is bought: if A and B share an id and A
    // came first in the file, asking for B buys A. A new request also replaces one still waiting.
    _productToBuy = known ? known : product;
    PurchaseBegan.Raise(*_productToBuy);
    return BuyProduct();
}

bool QuillStoreProjectControllerBase::BuyProduct() {
    if (!_productToBuy) return false;
    if (_productToBuy->IsDataLoaded()) {
        // The slot is emptied before the call, so a purchase that a PurchaseStarted listener
        // begins there is not wiped afterwards.
        const auto product = std::move(_productToBuy);
        _productToBuy.reset();
        _quillStore->BuyProduct(*product);
        return true;
    }
    // Does nothing when a load is already on its way; the flag is then still set and the purchase
    // waits for that result.
    LoadProducts();
    // Offline nothing was sent: a wish kept until some later load would buy
    // the product long after, from whatever screen is open then.
    if (!_isProductLoading) _productToBuy.reset();
    return _isProductLoading;
}

std::optional<std::string> QuillStoreProjectControllerBase::GetPrice(const std::string& productId,
                                                                     bool shouldLoadProducts) {
    if (!IsInitialized()) return std::nullopt;
    for (const auto& p : _configData.Products) {
        if (p->ProductId == productId) return GetPrice(GetProductInfoByStoreId(p->StoreId()), shouldLoadProducts);
    }
    return std::nullopt;
}

std::optional<std::string> QuillStoreProjectControllerBase::GetPrice(const ProductInfoPtr& product,
                                                                     bool shouldLoadProducts) {
    if (!product) return std::nullopt;
    std::optional<std::string> price;
    if (product->TryGetPrice(price)) return price;
    // The price is not returned by this call; ProductsLoaded tells when to ask again.
    if (!IsProductsLoaded() && shouldLoadProducts) LoadProducts();
    return std::nullopt;
}

ProductInfoPtr QuillStoreProjectControllerBase::GetProductInfo(const std::string& productId) const {
    return IsInitialized() ? _quillStore->GetIProductInfoById(productId) : nullptr;
}

ProductInfoPtr QuillStoreProjectControllerBase::GetProductInfoByStoreId(const std::string& storeId) const {
    return _quillStore ? _quillStore->GetProductInfoByStoreId(storeId) : nullptr;
}

bool QuillStoreProjectControllerBase::Restore() {
    if (_quillStore) _quillStore->RestorePurchases();
    return false;
}

void QuillStoreProjectControllerBase::OnLoadProductsResult(bool success, const QuillStoreErrorMessage* error) {
    // Cleared before BuyProduct runs below, since LoadProducts refuses while it is set.
    _isProductLoading = false;
    if (success) {
        // Raised before the waiting purchase goes on, so a listener can still cancel it.
        ProductsLoaded.Raise();
        if (_productToBuy) BuyProduct();
        return;
    }
    if (_productToBuy) {
        // Emptied before the failure is raised, so a listener may start a new purchase from it. A
        // failed load with no purchase waiting raises nothing.
        _productToBuy.reset();
        OnPurchaseFailed(error != nullptr ? *error : QuillStoreErrorMessage{});
    }
}

void QuillStoreProjectControllerBase::OnPurchaseComplete(const std::vector<IapResultItem>& items) {
    std::vector<ProductInfoPtr> completed;
    for (const auto& item : items) {
        if (item.State() == PurchaseState::Pending) {
            OnPurchaseFailed(QuillStoreErrorMessage::PendingPurchase(item.StoreProductId()));
            continue;
        }
        const auto product = GetProductInfoByStoreId(item.StoreProductId());
        if (!product) {
            OnPurchaseFailed(QuillStoreErrorMessage::NotFoundId(item.StoreProductId()));
            continue;
        }
        completed.push_back(product);
        OnPurchaseComplete(*product, item);
    }
    // One event for the whole batch, after the credits have been given; none when no item passed.
    if (!completed.empty()) PurchaseComplete.Raise(completed);
}

void QuillStoreProjectControllerBase::OnTransactionsUpdated(const std::vector<IapResultItem>& items) {
    for (const auto& item : items) {
        if (item.State() != PurchaseState::Pending) OnPurchaseUpdated(item);
    }
    // The full list goes out, pending items included, and also when it is empty.
    TransactionsUpdated.Raise(items);
}

void QuillStoreProjectControllerBase::OnRestoreComplete(const std::vector<std::string>& storeIds) {
    std::vector<ProductInfoPtr> products;
    for (const auto& id : storeIds) products.push_back(GetProductInfoByStoreId(id));
    RestoreComplete.Raise(products);
}

void QuillStoreProjectControllerBase::OnPurchaseFailed(const QuillStoreErrorMessage& error) {
    PurchaseFailed.Raise(error);
}

void QuillStoreProjectControllerBase::OnRestoreFailed(const QuillStoreErrorMessage& error) {
    RestoreFailed.Raise(error);
}

}  // namespace Quillfern::Store
