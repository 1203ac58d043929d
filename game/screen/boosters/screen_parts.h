#pragma once
// Building blocks of the game screen's code-built templates (booster bar,
// popups, overlays): rectangles, coloured panels, labels and buttons placed
// by centre and size in their parent.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/text/text_layout.h"

namespace Engine::UI {
class Text;
class Button;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen::Parts {

// The game screen's colours.
struct Palette {
    static constexpr Engine::Color Felt{0.09f, 0.27f, 0.18f, 1};
    static constexpr Engine::Color Paper{0.97f, 0.94f, 0.87f, 1};
    static constexpr Engine::Color Ink{0.16f, 0.13f, 0.11f, 1};
    static constexpr Engine::Color White{1, 1, 1, 1};
    static constexpr Engine::Color Gold{0.93f, 0.68f, 0.2f, 1};
    static constexpr Engine::Color Green{0.18f, 0.56f, 0.3f, 1};
    static constexpr Engine::Color Red{0.74f, 0.24f, 0.2f, 1};
    static constexpr Engine::Color Grey{0.52f, 0.52f, 0.5f, 1};
    static constexpr Engine::Color Shade{0, 0, 0, 0.6f};
};

std::shared_ptr<Engine::GameObject> Rect(const std::string& name, Engine::GameObject& parent, Engine::Vector2 center,
                                         Engine::Vector2 size);
// A rectangle stretched over its whole parent.
std::shared_ptr<Engine::GameObject> Fill(const std::string& name, Engine::GameObject& parent);
std::shared_ptr<Engine::GameObject> Panel(const std::string& name, Engine::GameObject& parent, Engine::Vector2 center,
                                          Engine::Vector2 size, Engine::Color color);
Engine::UI::Text* Label(const std::string& name, Engine::GameObject& parent, Engine::Vector2 center,
                        Engine::Vector2 size, const std::string& text, float fontSize, Engine::Color color,
                        bool bold = false);
// A coloured button named `name` with a centred label "Text".
Engine::UI::Button* TextButton(const std::string& name, Engine::GameObject& parent, Engine::Vector2 center,
                               Engine::Vector2 size, const std::string& text, Engine::Color color);

// The label "Text" of a button made by TextButton, or null.
Engine::UI::Text* FindLabel(Engine::GameObject& button);

}  // namespace Harrowdeck::GameScreen::Parts
