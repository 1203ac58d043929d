/*
 * Builds the fade pair under the game window: one transparent black image stretched over it, and
 * on that image's object two fade components which get the same settings, so both work on the same
 * controls and image.
 */
#include "game/screen/animations/game_screen_fades_template.h"

#include "game/screen/animations/game_screen_fade_animations.h"
#include "sdk/ui/standard/template_builder.h"

namespace Harrowdeck::GameScreen {

namespace T = Quillfern::UI::Templates;

GameScreenFades GameScreenFadesTemplate::Build(Engine::GameObject& window, Engine::UI::CanvasGroup* controls) {
    GameScreenFades fades;
    auto cover = T::Stretched(window, FadeImageName);
    fades.FadeImage = T::Paint(*cover, {0, 0, 0, 0});
    // The image lies over the controls even at alpha 0, so it must not catch their taps.
    fades.FadeImage->raycastTarget = false;

    FadeSettings s;
    s.Group = controls;
    s.FadeImage = fades.FadeImage;
    s.Duration = ControlsSeconds;
    s.Ease = Engine::Anim::Ease::OutQuad;
    s.FadeImageDuration = FadeImageSeconds;
    s.FadeImageEase = Engine::Anim::Ease::Linear;
    s.TrailingDelay = TrailingDelaySeconds;
    auto out = cover->AddComponent<GameScreenFadeOutAnimation>();
    auto in = cover->AddComponent<GameScreenFadeInAnimation>();
    out->Setup(s);
    in->Setup(s);
    fades.FadeOut = out.get();
    fades.FadeIn = in.get();
    return fades;
}

}  // namespace Harrowdeck::GameScreen
