#include "sdk/store/products_handler.h"

namespace Quillfern::Store {

bool ProductsHandler::IsAllProductsLoaded() const {
    for (const auto& p : _products) {
        if (!p->IsDataLoaded()) return false;
    }
    return true;
}

bool ProductsHandler::TryAddProduct(const ProductInfoPtr& product) {
    if (!product || !_byStoreId.emplace(product->StoreId(), product).second) return false;
    _products.push_back(product);
    if (product->StoreProductType == StoreProductType::Consumable) _isConsumables = true;
    return true;
}

ProductInfoPtr ProductsHandler::TryGetProductByStoreId(const std::string& storeId) const {
    const auto it = _byStoreId.find(storeId);
    return it == _byStoreId.end() ? nullptr : it->second;
}

ProductInfoPtr ProductsHandler::GetProductByGameId(const std::string& productId) const {
    for (const auto& p : _products) {
        if (p->ProductId == productId) return p;
    }
    return nullptr;
}

std::optional<QuillStoreProductsRequestData> ProductsHandler::TryGetProductsRequestData() const {
    QuillStoreProductsRequestData request;
    for (const auto& p : _products) {
        if (!p->IsDataLoaded()) request.productIds.push_back(p->StoreId());
    }
    if (request.productIds.empty()) return std::nullopt;
    return request;
}

}  // namespace Quillfern::Store
