#include "nativesdk/internal/json_checks.h"

#include <fstream>
#include <sstream>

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
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return ParseBounded(text.str());
}

void WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& value) {
    const auto temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << value.dump(1);
        out.flush();
    }
    std::filesystem::rename(temp, file);
}

}  // namespace NativeSdk
