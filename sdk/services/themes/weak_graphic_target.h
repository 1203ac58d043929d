#pragma once
// A screen graphic as the themed components' colour target, held weakly.

#include <memory>
#include <utility>

#include "sdk/services/themes/themed_targets.h"

namespace Quillfern::Themes {

// A graphic (anything with GetColor and SetColor of an r, g, b, a colour) as the themed components
// see it; a gone graphic reads as the default colour and takes none.
template <typename TGraphic>
class WeakGraphicTarget final : public IThemedGraphic {
public:
    explicit WeakGraphicTarget(std::weak_ptr<TGraphic> graphic) : _graphic(std::move(graphic)) {}
    [[nodiscard]] Color GetColor() const override {
        const auto graphic = _graphic.lock();
        if (!graphic) return {};
        const auto c = graphic->GetColor();
        return {c.r, c.g, c.b, c.a};
    }
    void SetColor(const Color& color) override {
        if (auto graphic = _graphic.lock()) graphic->SetColor({color.r, color.g, color.b, color.a});
    }

private:
    std::weak_ptr<TGraphic> _graphic;
};

}  // namespace Quillfern::Themes
