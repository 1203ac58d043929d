#include "sdk/net/http/web_request_response.h"

namespace Quillfern::Backend {

float WebRequest::DownloadProgress() const {
    const auto request = _request.lock();
    return request != nullptr ? request->DownloadProgress() : 0.0f;
}

float WebRequest::UploadProgress() const {
    const auto request = _request.lock();
    return request != nullptr ? request->UploadProgress() : 0.0f;
}

std::optional<std::string> WebRequest::Url() const {
    const auto request = _request.lock();
    if (request == nullptr) {
        return std::nullopt;
    }
    return request->Url();
}

std::string WebRequestResponse::GetText() const {
    if (!Bytes || Bytes->empty()) {
        return {};
    }
    return {Bytes->begin(), Bytes->end()};
}

std::string WebRequestResponse::GetHeader(const std::string& key) const {
    if (!Headers) {
        return {};
    }
    auto it = Headers->find(key);
    return it != Headers->end() ? it->second : std::string();
}

}  // namespace Quillfern::Backend
