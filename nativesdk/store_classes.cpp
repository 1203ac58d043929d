// Billing: products, purchases and consumption, answered from the settings
// by messages from the native thread. With the engine running and no answer
// set in the settings, a purchase asks the player in the stand-in's purchase
// window (store_window.h) which answer to give. Purchases are kept in the stand-in's
// books (billing_ledger.h) until consumed, and reported again on every
// "QuillStoreInit", as a store account reports what it still owns.

#include <atomic>

#include "engine/core/world.h"

#include "nativesdk/billing_ledger.h"
#include "nativesdk/internal/json_checks.h"
#include "nativesdk/internal/stand_in_class.h"
#include "nativesdk/native_sdk.h"
#include "nativesdk/store_window.h"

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

std::string RequestedId(const JavaArgs& args) {
    const auto request = Request(args);
    const auto it = request.find("productId");
    return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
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

BillingLedger Ledger(const NativeSdk& sdk) {
    return BillingLedger(sdk.Options().DataFolder);
}

// Sends every purchase still owned as one transaction report.
void ReportOwned(NativeSdk& sdk, std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
    const auto owned = Ledger(sdk).Owned();
    if (owned.empty()) return;
    sdk.SendMessage("QSUpdateTransactionsFinished", nlohmann::json{{"purchases", owned}}.dump(), delay);
}

// A pending purchase clears after "pending_ms"; the module then reports what it owns.
void CompleteLater(NativeSdk& sdk, const std::string& token) {
    const auto delay = std::chrono::milliseconds(sdk.Settings().Store.value("pending_ms", 200));
    const auto folder = sdk.Options().DataFolder;
    sdk.Looper().PostDelayed(delay, [folder, token] {
        const auto sdk = NativeSdk::Current();
        if (!sdk || sdk->Options().DataFolder != folder) return;
        if (Ledger(*sdk).Complete(token).is_null()) return;
        ReportOwned(*sdk);
    });
}

// The answer to the next purchase: the next entry of "script" when there is
// one, else "purchase" of the settings ("purchase", "pending", "cancel", "fail").
std::atomic<std::size_t> ScriptIndex{0};
std::atomic<bool> ConsumeFailed{false};

std::string NextOutcome(const nlohmann::json& settings) {
    if (const auto it = settings.find("script"); it != settings.end() && it->is_array()) {
        const auto i = ScriptIndex++;
        if (i < it->size() && (*it)[i].is_string()) return (*it)[i].get<std::string>();
    }
    return settings.value("purchase", std::string("purchase"));
}

void SendError(NativeSdk& sdk, const char* message, int code, const char* text) {
    sdk.SendMessage(message, nlohmann::json{{"errorCode", code}, {"errorDescription", text}}.dump());
}

// The window asks when the engine runs, "window" is not switched off and
// neither "script" nor "purchase" fixes the answer.
bool UseWindow(const nlohmann::json& settings) {
    const auto window = settings.find("window");
    const bool on = window == settings.end() || !window->is_boolean() || window->get<bool>();
    return on && !settings.contains("script") && !settings.contains("purchase") && Engine::World::Current() != nullptr;
}

nlohmann::json ProductOf(const nlohmann::json& settings, const std::string& id) {
    if (const auto it = settings.find("products"); it != settings.end() && it->is_array()) {
        for (const auto& p : *it) {
            if (p.is_object() && p.value("productId", std::string()) == id) return p;
        }
    }
    return DefaultProduct(id);
}

std::string PriceOf(const nlohmann::json& settings, const std::string& id) {
    const auto product = ProductOf(settings, id);
    const auto offer = product.find("oneTimePurchaseOfferDetails");
    if (offer == product.end() || !offer->is_object()) return "(no price)";
    return offer->value("formattedPrice", std::string("(no price)"));
}

void AnswerPurchase(NativeSdk& sdk, const std::string& id, const std::string& outcome) {
    const auto settings = sdk.Settings().Store;
    if (outcome == "fail") {
        SendError(sdk, "QSPaymentTransactionFailed", settings.value("error_code", 6), "purchase failed");
    } else if (outcome == "cancel") {
        SendError(sdk, "QSPaymentTransactionFailed", 1, "user canceled");
    } else if (outcome == "pending") {
        const auto purchase = Ledger(sdk).Add(sdk.Options().PackageId, id, 2);
        sdk.SendMessage("QSPaymentTransactionFinished", nlohmann::json{{"purchases", {purchase}}}.dump());
        CompleteLater(sdk, purchase["purchaseToken"].get<std::string>());
    } else {
        const auto purchase = Ledger(sdk).Add(sdk.Options().PackageId, id, 1);
        sdk.SendMessage("QSPaymentTransactionFinished", nlohmann::json{{"purchases", {purchase}}}.dump());
    }
}

}  // namespace

void AddStoreClasses(ClassList& classes) {
    auto store = std::make_shared<StandInClass>("com.quillfern.billing.engine.BillingPlugin");
    store
        ->On("QuillStoreInit",
             [](NativeSdk& sdk, const JavaArgs&) {
                 ConsumeFailed = false;
                 ScriptIndex = 0;
                 for (const auto& p : Ledger(sdk).Owned()) {
                     if (p.value("purchaseState", 0) == 2) CompleteLater(sdk, p.value("purchaseToken", ""));
                 }
                 ReportOwned(sdk);
                 return Void();
             })
        .On("QuillStoreLoad",
            [](NativeSdk& sdk, const JavaArgs& args) {
                const auto settings = sdk.Settings().Store;
                if (settings.value("load_fails", false)) {
                    SendError(sdk, "QSProductsRequestFailed", settings.value("error_code", 1), "products unavailable");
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
                const auto id = RequestedId(args);
                if (UseWindow(settings)) {
                    const auto folder = sdk.Options().DataFolder;
                    StoreWindow::Ask(id, PriceOf(settings, id), [folder, id](const std::string& outcome) {
                        const auto current = NativeSdk::Current();
                        if (!current || current->Options().DataFolder != folder) return;
                        AnswerPurchase(*current, id, outcome);
                    });
                    return Void();
                }
                AnswerPurchase(sdk, id, NextOutcome(settings));
                return Void();
            })
        .On("QuillStoreConsume", [](NativeSdk& sdk, const JavaArgs& args) {
            const auto settings = sdk.Settings().Store;
            const bool failNow = settings.value("consume_fails", false) ||
                                 (settings.value("consume_fail_once", false) && !ConsumeFailed.exchange(true));
            if (!failNow && Ledger(sdk).Consume(RequestedId(args))) {
                sdk.SendMessage("QSConsumeTransactionFinished", "{}");
            } else {
                sdk.SendMessage("QSConsumeTransactionFailed", "{}");
            }
            return Void();
        });
    classes.push_back(store);
}

}  // namespace NativeSdk
