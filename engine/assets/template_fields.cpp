/*
 * Checks that a JSON value has the expected form and only then copies it into the caller's target;
 * otherwise the target keeps its old value and the answer says what was expected.
 */
#include "engine/assets/template_fields.h"

namespace Engine::Assets {

using nlohmann::json;

FieldError ReadFloat(const json& j, float& out) {
    if (!j.is_number()) return "a number is expected";
    out = j.get<float>();
    return std::nullopt;
}

FieldError ReadBool(const json& j, bool& out) {
    if (!j.is_boolean()) return "true or false is expected";
    out = j.get<bool>();
    return std::nullopt;
}

// 1.0 is refused, since the JSON library keeps it as a floating-point number; 1 passes.
FieldError ReadInt(const json& j, int& out) {
    if (!j.is_number_integer()) return "an integer is expected";
    out = j.get<int>();
    return std::nullopt;
}

FieldError ReadString(const json& j, std::string& out) {
    if (!j.is_string()) return "a text is expected";
    out = j.get<std::string>();
    return std::nullopt;
}

FieldError ReadVector2(const json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return "[x, y] is expected";
    out = {j[0].get<float>(), j[1].get<float>()};
    return std::nullopt;
}

FieldError ReadColor(const json& j, UI::Color& out) {
    if (!j.is_string()) return "a colour \"#RRGGBB\" or \"#RRGGBBAA\" is expected";
    auto c = UI::ColorFromHex(j.get<std::string>());
    // A text that is no hex colour, such as "red", gets the same message as a value that is no
    // text.
    if (!c) return "a colour \"#RRGGBB\" or \"#RRGGBBAA\" is expected";
    out = *c;
    return std::nullopt;
}

}  // namespace Engine::Assets
