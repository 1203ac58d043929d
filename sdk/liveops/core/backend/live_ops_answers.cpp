/*
 * Parses the service's config and CDN answers, and takes the list of base addresses from the
 * latter. A JSON null becomes an empty optional, while a CDN answer of another shape than an
 * object throws. CdnBases turns an answer without addresses into an error text for the caller.
 */
#include "sdk/liveops/core/backend/live_ops_answers.h"

#include <nlohmann/json.hpp>

namespace LiveOps {

namespace {

// A missing key and a null both leave the field empty; a wrong type throws.
template <typename T>
void ReadOptional(const nlohmann::json& j, const char* key, std::optional<T>& field) {
    const auto it = j.find(key);
    if (it != j.end() && !it->is_null()) field = it->template get<T>();
}

void RequireObject(const nlohmann::json& j) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "CDN answer is not an object", &j);
}

}  // namespace

std::optional<LiveOpsConfig> LiveOpsAnswers::ParseConfig(std::string_view text,
                                                         const Quillfern::Json::IJsonProvider& json) {
    const nlohmann::json value = json.Parse(text);
    if (value.is_null()) return std::nullopt;
    return value.get<LiveOpsConfig>();
}

std::optional<CdnResponse> LiveOpsAnswers::ParseCdn(std::string_view text, const Quillfern::Json::IJsonProvider& json) {
    const nlohmann::json value = json.Parse(text);
    if (value.is_null()) return std::nullopt;
    RequireObject(value);
    CdnResponse answer;
    if (const auto it = value.find("success"); it != value.end() && !it->is_null()) it->get_to(answer.success);
    // The content is set even if "api" is missing, so CdnBases has to check both levels.
    if (const auto it = value.find("content"); it != value.end() && !it->is_null()) {
        RequireObject(*it);
        CdnResponseUrls urls;
        ReadOptional(*it, "api", urls.api);
        answer.content = std::move(urls);
    }
    ReadOptional(value, "errors", answer.errors);
    return answer;
}

// On success error is left as it was, and an empty address list counts as success too.
std::optional<std::vector<std::string>> LiveOpsAnswers::CdnBases(const std::optional<CdnResponse>& answer,
                                                                 std::string& error) {
    if (answer && answer->content && answer->content->api) return answer->content->api;
    error = "result is null";
    if (answer && answer->errors && !answer->errors->empty()) {
        // The service's own errors replace the default text, joined by line breaks with none at
        // the end.
        error.clear();
        for (std::size_t i = 0; i < answer->errors->size(); ++i) {
            if (i > 0) error += '\n';
            error += (*answer->errors)[i];
        }
    }
    return std::nullopt;
}

}  // namespace LiveOps
