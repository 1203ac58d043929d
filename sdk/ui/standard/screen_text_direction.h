#pragma once
// ScreenTextDirection: a mirrored window's texts in a right-to-left language.
// The window mirrors itself then (scale x -1, done by the window base through
// the windows manager's localization listener); every text of the window
// undoes the mirror on itself, swaps its left and right alignment and has the
// text engine order its line from the right, so scores, times and captions
// still read the right way. Animations that rewrite a text's scale (the win
// text growing, the stage number shrinking) would drop the undoing: Keep,
// called every frame, gives it back and lays out texts added since (the game
// screen's tutorial overlay, the calendar's month pages). A sign that points a way (the
// back arrow) carries MirroredSign: in a right-to-left language it shows the
// sign pointing the other way.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::UI {

class MirroredSign : public Engine::Component {
public:
    // Shown in place of the text's own in a right-to-left language.
    std::string MirroredText;
};

class ScreenTextDirection {
public:
    // Notes every text under `root` (inactive ones too) with its authored alignment and scale sign;
    // texts noted before are kept as they were noted. Returns whether it noted new ones.
    bool Capture(Engine::GameObject& root);
    // Lays every noted text out for the direction, keeping the size an animation gave it.
    void Apply(bool rightToLeft);
    // Right to left: texts added under `root` since are laid out for it, and a noted text whose scale
    // was rewritten since gets its direction's sign back. Left to right nothing needs keeping.
    void Keep(Engine::GameObject& root);

private:
    struct Entry {
        Engine::Handle<Engine::UI::Text> text;
        Engine::HorizontalAlignment alignment = Engine::HorizontalAlignment::Left;
        float sign = 1;
        // A sign's own text and the one it shows right to left; none for other texts.
        std::optional<std::pair<std::string, std::string>> signTexts;
    };
    [[nodiscard]] float SignFor(const Entry& entry) const { return _rightToLeft ? -entry.sign : entry.sign; }
    std::vector<Entry> _entries;
    bool _rightToLeft = false;
};

}  // namespace Quillfern::UI
