#pragma once
// The animations of the carousel's banners, one object per request: a basic
// show (fade and pop in place), an in-between show (a gap opens and the new
// banner grows into it), a slide show (the new banner slides in at the right
// end) and a basic hide (focus, shrink and fade, close the gap). Whether the
// sequence ends, is killed or is disposed, the animation completes exactly
// once, puts the banner in its final state and completes its request.

#include <memory>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "game/menus/carousel/banner_controller.h"
#include "sdk/core/lifetime.h"

namespace Harrowdeck::Menus {

class BannersScroll;

struct BasicBannerShowAnimationConfig {
    float AnimationDuration = 0.4f;
    float StartScale = 0.75f;
    Engine::Anim::Ease ScaleEase = Engine::Anim::Ease::OutBack;
    Engine::Anim::Ease FadeEase = Engine::Anim::Ease::Linear;
    float ScaleOvershoot = 4;
};

class IBannerSimpleAnimation {
public:
    virtual ~IBannerSimpleAnimation() = default;
    [[nodiscard]] virtual bool IsAnimating() const = 0;
    virtual void Play() = 0;
    virtual void PlayInstant() = 0;
    virtual void Dispose() = 0;
};

class BannerAnimationBase : public IBannerSimpleAnimation {
public:
    BannerAnimationBase(RequestPtr request, BannersScroll& scroll);
    ~BannerAnimationBase() override;
    [[nodiscard]] bool IsAnimating() const override { return _isAnimating; }
    void Play() override;
    void PlayInstant() override;
    // Kills a live sequence with its completion, then completes.
    void Dispose() override;

protected:
    [[nodiscard]] virtual bool ShouldAnimate() const { return _request->Animate; }
    virtual void SetupAnimationSequence(Engine::Anim::Sequence& sequence) = 0;
    virtual void PlayInstantInternal() {}
    virtual void SetupStartState() {}
    virtual void FinalState() {}

    BannerController& Banner() const { return *_request->Banner; }
    BannersScroll& Scroll() const { return _scroll; }

private:
    void CompleteAnimation();

    RequestPtr _request;
    BannersScroll& _scroll;
    Engine::Anim::Tween _sequence;
    Quillfern::Core::Lifetime _lifetime;
    bool _isAnimating = false;
    bool _completed = false;
};

class BannerShowAnimationBase : public BannerAnimationBase {
public:
    using BannerAnimationBase::BannerAnimationBase;

protected:
    // An already visible banner is shown at once.
    [[nodiscard]] bool ShouldAnimate() const override;
};

class BasicBannerShowAnimation final : public BannerShowAnimationBase {
public:
    BasicBannerShowAnimation(RequestPtr request, BannersScroll& scroll, BasicBannerShowAnimationConfig config);

protected:
    void SetupStartState() override;
    void SetupAnimationSequence(Engine::Anim::Sequence& sequence) override;
    void PlayInstantInternal() override { Banner().ResetVisualsState(true); }

private:
    BasicBannerShowAnimationConfig _config;
};

class InBetweenBannerShowAnimation final : public BannerShowAnimationBase {
public:
    using BannerShowAnimationBase::BannerShowAnimationBase;

protected:
    void SetupStartState() override;
    void SetupAnimationSequence(Engine::Anim::Sequence& sequence) override;
    void PlayInstantInternal() override { Banner().ResetVisualsState(true); }
    void FinalState() override { Banner().ResetVisualsState(true); }
};

// The banner appended at the strip's right end slides in from one and a half
// content widths to the right while its left neighbour is brought into view.
class SlideBannerShowAnimation final : public BannerShowAnimationBase {
public:
    using BannerShowAnimationBase::BannerShowAnimationBase;

protected:
    void SetupStartState() override;
    void SetupAnimationSequence(Engine::Anim::Sequence& sequence) override;
    void PlayInstantInternal() override { Banner().ResetVisualsState(true); }
    void FinalState() override;
};

class BasicBannerHideAnimation final : public BannerAnimationBase {
public:
    using BannerAnimationBase::BannerAnimationBase;

protected:
    void SetupStartState() override { Banner().ResetVisualsState(true); }
    void SetupAnimationSequence(Engine::Anim::Sequence& sequence) override;
    void PlayInstantInternal() override;
    void FinalState() override { Banner().ResetVisualsState(false); }
};

}  // namespace Harrowdeck::Menus
