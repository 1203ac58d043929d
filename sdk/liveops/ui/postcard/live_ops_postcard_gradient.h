#pragma once
// LiveOpsPostcardGradient: the postcard screen's background. Under the
// theme's solid flag a flat picture (the theme's sprite when it has one);
// otherwise two gradients, the top one from the bottom colour up to the top
// colour and the bottom one the other way round.
//
// Parts by name: "SolidBackground" (image), "GradientTop" and
// "GradientBottom" (each a graphic with a Gradient).

#include <string>

#include "sdk/liveops/ui/themes/live_ops_themed_gradient.h"

namespace LiveOps::Postcard {

class LiveOpsPostcardGradient : public LiveOpsThemedGradientBase {
public:
    std::string _solidStateKey = "lo_in_postcard_bg_solid";
    std::string _solidSpriteKey = "lo_postcard_bg";

    LiveOpsPostcardGradient() = default;
    LiveOpsPostcardGradient(const LiveOpsPostcardGradient& other)
        : LiveOpsThemedGradientBase(other),
          _solidStateKey(other._solidStateKey),
          _solidSpriteKey(other._solidSpriteKey) {}

    using LiveOpsThemedGradientBase::OnThemeChanged;

protected:
    void Apply() override;

private:
    Engine::UI::Image* _solidBg = nullptr;
    Engine::UI::Gradient* _gradientTop = nullptr;
    Engine::UI::Gradient* _gradientBottom = nullptr;
};

}  // namespace LiveOps::Postcard
