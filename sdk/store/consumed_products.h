#pragma once
// ConsumedProducts: the consumed-purchase record, kept as JSON under
// "consumed_products" by the bridge's save helper (no backups), so that a
// consumable the module reports again is not handed out twice. Reads the
// record of older versions from the preference key "QuillStore.Consumed"
// once and deletes that key. The record only grows.

#include <string>
#include <vector>

#include "sdk/native/storage/wrapper_save_helper.h"
#include "sdk/store/products_handler.h"
#include "sdk/store/store_types.h"

namespace Quillfern::Store {

class ConsumedProducts {
public:
    static constexpr const char* _ConsumedKey = "consumed_products";
    static constexpr const char* _ConsumedOldKey = "QuillStore.Consumed";

    explicit ConsumedProducts(const ProductsHandler& productsHandler);

    // Appends the item unless the same order (id and time) is recorded; saves the record.
    void SaveConsumedProduct(const IapResultItem& item);
    // The report's items in order, without those already consumed; unfiltered
    // when the product list has no consumable or nothing is recorded.
    [[nodiscard]] std::vector<IapResultItem> GetProducts(const TransactionResultAndroid& result) const;
    [[nodiscard]] bool Contains(const IapResultItem& item) const;

private:
    void Save();

    Native::WrapperSaveHelper _saveHelper{0};
    const ProductsHandler& _productsHandler;
    TransactionResultAndroid _consumedProducts;
};

}  // namespace Quillfern::Store
