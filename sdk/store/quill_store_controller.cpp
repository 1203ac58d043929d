/*
 * Copies and indexes the configured products, then links the bridge's events to events of its own.
 * Initialization subscribes first, sorts the store ids by product type into the start-up record
 * and only then starts the bridge. The bridge's ready event opens the way for detail requests,
 * which need an initialized controller, a connection and a product still without details.
 */
#include "sdk/store/quill_store_controller.h"

#include "engine/net/network_reachability.h"
#include "sdk/core/exceptions.h"

namespace Quillfern::Store {

QuillStoreController::QuillStoreController(std::shared_ptr<IQuillFernStore> store, const StoreConfigData* configData,
                                           const QuillStoreInitParams* initParams,
                                           std::function<bool()> isInternetAvailable)
    : _isInternetAvailable(std::move(isInternetAvailable)) {
    if (!store) throw Core::ArgumentNullException("store");
    if (configData == nullptr) throw Core::ArgumentNullException("configData");
    if (initParams == nullptr) throw Core::ArgumentNullException("initParams");
    _store = std::move(store);
    // Copied, so the caller's records may go out of scope after construction; the project
    // controller passes the address of a local.
    _configData = *configData;
    _initParams = *initParams;
    // The result is ignored: a second product with a store id already taken is left out of the
    // index.
    for (const auto& product : _configData.Products) _productsHandler.TryAddProduct(product);
}

bool QuillStoreController::IsInternetAvailable() const {
    return _isInternetAvailable ? _isInternetAvailable() : Engine::NetworkReachability::HasInternet();
}

void QuillStoreController::OnInitialize() {
    _subscriptions.push_back(_store->QuillStoreInitialized.Subscribe([this] {
        // Comes before the raise because the project controller answers the event with a
        // LoadProducts call, which returns false until this is set.
        SetInitialized();
        QuillStoreInitialized.Raise();
    }));
    _subscriptions.push_back(_store->LoadProductsResult.Subscribe(
        [this](bool success, const QuillStoreErrorMessage* error) { LoadProductsResult.Raise(success, error); }));
    _subscriptions.push_back(_store->PurchaseComplete.Subscribe(
        [this](const std::vector<IapResultItem>& items) { PurchaseComplete.Raise(items); }));
    _subscriptions.push_back(
        _store->RestoreComplete.Subscribe([this](const std::vector<std::string>& ids) { RestoreComplete.Raise(ids); }));
    _subscriptions.push_back(_store->TransactionsUpdated.Subscribe(
        [this](const std::vector<IapResultItem>& items) { TransactionsUpdated.Raise(items); }));
    _subscriptions.push_back(
        _store->RestoreFailed.Subscribe([this](const QuillStoreErrorMessage& e) { RestoreFailed.Raise(e); }));
    _subscriptions.push_back(
        _store->PurchaseFailed.Subscribe([this](const QuillStoreErrorMessage& e) { PurchaseFailed.Raise(e); }));

    _initParams.consumable.clear();
    _initParams.nonconsumable.clear();
    _initParams.subs.clear();
    _initParams.trialSubs.clear();
    // Read from the index, not the config, so a shared store id is listed once.
    for (const auto& p : _productsHandler.Products()) {
        switch (p->StoreProductType) {
            case StoreProductType::NonConsumable:
                _initParams.nonconsumable.push_back(p->StoreId());
                break;
            case StoreProductType::Subscription:
                (p->IsTrial ? _initParams.trialSubs : _initParams.subs).push_back(p->StoreId());
                break;
            // Any type without a case of its own is listed as consumable.
            default:
                _initParams.consumable.push_back(p->StoreId());
                break;
        }
    }
    // Last, so that an event raised within Init already has its listeners.
    _store->Init(&_initParams, _productsHandler);
}

bool QuillStoreController::LoadProducts() {
    if (!IsInitialized() || !IsInternetAvailable()) return false;
    const auto request = _productsHandler.TryGetProductsRequestData();
    if (!request) return false;
    return _store->LoadProducts(*request);
}

void QuillStoreController::BuyProduct(const ProductInfo& product) {
    PurchaseStarted.Raise(product);
    _store->BuyProduct(product, "");
}

}  // namespace Quillfern::Store
