#include "sdk/persistence/stores/json_provider.h"

namespace Quillfern::Json {

std::string StandardJsonProvider::Dump(const nlohmann::json& value) const { return value.dump(); }
nlohmann::json StandardJsonProvider::Parse(std::string_view text) const { return nlohmann::json::parse(text); }

std::string EngineJsonProvider::Dump(const nlohmann::json& value) const {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
nlohmann::json EngineJsonProvider::Parse(std::string_view text) const { return nlohmann::json::parse(text); }

}  // namespace Quillfern::Json
