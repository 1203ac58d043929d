#pragma once
// Dates as the JSON documents of older versions wrote them: ISO 8601 text
// ("2021-02-03T00:00:00", with an optional fraction and "Z" or an offset).

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Harrowdeck::Migration {

struct IsoDateText {
    // "yyyy-MM-ddTHH:mm:ss", a 7-digit fraction when there is one, and "Z"
    // for a UTC date.
    [[nodiscard]] static std::string Format(const Engine::DateTime& date);
    // The date of the text; a "Z" date is UTC, one with an offset is turned
    // into local time, one without is unspecified. Nothing for other text.
    [[nodiscard]] static std::optional<Engine::DateTime> Parse(std::string_view text);
};

}  // namespace Harrowdeck::Migration
