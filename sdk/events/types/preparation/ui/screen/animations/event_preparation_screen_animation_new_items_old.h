#pragma once
// The reveal in the old look (see EventPreparationScreenAnimationReveal).
// Gift part: the opening sound plays as the clone is put on the entry, then
// the clone bursts with the old-look gift-box effect. Items part: trails fly
// from the field's centre to each object item (0.85 s), then all the items
// change at once with the old tweens and their particles; replacing items
// fade in after the hidden ones went.

#include <string>
#include <vector>

#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_reveal.h"

namespace Quillfern::Event::Preparation {

class EventPreparationItem;

class EventPreparationScreenAnimationNewItemsOld final : public EventPreparationScreenAnimationReveal {
public:
    static constexpr float TrailSeconds = 0.85f;

    EventPreparationScreenAnimationNewItemsOld(EventPreparationScreenParts parts, PreparationEvent& event,
                                               std::vector<EventPreparationAwardedLevelInfo> awarded)
        : EventPreparationScreenAnimationReveal(std::move(parts), event, std::move(awarded)) {}

    [[nodiscard]] EventPreparationScreenAnimationKind Kind() const override {
        return EventPreparationScreenAnimationKind::NewItemsOld;
    }

protected:
    void AppendGiftAnimation(Engine::Anim::Sequence& sequence) override;
    void AppendItemsAnimation(Engine::Anim::Sequence& sequence, const std::vector<std::string>& hide,
                              const std::vector<std::string>& show, const std::vector<std::string>& final) override;

private:
    void AppendItemsAnimation(Engine::Anim::Sequence& sequence, const std::vector<std::string>& hide,
                              const std::vector<std::string>& show, const std::vector<std::string>& final,
                              bool needTrails);
    // Trails from the field to every object item of `items`; they stop when the last arrives.
    [[nodiscard]] Engine::Anim::Sequence TrailSequence(const std::vector<EventPreparationItem*>& items) const;
};

}  // namespace Quillfern::Event::Preparation
