/*
 * Turns JSON text into the store's records, and records or ids back into text. Each from_json
 * overload fills one record, with Get reading a key at a time; the Parse functions run them inside
 * ParseObject, which turns JSON exceptions into failed results. Absent or null keys leave the
 * record's defaults in place. The writing side replaces invalid UTF-8 instead of throwing on it.
 */
#include "sdk/store/store_json.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"

namespace Quillfern::Store {
namespace {

using nlohmann::json;

// A number that does not fit its field fails the read as a value of the wrong type does
// (converting it would be undefined).
template <typename T>
void Get(const json& j, const char* key, T& field) {
    // find also gives end() when j is not an object, so the field then keeps its value as for a
    // missing key.
    if (const auto it = j.find(key); it != j.end() && !it->is_null()) Engine::JsonGetTo(*it, field);
}

}  // namespace

// The library finds these overloads by argument-dependent lookup, so they must stay in the
// records' own namespace and out of the unnamed one.
void from_json(const json& j, OnTimePurchaseDetails& d) {
    Get(j, "priceAmountMicros", d.priceAmountMicros);
    Get(j, "priceCurrencyCode", d.priceCurrencyCode);
    Get(j, "formattedPrice", d.formattedPrice);
}
void from_json(const json& j, SubscriptionPurchaseDetails& d) {
    // The cast picks the overload for the base fields; without it this call would choose itself
    // and recurse without end.
    from_json(j, static_cast<OnTimePurchaseDetails&>(d));
    Get(j, "billingPeriod", d.billingPeriod);
    Get(j, "recurrenceMode", d.recurrenceMode);
    Get(j, "billingCycleCount", d.billingCycleCount);
}
void from_json(const json& j, SubscriptionOffer& o) {
    Get(j, "offerIdToken", o.offerIdToken);
    Get(j, "pricingPhases", o.pricingPhases);
    Get(j, "offerTags", o.offerTags);
}
void from_json(const json& j, ProductAndroid& p) {
    Get(j, "productId", p.productId);
    Get(j, "type", p.type);
    Get(j, "title", p.title);
    Get(j, "description", p.description);
    Get(j, "localizedIn", p.localizedIn);
    Get(j, "skuDetailsToken", p.skuDetailsToken);
    // Anything but an object counts as no one-time offer. An empty object still sets the optional,
    // with blank fields, which is why Price() tests the text as well.
    if (const auto it = j.find("oneTimePurchaseOfferDetails"); it != j.end() && it->is_object()) {
        p.oneTimePurchaseOfferDetails = it->get<OnTimePurchaseDetails>();
    }
    Get(j, "oneTimePurchaseOfferDetailsList", p.oneTimePurchaseOfferDetailsList);
    Get(j, "subscriptionOfferDetails", p.subscriptionOfferDetails);
}
void from_json(const json& j, IapResultItem& i) {
    Get(j, "packageName", i.packageName);
    Get(j, "productId", i.productId);
    Get(j, "purchaseTime", i.purchaseTime);
    Get(j, "developerPayload", i.developerPayload);
    Get(j, "orderId", i.orderId);
    Get(j, "purchaseState", i.purchaseState);
    Get(j, "purchaseToken", i.purchaseToken);
    Get(j, "quantity", i.quantity);
}
// Writes the keys from_json reads, so a new field has to be added to both. The state stays raw: 4
// is written as 4, though State() folds it into Pending.
void to_json(json& j, const IapResultItem& i) {
    j = json{{"packageName", i.packageName},           {"productId", i.productId}, {"purchaseTime", i.purchaseTime},
             {"developerPayload", i.developerPayload}, {"orderId", i.orderId},     {"purchaseState", i.purchaseState},
             {"purchaseToken", i.purchaseToken},       {"quantity", i.quantity}};
}

std::optional<std::string> ProductAndroid::Price() const {
    if (oneTimePurchaseOfferDetails && !oneTimePurchaseOfferDetails->formattedPrice.empty()) {
        return oneTimePurchaseOfferDetails->formattedPrice;
    }
    if (!oneTimePurchaseOfferDetailsList.empty() && !oneTimePurchaseOfferDetailsList.front().formattedPrice.empty()) {
        return oneTimePurchaseOfferDetailsList.front().formattedPrice;
    }
    for (const auto& offer : subscriptionOfferDetails) {
        for (const auto& phase : offer.pricingPhases) {
            // Paid is judged by the amount, not the text: phases of 0 and 4990000 micros give the
            // second one's text, even if that text is empty.
            if (phase.priceAmountMicros > 0) return phase.formattedPrice;
        }
    }
    return std::nullopt;
}

namespace {

// fill runs inside the try, so a JSON failure deep in a nested record also ends as a Fail prefixed
// with `what`, and no partly filled value gets out.
template <typename T, typename Fill>
Engine::Result<T> ParseObject(const std::string& text, const std::string& what, Fill fill) {
    try {
        const auto j = json::parse(text);
        // Valid JSON such as [] or 5 would otherwise pass, since Get finds no keys in it and would
        // leave a default record that looks like success.
        if (!j.is_object()) return Engine::Result<T>::Fail(what + ": not a JSON object");
        T value;
        fill(j, value);
        return value;
    } catch (const json::exception& e) {
        return Engine::Result<T>::Fail(what + ": " + e.what());
    }
}

}  // namespace

Engine::Result<StoreDataAndroid> ParseStoreData(const std::string& text) {
    return ParseObject<StoreDataAndroid>(text, "store data",
                                         [](const json& j, StoreDataAndroid& v) { Get(j, "products", v.products); });
}

Engine::Result<TransactionResultAndroid> ParseTransactionResult(const std::string& text) {
    return ParseObject<TransactionResultAndroid>(
        text, "transaction result",
        [](const json& j, TransactionResultAndroid& v) { Get(j, "purchases", v.purchases); });
}

Engine::Result<QuillStoreErrorMessage> ParseStoreError(const std::string& text) {
    return ParseObject<QuillStoreErrorMessage>(text, "store error", [](const json& j, QuillStoreErrorMessage& v) {
        Get(j, "errorCode", v.errorCode);
        Get(j, "errorDescription", v.errorDescription);
    });
}

Engine::Result<StoreConfigData> ParseStoreConfig(const std::string& text, const std::string& fileName) {
    return ParseObject<StoreConfigData>(text, fileName, [](const json& j, StoreConfigData& v) {
        // at throws when the key is missing, so a product file without Products fails, while a
        // store message without its list parses as empty.
        for (const auto& p : j.at("Products")) {
            auto product = std::make_shared<ProductInfo>();
            Get(p, "ProductId", product->ProductId);
            Get(p, "GameProductType", product->GameProductType);
            std::int32_t type = 0;
            Get(p, "StoreProductType", type);
            // Checked before the cast, since 3 or -1 matches no enumerator. The exception is the
            // library's own type because ParseObject catches no other.
            if (type < 0 || type > 2) throw json::other_error::create(501, "StoreProductType out of range", &p);
            product->StoreProductType = static_cast<StoreProductType>(type);
            Get(p, "ProductAmount", product->ProductAmount);
            Get(p, "GooglePlayProductID", product->GooglePlayProductID);
            Get(p, "ItunesProductID", product->ItunesProductID);
            Get(p, "DefaultPrice", product->DefaultPrice);
            Get(p, "IsTrial", product->IsTrial);
            v.Products.push_back(std::move(product));
        }
    });
}

std::string ToJson(const TransactionResultAndroid& result) {
    return json{{"purchases", result.purchases}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ToJson(const QuillStoreInitParams& p) {
    return json{{"consumable", p.consumable},
                {"nonconsumable", p.nonconsumable},
                {"subs", p.subs},
                {"trialSubs", p.trialSubs},
                {"alerts", p.alerts},
                {"logs", p.logs},
                {"sandbox", p.sandbox}}
        .dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ToJson(const QuillStoreProductsRequestData& request) {
    return json{{"productIds", request.productIds}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string BuyRequestJson(const std::string& storeId, const std::string& offerToken) {
    // Insertion order is the wire order, so the writer is told to keep it.
    nlohmann::ordered_json j;
    // The default json type sorts its keys and would put offerToken ahead of productId.
    j["productId"] = storeId;
    if (!offerToken.empty()) j["offerToken"] = offerToken;
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ConsumeRequestJson(const std::string& storeId) {
    // dump adds the quotes and escapes the id; the frame around it is joined by hand because
    // compact output has no blank after the colon.
    return "{\"productId\": " + json(storeId).dump(-1, ' ', false, json::error_handler_t::replace) + "}";
}

}  // namespace Quillfern::Store
