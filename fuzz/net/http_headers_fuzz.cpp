// Header names and values from outside (server settings, remote config, the
// caller's maps) through every header check: the provider's validator, the
// engine's token checks and its case-insensitive list, and the response's
// header lookup. Input: "name:value" lines; a line without ':' is a name
// whose value is missing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/http_headers.h"
#include "sdk/net/http/header_validator.h"
#include "sdk/net/http/web_request_response.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quillfern::Backend;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    WebHeaders headers;
    ResponseHeaders response;
    Engine::HttpHeaderList list;
    for (std::size_t at = 0; at <= text.size();) {
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const auto line = text.substr(at, end - at);
        at = end + 1;
        const auto colon = line.find(':');
        std::string name(line.substr(0, colon));
        std::optional<std::string> value;
        if (colon != std::string_view::npos) value = std::string(line.substr(colon + 1));
        HeaderErrorType error = HeaderErrorType::None;
        const bool valid = HeaderValidator::ValidateHeaderKeyValue(name, value, error);
        if (valid != (error == HeaderErrorType::None)) __builtin_trap();
        (void)HeaderErrorTypeName(error);
        if (Engine::IsHttpToken(name) && Engine::IsSafeHeaderValue(value.value_or(""))) {
            list.Set(name, value.value_or(""));
            if (!list.Find(name)) __builtin_trap();
        }
        (void)Engine::EqualsIgnoreCase(name, value.value_or(""));
        response.emplace(name, value.value_or(""));
        headers.emplace_back(std::move(name), std::move(value));
    }
    std::optional<WebHeaders> valid;
    int logged = 0;
    (void)HeaderValidatorInternal::ValidateHeadersWithAnalytics(headers, "http://127.0.0.1/", false, valid,
                                                                [&logged](const std::string&) { ++logged; });
    if (valid && valid->size() + logged != headers.size()) __builtin_trap();
    const WebRequestResponse answer(true, response, std::nullopt, nullptr);
    for (const auto& [name, value] : headers) (void)answer.GetHeader(name);
    return 0;
}
