#pragma once
// Banner show routines for screens that open with their banners: a simple
// show (the banner pops from the config's start scale to 1 while fading in)
// and an appended show (the banner stands at an off-screen anchor, fully
// visible, and is popped in from there). Both run their completion once at
// the end of the sequence, which dies with the banner; Kill stops a playing
// sequence without completing it. `OpenScreenBannerAnimationsProvider` holds
// the flag whether screens play them.

#include <functional>

#include "engine/anim/tween.h"
#include "game/save/animations/animation_configs.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class CanvasGroup;
}

namespace Harrowdeck::Menus {

class SimpleBannerShow {
public:
    SimpleBannerShow(Engine::Transform& banner, Engine::UI::CanvasGroup* canvasGroup,
                     Core::Data::BasicBannerShowAnimationConfig config);
    // A show still playing is killed without its completion.
    virtual ~SimpleBannerShow() { Kill(); }
    SimpleBannerShow(const SimpleBannerShow&) = delete;
    SimpleBannerShow& operator=(const SimpleBannerShow&) = delete;

    // Unanimated, the sequence has no length: the end state and `onComplete`
    // come on the next frame.
    virtual void Play(bool animated, std::function<void()> onComplete);
    void Kill();
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }

protected:
    void Run(bool animated, std::function<void()> onComplete);

    Engine::Transform& _banner;
    Engine::UI::CanvasGroup* _canvasGroup;
    Core::Data::BasicBannerShowAnimationConfig _config;

private:
    Engine::Anim::Tween _sequence;
};

class AppendBannerShow final : public SimpleBannerShow {
public:
    AppendBannerShow(Engine::Transform& banner, Engine::UI::CanvasGroup* canvasGroup,
                     Core::Data::BasicBannerShowAnimationConfig config, Engine::Transform& offScreenAnchor);

    void Play(bool animated, std::function<void()> onComplete) override;

private:
    Engine::Transform& _offScreenAnchor;
};

struct OpenScreenBannerAnimationsProvider {
    bool ShowBannerAnimations = true;
};

}  // namespace Harrowdeck::Menus
