#pragma once
// QuillStoreAndroid: the bridge to the native billing module. Requests go
// to the module by method name with one JSON text; the module's callback
// messages come through the native message pump on the native thread and
// are handed to the main thread before anything is parsed or raised, so
// every store event (and everything the game credits on it) runs on the
// main thread. It keeps the consumed record and the consumption queue.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/native/bridge/quill_dispatcher.h"
#include "sdk/store/consumed_products.h"
#include "sdk/store/quill_fern_store.h"

namespace Quillfern::Store {

// The module's callback messages, matched by name.
enum class Callbacks : std::int32_t {
    QSProductsRequestFinished = 0,
    QSProductsRequestFailed = 1,
    QSPaymentTransactionFinished = 2,
    QSConsumeTransactionFailed = 3,
    QSConsumeTransactionFinished = 4,
    QSPaymentTransactionFailed = 5,
    QSUpdateTransactionsFinished = 6
};
[[nodiscard]] std::optional<Callbacks> ParseCallback(const std::string& name);

class QuillStoreAndroid final : public IQuillFernStore, public std::enable_shared_from_this<QuillStoreAndroid> {
public:
    static constexpr const char* Tag = "[store]";
    // Consumption failures retried per session before the queue waits for
    // the module's next transaction report.
    static constexpr int MaxConsumeRetries = 5;

    // Runs `action` on the main thread after `seconds`.
    using Scheduler = std::function<void(double seconds, std::function<void()> action)>;
    // A bad message from the module (not JSON, wrong shape): message name and reason.
    using BadMessageReporter = std::function<void(const std::string& message, const std::string& reason)>;

    // `scheduler` spaces out consumption retries (1 s, 2 s, 4 s, …); without
    // one a retry is queued for the main thread's next drain.
    explicit QuillStoreAndroid(Scheduler scheduler = {}, BadMessageReporter onBadMessage = {});
    ~QuillStoreAndroid() override;

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    void Init(const QuillStoreInitParams* initParams, ProductsHandler& productsHandler) override;
    bool LoadProducts(const QuillStoreProductsRequestData& requestData) override;
    // No effect on this platform.
    void RestorePurchases() override {}
    void BuyProduct(const ProductInfo& product, const std::string& offerToken) override;
    // No effect on this platform: the module reports transactions unasked.
    void UpdateTransactions() override {}
    void ConsumeProduct(const std::string& storeProductId) override;

    // The message handler, on the main thread (the pump's listener re-posts here).
    void OnNativeMessage(const std::string& message, const std::string& data);

private:
    void OnProductsRequestFinished(const std::string& data);
    void PrivateConsumeProducts(const std::vector<IapResultItem>& items, bool callConsume);
    void TryToConsume();
    void OnConsumeFailed();

    Scheduler _scheduler;
    BadMessageReporter _onBadMessage;
    ProductsHandler* _productsHandler = nullptr;
    std::unique_ptr<ConsumedProducts> _consumedProducts;
    std::deque<std::string> _productsToConsume;
    bool _isConsumingNow = false;
    int _consumeFailures = 0;
    bool _isInitialized = false;
    Native::QuillMessageListenerPtr _listener;
};

// Makes the store of this platform.
class QuillStoreFactory {
public:
    static std::shared_ptr<IQuillFernStore> GetImplementation(QuillStoreAndroid::Scheduler scheduler = {},
                                                              QuillStoreAndroid::BadMessageReporter onBad = {}) {
        return std::make_shared<QuillStoreAndroid>(std::move(scheduler), std::move(onBad));
    }
    static std::shared_ptr<IQuillFernStore> CreateAndroidImplementation(
        QuillStoreAndroid::Scheduler scheduler = {}, QuillStoreAndroid::BadMessageReporter onBad = {}) {
        return GetImplementation(std::move(scheduler), std::move(onBad));
    }
};

}  // namespace Quillfern::Store
