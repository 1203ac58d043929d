/*
 * Declares two behaviours whose parts and settings are public fields that their methods work from.
 * The difficulty button is driven from outside, by calls that set its look and subscribe to its
 * clicks; the coloured button reacts to pointer events by itself.
 */
#pragma once
// Small controls of the settings windows: a button offering one difficulty
// level, and a button that tints extra graphics with its own pressed and
// normal colours.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/ui/color.h"
#include "engine/ui/event_handlers.h"
#include "game/session/ports/rules_types.h"

namespace Engine::UI {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

// Look and input are separate here: SetView changes colours, text and lock but not whether the
// button can be pressed, which is up to SetButtonInteractable.
class DifficultyButtonView : public Engine::Behaviour {
public:
    Session::DifficultGame _difficultGame = Session::DifficultGame::Easy;
    // The part pointers may be null; the methods skip whatever is missing.
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _desc = nullptr;
    Engine::UI::Text* _buttonText = nullptr;
    Engine::UI::Image* _lockImage = nullptr;
    Engine::Color _activeColorButtonText{1, 1, 1, 1};
    Engine::Color _inactiveColorButtonText{0.5f, 0.5f, 0.5f, 1};
    Engine::Color _activeColorDescText{1, 1, 1, 1};
    Engine::Color _inactiveColorDescText{0.5f, 0.5f, 0.5f, 1};

    [[nodiscard]] Session::DifficultGame DifficultyGame() const { return _difficultGame; }
    void SetView(bool isActive, const std::string& activeDesc, const std::string& inactiveDesc);
    void SetDescText(bool isActive, const std::string& activeDesc, const std::string& inactiveDesc);
    void SetButtonInteractable(bool interactable);
    // A click calls `onClick` with this button's difficulty.
    void Subscribe(std::function<void(Session::DifficultGame)> onClick);
    void Unsubscribe();

protected:
    void Awake() override;

private:
    // One token for each Subscribe call made with a button present. Two calls without Unsubscribe
    // between them give two callbacks per click.
    std::vector<Engine::CallbackList<>::Token> _tokens;
};

// Both tints come from the button's own Colors(), read at the event; without a button nothing is
// tinted.
class ColoredButton : public Engine::Behaviour,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IPointerUpHandler {
public:
    Engine::UI::Button* _button = nullptr;
    std::vector<Engine::UI::Graphic*> _graphics;

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace Harrowdeck::Menus
