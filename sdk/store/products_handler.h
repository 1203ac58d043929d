#pragma once
// ProductsHandler: the product list indexed by store id, in file order. The
// first product of a store id stays; later ones with that id are dropped.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/store/store_types.h"

namespace Quillfern::Store {

class ProductsHandler {
public:
    [[nodiscard]] const std::vector<ProductInfoPtr>& Products() const { return _products; }
    // Every product has its store details (true for an empty list).
    [[nodiscard]] bool IsAllProductsLoaded() const;
    // At least one consumable product was added.
    [[nodiscard]] bool IsConsumables() const { return _isConsumables; }

    // Adds the product when its store id is new.
    bool TryAddProduct(const ProductInfoPtr& product);
    [[nodiscard]] ProductInfoPtr TryGetProductByStoreId(const std::string& storeId) const;
    // The first product with that game id, or null.
    [[nodiscard]] ProductInfoPtr GetProductByGameId(const std::string& productId) const;
    // The store ids of the products still without details, in list order; none when all have them.
    [[nodiscard]] std::optional<QuillStoreProductsRequestData> TryGetProductsRequestData() const;

private:
    std::vector<ProductInfoPtr> _products;
    std::map<std::string, ProductInfoPtr> _byStoreId;
    bool _isConsumables = false;
};

}  // namespace Quillfern::Store
