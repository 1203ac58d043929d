#pragma once
// How the editor reads numbers out of its text fields: unreadable text puts
// the stored value back into the field and changes nothing.

#include <string>

namespace Engine::UI {
class InputField;
}

namespace Harrowdeck::Tools {

class GameEditorExtenstion {
public:
    static constexpr float _Epsilon = 0.001f;

    // A whole number; a negative one becomes its absolute value, written
    // back into the field. Changed when it differs from `stored`.
    static bool CheckIntValue(Engine::UI::InputField* field, const std::string& text, int stored, int& value);
    // A number; changed when it differs from `stored` by _Epsilon or more.
    static bool CheckFloatValue(Engine::UI::InputField* field, const std::string& text, float stored, float& value);
    // Fixed point with two decimals.
    [[nodiscard]] static std::string FormatFloat(float value);
};

}  // namespace Harrowdeck::Tools
