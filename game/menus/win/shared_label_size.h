#pragma once
// SharedLabelSize: the labels of one panel (the rows of a records table) print
// at one size, the smallest at which each of them fits its box; every label
// shrinks no further than its own minimum and grows no larger than its own
// size. It measures again when a label's text, box or the screen's scale
// changes (a language switch, a rotation).

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace Engine::UI {
class Text;
}

namespace Harrowdeck::Menus {

class SharedLabelSize : public Engine::Behaviour {
public:
    // Paths of the labels under this object ("Cell4/Label").
    std::vector<std::string> Labels;

    // Measures and applies the shared size now.
    void Apply();
    // The size in force (0 before the first measure).
    [[nodiscard]] float Size() const { return _size; }

protected:
    void LateUpdate() override;

private:
    [[nodiscard]] std::vector<Engine::UI::Text*> Texts() const;
    [[nodiscard]] std::string Signature(const std::vector<Engine::UI::Text*>& texts) const;

    std::vector<float> _ownSizes;  // each label's size as built, the most it grows to
    std::string _measured;
    float _size = 0;
};

}  // namespace Harrowdeck::Menus
