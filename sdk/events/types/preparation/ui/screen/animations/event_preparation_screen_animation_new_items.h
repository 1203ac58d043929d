#pragma once
// The reveal in the new look (see EventPreparationScreenAnimationReveal).
// Gift part: the clone bursts with the new-look gift-box effect; the opening
// sound ("um_ev_preparation_animation", else "um_ev_preparation_box_opening")
// plays 28/60 s into the burst. Items part, item by item 5/60 s apart: the
// hidden items fade out; the items that replace them swell in through the
// selected-item material 55/60 s later, each with its particles; items that
// are only shown swell in at once, and items that are only hidden burst
// their particles as they go. Lighting changes fade alongside.

#include <string>
#include <vector>

#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_reveal.h"

namespace Quillfern::Event::Preparation {

class EventPreparationScreenAnimationNewItems final : public EventPreparationScreenAnimationReveal {
public:
    static constexpr const char* ShaderName = "UI/DefaultMultiplyThenOverlay";
    static constexpr float ItemDelaySeconds = 5.0f / 60;
    static constexpr float ReplaceDelaySeconds = 55.0f / 60;

    EventPreparationScreenAnimationNewItems(EventPreparationScreenParts parts, PreparationEvent& event,
                                            std::vector<EventPreparationAwardedLevelInfo> awarded)
        : EventPreparationScreenAnimationReveal(std::move(parts), event, std::move(awarded)) {}

    [[nodiscard]] EventPreparationScreenAnimationKind Kind() const override {
        return EventPreparationScreenAnimationKind::NewItems;
    }

protected:
    void AppendGiftAnimation(Engine::Anim::Sequence& sequence) override;
    void AppendItemsAnimation(Engine::Anim::Sequence& sequence, const std::vector<std::string>& hide,
                              const std::vector<std::string>& show, const std::vector<std::string>& final) override;

private:
    std::string _shader = ShaderName;
};

}  // namespace Quillfern::Event::Preparation
