#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_new_items_old.h"

#include <memory>
#include <utility>

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/types/preparation/controller/sub_controller_sounds.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_particle_systems_container.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item_animation.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_items_container.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_reveal_items.h"

namespace Quillfern::Event::Preparation {

using Engine::Anim::Sequence;

namespace {

Engine::Vector3 CentreOf(const Engine::UI::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, (c[0].z + c[2].z) / 2};
}

}  // namespace

void EventPreparationScreenAnimationNewItemsOld::AppendGiftAnimation(Sequence& sequence) {
    std::weak_ptr<bool> alive = Alive;
    sequence.AppendCallback([this, alive] {
        if (!alive.expired()) PlayFirstSound({Sounds::Animation, Sounds::BoxOpening});
    });
    AppendGiftHandOver(sequence);
    sequence.Append(BurstSequence(false));
}

void EventPreparationScreenAnimationNewItemsOld::AppendItemsAnimation(Sequence& sequence,
                                                                      const std::vector<std::string>& hide,
                                                                      const std::vector<std::string>& show,
                                                                      const std::vector<std::string>& final) {
    AppendItemsAnimation(sequence, hide, show, final, true);
}

Sequence EventPreparationScreenAnimationNewItemsOld::TrailSequence(
    const std::vector<EventPreparationItem*>& items) const {
    auto trails = Sequence::Create();
    auto* effects = Parts.ParticleSystems;
    auto* field = Parts.Field;
    const auto count = static_cast<int>(items.size());
    auto fetched = std::make_shared<std::vector<EventPreparationComplexParticleSystem*>>();
    auto start = std::make_shared<Engine::Vector3>();
    trails.AppendCallback([effects, field, count, fetched, start] {
        if (effects == nullptr) return;
        *fetched = effects->GetTrailsParticleSystems(count);
        if (field != nullptr) *start = field->Position();
        for (auto* trail : *fetched) {
            if (trail == nullptr) continue;
            trail->Play();
            trail->GetTransform().SetPosition(*start);
        }
    });
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->Settings().Animation() != AnimationType::Object) continue;
        const auto target = CentreOf(items[i]->RectTransform());
        trails.Insert(0, Engine::Anim::Float(0, 1, TrailSeconds, [fetched, start, target, i](float t) {
                          if (i >= fetched->size() || (*fetched)[i] == nullptr) return;
                          const auto& from = *start;
                          (*fetched)[i]->GetTransform().SetPosition({from.x + (target.x - from.x) * t,
                                                                     from.y + (target.y - from.y) * t,
                                                                     from.z + (target.z - from.z) * t});
                      }));
    }
    trails.AppendCallback([fetched] {
        for (auto* trail : *fetched) {
            if (trail != nullptr) trail->Stop();
        }
    });
    return trails;
}

void EventPreparationScreenAnimationNewItemsOld::AppendItemsAnimation(Sequence& sequence,
                                                                      const std::vector<std::string>& hide,
                                                                      const std::vector<std::string>& show,
                                                                      const std::vector<std::string>& final,
                                                                      bool needTrails) {
    AppendPlacementSound(sequence);
    auto* container = Parts.ItemsContainer;
    if (container == nullptr) return;
    auto* effects = Parts.ParticleSystems;
    const auto playItems = [effects](std::vector<EventPreparationItem*> items, bool lighting) {
        return [effects, items = std::move(items), lighting] {
            if (effects == nullptr) return;
            for (auto* effect : effects->GetOldItemsParticleSystems(items)) PlayEffect(effect);
            if (lighting) PlayEffect(effects->GetOldLightingParticleSystems());
        };
    };
    if (!hide.empty()) {
        const auto hiding = container->GetItems(hide);
        if (needTrails) sequence.Append(TrailSequence(hiding));
        auto hideLighting = container->GetHideLightingTween(hide, true);
        auto group = Sequence::Create();
        group.AppendCallback(playItems(hiding, hideLighting.IsActive() || AnyLighting(hiding)));
        for (auto* item : hiding) {
            if (auto* animation = item->Animation()) group.Insert(0, animation->GetOldHideTween());
        }
        if (hideLighting.IsActive()) group.Insert(0, hideLighting);
        sequence.Append(group);
        if (!show.empty()) {
            const auto showing = container->ShowItems(show);
            auto shows = Sequence::Create();
            for (auto* item : showing) {
                item->SetAlpha(0);
                if (auto* animation = item->Animation()) shows.Insert(0, animation->GetSimpleShowTween());
            }
            auto showLighting = container->GetShowLightingTween(show, true);
            if (showLighting.IsActive()) shows.Insert(0, showLighting);
            sequence.Append(shows);
        }
    } else if (!show.empty()) {
        const auto showing = container->ShowItems(show);
        if (needTrails) sequence.Append(TrailSequence(showing));
        auto showLighting = container->GetShowLightingTween(show, true);
        auto group = Sequence::Create();
        group.AppendCallback(playItems(showing, showLighting.IsActive() || AnyLighting(showing)));
        for (auto* item : showing) {
            item->SetAlpha(0);
            if (auto* animation = item->Animation()) group.Insert(0, animation->GetOldShowTween());
        }
        if (showLighting.IsActive()) group.Insert(0, showLighting);
        sequence.Append(group);
    }
    AppendFinalHide(sequence, final);
}

}  // namespace Quillfern::Event::Preparation
