#pragma once
// WidgetPositionIndicator: the badge beside a place on the widget's rows:
// the number of places won (up arrow, "tn_widget_asc" colour) or lost (down
// arrow, "tn_widget_desc"), hidden for no change and while a game result
// waits for the service.

#include <string>

#include "engine/render/color.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Quillfern::Tournaments {

class WidgetPositionIndicator {
public:
    // Colours used when the theme has none for the two keys.
    static constexpr Engine::Color DefaultAscColor{0.2f, 0.66f, 0.33f, 1};
    static constexpr Engine::Color DefaultDescColor{0.86f, 0.27f, 0.24f, 1};

    // The badge's parts below `badge`: "Delta", "Up", "Down".
    void Bind(Engine::GameObject* badge);
    void SetWaitingForUpdate(bool isWaiting);
    // Places won since the player last looked (old place minus new place).
    void SetDelta(int delta);

    [[nodiscard]] bool IsShown() const;

private:
    void Show(bool shown);

    Engine::GameObject* _badge = nullptr;
    Engine::UI::Image* _container = nullptr;
    Engine::UI::Text* _delta = nullptr;
    Engine::GameObject* _up = nullptr;
    Engine::GameObject* _down = nullptr;
    bool _isWaitingForResults = false;
};

}  // namespace Quillfern::Tournaments
