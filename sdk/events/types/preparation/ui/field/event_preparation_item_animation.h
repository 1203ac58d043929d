#pragma once
// The tweens that show, hide and replace one decoration item. None is
// started here: the screen's reveal adds them to its own sequence. Object
// items fade, swell, dip and flash through an overlay material; lighting
// items only fade. `playEffect` is called at the moment a particle burst
// should start (object items only).

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/render/color.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_material.h"

namespace Quillfern::Event::Preparation {

class EventPreparationItem;

class EventPreparationItemAnimationBase {
public:
    explicit EventPreparationItemAnimationBase(EventPreparationItem& item) : Item(item) {}
    virtual ~EventPreparationItemAnimationBase() = default;

    [[nodiscard]] virtual Engine::Anim::Tween GetSimpleShowTween() = 0;
    [[nodiscard]] virtual Engine::Anim::Tween GetSimpleHideTween() = 0;
    [[nodiscard]] virtual Engine::Anim::Tween GetOldShowTween() = 0;
    [[nodiscard]] virtual Engine::Anim::Tween GetOldHideTween() = 0;
    [[nodiscard]] virtual Engine::Anim::Tween GetShowTween(const MaterialPtr& material, const std::string& shader,
                                                           float delay, std::function<void()> playEffect) = 0;
    [[nodiscard]] virtual Engine::Anim::Tween GetHideTween(float delay, std::function<void()> playEffect) = 0;
    [[nodiscard]] virtual Engine::Anim::Tween GetReplaceTween(const MaterialPtr& material, const std::string& shader,
                                                              float delay, std::function<void()> playEffect) = 0;

    EventPreparationItem& Item;
};

class EventPreparationItemAnimationObject : public EventPreparationItemAnimationBase {
public:
    static constexpr Engine::Color32 _overlayColor{207, 207, 207, 255};
    static constexpr Engine::Color32 _fadeColor{204, 204, 204, 204};

    using EventPreparationItemAnimationBase::EventPreparationItemAnimationBase;

    Engine::Anim::Tween GetSimpleShowTween() override;
    Engine::Anim::Tween GetSimpleHideTween() override;
    Engine::Anim::Tween GetOldShowTween() override;
    Engine::Anim::Tween GetOldHideTween() override;
    Engine::Anim::Tween GetShowTween(const MaterialPtr& material, const std::string& shader, float delay,
                                     std::function<void()> playEffect) override;
    Engine::Anim::Tween GetHideTween(float delay, std::function<void()> playEffect) override;
    Engine::Anim::Tween GetReplaceTween(const MaterialPtr& material, const std::string& shader, float delay,
                                        std::function<void()> playEffect) override;

private:
    // The swell (colour, scale, overlay) shared by the show and replace
    // tweens; sets the new material first and returns the material the
    // picture had.
    void AppendSwell(Engine::Anim::Sequence& s, const MaterialPtr& newMaterial, MaterialPtr& prevMaterial);
};

class EventPreparationItemAnimationLighting : public EventPreparationItemAnimationBase {
public:
    using EventPreparationItemAnimationBase::EventPreparationItemAnimationBase;

    Engine::Anim::Tween GetSimpleShowTween() override;
    Engine::Anim::Tween GetSimpleHideTween() override;
    Engine::Anim::Tween GetOldShowTween() override;
    Engine::Anim::Tween GetOldHideTween() override;
    Engine::Anim::Tween GetShowTween(const MaterialPtr& material, const std::string& shader, float delay,
                                     std::function<void()> playEffect) override;
    Engine::Anim::Tween GetHideTween(float delay, std::function<void()> playEffect) override;
    Engine::Anim::Tween GetReplaceTween(const MaterialPtr& material, const std::string& shader, float delay,
                                        std::function<void()> playEffect) override;
};

}  // namespace Quillfern::Event::Preparation
