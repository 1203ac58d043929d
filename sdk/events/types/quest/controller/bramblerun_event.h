#pragma once
// BramblerunEvent: one configured quest event as the processor keeps it.
// Its meta record lives in the common data (looked up by event id, so it
// follows the record between the lists); its progress record is its own
// file "progresses/<event id>", an old plain copy of which it adopts when
// created. A stored general state it does not know reads as Idle, and a
// changed duration is taken while no balance has been applied. The start,
// launch and finish of the event are not driven here yet: an event stays
// as its meta record says.

#include <cstdint>
#include <memory>

#include "sdk/core/event.h"
#include "sdk/events/core/common/processor/i_common_event_instance.h"
#include "sdk/events/types/quest/common_data/bramblerun_data_providers.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;

class BramblerunEvent final : public Core::ICommonEventInstance {
public:
    BramblerunEvent(Core::MasterConfigEvent config, std::uint32_t eventId, BramblerunController& controller);

    [[nodiscard]] std::uint32_t EventId() const override { return _eventId; }
    [[nodiscard]] bool IsLevelsValid() const override { return false; }
    [[nodiscard]] bool IsCanShowBanner() const override { return false; }
    // Only an active event shows its screen.
    [[nodiscard]] bool IsCanShowFullUi() const override;
    Quillfern::Core::Event<>& CanShowFullUi() override { return _canShowFullUi; }
    // Opens the event's progress file (adopting an old plain one), resets an
    // unknown stored state to Idle and takes a changed duration.
    void Initialize() override;
    // Ignored for a terminated or finished event and for an equal config;
    // otherwise kept, and while Idle without an applied balance a changed
    // duration is taken.
    void UpdateConfig(const Core::MasterConfigEvent& config) override;
    // The player's segment, asked of the game once (then stored and saved).
    std::uint8_t GetSegment();
    // In a next-try wait that has not ended yet.
    [[nodiscard]] bool IsEventPaused();

    [[nodiscard]] const Core::MasterConfigEvent& Config() const { return _config; }
    // The event's meta record in the common data; null once it is in none
    // of the lists.
    [[nodiscard]] BramblerunEventMetaData* MetaData() const;
    [[nodiscard]] BramblerunGeneralState GeneralState() const;
    // StartDate + Duration, unix seconds.
    [[nodiscard]] std::uint32_t FinishDate() const;
    // The event plays its own level sequence.
    [[nodiscard]] bool UseSequence();
    [[nodiscard]] BramblerunEventDataProvider& DataProvider() { return *_data; }

private:
    // Takes the config's duration while no balance has been applied; true
    // when it changed.
    bool TakeDuration(BramblerunEventMetaData& meta);

    Core::MasterConfigEvent _config;
    std::uint32_t _eventId;
    BramblerunController& _controller;
    std::shared_ptr<BramblerunEventDataProvider> _data;
    Quillfern::Core::Event<> _canShowFullUi;
};

}  // namespace Quillfern::Events::Bramblerun
