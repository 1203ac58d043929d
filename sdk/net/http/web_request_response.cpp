/*
 * Reads progress and url from the live request behind a weak handle, and text and headers from a
 * finished response, with a neutral value where there is nothing to read.
 */
#include "sdk/net/http/web_request_response.h"

#include "sdk/net/http/response_headers.h"

namespace Quillfern::Backend {

float WebRequest::DownloadProgress() const {
    // The lock keeps the request alive for this call; once it is gone, progress reads 0, even
    // after a completed download.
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
    // Responses such as a watchdog timeout carry no headers at all, which reads the same as an
    // absent one.
    if (!Headers) {
        return {};
    }
    const std::string* value = FindHeader(*Headers, key);
    return value != nullptr ? *value : std::string();
}

}  // namespace Quillfern::Backend
