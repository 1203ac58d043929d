/*
 * Maps each interaction state to a set of themed colours and writes them at once or through a
 * joined tween. DoStateTransition drops repeats and picks the look, then ApplyState resolves the
 * keys and colours the graphics. _sequence holds the running fade, and StopFade completes it
 * before new colours are applied or the button goes away. Transitions that arrive before
 * Initialize are dropped, so Initialize works out the first state itself.
 */
#include "sdk/events/ui/common/common_events_themed_states_button.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "sdk/events/ui/common/events_root_services.h"
#include "sdk/events/ui/common/themed_ui_targets.h"

namespace Quillfern::Events::Core {

void CommonEventsThemedStatesButton::Initialize(std::uint32_t eventTypeId, std::uint32_t eventId) {
    if (_isInitialized) return;
    _eventTypeId = eventTypeId;
    _eventId = eventId;
    _isInitialized = true;
    if (!_themes) _themes = RootEventThemes();
    // The platform button's own look is off; the engine's buttons have no
    // keyboard navigation to switch off.
    targetGraphic = nullptr;
    transition = Engine::UI::Transition::None;
    // -1 equals no state, so the transition below is not taken for a repeat.
    _state = -1;
    _areStatesNull = _statesData.empty();
    DoStateTransition(Interactable() ? SelectionState::Normal : SelectionState::Disabled, true);
}

void CommonEventsThemedStatesButton::DoStateTransition(SelectionState state, bool instant) {
    // _state is left alone before binding.
    if (!_isInitialized || static_cast<int>(state) == _state) return;
    _state = static_cast<int>(state);
    const bool immediate = instant || !ChangeStateWithAnimation;
    if (state != SelectionState::Normal && !_areStatesNull) {
        auto entry = std::find_if(_statesData.begin(), _statesData.end(),
                                  [state](const CommonEventsThemedButtonStateData& d) { return d.State == state; });
        if (entry != _statesData.end()) {
            ApplyState(entry->Alpha, entry->StateElements, immediate);
            return;
        }
    }
    ApplyState(_normalStateData.Alpha, _normalStateData.StateElements, immediate);
}

void CommonEventsThemedStatesButton::ApplyState(float alpha, std::vector<Themes::ThemedColorData>& elements,
                                                bool instant) {
    // Comes before the new tweens are built, so they start from the finished colours of the old
    // fade. It also runs for an empty element list, which then leaves those colours in place.
    StopFade();
    if (elements.empty()) return;
    std::optional<Engine::Anim::Sequence> sequence;
    if (!instant) {
        sequence = Engine::Anim::Sequence::Create();
        sequence->SetLink(GetGameObject());
        // A handle, because the fade's callback can outlive this call.
        Engine::Handle<CommonEventsThemedStatesButton> self(*this);
        sequence->OnComplete([self] {
            if (auto button = self.Get()) button->_sequence = {};
        });
        _sequence = *sequence;
    }
    for (auto& element : elements) {
        Themes::Color color;
        if (!element.Graphic || !_themes ||
            !_themes->GetColor(_eventTypeId, _eventId, element.Key, color, true, true)) {
            continue;
        }
        if (!element.UseAlpha) color.a = alpha;
        if (instant) {
            element.Graphic->SetColor(color);
            continue;
        }
        // The closures keep their own copy of the pointer and do not refer to the vector's
        // element.
        auto graphic = element.Graphic;
        // Join runs the tweens side by side, so the parts fade together within _animationDuration.
        sequence->Join(
            Engine::Anim::To<Engine::Color>([graphic] { return ToEngineColor(graphic->GetColor()); },
                                            [graphic](Engine::Color c) { graphic->SetColor(ToThemeColor(c)); },
                                            ToEngineColor(color), _animationDuration)
                .SetEase(Engine::Anim::Ease::Linear));
    }
}

void CommonEventsThemedStatesButton::StopFade() {
    // Completing, not just killing, puts the graphics on their end colours and avoids a half-faded
    // look.
    if (_sequence.IsActive()) _sequence.Kill(Engine::Anim::Complete::Yes);
    _sequence = {};
}

void CommonEventsThemedStatesButton::OnDisable() {
    // Runs before the base class handles the disabling.
    StopFade();
    Engine::UI::Button::OnDisable();
}

void CommonEventsThemedStatesButton::OnDestroy() {
    StopFade();
    Engine::UI::Button::OnDestroy();
}

}  // namespace Quillfern::Events::Core
