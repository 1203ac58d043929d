/*
 * Plays a banner's entrance by bringing scale and alpha to 1 together in one sequence. Each Play
 * stops the running sequence, sets a start pose and hands over to Run, which the two variants
 * share; they differ only in that pose. The banner and canvas group are not owned and must outlive
 * the show.
 */
#include "game/menus/carousel/open_screen_banner_show.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"

namespace Harrowdeck::Menus {

namespace Anim = Engine::Anim;

SimpleBannerShow::SimpleBannerShow(Engine::Transform& banner, Engine::UI::CanvasGroup* canvasGroup,
                                   Core::Data::BasicBannerShowAnimationConfig config)
    : _banner(banner), _canvasGroup(canvasGroup), _config(config) {}

void SimpleBannerShow::Kill() {
    if (_sequence.IsActive()) _sequence.Kill();
}

void SimpleBannerShow::Play(bool animated, std::function<void()> onComplete) {
    Kill();
    const float s = _config.StartScale;
    // The pose is set at once, so the banner is not seen at full size before the first step.
    _banner.SetLocalScale({s, s, 1});
    if (_canvasGroup) _canvasGroup->alpha = 0;
    Run(animated, std::move(onComplete));
}

void SimpleBannerShow::Run(bool animated, std::function<void()> onComplete) {
    // An unanimated show uses the same sequence with zero duration, so completion takes the same
    // path.
    const float duration = animated ? _config.AnimationDuration : 0;
    auto* banner = &_banner;
    auto* group = _canvasGroup;
    auto sequence = Anim::Sequence::Create();
    sequence.Append(Anim::To<float>([banner] { return banner->LocalScale().x; },
                                    [banner](float v) {
                                        banner->SetLocalScale({v, v, 1});
                                    },
                                    1.0f, duration)
                        .SetEase(_config.ScaleEase, _config.ScaleOvershoot));
    // Runs alongside the scaling. Without a canvas group it reads 1 and writes nothing.
    sequence.Join(Anim::To<float>([group] { return group ? group->alpha : 1.0f; },
                                  [group](float a) {
                                      if (group) group->alpha = a;
                                  },
                                  1.0f, duration)
                      .SetEase(_config.FadeEase));
    sequence.SetLink(banner->GetGameObject());
    sequence.OnComplete([this, done = std::move(onComplete)] {
        // Cleared before the callback, so a new Play started from it keeps its own sequence
        // handle.
        _sequence = {};
        if (done) done();
    });
    _sequence = sequence;
    _sequence.Play();
}

AppendBannerShow::AppendBannerShow(Engine::Transform& banner, Engine::UI::CanvasGroup* canvasGroup,
                                   Core::Data::BasicBannerShowAnimationConfig config,
                                   Engine::Transform& offScreenAnchor)
    : SimpleBannerShow(banner, canvasGroup, config), _offScreenAnchor(offScreenAnchor) {}

void AppendBannerShow::Play(bool animated, std::function<void()> onComplete) {
    Kill();
    // Scale and alpha start at their end values, so Run's tweens go from 1 to 1 and only the time
    // passes before completion.
    if (_canvasGroup) _canvasGroup->alpha = 1;
    _banner.SetLocalScale({1, 1, 1});
    _banner.SetPosition(_offScreenAnchor.Position());
    Run(animated, std::move(onComplete));
}

}  // namespace Harrowdeck::Menus
