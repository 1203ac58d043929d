#pragma once
// The store's records: products of the packaged product file, the store
// details and purchase reports of the native billing module (their JSON keys
// are the module's wire format), the store's errors and the init records.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillfern::Store {

enum class StoreProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class PurchaseState : std::int32_t { Unspecified = 0, Purchased = 1, Pending = 2 };

struct OnTimePurchaseDetails {
    std::int64_t priceAmountMicros = 0;
    std::string priceCurrencyCode;
    std::string formattedPrice;

    [[nodiscard]] bool IsBlank() const {
        return priceAmountMicros == 0 && formattedPrice.empty() && priceCurrencyCode.empty();
    }
};

struct SubscriptionPurchaseDetails : OnTimePurchaseDetails {
    std::string billingPeriod;
    std::int32_t recurrenceMode = 0;
    std::int32_t billingCycleCount = 0;
};

struct SubscriptionOffer {
    std::string offerIdToken;
    std::vector<SubscriptionPurchaseDetails> pricingPhases;
    std::vector<std::string> offerTags;
};

// The store details of one product (`IStoreProduct`).
struct ProductAndroid {
    std::string productId;
    std::string type;
    std::string title;
    std::string description;
    std::vector<std::string> localizedIn;
    std::string skuDetailsToken;
    std::optional<OnTimePurchaseDetails> oneTimePurchaseOfferDetails;
    std::vector<OnTimePurchaseDetails> oneTimePurchaseOfferDetailsList;
    std::vector<SubscriptionOffer> subscriptionOfferDetails;

    // The one-time price text, else the offer list's, else the first paid
    // subscription phase's; none when no price is known.
    [[nodiscard]] std::optional<std::string> Price() const;
};

struct StoreDataAndroid {
    std::vector<ProductAndroid> products;
};

// One purchase as the billing module reports it (`IIapResultItem`).
struct IapResultItem {
    std::string packageName;
    std::string productId;  // the store id
    std::int64_t purchaseTime = 0;
    std::string developerPayload;
    std::string orderId;
    std::int32_t purchaseState = 0;  // raw: 2 and 4 are pending, anything else purchased
    std::string purchaseToken;
    std::int32_t quantity = 1;

    [[nodiscard]] const std::string& StoreProductId() const { return productId; }
    [[nodiscard]] const std::string& PurchaseToken() const { return purchaseToken; }
    [[nodiscard]] const std::string& OrderId() const { return orderId; }
    [[nodiscard]] std::int64_t PurchaseTime() const { return purchaseTime; }
    [[nodiscard]] PurchaseState State() const {
        return purchaseState == 2 || purchaseState == 4 ? PurchaseState::Pending : PurchaseState::Purchased;
    }
    [[nodiscard]] bool IsActive() const { return true; }
    [[nodiscard]] std::int32_t Quantity() const { return quantity; }
    [[nodiscard]] bool IsSameOrder(const IapResultItem& other) const {
        return OrderId() == other.OrderId() && PurchaseTime() == other.PurchaseTime();
    }
};

struct TransactionResultAndroid {
    std::vector<IapResultItem> purchases;
    static TransactionResultAndroid Empty() { return {}; }
};

struct QuillStoreErrorMessage {
    std::int32_t errorCode = 0;
    std::string errorDescription;

    static constexpr std::int32_t WrongPurchaseJsonCode = 15001;
    static constexpr std::int32_t NotFoundIdCode = 15002;
    static constexpr std::int32_t ParsingErrorCode = 15003;
    static constexpr std::int32_t PendingPurchaseCode = 15004;
    static constexpr std::int32_t UnknownPurchaseErrorCode = 15005;
    static constexpr std::int32_t EmptyProductsResultErrorCode = 15006;

    static QuillStoreErrorMessage NotFoundId(const std::string& storeId) {
        return {NotFoundIdCode, "ProductInfo not found. id: " + storeId};
    }
    static QuillStoreErrorMessage PendingPurchase(const std::string& storeId) {
        return {PendingPurchaseCode, "Pending Purchase: " + storeId};
    }
};

struct QuillStoreProductsParams {
    std::vector<std::string> consumable;
    std::vector<std::string> nonconsumable;
    std::vector<std::string> subs;
    std::vector<std::string> trialSubs;
};

struct QuillStoreInitParams : QuillStoreProductsParams {
    bool alerts = false;
    bool logs = false;
    bool sandbox = false;
};

struct QuillStoreProductsRequestData {
    std::vector<std::string> productIds;
};

// One product of the packaged product file; `StoreInfo` arrives from the store.
struct ProductInfo {
    std::string ProductId;
    std::string GameProductType;
    Store::StoreProductType StoreProductType = Store::StoreProductType::Consumable;
    std::int32_t ProductAmount = 0;
    std::string GooglePlayProductID;
    std::string ItunesProductID;
    std::string DefaultPrice;
    bool IsTrial = false;
    std::shared_ptr<const ProductAndroid> StoreInfo;

    [[nodiscard]] const std::string& StoreId() const { return GooglePlayProductID; }
    [[nodiscard]] bool IsDataLoaded() const { return StoreInfo != nullptr; }
    // True with the store's price text (maybe none) once the details are set.
    bool TryGetPrice(std::optional<std::string>& price) const {
        if (!StoreInfo) return false;
        price = StoreInfo->Price();
        return true;
    }
};

using ProductInfoPtr = std::shared_ptr<ProductInfo>;

struct StoreConfigData {
    std::vector<ProductInfoPtr> Products;
};

}  // namespace Quillfern::Store
