#pragma once
// CommonMultiTranslateButtonBase<T>: a button whose label follows a state
// (T, an enumeration): Setup gives the text of each state, Set switches the
// state and shows its text when the map has one (otherwise the label keeps
// what it shows). The state starts at T's zero value, so Set with that value
// changes nothing.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace Quillfern::Events::Core {

template <typename T>
requires std::is_enum_v<T>
class CommonMultiTranslateButtonBase : public Engine::Behaviour {
public:
    // The button and its label, parts of this object's tree; either left
    // null is looked up on the tree when first needed.
    void SetReferences(Engine::UI::Button* button, Engine::UI::Text* text) {
        _button = button;
        _text = text;
    }

    // A copy made from a template points its parts at its own tree.
    // (Derived classes that override Awake call this one.)
    void Awake() override {
        Engine::RebindPart(*this, _button);
        Engine::RebindPart(*this, _text);
    }

    [[nodiscard]] Engine::UI::Button* Button() {
        if (!_button && GameObjectOrNull())
            _button = GetGameObject().template GetComponentInChildren<Engine::UI::Button>().get();
        return _button;
    }
    [[nodiscard]] T State() const { return _state; }
    [[nodiscard]] const std::map<T, std::string>& Translates() const { return _translates; }

    void Setup(std::map<T, std::string> translates) { _translates = std::move(translates); }

    void Set(T state) {
        if (state == _state) return;
        _state = state;
        const auto text = _translates.find(state);
        if (text == _translates.end()) return;
        if (auto* label = Label()) label->SetText(text->second);
    }

private:
    Engine::UI::Text* Label() {
        if (!_text && GameObjectOrNull())
            _text = GetGameObject().template GetComponentInChildren<Engine::UI::Text>().get();
        return _text;
    }

    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _text = nullptr;
    T _state = static_cast<T>(0);
    std::map<T, std::string> _translates;
};

}  // namespace Quillfern::Events::Core
