// Billing: products, purchases and consumption, answered from the
// settings by messages from the native thread.

#include <atomic>

#include "nativesdk/internal/json_checks.h"
#include "nativesdk/internal/stand_in_class.h"
#include "nativesdk/native_sdk.h"

namespace NativeSdk {

using Engine::Android::ArgAt;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

namespace {

JavaValue Void() {
    return JavaValue{};
}

nlohmann::json Request(const JavaArgs& args) {
    auto json = ParseBounded(ArgAt<std::string>(args, 0));
    return json && json->is_object() ? std::move(*json) : nlohmann::json::object();
}

nlohmann::json DefaultProduct(const std::string& id) {
    return {{"productId", id},
            {"type", "inapp"},
            {"title", id},
            {"description", ""},
            {"localizedIn", nlohmann::json::array()},
            {"skuDetailsToken", "token-" + id},
            {"oneTimePurchaseOfferDetails",
             {{"priceAmountMicros", 990000}, {"priceCurrencyCode", "USD"}, {"formattedPrice", "$0.99"}}}};
}

nlohmann::json Purchase(const NativeSdk& sdk, const std::string& id, int state) {
    static std::atomic<long long> order{0};
    const auto n = ++order;
    return {{"packageName", sdk.Options().PackageId},           {"productId", id},
            {"purchaseTime", 1'700'000'000'000LL + n},          {"developerPayload", ""},
            {"orderId", "GPA.desktop-" + std::to_string(n)},    {"purchaseState", state},
            {"purchaseToken", "purchase-" + std::to_string(n)}, {"quantity", 1}};
}

std::atomic<bool> ConsumeFailed{false};

}  // namespace

void AddStoreClasses(ClassList& classes) {
    auto store = std::make_shared<StandInClass>("com.quillfern.billing.engine.BillingPlugin");
    store
        ->On("QuillStoreInit",
             [](NativeSdk&, const JavaArgs&) {
                 ConsumeFailed = false;
                 return Void();
             })
        .On("QuillStoreLoad",
            [](NativeSdk& sdk, const JavaArgs& args) {
                const auto settings = sdk.Settings().Store;
                if (settings.value("load_fails", false)) {
                    sdk.SendMessage("QSProductsRequestFailed",
                                    nlohmann::json{{"errorCode", settings.value("error_code", 1)},
                                                   {"errorDescription", "products unavailable"}}
                                        .dump());
                    return Void();
                }
                nlohmann::json products = nlohmann::json::array();
                if (settings.contains("products") && settings["products"].is_array()) {
                    products = settings["products"];
                } else {
                    const auto request = Request(args);
                    if (request.contains("productIds") && request["productIds"].is_array()) {
                        for (const auto& id : request["productIds"]) {
                            if (id.is_string()) products.push_back(DefaultProduct(id.get<std::string>()));
                        }
                    }
                }
                sdk.SendMessage("QSProductsRequestFinished", nlohmann::json{{"products", products}}.dump());
                return Void();
            })
        .On("QuillStoreBuy",
            [](NativeSdk& sdk, const JavaArgs& args) {
                const auto settings = sdk.Settings().Store;
                const auto request = Request(args);
                const auto it = request.find("productId");
                const auto id = it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
                const auto mode = settings.value("purchase", std::string("purchase"));
                if (mode == "fail") {
                    sdk.SendMessage("QSPaymentTransactionFailed",
                                    nlohmann::json{{"errorCode", settings.value("error_code", 1)},
                                                   {"errorDescription", "purchase failed"}}
                                        .dump());
                } else if (mode == "pending") {
                    sdk.SendMessage("QSPaymentTransactionFinished",
                                    nlohmann::json{{"purchases", {Purchase(sdk, id, 2)}}}.dump());
                    sdk.SendMessage("QSUpdateTransactionsFinished",
                                    nlohmann::json{{"purchases", {Purchase(sdk, id, 0)}}}.dump(),
                                    std::chrono::milliseconds(settings.value("pending_ms", 200)));
                } else {
                    sdk.SendMessage("QSPaymentTransactionFinished",
                                    nlohmann::json{{"purchases", {Purchase(sdk, id, 0)}}}.dump());
                }
                return Void();
            })
        .On("QuillStoreConsume", [](NativeSdk& sdk, const JavaArgs& args) {
            (void)Request(args);
            if (sdk.Settings().Store.value("consume_fail_once", false) && !ConsumeFailed.exchange(true)) {
                sdk.SendMessage("QSConsumeTransactionFailed", "{}");
            } else {
                sdk.SendMessage("QSConsumeTransactionFinished", "{}");
            }
            return Void();
        });
    classes.push_back(store);
}

}  // namespace NativeSdk
