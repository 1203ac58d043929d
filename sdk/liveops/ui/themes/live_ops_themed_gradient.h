#pragma once
// Scene components that colour live-ops views from the current theme and
// follow every theme change for their whole life: the base looks two
// gradient keys up, the banner background switches between a flat colour
// and a two-colour gradient.

#include <string>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/services/themes/theme_values.h"

namespace Engine::UI {
class Gradient;
class Image;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsThemedGradientBase : public Engine::Behaviour {
public:
    std::string _gradientKeyTop = "lo_in_gradient_top";
    std::string _gradientKeyBottom = "lo_in_gradient_bottom";

    LiveOpsThemedGradientBase() = default;
    // A copy keeps the keys and follows the theme on its own.
    LiveOpsThemedGradientBase(const LiveOpsThemedGradientBase& other)
        : Engine::Behaviour(other),
          _gradientKeyTop(other._gradientKeyTop),
          _gradientKeyBottom(other._gradientKeyBottom) {}

protected:
    virtual void OnAwake() { Apply(); }
    virtual void OnThemeChanged() { Apply(); }
    virtual void Apply() = 0;
    // Both gradient colours; false with both transparent black unless the
    // theme has both keys.
    virtual bool GetColors(Quillfern::Themes::Color& top, Quillfern::Themes::Color& bottom);
    virtual void OnDestroyLogic() {}

    void Awake() override;
    void OnDestroy() override;

private:
    Quillfern::Core::Subscription _themeToken;
};

// The banner's background: a flat theme colour under the solid-colour flag,
// else a white image under the gradient effect coloured top to bottom.
class LiveOpsBannerGradient : public LiveOpsThemedGradientBase {
public:
    Engine::UI::Image* _image = nullptr;
    Engine::UI::Gradient* _gradient = nullptr;
    std::string _solidColorStateKey = "lo_in_banner_solid_color";
    std::string _solidColorKey = "lo_in_banner_solid_color";

    LiveOpsBannerGradient() = default;
    LiveOpsBannerGradient(const LiveOpsBannerGradient& other);

    using LiveOpsThemedGradientBase::OnThemeChanged;

protected:
    void Awake() override;
    void Apply() override;
};

}  // namespace LiveOps
