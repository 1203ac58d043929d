#pragma once
// The preparation type's banner, UI and levels providers, handed to the
// framework from construction on. The event's windows and banner views are
// not built yet: no visible banners, no title, no screen to open, no level
// pack bytes; the UI's popup pass lets finished and won events end. The
// framework may subscribe to their notices at any time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/event/i_event_type_providers.h"

namespace Quillfern::Event::Preparation {

class SubControllerBanner final : public Events::Core::IEventTypeProviderBanner {
public:
    Events::Core::BannerShowRequestDelegate& BannerRequestShow() override { return _show; }
    Events::Core::BannerHideRequestDelegate& BannerRequestHide() override { return _hide; }
    std::vector<Events::Core::BannerRequestMeta> GetVisibleBanners() override { return {}; }

private:
    Events::Core::BannerShowRequestDelegate _show;
    Events::Core::BannerHideRequestDelegate _hide;
};

class SubControllerProcessor;

class SubControllerUi final : public Events::Core::IEventTypeProviderUi {
public:
    // The framework's UI services, used by the event's windows, and the live
    // events the popup pass goes through (either may be null).
    void Initialize(Events::Core::ISubControllerUi* frameworkUi, SubControllerProcessor* processor) {
        _frameworkUi = frameworkUi;
        _processor = processor;
    }
    // Asks the game for a popup pass.
    void RequestShowPopup() const {
        if (_frameworkUi != nullptr) _frameworkUi->RequestShowPopup();
    }
    [[nodiscard]] Events::Core::ISubControllerUi* FrameworkUi() const { return _frameworkUi; }

    // The award the finish-win popup's picture shows; written each time
    // that popup is built.
    std::uint32_t FirstAwardId = 0;

    std::string GetEventTitle(std::uint32_t /*eventId*/) override { return {}; }
    std::shared_ptr<Events::Core::EventWinScreenData> GetWinScreenData(std::uint32_t /*eventId*/) override {
        return nullptr;
    }
    std::shared_ptr<Events::Core::EventActionSheetData> GetActionSheetData(std::uint32_t /*eventId*/) override {
        return nullptr;
    }
    // The popup pass: each live event in turn may offer its finish popup; a
    // won or finished event that cannot offer one is hidden on the way.
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    using IEventTypeProviderUi::OpenEventScreen;
    bool OpenEventScreen(std::uint32_t /*eventId*/, const std::string& /*placement*/) override { return false; }

private:
    Events::Core::ISubControllerUi* _frameworkUi = nullptr;
    SubControllerProcessor* _processor = nullptr;
};

class SubControllerLevels final : public Events::Core::IEventTypeProviderLevels {
public:
    Quillfern::Core::Event<const Events::Core::EventPlayRequest&>& RequestLevelStart() override {
        return _requestLevelStart;
    }
    std::optional<std::vector<std::uint8_t>> GetBytesFromLevelPack(std::uint32_t /*eventId*/,
                                                                   std::uint32_t /*fileHash*/) override {
        return std::nullopt;
    }
    void EventLevelStarted(const Events::Core::EventPlayRequest& /*request*/) override {}
    using IEventTypeProviderLevels::EventLevelCompleted;
    using IEventTypeProviderLevels::EventLevelLose;
    void EventLevelCompleted(const Events::Core::EventPlayRequest& /*request*/, std::uint32_t /*timeSec*/,
                             const Events::Core::Boosters& /*boosters*/) override {}
    void EventLevelLose(const Events::Core::EventPlayRequest& /*request*/, std::uint32_t /*timeSec*/) override {}
    void EventLevelProgressChanged(const Events::Core::EventPlayRequest& /*request*/, float /*progress*/) override {}

private:
    Quillfern::Core::Event<const Events::Core::EventPlayRequest&> _requestLevelStart;
};

}  // namespace Quillfern::Event::Preparation
