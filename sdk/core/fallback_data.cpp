#include "sdk/core/fallback_data.h"

namespace Quillfern::Core {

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
    return "{\"Code\": " + std::to_string(Code()) + ",\"Message\":\"" + ExceptionMessage() + "\"}";
}

std::string MessageFallbackData::ToString() const {
    return "{\"Code\": " + std::to_string(Code()) + ",\"Message\":\"" + Message + "\"}";
}

std::string ServerFallbackData::ToString() const {
    return "{\"Code\": " + std::to_string(Code()) + ",\"Message\":\"" + Message +
           "\",\"ServerCode\":" + std::to_string(ServerCode) + ",\"Url\":\"" + Url + "\"}";
}

}  // namespace Quillfern::Core
