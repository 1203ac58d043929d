#pragma once
// SafeAreaBase: the contract of the safe-area components (keep content clear
// of notches, rounded corners and system bars). Windows apply theirs before
// their first show and pass rotations on.

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {

class SafeAreaBase : public Engine::Behaviour {
public:
    static constexpr const char* Tag = "[SafeArea]";
    SafeAreaBase() = default;
    SafeAreaBase(const SafeAreaBase& other) : Engine::Behaviour(other), _isApplied(false) {}

    Core::Event<>& Applied() { return _applied; }
    [[nodiscard]] virtual bool IsApplied() const { return _isApplied; }
    virtual void SetIsApplied(bool applied) { _isApplied = applied; }
    virtual void Apply() = 0;
    virtual void OnRotate(QuillScreenOrientation /*orientation*/) {}

protected:
    void MarkApplied() {
        _isApplied = true;
        _applied.Raise();
    }

private:
    Core::Event<> _applied;
    bool _isApplied = false;
};

}  // namespace Quillfern::UI
