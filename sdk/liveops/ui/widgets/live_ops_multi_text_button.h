#pragma once
// Buttons whose text switches between two or three localization keys. The
// text is the current language's value of the key; with the fix and an
// Arabic language it is shaped for right-to-left display first.

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsMultiTextButtonBase : public Engine::Behaviour {
public:
    Engine::UI::Text* _text = nullptr;  // the component's own when unset

    LiveOpsMultiTextButtonBase() = default;
    LiveOpsMultiTextButtonBase(const LiveOpsMultiTextButtonBase& other)
        : Engine::Behaviour(other), _text(other._text) {}

    virtual void SetText(const std::string& key, bool withFix);

protected:
    void Awake() override;
};

// The state machine both buttons share: a state change shows that state's
// text (with the fix); None shows nothing and keeps the text.
template <typename TStates>
class LiveOpsMultiTextButtonWithStates : public LiveOpsMultiTextButtonBase {
public:
    using States = TStates;

    // Nothing when unchanged; else keeps it and, unless None, shows its text.
    void SetState(States state) {
        if (state == _state) return;
        _state = state;
        ManualUpdate();
    }
    // Shows the current state's text again (nothing for None).
    void ManualUpdate() {
        if (const std::string* key = KeyOf(_state)) SetText(*key, true);
    }
    [[nodiscard]] States State() const { return _state; }
    // Back to None without touching the text.
    void ResetState() { _state = States::None; }

protected:
    // The text key of `state`; null for None.
    virtual const std::string* KeyOf(States state) const = 0;

private:
    States _state = States::None;
};

enum class LiveOpsTwoTextStates : std::int32_t { None = 0, Next = 1, Done = 2 };
enum class LiveOpsThreeTextStates : std::int32_t { None = 0, GoNext = 1, Current = 2, GoBack = 3 };

class LiveOpsMultiTextButtonTwoStates : public LiveOpsMultiTextButtonWithStates<LiveOpsTwoTextStates> {
public:
    std::string _keyNext;
    std::string _keyDone;

protected:
    const std::string* KeyOf(States state) const override;
};

class LiveOpsMultiTextButtonThreeStates : public LiveOpsMultiTextButtonWithStates<LiveOpsThreeTextStates> {
public:
    std::string _keyGoNext;
    std::string _keyCurrent;
    std::string _keyGoBack;

protected:
    const std::string* KeyOf(States state) const override;
};

}  // namespace LiveOps
