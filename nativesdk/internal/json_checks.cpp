#include "nativesdk/internal/json_checks.h"

#include <span>

#include "engine/platform/file_system.h"

namespace NativeSdk {

bool NestingWithin(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

std::optional<nlohmann::json> ParseBounded(std::string_view text, std::string* error) {
    if (!NestingWithin(text)) {
        if (error) *error = "the text nests deeper than " + std::to_string(MaxJsonNesting) + " levels";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // parse_error, and out_of_range for 1e400
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    std::string text;
    if (!Engine::FileSystem::ReadAllText(file.string(), text, MaxRecordFileBytes)) return std::nullopt;
    return ParseBounded(text);
}

bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& value) {
    const std::string text = value.dump(1);
    const auto written = Engine::FileSystem::WriteAtomic(
        file.string(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return written.Ok();
}

}  // namespace NativeSdk
