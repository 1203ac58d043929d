#pragma once
// TitleChangeWatch: tells when a title has changed its text or its width since it was last
// measured (its language's text comes after its window laid it out, and a narrower box wraps it
// anew), so that a row that grows with its title measures it only then.

#include <cmath>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Menus {

class TitleChangeWatch {
public:
    [[nodiscard]] bool Changed(const Engine::UI::Text* title) {
        if (!title) return false;
        const float width = static_cast<const Engine::UI::RectTransform&>(title->GetTransform()).Size().x;
        if (title->GetText() == _text && std::abs(width - _width) < 0.5f) return false;
        _text = title->GetText();
        _width = width;
        return true;
    }

private:
    std::string _text;
    float _width = -1;
};

}  // namespace Harrowdeck::Menus
