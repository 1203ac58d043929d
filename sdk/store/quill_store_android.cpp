#include "sdk/store/quill_store_android.h"

#include <algorithm>
#include <cmath>

#include "sdk/core/exceptions.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/bridge/android_invoker.h"
#include "sdk/store/store_json.h"

namespace Quillfern::Store {

using Native::AndroidInvoker;
using Native::AndroidModule;

std::optional<Callbacks> ParseCallback(const std::string& name) {
    static const std::pair<const char*, Callbacks> Names[] = {
        {"QSProductsRequestFinished", Callbacks::QSProductsRequestFinished},
        {"QSProductsRequestFailed", Callbacks::QSProductsRequestFailed},
        {"QSPaymentTransactionFinished", Callbacks::QSPaymentTransactionFinished},
        {"QSConsumeTransactionFailed", Callbacks::QSConsumeTransactionFailed},
        {"QSConsumeTransactionFinished", Callbacks::QSConsumeTransactionFinished},
        {"QSPaymentTransactionFailed", Callbacks::QSPaymentTransactionFailed},
        {"QSUpdateTransactionsFinished", Callbacks::QSUpdateTransactionsFinished},
    };
    for (const auto& [text, value] : Names) {
        if (name == text) return value;
    }
    return std::nullopt;
}

QuillStoreAndroid::QuillStoreAndroid(Scheduler scheduler, BadMessageReporter onBadMessage)
    : _scheduler(std::move(scheduler)), _onBadMessage(std::move(onBadMessage)) {}

QuillStoreAndroid::~QuillStoreAndroid() {
    if (_listener) Native::QuillDispatcher::UnregisterListener(_listener);
}

void QuillStoreAndroid::Init(const QuillStoreInitParams* initParams, ProductsHandler& productsHandler) {
    if (initParams == nullptr) throw Core::ArgumentNullException("initParams");
    _productsHandler = &productsHandler;
    _consumedProducts = std::make_unique<ConsumedProducts>(productsHandler);
    // The pump calls on the native thread; the store's state and its
    // listeners live on the main thread, so each message is re-posted there.
    std::weak_ptr<QuillStoreAndroid> weak = weak_from_this();
    _listener = Native::QuillDispatcher::MakeListener([weak](const std::string& message, const std::string& data) {
        if (!ParseCallback(message)) return;  // every module's messages reach every listener
        Core::MainThreadDispatcher::EnqueueStatic([weak, message, data] {
            if (const auto self = weak.lock()) self->OnNativeMessage(message, data);
        });
    });
    Native::QuillDispatcher::RegisterListener(_listener);
    AndroidInvoker::CallStatic(AndroidModule::Store, "QuillStoreInit", Tag, ToJson(*initParams));
    _isInitialized = true;
    QuillStoreInitialized.Raise();
}

bool QuillStoreAndroid::LoadProducts(const QuillStoreProductsRequestData& requestData) {
    AndroidInvoker::CallStatic(AndroidModule::Store, "QuillStoreLoad", Tag, ToJson(requestData));
    return true;
}

void QuillStoreAndroid::BuyProduct(const ProductInfo& product, const std::string& offerToken) {
    AndroidInvoker::CallStatic(AndroidModule::Store, "QuillStoreBuy", Tag,
                               BuyRequestJson(product.StoreId(), offerToken));
}

void QuillStoreAndroid::ConsumeProduct(const std::string& storeProductId) {
    if (std::find(_productsToConsume.begin(), _productsToConsume.end(), storeProductId) == _productsToConsume.end()) {
        _productsToConsume.push_back(storeProductId);
    }
    if (_isConsumingNow) return;
    _isConsumingNow = true;
    AndroidInvoker::CallStatic(AndroidModule::Store, "QuillStoreConsume", Tag,
                               ConsumeRequestJson(_productsToConsume.front()));
}

void QuillStoreAndroid::TryToConsume() {
    if (!_productsToConsume.empty()) ConsumeProduct(_productsToConsume.front());
}

void QuillStoreAndroid::OnConsumeFailed() {
    _isConsumingNow = false;
    // Retrying at once and for ever would spin while the module keeps
    // failing: space the retries out and stop after a few. What stays
    // unconsumed comes back in the module's next transaction report.
    if (++_consumeFailures > MaxConsumeRetries) return;
    const double delay = std::ldexp(1.0, _consumeFailures - 1);
    std::weak_ptr<QuillStoreAndroid> weak = weak_from_this();
    auto retry = [weak] {
        if (const auto self = weak.lock()) self->TryToConsume();
    };
    if (_scheduler) {
        _scheduler(delay, std::move(retry));
    } else {
        Core::MainThreadDispatcher::EnqueueStatic(std::move(retry));
    }
}

void QuillStoreAndroid::OnProductsRequestFinished(const std::string& data) {
    auto parsed = ParseStoreData(data);
    if (!parsed.Ok()) {
        if (_onBadMessage) _onBadMessage("QSProductsRequestFinished", parsed.ErrorMessage());
        const QuillStoreErrorMessage error{QuillStoreErrorMessage::ParsingErrorCode,
                                           "Can't parse module response. json: " + data};
        LoadProductsResult.Raise(false, &error);
        return;
    }
    auto& products = parsed.Value().products;
    for (auto it = products.rbegin(); it != products.rend(); ++it) {
        if (it->productId.empty()) continue;
        if (it->oneTimePurchaseOfferDetails && it->oneTimePurchaseOfferDetails->IsBlank() &&
            !it->oneTimePurchaseOfferDetailsList.empty()) {
            it->oneTimePurchaseOfferDetails = it->oneTimePurchaseOfferDetailsList.front();
        }
        if (const auto product = _productsHandler->TryGetProductByStoreId(it->productId)) {
            product->StoreInfo = std::make_shared<const ProductAndroid>(*it);
        }
    }
    LoadProductsResult.Raise(true, nullptr);
}

void QuillStoreAndroid::PrivateConsumeProducts(const std::vector<IapResultItem>& items, bool callConsume) {
    if (!_productsHandler->IsConsumables()) return;
    for (const auto& item : items) {
        if (item.State() == PurchaseState::Pending) continue;
        const auto product = _productsHandler->TryGetProductByStoreId(item.StoreProductId());
        if (!product || product->StoreProductType != StoreProductType::Consumable) continue;
        _consumedProducts->SaveConsumedProduct(item);
        if (callConsume) ConsumeProduct(item.StoreProductId());
    }
}

void QuillStoreAndroid::OnNativeMessage(const std::string& message, const std::string& data) {
    const auto callback = ParseCallback(message);
    if (!callback || _productsHandler == nullptr) return;
    const auto bad = [&](const std::string& reason) {
        if (_onBadMessage) _onBadMessage(message, reason);
    };
    switch (*callback) {
        case Callbacks::QSProductsRequestFinished:
            OnProductsRequestFinished(data);
            break;
        case Callbacks::QSProductsRequestFailed:
        case Callbacks::QSPaymentTransactionFailed: {
            auto error = ParseStoreError(data);
            if (!error.Ok()) bad(error.ErrorMessage());
            const QuillStoreErrorMessage e =
                error.Ok() ? error.Value()
                           : QuillStoreErrorMessage{QuillStoreErrorMessage::UnknownPurchaseErrorCode,
                                                    "Unknown purchase error."};
            if (*callback == Callbacks::QSProductsRequestFailed) {
                LoadProductsResult.Raise(false, &e);
            } else {
                PurchaseFailed.Raise(e);
            }
            break;
        }
        case Callbacks::QSPaymentTransactionFinished: {
            auto result = ParseTransactionResult(data);
            if (!result.Ok()) {
                // Nothing is credited from an unreadable report; the purchase
                // stays with the module and comes back in a transaction report.
                bad(result.ErrorMessage());
                PurchaseFailed.Raise(
                    {QuillStoreErrorMessage::WrongPurchaseJsonCode, "Null purchase from json. json: " + data});
                break;
            }
            PurchaseComplete.Raise(result.Value().purchases);
            PrivateConsumeProducts(result.Value().purchases, false);
            break;
        }
        case Callbacks::QSUpdateTransactionsFinished: {
            auto result = ParseTransactionResult(data);
            if (!result.Ok()) {
                bad(result.ErrorMessage());
                break;
            }
            TransactionsUpdated.Raise(_consumedProducts->GetProducts(result.Value()));
            PrivateConsumeProducts(result.Value().purchases, true);
            break;
        }
        case Callbacks::QSConsumeTransactionFailed:
            OnConsumeFailed();
            break;
        case Callbacks::QSConsumeTransactionFinished:
            _isConsumingNow = false;
            if (!_productsToConsume.empty()) _productsToConsume.pop_front();
            TryToConsume();
            break;
    }
}

}  // namespace Quillfern::Store
