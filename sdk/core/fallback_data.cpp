#include "sdk/core/fallback_data.h"

#include <nlohmann/json.hpp>

namespace Quillfern::Core {
namespace {

// A text as a quoted JSON string: quotes, backslashes and control characters
// escaped, bytes that are not UTF-8 replaced, so the record stays one valid
// JSON object whatever an error message or address holds.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string StorageFallbackData::ToString() const {
    return "{\"Code\": " + std::to_string(Code()) + ",\"Available\":" + std::to_string(AvailableSpace) +
           ",\"Required\":" + std::to_string(RequiredStorageSpace) + "}";
}

std::string NetworkFallbackData::ToString() const {
    return "{\"Code\": " + std::to_string(Code()) + "}";
}

std::string ExceptionFallbackData::ExceptionMessage() const {
    if (!Exception) return {};
    try {
        std::rethrow_exception(Exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string ExceptionFallbackData::ToString() const {
    return "{\"Code\": " + std::to_string(Code()) + ",\"Message\":" + Quoted(ExceptionMessage()) + "}";
}

std::string MessageFallbackData::ToString() const {
    return "{\"Code\": " + std::to_string(Code()) + ",\"Message\":" + Quoted(Message) + "}";
}

std::string ServerFallbackData::ToString() const {
    return "{\"Code\": " + std::to_string(Code()) + ",\"Message\":" + Quoted(Message) +
           ",\"ServerCode\":" + std::to_string(ServerCode) + ",\"Url\":" + Quoted(Url) + "}";
}

}  // namespace Quillfern::Core
