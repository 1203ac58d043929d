#pragma once
// The quest type's banner, UI and levels providers as the framework sees
// them from construction on. The banner provider asks the framework to show
// and hide the banners of launched events and lists those still to be
// shown; the levels provider builds the play request of an event's next
// level and turns the results of a sequence event's own levels into its
// progress. The UI provider gives the event's title and opens nothing yet; it
// relays the show-popup request to the framework's UI.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "sdk/events/core/event/i_event_type_providers.h"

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

    void RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                           const std::shared_ptr<Core::EventBannerBase>& banner = nullptr);
    void RequestHideBanner(std::uint32_t eventId);

private:
    BramblerunController& _controller;
    Core::BannerShowRequestDelegate _show;
    Core::BannerHideRequestDelegate _hide;
};

class SubControllerUi final : public Core::IEventTypeProviderUi {
public:
    SubControllerUi(BramblerunController& controller, bool useOpenFade)
        : _controller(controller), _useOpenFade(useOpenFade) {}
    [[nodiscard]] bool UseOpenFade() const { return _useOpenFade; }

    // The event's "um_bramble_title"; empty when its texts lack it.
    std::string GetEventTitle(std::uint32_t eventId) override;
    std::shared_ptr<Core::EventWinScreenData> GetWinScreenData(std::uint32_t) override { return nullptr; }
    std::shared_ptr<Core::EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
    bool TryShowPopup(std::function<void()>) override { return false; }
    using Core::IEventTypeProviderUi::OpenEventScreen;
    bool OpenEventScreen(std::uint32_t, const std::string&) override { return false; }

    // Asks the framework's UI to let the game ask for start-screen popups
    // (nothing when the framework's UI is not the type's).
    void RequestShowPopup(const BramblerunController& controller) const;
    // How often the show-popup request was raised.
    [[nodiscard]] int ShowPopupRequests() const { return _showPopupRequests; }

private:
    BramblerunController& _controller;
    bool _useOpenFade;
    mutable int _showPopupRequests = 0;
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
