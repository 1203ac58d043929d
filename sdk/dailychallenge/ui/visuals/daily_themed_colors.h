#pragma once
// The daily screens' themed colours by key name (the current theme, then the
// registered theme providers): DailyThemedGradient sets the two colours of
// the two-colour gradient on its object, DailyThemedMeshEffectColor the top
// and bottom colours of the circle mesh effect. A key that resolves nowhere
// leaves the colours as they are.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/gradient.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_circle_mesh_effect.h"
#include "sdk/services/themes/themed_component.h"

namespace Quillfern::DailyChallenge {

class DailyThemedGradient : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::UI::Gradient> Gradient;
    std::string Key1, Key2;

    // Once: finds the gradient, follows theme changes and applies.
    void Init();
    virtual void Apply();
    // The field, else the gradient on this object, else the first in its
    // children (inactive included).
    virtual void SelectItem();
    // The names offered for the two keys: the common theme colours, then the
    // module's keys.
    [[nodiscard]] static std::vector<std::string> GetOptions();

protected:
    void Awake() override { Init(); }
    void OnDestroy() override { _themeChanged.Reset(); }

private:
    bool _isInitialized = false;
    Core::Subscription _themeChanged;
};

class DailyThemedMeshEffectColor : public Themes::ThemedComponent {
public:
    std::shared_ptr<DailyChallengeCircleMeshEffect> MeshEffect;
    std::string ColorKeyTop, ColorKeyBottom;

protected:
    void OnApply() override;
    void OnInitialize() override { SelectItem(); }
    // The circle mesh effect on this object unless the field is set.
    virtual void SelectItem();
};

}  // namespace Quillfern::DailyChallenge
