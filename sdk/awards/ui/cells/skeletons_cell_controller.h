#pragma once
// The placeholder shapes of an award cell while its picture loads (with a
// shimmer running over them), and the no-network icon when it failed.
//
//   Loading: shapes shown, shimmer plays; Off: all gone (the picture shows);
//   NoWifi: the shapes rest under the no-network icon; None: all gone.

#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/image.h"

namespace Quillfern::Awards {

enum class StubCellState { None = -1, Off = 0, Loading = 1, NoWifi = 2 };

// One placeholder: a shape and the highlight that moves over it from From
// to To (anchored x) in Duration seconds after Delay seconds.
class AwardSkeletonAbstract : public Engine::Behaviour {
public:
    Engine::UI::Image* ImgMove = nullptr;
    Engine::UI::Image* Background = nullptr;
    float From = -60;
    float To = 60;
    float Duration = 1.0f;
    float Delay = 0.2f;

    virtual void Activate();
    virtual void Deactivate(bool fully);

protected:
    void Awake() override;
};

// The picture's placeholder, clipped by its mask.
class AwardSkeletonMainIcon : public AwardSkeletonAbstract {
public:
    Engine::UI::Image::Type PlaceholderType = Engine::UI::Image::Type::Sliced;
    Engine::GameObject* Mask = nullptr;

    void Activate() override;
    void Deactivate(bool fully) override;

protected:
    void Awake() override;
};

// The medal's placeholder, of a fixed size.
class AwardSkeletonMainIconEvent : public AwardSkeletonMainIcon {
public:
    Engine::Vector2 Size{80, 80};
    void Activate() override;
};

// The texts' placeholders under one root.
class AwardSkeletonTexts : public AwardSkeletonAbstract {
public:
    Engine::GameObject* Root = nullptr;
    void Activate() override;
    void Deactivate(bool fully) override;

protected:
    void Awake() override;
};

class SkeletonsCellController : public Engine::Behaviour {
public:
    // Colours the shapes, highlights and no-network icon from the palette.
    void Activate();
    void SetColors();
    // A call with the current state does nothing.
    void SetState(StubCellState state);
    [[nodiscard]] StubCellState State() const { return _state; }
    [[nodiscard]] bool IsShimmering() const { return _sequence && _sequence->IsPlaying(); }

protected:
    void Awake() override;
    void OnDestroy() override { KillSequence(); }

private:
    void StartShimmer();
    void KillSequence();
    void AllOff(bool fully);

    Engine::UI::Image* _noWifi = nullptr;
    std::vector<AwardSkeletonAbstract*> _skeletons;
    std::optional<Engine::Anim::Sequence> _sequence;
    StubCellState _state = StubCellState::None;
};

}  // namespace Quillfern::Awards
