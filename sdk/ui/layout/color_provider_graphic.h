#pragma once
// ColorProviderGraphic: hands out the colour of a graphic (its own object's
// when none is set) to whoever asks through IColorProvider.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"

namespace Quillfern::UI {

class IColorProvider {
public:
    virtual ~IColorProvider() = default;
    [[nodiscard]] virtual Engine::Color GetColor() = 0;
};

class ColorProviderGraphic : public Engine::Behaviour, public IColorProvider {
public:
    Engine::UI::Graphic* _graphic = nullptr;

    // The graphic's colour; transparent black without any graphic.
    [[nodiscard]] Engine::Color GetColor() override {
        if (!_graphic) _graphic = GetGameObject().GetComponent<Engine::UI::Graphic>().get();
        return _graphic ? _graphic->GetColor() : Engine::Color::Clear();
    }
};

}  // namespace Quillfern::UI
