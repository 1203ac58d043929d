#pragma once
// KnownButton and KnownToggle: a button and a toggle of the editor's pages
// that carry an object of any type (a column, a tab, a value of an
// enumeration with its type) and report themselves with their events.

#include <any>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/ui/controls.h"

namespace Harrowdeck::Tools {

class KnownButton final : public Engine::Behaviour {
public:
    KnownButton() = default;
    KnownButton(const KnownButton& other) : Engine::Behaviour(other), _object(other._object) {}

    Engine::CallbackList<KnownButton*> OnClick;

    // The button on the same object, looked up once.
    [[nodiscard]] Engine::UI::Button* Button();
    template <typename T>
    void SetObject(T value) {
        _object = std::move(value);
    }
    // The payload as a T; a payload of another type (or none) gives T's default.
    template <typename T>
    [[nodiscard]] T GetObject() const {
        const T* value = std::any_cast<T>(&_object);
        return value ? *value : T{};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::UI::Button* _button = nullptr;
    Engine::CallbackList<>::Token _token = 0;
    std::any _object;
};

class KnownToggle : public Engine::Behaviour {
public:
    KnownToggle() = default;
    KnownToggle(const KnownToggle& other) : Engine::Behaviour(other), _object(other._object) {}

    Engine::CallbackList<KnownToggle*, bool> OnValueChanged;

    [[nodiscard]] Engine::UI::Toggle* Toggle();
    [[nodiscard]] bool IsOn() { return Toggle() && Toggle()->IsOn(); }
    // Raises the toggle's change when the state changes.
    void SetIsOn(bool on) {
        if (Toggle()) Toggle()->SetIsOn(on);
    }
    template <typename T>
    void SetObject(T value) {
        _object = std::move(value);
    }
    // The payload as a T; throws std::bad_any_cast for a payload of another type.
    template <typename T>
    [[nodiscard]] T GetObject() const {
        return std::any_cast<T>(_object);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::UI::Toggle* _toggle = nullptr;
    Engine::CallbackList<>::Token _token = 0;
    std::any _object;
};

// A toggle of the editor's tab bar. MarkImage is the image on it that shows
// whether the rules of its page are valid; a copy does not carry it (the
// original's image is not part of the copy).
class TabToggle final : public KnownToggle {
public:
    TabToggle() = default;
    TabToggle(const TabToggle& other) : KnownToggle(other) {}

    Engine::GameObject* MarkImage = nullptr;
};

}  // namespace Harrowdeck::Tools
