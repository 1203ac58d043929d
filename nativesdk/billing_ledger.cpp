#include "nativesdk/billing_ledger.h"

#include <algorithm>
#include <mutex>

#include "nativesdk/internal/json_checks.h"

namespace NativeSdk {
namespace {

std::mutex& LedgerMutex() {
    static std::mutex mutex;
    return mutex;
}

// An owned purchase as the books keep it: the members read, where present,
// of their kinds.
bool IsPurchase(const nlohmann::json& p) {
    return FieldKindFits<std::string>(p, "productId") && FieldKindFits<std::string>(p, "purchaseToken") &&
           FieldKindFits<int>(p, "purchaseState");
}

}  // namespace

// A file of another shape, or with entries that are not purchases, reads as
// empty books.
nlohmann::json BillingLedger::Read() const {
    auto books = ReadJsonFile(_file);
    if (!books || !books->is_object() || !FieldKindFits<std::int64_t>(*books, "next_order") ||
        !books->contains("owned") || !(*books)["owned"].is_array() ||
        !std::all_of((*books)["owned"].begin(), (*books)["owned"].end(), IsPurchase)) {
        return {{"next_order", 1}, {"owned", nlohmann::json::array()}};
    }
    return *books;
}

void BillingLedger::Write(const nlohmann::json& books) const {
    WriteJsonFile(_file, books);
}

nlohmann::json BillingLedger::Add(const std::string& packageName, const std::string& storeId, int state) {
    std::lock_guard lock(LedgerMutex());
    auto books = Read();
    const std::int64_t n = FieldOr(books, "next_order", std::int64_t{1});
    books["next_order"] = n + 1;
    nlohmann::json purchase = {{"packageName", packageName},
                               {"productId", storeId},
                               {"purchaseTime", 1'700'000'000'000LL + n},
                               {"developerPayload", ""},
                               {"orderId", "GPA.desktop-" + std::to_string(n)},
                               {"purchaseState", state},
                               {"purchaseToken", "purchase-" + std::to_string(n)},
                               {"quantity", 1}};
    books["owned"].push_back(purchase);
    Write(books);
    return purchase;
}

nlohmann::json BillingLedger::Complete(const std::string& token) {
    std::lock_guard lock(LedgerMutex());
    auto books = Read();
    for (auto& p : books["owned"]) {
        if (FieldOr(p, "purchaseToken", std::string()) == token && FieldOr(p, "purchaseState", 0) == 2) {
            p["purchaseState"] = 1;
            Write(books);
            return p;
        }
    }
    return nullptr;
}

bool BillingLedger::Consume(const std::string& storeId) {
    std::lock_guard lock(LedgerMutex());
    auto books = Read();
    auto& owned = books["owned"];
    for (auto it = owned.begin(); it != owned.end(); ++it) {
        if (FieldOr(*it, "productId", std::string()) == storeId && FieldOr(*it, "purchaseState", 0) != 2) {
            owned.erase(it);
            Write(books);
            return true;
        }
    }
    return false;
}

std::vector<nlohmann::json> BillingLedger::Owned() const {
    std::lock_guard lock(LedgerMutex());
    const auto books = Read();
    return {books["owned"].begin(), books["owned"].end()};
}

}  // namespace NativeSdk
