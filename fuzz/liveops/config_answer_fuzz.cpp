// Reads arbitrary bytes as the live-ops service's event-list answer, the way
// the backend client does. A text that is not the record may only throw the
// JSON library's error; any crash, sanitizer report or other exception is a
// fault, and so is a list that was read, written again and then reads back
// different. Valid entries are also validated and compared.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "sdk/liveops/core/backend/live_ops_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Quillfern::Json::StandardJsonProvider json;
    std::optional<LiveOps::LiveOpsConfig> config;
    try {
        config =
            LiveOps::LiveOpsAnswers::ParseConfig(std::string_view(reinterpret_cast<const char*>(data), size), json);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    if (!config) return 0;
    const auto back = json.FromJson<LiveOps::LiveOpsConfig>(json.ToJson(*config));
    if (!LiveOps::LiveOpsConfig::Equals(&*config, &back) || nlohmann::json(back) != nlohmann::json(*config)) {
        __builtin_trap();
    }
    if (config->content) {
        for (auto event : *config->content) {
            std::optional<std::string> error;
            (void)event.IsValid(error);
            (void)event.GetPackIds();
            event.Update(&event);
        }
    }
    return 0;
}
