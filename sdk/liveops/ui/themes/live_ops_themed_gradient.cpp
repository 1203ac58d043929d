/*
 * Colours a live-ops view from the current theme at Awake and again on theme changes, until
 * OnDestroy drops the subscription. The base class owns that subscription and leaves the colouring
 * to Apply. The banner class has its four keys resolved into one look and writes that look to its
 * image and gradient parts.
 */
#include "sdk/liveops/ui/themes/live_ops_themed_gradient.h"

#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "sdk/liveops/ui/themes/live_ops_device_layout.h"
#include "sdk/services/themes/theme_manager.h"

namespace LiveOps {

namespace Themes = Quillfern::Themes;

namespace {
Engine::Color ToEngine(const Themes::Color& c) {
    return Engine::Color{c.r, c.g, c.b, c.a};
}
}  // namespace

void LiveOpsThemedGradientBase::Awake() {
    OnAwake();
    // The callback holds a handle, not `this`, so a theme change after the component is gone finds
    // nothing to call.
    Engine::Handle<LiveOpsThemedGradientBase> self(*this);
    _themeToken = Themes::ThemeManager::OnThemeChanged().Subscribe([self] {
        if (auto gradient = self.Get()) gradient->OnThemeChanged();
    });
}

void LiveOpsThemedGradientBase::OnDestroy() {
    _themeToken.Reset();
    OnDestroyLogic();
}

bool LiveOpsThemedGradientBase::GetColors(Themes::Color& top, Themes::Color& bottom) {
    return GetGradientColors(_gradientKeyTop, _gradientKeyBottom, top, bottom);
}

LiveOpsBannerGradient::LiveOpsBannerGradient(const LiveOpsBannerGradient& other)
    : LiveOpsThemedGradientBase(other),
      _image(other._image),
      _gradient(other._gradient),
      _solidColorStateKey(other._solidColorStateKey),
      _solidColorKey(other._solidColorKey) {}

// The parts are rebound first because the base Awake already leads to Apply, which writes to them.
void LiveOpsBannerGradient::Awake() {
    Engine::RebindPart(*this, _image);
    Engine::RebindPart(*this, _gradient);
    LiveOpsThemedGradientBase::Awake();
}

void LiveOpsBannerGradient::Apply() {
    BannerGradientKeys keys;
    keys.Top = _gradientKeyTop;
    keys.Bottom = _gradientKeyBottom;
    keys.SolidColorState = _solidColorStateKey;
    keys.SolidColor = _solidColorKey;
    const auto look = ResolveBannerLook(keys);
    if (_gradient) _gradient->SetEnabled(look.GradientOn);
    if (_image && look.ImageColor) _image->SetColor(ToEngine(*look.ImageColor));
    // The colours are written only as a pair; otherwise the gradient keeps the ones it has.
    if (_gradient && look.Top && look.Bottom) {
        _gradient->to = ToEngine(*look.Top);
        _gradient->from = ToEngine(*look.Bottom);
        _gradient->Refresh();
    }
}

}  // namespace LiveOps
