#pragma once
// MenuLabel: a label of a menu window that shows the text of its key in the
// current language and reads right to left in Arabic. Windows mirror
// themselves for right-to-left languages (scale x -1), so the label undoes
// the mirror on itself, swaps left and right alignment and lets the text
// engine order the line from the right. A label without a key only follows
// the direction; its window writes its text, or it shows `MirroredText` in
// place of its own in right-to-left languages (a sign that points the other
// way there, such as a row's chevron).

#include <string>

#include "engine/core/behaviour.h"
#include "engine/text/text_layout.h"
#include "sdk/core/event.h"

namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Harrowdeck::Menus {

class MenuLabel : public Engine::Behaviour {
public:
    MenuLabel() = default;
    MenuLabel(const MenuLabel& other)
        : Engine::Behaviour(other),
          Key(other.Key),
          MirroredText(other.MirroredText),
          _alignment(other._alignment),
          _scaleX(other._scaleX) {}

    std::string Key;
    std::string MirroredText;

    void SetKey(std::string key);
    // Re-reads the key's text and the direction.
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Quillfern::Localization::LocalizationControllerBase* _controller = nullptr;
    Quillfern::Core::Subscription _token;
    Engine::HorizontalAlignment _alignment = Engine::HorizontalAlignment::Left;
    float _scaleX = 1;
    // The text the label was made with (shown left to right when it has a mirrored text).
    std::string _text;
    bool _read = false;
};

}  // namespace Harrowdeck::Menus
