#pragma once
// JSON forms of the store's records: the module's wire records (parsed
// defensively: a bad message gives an error, never an exception), the
// product file, and the request texts sent to the module, written with a
// JSON writer so that any id is escaped (plain ids give the same text a
// hand-made string would).

#include <string>

#include "engine/core/result.h"
#include "sdk/store/store_types.h"

namespace Quillfern::Store {

[[nodiscard]] Engine::Result<StoreDataAndroid> ParseStoreData(const std::string& json);
[[nodiscard]] Engine::Result<TransactionResultAndroid> ParseTransactionResult(const std::string& json);
[[nodiscard]] Engine::Result<QuillStoreErrorMessage> ParseStoreError(const std::string& json);
// The product file: {"Products":[{"ProductId":…,"StoreProductType":0,…}]}.
// Fails naming `fileName`.
[[nodiscard]] Engine::Result<StoreConfigData> ParseStoreConfig(const std::string& json, const std::string& fileName);

[[nodiscard]] std::string ToJson(const TransactionResultAndroid& result);
[[nodiscard]] std::string ToJson(const QuillStoreInitParams& params);
[[nodiscard]] std::string ToJson(const QuillStoreProductsRequestData& request);
// {"productId":"ID"} or {"productId":"ID","offerToken":"TOKEN"}.
[[nodiscard]] std::string BuyRequestJson(const std::string& storeId, const std::string& offerToken);
// {"productId": "ID"} (a blank after the colon, as the module has always received it).
[[nodiscard]] std::string ConsumeRequestJson(const std::string& storeId);

}  // namespace Quillfern::Store
