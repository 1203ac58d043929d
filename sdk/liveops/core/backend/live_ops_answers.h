#pragma once
// Readers of the live-ops service's two JSON answers, apart from the
// requests so that they can be exercised on their own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/persistence/stores/json_provider.h"

namespace LiveOps {

// The CDN answer: {"success":bool,"content":{"api":[bases]},"errors":[texts]}.
struct CdnResponseUrls {
    std::optional<std::vector<std::string>> api;
};
struct CdnResponse {
    bool success = false;
    std::optional<CdnResponseUrls> content;
    std::optional<std::vector<std::string>> errors;
};

class LiveOpsAnswers {
public:
    // The event list of an answer body; nullopt for a JSON null. Throws the
    // JSON library's error for a text that is not JSON or not the record.
    static std::optional<LiveOpsConfig> ParseConfig(std::string_view text, const Quillfern::Json::IJsonProvider& json);
    // The CDN answer record; nullopt for a JSON null. Throws as above.
    static std::optional<CdnResponse> ParseCdn(std::string_view text, const Quillfern::Json::IJsonProvider& json);
    // The bases of a CDN answer, or nullopt with the error text: the
    // "errors" joined by line feeds, or "result is null".
    static std::optional<std::vector<std::string>> CdnBases(const std::optional<CdnResponse>& answer,
                                                            std::string& error);
};

}  // namespace LiveOps
