#include "sdk/persistence/stores/json_provider.h"

#include <cmath>

namespace Quillfern::Json {

namespace {

// Nesting no stored value needs; deeper text is refused while it is parsed
// (copying or printing a deeper value would recurse that deep).
constexpr int MaxDepth = 128;

// Parses the text for a record's from_json, which converts a float read
// into an integer member with a cast that is undefined out of the member's
// range. So a number with a fraction-free value is kept as an integer (an
// integer narrowing is defined), numbers beyond 64 bits are refused, and so
// are numbers with a fraction beyond 32 bits: no stored record has a float
// member, and an integer member of 32 bits or more then reads any number that
// remains. (A member narrower than 32 bits can still meet a fraction out of
// its range, e.g. 300.5 for an 8-bit member.)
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
            if (d == std::trunc(d)) {
                value = static_cast<std::int64_t>(d);
            } else if (!(std::fabs(d) < 2147483648.0)) {
                throw nlohmann::json::out_of_range::create(406, "number out of range: " + value.dump(), nullptr);
            }
        }
        return true;
    });
}

}  // namespace

std::string StandardJsonProvider::Dump(const nlohmann::json& value) const {
    return value.dump();
}
nlohmann::json StandardJsonProvider::Parse(std::string_view text) const {
    return ParseChecked(text);
}

std::string EngineJsonProvider::Dump(const nlohmann::json& value) const {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
nlohmann::json EngineJsonProvider::Parse(std::string_view text) const {
    return ParseChecked(text);
}

}  // namespace Quillfern::Json
