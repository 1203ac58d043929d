#pragma once
// Two marks that a menu window template puts on its parts and the window
// applies when it shows: a text that shows a key in the current language,
// and a rectangle that mirrors left and right in right-to-left languages
// (anchors, pivot and position, and the side its own text keeps to; parts
// inside it keep their places unless they carry the mark too).

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/text/text_layout.h"

namespace Engine {
class GameObject;
}
namespace Quillfern::Localization {
class ILocalizationController;
}

namespace Harrowdeck::Menus {

class KeyedText : public Engine::Behaviour {
public:
    std::string Key;
};

class RtlMirror : public Engine::Behaviour {
public:
    // Mirrored for `rtl`, else as authored.
    void Apply(bool rtl);

private:
    void Capture();
    bool _captured = false;
    Engine::Vector2 _anchorMin, _anchorMax, _pivot, _position;
    Engine::HorizontalAlignment _alignment = Engine::HorizontalAlignment::Left;
};

// Applies every mark below `root` (inactive parts too) in the controller's
// language; without a controller texts keep their template text.
void ApplyLocalizedParts(Engine::GameObject& root, const Quillfern::Localization::ILocalizationController* texts);

}  // namespace Harrowdeck::Menus
