/*
 * Turns the text of input fields into numbers and tells whether the stored value would change.
 * When the text is refused, the caller's value is set to the stored one, so it can be used
 * whatever the result.
 */
#include "game/tools/rules_editor/field_values.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/ui/input_field.h"

namespace Harrowdeck::Tools {

namespace {

// The whole text is the number (a leading "+" allowed).
template <typename T>
bool Parse(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus, so the plus is skipped here; a lone "+" then
    // counts as empty.
    if (begin != end && *begin == '+') ++begin;
    if (begin == end) return false;
    const auto [next, error] = std::from_chars(begin, end, out);
    // "12a" stops at the "a" and is refused.
    return error == std::errc() && next == end;
}

void Show(Engine::UI::InputField* field, std::string text) {
    if (field) field->SetText(std::move(text));
}

}  // namespace

bool GameEditorExtenstion::CheckIntValue(Engine::UI::InputField* field, const std::string& text, int stored,
                                         int& value) {
    long long number = 0;
    // Read as long long so that "-2147483648" is seen to have an absolute value too large for int.
    if (!Parse(text, number) || std::llabs(number) > std::numeric_limits<int>::max()) {
        Show(field, std::to_string(stored));
        value = stored;
        return false;
    }
    if (number < 0) {
        number = -number;
        Show(field, std::to_string(number));
    }
    value = static_cast<int>(number);
    return value != stored;
}

bool GameEditorExtenstion::CheckFloatValue(Engine::UI::InputField* field, const std::string& text, float stored,
                                           float& value) {
    float number = 0;
    // std::from_chars also reads "inf" and "nan", which are refused here.
    if (!Parse(text, number) || !std::isfinite(number)) {
        Show(field, FormatFloat(stored));
        value = stored;
        return false;
    }
    value = number;
    return std::fabs(number - stored) >= _Epsilon;
}

std::string GameEditorExtenstion::FormatFloat(float value) {
    return fmt::format("{:.2f}", value);
}

}  // namespace Harrowdeck::Tools
