#include "sdk/persistence/stores/json_provider.h"

#include <cmath>

namespace Quillfern::Json {

namespace {

// Nesting no stored value needs; deeper text is refused while it is parsed
// (copying or printing a deeper value would recurse that deep).
constexpr int MaxDepth = 128;

// Parses the text for a record's from_json. A number with a fraction-free
// value is kept as an integer, so that reading it into an integer member is
// an integer narrowing (defined) and not a float-to-integer conversion out of
// range (undefined); numbers beyond 64 bits are refused, as they fit no
// integer member.
nlohmann::json ParseChecked(std::string_view text) {
    return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t event, nlohmann::json& value) {
        if (depth > MaxDepth) {
            throw nlohmann::json::out_of_range::create(406, "the text nests deeper than 128 levels", nullptr);
        }
        if (event == nlohmann::json::parse_event_t::value && value.is_number_float()) {
            const double d = value.get<double>();
            if (!(std::fabs(d) < 9223372036854775808.0)) {
                throw nlohmann::json::out_of_range::create(406, "number out of range: " + value.dump(), nullptr);
            }
            if (d == std::trunc(d)) value = static_cast<std::int64_t>(d);
        }
        return true;
    });
}

}  // namespace

std::string StandardJsonProvider::Dump(const nlohmann::json& value) const { return value.dump(); }
nlohmann::json StandardJsonProvider::Parse(std::string_view text) const { return ParseChecked(text); }

std::string EngineJsonProvider::Dump(const nlohmann::json& value) const {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
nlohmann::json EngineJsonProvider::Parse(std::string_view text) const { return ParseChecked(text); }

}  // namespace Quillfern::Json
