#pragma once
// The base of the kit's gradient effects: a component on a UI graphic that
// rewrites the graphic's mesh each time it rebuilds, while the component is
// active and enabled; enabling or disabling it asks for a rebuild. Themed
// effects follow the theme manager: ThemeFollower subscribes once, tells
// whether the theme index changed since the last rebuild, and unsubscribes
// when the effect goes.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/ui/vertex_helper.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Graphic;
}

namespace Quillfern::UI::Elements {

class QuillMeshEffect : public Engine::Behaviour, public Engine::UI::IMeshModifier {
public:
    // Marks the graphic's vertices dirty: the effect runs at the next rebuild.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    // The rectangle of the graphic on this object (empty without one).
    [[nodiscard]] Engine::Rect GraphicRect() const;
};

class ThemeFollower {
public:
    ThemeFollower() = default;
    ThemeFollower(const ThemeFollower&) = delete;
    ThemeFollower& operator=(const ThemeFollower&) = delete;
    ~ThemeFollower() { Unsubscribe(); }

    // Once: `onChanged` runs after every theme change.
    void Subscribe(std::function<void()> onChanged);
    void Unsubscribe();
    [[nodiscard]] bool IsSubscribed() const { return _isSubscribed; }
    // True when the current theme index differs from the one last taken,
    // which it then records.
    bool TakeChange();

private:
    bool _isSubscribed = false;
    int _theme = -1;
    Core::Subscription _token;
};

// The life of a themed effect: unless ManualInitialize, it subscribes to
// theme changes and updates when it wakes; an update initialises once and,
// when the theme index changed since the last one, runs OnUpdateData (by
// default a rebuild).
template <typename Base>
class QuillThemedEffect : public Base {
public:
    bool ManualInitialize = false;

    void Initialize() {
        if (_isInitialized) return;
        _isInitialized = true;
        OnInitialize();
    }
    void UpdateData() {
        Initialize();
        if (_theme.TakeChange()) OnUpdateData();
    }
    virtual void Subscribe() {
        Engine::Handle<Engine::Behaviour> self(*this);
        _theme.Subscribe([this, self] {
            if (self) UpdateData();
        });
    }
    virtual void Unsubscribe() { _theme.Unsubscribe(); }

protected:
    virtual void OnInitialize() {}
    virtual void OnUpdateData() { this->SetDirty(); }
    void Awake() override {
        if (ManualInitialize) return;
        Subscribe();
        UpdateData();
        this->SetDirty();
    }
    void OnDestroy() override { Unsubscribe(); }

private:
    bool _isInitialized = false;
    ThemeFollower _theme;
};

}  // namespace Quillfern::UI::Elements
