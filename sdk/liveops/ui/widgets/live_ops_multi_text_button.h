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
    Engine::UI::Text* _text = nullptr;

    LiveOpsMultiTextButtonBase() = default;
    LiveOpsMultiTextButtonBase(const LiveOpsMultiTextButtonBase& other)
        : Engine::Behaviour(other), _text(other._text) {}

    virtual void SetText(const std::string& key, bool withFix);

protected:
    void Awake() override;
};

class LiveOpsMultiTextButtonTwoStates : public LiveOpsMultiTextButtonBase {
public:
    enum class States : std::int32_t { None = 0, Next = 1, Done = 2 };

    std::string _keyNext;
    std::string _keyDone;

    // Nothing when unchanged; else keeps it and, unless None, shows its text.
    void SetState(States state);
    // Shows the current state's text again (nothing for None).
    void ManualUpdate();
    [[nodiscard]] States State() const { return _state; }

private:
    void Show();

    States _state = States::None;
};

class LiveOpsMultiTextButtonThreeStates : public LiveOpsMultiTextButtonBase {
public:
    enum class States : std::int32_t { None = 0, GoNext = 1, Current = 2, GoBack = 3 };

    std::string _keyGoNext;
    std::string _keyCurrent;
    std::string _keyGoBack;

    void SetState(States state);
    void ManualUpdate();
    [[nodiscard]] States State() const { return _state; }

private:
    void Show();

    States _state = States::None;
};

}  // namespace LiveOps
