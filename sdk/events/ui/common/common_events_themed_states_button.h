#pragma once
// CommonEventsThemedStatesButton: a button that colours its parts per
// interaction state from one event's theme. Bound with Initialize (only the
// first call counts), it switches the platform button's own look off and
// shows Normal (or Disabled when not interactable) at once. Each state change
// applies the first state entry for that state, or the normal look when it
// has none: the entries' colours by key (global and parts fallbacks on), the
// colour's alpha replaced by the state's Alpha unless an entry uses the
// theme's alpha, faded over _animationDuration when ChangeStateWithAnimation
// is on and the change is not instant. A new change, disabling or destroying
// the button first ends a running fade at its end colours.

#include <cstdint>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/ui/controls.h"
#include "sdk/services/themes/themed_component.h"

namespace Quillfern::Events::Core {

class IEventThemesSource;

using SelectionState = Engine::UI::SelectionState;

struct CommonEventsThemedButtonStateDataMinimal {
    float Alpha = 1;
    std::vector<Themes::ThemedColorData> StateElements;
};

struct CommonEventsThemedButtonStateData {
    SelectionState State = SelectionState::Normal;
    float Alpha = 1;
    std::vector<Themes::ThemedColorData> StateElements;
};

class CommonEventsThemedStatesButton : public Engine::UI::Button {
public:
    static constexpr const char* _Tag = "[themed_component][states_button]";

    // Template values.
    bool ChangeStateWithAnimation = false;
    float _animationDuration = 0.3f;
    CommonEventsThemedButtonStateDataMinimal _normalStateData;
    std::vector<CommonEventsThemedButtonStateData> _statesData;
    // Taken from the framework root when bound, unless already set.
    IEventThemesSource* _themes = nullptr;

    void Initialize(std::uint32_t eventTypeId, std::uint32_t eventId);
    // The state shown; -1 before the first.
    [[nodiscard]] int State() const { return _state; }
    [[nodiscard]] bool IsFading() const { return _sequence.IsActive(); }

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyState(float alpha, std::vector<Themes::ThemedColorData>& elements, bool instant);
    void StopFade();

    std::uint32_t _eventTypeId = 0;
    std::uint32_t _eventId = 0;
    bool _isInitialized = false;
    bool _areStatesNull = true;
    int _state = -1;
    Engine::Anim::Tween _sequence;
};

}  // namespace Quillfern::Events::Core
