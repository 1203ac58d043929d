#pragma once
// The quest type's banner, UI and levels providers as the framework sees
// them from construction on. The banner provider asks the framework to show
// and hide the banners of launched events and lists those still to be
// shown; the levels provider builds the play request of an event's next
// level and turns the results of a sequence event's own levels into its
// progress. The UI provider is in sub_controller_ui.h.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "sdk/events/core/event/i_event_type_providers.h"
#include "sdk/events/types/quest/controller/sub_controller_ui.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;

class SubControllerBanner final : public Core::IEventTypeProviderBanner {
public:
    explicit SubControllerBanner(BramblerunController& controller) : _controller(controller) {}

    Core::BannerShowRequestDelegate& BannerRequestShow() override { return _show; }
    Core::BannerHideRequestDelegate& BannerRequestHide() override { return _hide; }
    // The live events that may show their banner and whose disappearing
    // has not been shown, in the processor's order.
    std::vector<Core::BannerRequestMeta> GetVisibleBanners() override;

    // Without a view given, with the event's own banner view.
    void RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                           const std::shared_ptr<Core::EventBannerBase>& banner = nullptr);
    void RequestHideBanner(std::uint32_t eventId);
    // The event's banner view from its banner package (the device's view of
    // the package's index record), an inactive template the host copies;
    // null before its banner package has registered.
    std::shared_ptr<Core::EventBannerBase> GetBanner(const BramblerunEvent& event);

private:
    BramblerunController& _controller;
    // Read once per event; read again when the scene it was read in has gone.
    std::map<std::uint32_t, std::shared_ptr<Core::EventBannerBase>> _views;
    Core::BannerShowRequestDelegate _show;
    Core::BannerHideRequestDelegate _hide;
};

class SubControllerLevels final : public Core::IEventTypeProviderLevels {
public:
    explicit SubControllerLevels(BramblerunController& controller) : _controller(controller) {}

    Quillfern::Core::Event<const Core::EventPlayRequest&>& RequestLevelStart() override { return _requestLevelStart; }
    std::optional<std::vector<std::uint8_t>> GetBytesFromLevelPack(std::uint32_t eventId,
                                                                   std::uint32_t fileHash) override;
    // The results of a sequence event's own levels; others are left to the
    // any-levels counting.
    void EventLevelStarted(const Core::EventPlayRequest& request) override;
    void EventLevelCompleted(const Core::EventPlayRequest& request, std::uint32_t timeSec,
                             const Core::Boosters& boosters) override;
    using Core::IEventTypeProviderLevels::EventLevelCompleted;
    using Core::IEventTypeProviderLevels::EventLevelLose;
    void EventLevelLose(const Core::EventPlayRequest& request, std::uint32_t timeSec) override {
        EventLevelLose(request, timeSec, Core::Boosters{}, std::any{});
    }
    // The extra data is not used.
    void EventLevelLose(const Core::EventPlayRequest& request, std::uint32_t timeSec, const Core::Boosters& boosters,
                        const std::any& extraData) override;
    void EventLevelProgressChanged(const Core::EventPlayRequest&, float) override {}

    // The request of the event's next level: number LevelsFinished + 1; a
    // sequence event's entry at that index, else any level.
    void InvokeRequestLevelStart(BramblerunEvent& event, const Engine::Rect& playButton);

private:
    std::shared_ptr<BramblerunEvent> SequenceEvent(const Core::EventPlayRequest& request) const;

    BramblerunController& _controller;
    Quillfern::Core::Event<const Core::EventPlayRequest&> _requestLevelStart;
};

}  // namespace Quillfern::Events::Bramblerun
