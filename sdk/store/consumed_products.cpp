#include "sdk/store/consumed_products.h"

#include <algorithm>

#include "engine/platform/preference_store.h"
#include "sdk/store/store_json.h"

namespace Quillfern::Store {

ConsumedProducts::ConsumedProducts(const ProductsHandler& productsHandler) : _productsHandler(productsHandler) {
    std::string text;
    if (_saveHelper.TryToRead(_ConsumedKey, text)) {
        // A damaged record reads as empty (and is reported); the billing module's own state and
        // the game's credited list still keep a purchase from counting twice.
        if (auto parsed = ParseTransactionResult(text); parsed.Ok()) {
            _consumedProducts = std::move(parsed.Value());
        } else {
            _saveHelper.ReportDamaged(_ConsumedKey, parsed.ErrorMessage());
        }
        return;
    }
    Engine::PreferenceStore prefs;
    if (const auto old = prefs.GetString(_ConsumedOldKey)) {
        auto parsed = ParseTransactionResult(*old);
        _consumedProducts = parsed.Ok() ? std::move(parsed.Value()) : TransactionResultAndroid::Empty();
        Save();
        prefs.DeleteKey(_ConsumedOldKey);
        return;
    }
    Save();
}

bool ConsumedProducts::Contains(const IapResultItem& item) const {
    return std::any_of(_consumedProducts.purchases.begin(), _consumedProducts.purchases.end(),
                       [&](const IapResultItem& c) { return c.IsSameOrder(item); });
}

void ConsumedProducts::SaveConsumedProduct(const IapResultItem& item) {
    if (Contains(item)) return;
    _consumedProducts.purchases.push_back(item);
    Save();
}

std::vector<IapResultItem> ConsumedProducts::GetProducts(const TransactionResultAndroid& result) const {
    if (!_productsHandler.IsConsumables() || _consumedProducts.purchases.empty()) return result.purchases;
    std::vector<IapResultItem> out;
    for (const auto& item : result.purchases) {
        if (!Contains(item)) out.push_back(item);
    }
    return out;
}

void ConsumedProducts::Save() {
    _saveHelper.Save(_ConsumedKey, ToJson(_consumedProducts));
}

}  // namespace Quillfern::Store
