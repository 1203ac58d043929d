#include "sdk/events/types/preparation/ui/reward_panel/radial_progress_bar.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

namespace Quillfern::Event::Preparation {

void RadialProgressBar::FindParts() {
    if (!_background) _background = Engine::FindPart<Engine::UI::Image>(*this, "Background");
    if (!_loadingBar) {
        _loadingBar = Engine::FindPart<Engine::UI::Image>(*this, "LoadingBar");
        // The bar is a filled picture whatever the template made it (templates keep the fill's method and origin).
        if (_loadingBar && _loadingBar->ImageType() != Engine::UI::Image::Type::Filled) {
            _loadingBar->SetType(Engine::UI::Image::Type::Filled);
        }
    }
    if (!_dotStatic) _dotStatic = Engine::FindDescendant(GetTransform(), "DotStatic");
    if (!_dotDynamic) _dotDynamic = Engine::FindDescendant(GetTransform(), "DotDynamic");
}

void RadialProgressBar::Setup() {
    FindParts();
    if (_loadingBar) {
        _isClockwise = _loadingBar->fillClockwise;
        _origin = _loadingBar->fillOrigin;
    }
    _startAngle = static_cast<float>(_origin) * 90 + 180;
    for (auto* dot : {_dotStatic, _dotDynamic})
        if (dot) dot->SetLocalEulerAngles({0, 0, _startAngle});
}

void RadialProgressBar::SetProgress(float value) {
    FindParts();
    const float shown = value > _VisualProgressLimit && std::abs(value - 1) > 0.0001f ? _VisualProgressLimit : value;
    if (_loadingBar) _loadingBar->SetFillAmount(shown);
    if (_dotDynamic)
        _dotDynamic->SetLocalEulerAngles({0, 0, _isClockwise ? _startAngle - 360 * shown : _startAngle + 360 * shown});
}

float RadialProgressBar::Progress() const {
    return _loadingBar ? _loadingBar->FillAmount() : 0;
}

}  // namespace Quillfern::Event::Preparation
