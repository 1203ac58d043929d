#pragma once
// A label that keeps to one line and takes the largest size in [minSize, maxSize] at which its
// text fits its box, in width and in height (a language with taller lines or longer words is
// drawn smaller rather than out of its box).

#include "engine/ui/text.h"

namespace Quillfern::UI::Templates {

inline void FitOnOneLine(Engine::UI::Text& text, float minSize, float maxSize) {
    auto settings = text.Settings();
    settings.autoSize = true;
    settings.minSize = minSize;
    settings.maxSize = maxSize;
    settings.wrap = false;
    text.SetSettings(settings);
}

}  // namespace Quillfern::UI::Templates
