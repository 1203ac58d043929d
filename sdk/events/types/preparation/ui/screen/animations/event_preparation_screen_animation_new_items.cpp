#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_new_items.h"

#include <memory>
#include <utility>

#include "sdk/events/types/preparation/controller/sub_controller_sounds.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_particle_systems_container.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item_animation.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_items_container.h"
#include "sdk/events/types/preparation/ui/gift_box/event_preparation_gift_box_animation.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_reveal_items.h"

namespace Quillfern::Event::Preparation {

using Engine::Anim::Sequence;

void EventPreparationScreenAnimationNewItems::AppendGiftAnimation(Sequence& sequence) {
    AppendGiftHandOver(sequence);
    auto burst = BurstSequence(true);
    std::weak_ptr<bool> alive = Alive;
    burst.InsertCallback(EventPreparationGiftBoxAnimation::Duration28, [this, alive] {
        if (!alive.expired()) PlayFirstSound({Sounds::Animation, Sounds::BoxOpening});
    });
    sequence.Append(burst);
}

void EventPreparationScreenAnimationNewItems::AppendItemsAnimation(Sequence& sequence,
                                                                   const std::vector<std::string>& hide,
                                                                   const std::vector<std::string>& show,
                                                                   const std::vector<std::string>& final) {
    AppendPlacementSound(sequence);
    auto* container = Parts.ItemsContainer;
    if (container == nullptr) return;
    auto* effects = Parts.ParticleSystems;
    // The i-th effect belongs to the i-th item (lighting items keep an empty place).
    auto fetched = std::make_shared<std::vector<EventPreparationComplexParticleSystem*>>();
    const auto playFetched = [fetched](std::size_t i) {
        return [fetched, i] {
            if (i < fetched->size() && (*fetched)[i] != nullptr) (*fetched)[i]->Play();
        };
    };
    auto group = Sequence::Create();
    if (!hide.empty()) {
        const auto hiding = container->GetItems(hide);
        const auto replacing = container->ShowItems(show);
        auto hideLighting = container->GetHideLightingTween(hide, false);
        auto showLighting = container->GetShowLightingTween(show, false);
        const bool lighting =
            hideLighting.IsActive() || showLighting.IsActive() || AnyLighting(hiding) || AnyLighting(replacing);
        const auto particlesFor = show.empty() ? hiding : replacing;
        group.AppendCallback([effects, fetched, particlesFor, lighting] {
            if (effects == nullptr) return;
            *fetched = effects->GetNewItemsParticleSystems(particlesFor);
            if (lighting) PlayEffect(effects->GetNewLightingParticleSystems());
        });
        for (std::size_t i = 0; i < hiding.size(); ++i) {
            auto* animation = hiding[i]->Animation();
            if (animation == nullptr) continue;
            const float delay = static_cast<float>(i) * ItemDelaySeconds;
            group.Insert(0, animation->GetHideTween(delay, show.empty() ? playFetched(i) : std::function<void()>()));
        }
        if (!show.empty()) {
            for (std::size_t i = 0; i < replacing.size(); ++i) {
                replacing[i]->SetAlpha(0);
                auto* animation = replacing[i]->Animation();
                if (animation == nullptr) continue;
                const float delay = static_cast<float>(i) * ItemDelaySeconds + ReplaceDelaySeconds;
                group.Insert(0, animation->GetReplaceTween(Parts.SelectedItemMaterial, _shader, delay, playFetched(i)));
            }
        }
        if (hideLighting.IsActive()) group.Insert(0, hideLighting);
        if (showLighting.IsActive()) group.Insert(0, showLighting);
    } else if (!show.empty()) {
        const auto showing = container->ShowItems(show);
        auto showLighting = container->GetShowLightingTween(show, false);
        const bool lighting = showLighting.IsActive() || AnyLighting(showing);
        group.AppendCallback([effects, fetched, showing, lighting] {
            if (effects == nullptr) return;
            *fetched = effects->GetNewItemsParticleSystems(showing);
            if (lighting) PlayEffect(effects->GetNewLightingParticleSystems());
        });
        for (std::size_t i = 0; i < showing.size(); ++i) {
            showing[i]->SetAlpha(0);
            auto* animation = showing[i]->Animation();
            if (animation == nullptr) continue;
            const float delay = static_cast<float>(i) * ItemDelaySeconds;
            group.Insert(0, animation->GetShowTween(Parts.SelectedItemMaterial, _shader, delay, playFetched(i)));
        }
        if (showLighting.IsActive()) group.Insert(0, showLighting);
    }
    sequence.Append(group);
    AppendFinalHide(sequence, final);
}

}  // namespace Quillfern::Event::Preparation
