#pragma once
// ThemedColorListForSelectionState: one visual state's colour set of a
// ButtonWithThemedSelectionStates, a component on the button's object.
// Apply colours the set's graphics in list order from the event's theme
// (global and parts fallbacks on) and stops at the first element without a
// graphic or without a colour for its key; an element that does not take the
// theme's alpha gets the set's _alpha. With animation each colour tweens over
// 0.3 s and ends exactly on the theme's colour. A new Apply, and disabling
// the set, first finish a running tween at its end colours.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/selectable.h"
#include "sdk/services/themes/themed_component.h"

namespace Quillfern::Events::Core {
class SubControllerThemes;
}

namespace Quillfern::Event::Preparation {

using SelectionState = Engine::UI::SelectionState;

class ThemedColorListForSelectionState : public Engine::Behaviour {
public:
    static constexpr float AnimationDuration = 0.3f;

    // Template values.
    SelectionState _selectionState = SelectionState::Normal;
    float _alpha = 1;
    std::vector<Themes::ThemedColorData> _elements;
    // The elements as a template names them: the graphic's path below this
    // object (empty: its own graphic), the theme key and whether the theme's
    // alpha is taken. They join _elements, in order, when the set is bound;
    // a path without a graphic gives an element without one (Apply stops there).
    struct ElementPath {
        std::string Path;
        std::string Key;
        bool UseAlpha = true;
    };
    std::vector<ElementPath> _elementPaths;

    ThemedColorListForSelectionState() = default;
    // A copy keeps the template's values; it is bound anew.
    ThemedColorListForSelectionState(const ThemedColorListForSelectionState& other)
        : Engine::Behaviour(other),
          _selectionState(other._selectionState),
          _alpha(other._alpha),
          _elements(other._elements),
          _elementPaths(other._elementPaths) {}
    ThemedColorListForSelectionState& operator=(const ThemedColorListForSelectionState&) = delete;

    [[nodiscard]] SelectionState GetSelectionState() const { return _selectionState; }
    void Initialize(std::uint32_t eventType, std::uint32_t eventId, Events::Core::SubControllerThemes* themes);
    void Apply(bool withAnimation);
    [[nodiscard]] bool IsAnimating() const { return _animation.IsActive(); }

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    void Stop();

    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
    Events::Core::SubControllerThemes* _themesController = nullptr;
    Engine::Anim::Tween _animation;
};

}  // namespace Quillfern::Event::Preparation
