#pragma once
// LiveOpsWinTheme: the current live-ops theme's colours for the live-ops
// win screen (ILiveOpsTheme), read from the module's theme on each call.

#include "game/menus/win/feature_win_screens.h"

namespace Harrowdeck::Adapters::LiveOps {

class LiveOpsWinTheme final : public Menus::ILiveOpsTheme {
public:
    bool TryGetEventGradientColor(Engine::Color& top, Engine::Color& bottom) const override;
    bool TryGetWinScreenShadowColor(Engine::Color& shadow) const override;
};

}  // namespace Harrowdeck::Adapters::LiveOps
