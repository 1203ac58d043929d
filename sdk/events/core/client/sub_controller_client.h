#pragma once
// SubControllerClient: the player's segment, segmentation parameters and
// balance variants, for the event types. Every query is answered by the
// game's levels adapter unchanged; ActiveVariantChanged is raised whenever
// the adapter raises ActiveVariantsChanged. Before Initialize the queries
// answer 0. Main thread only.

#include <cstdint>

#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/event/i_events_adapters.h"

namespace Quillfern::Events::Core {

class SubControllerClient final : public ISubControllerClient {
public:
    SubControllerClient() = default;
    SubControllerClient(const SubControllerClient&) = delete;
    SubControllerClient& operator=(const SubControllerClient&) = delete;

    // The adapter must outlive this object.
    void Initialize(IEventsAdapterLevels& levels) override;

    [[nodiscard]] int GetSegment() const override { return _levels != nullptr ? _levels->GetSegment() : 0; }
    [[nodiscard]] int GetSegmentationParameter(std::uint32_t eventTypeId) const {
        return _levels != nullptr ? _levels->GetSegmentationParameter(eventTypeId) : 0;
    }
    [[nodiscard]] std::uint32_t GetActiveVariant(std::uint32_t eventTypeId) const override {
        return _levels != nullptr ? _levels->GetActiveVariant(eventTypeId) : 0;
    }
    Quillfern::Core::Event<>& ActiveVariantChanged() { return _activeVariantChanged; }
    Quillfern::Core::Event<>* ActiveVariantChangedNotice() override { return &_activeVariantChanged; }

private:
    IEventsAdapterLevels* _levels = nullptr;
    Quillfern::Core::Event<> _activeVariantChanged;
    Quillfern::Core::Subscription _variantsSubscription;
};

}  // namespace Quillfern::Events::Core
