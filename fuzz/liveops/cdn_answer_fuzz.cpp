// Reads arbitrary bytes as the live-ops service's CDN-base answer, the way the
// backend client does: parse, then take the bases or the error text. Only the
// JSON library's error may escape the parser; any crash, sanitizer report or
// other exception is a fault, and so is an answer with neither bases nor an
// error text.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "sdk/liveops/core/backend/live_ops_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Quillfern::Json::StandardJsonProvider json;
    std::optional<LiveOps::CdnResponse> answer;
    try {
        answer = LiveOps::LiveOpsAnswers::ParseCdn(std::string_view(reinterpret_cast<const char*>(data), size), json);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    std::string error;
    const auto bases = LiveOps::LiveOpsAnswers::CdnBases(answer, error);
    if (!bases && error.empty() && !(answer && answer->errors && !answer->errors->empty())) __builtin_trap();
    return 0;
}
