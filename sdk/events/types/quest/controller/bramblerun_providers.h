#pragma once
// The quest type's banner, UI and levels providers as the framework sees
// them from construction on. The quest shows no banner, opens no screen and
// starts no level through them yet: they answer "nothing" and raise no
// notice.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/event/i_event_type_providers.h"

namespace Quillfern::Events::Bramblerun {

class SubControllerBanner final : public Core::IEventTypeProviderBanner {
public:
    Core::BannerShowRequestDelegate& BannerRequestShow() override { return _show; }
    Core::BannerHideRequestDelegate& BannerRequestHide() override { return _hide; }
    std::vector<Core::BannerRequestMeta> GetVisibleBanners() override { return {}; }

private:
    Core::BannerShowRequestDelegate _show;
    Core::BannerHideRequestDelegate _hide;
};

class SubControllerUi final : public Core::IEventTypeProviderUi {
public:
    explicit SubControllerUi(bool useOpenFade) : _useOpenFade(useOpenFade) {}
    [[nodiscard]] bool UseOpenFade() const { return _useOpenFade; }

    std::string GetEventTitle(std::uint32_t) override { return {}; }
    std::shared_ptr<Core::EventWinScreenData> GetWinScreenData(std::uint32_t) override { return nullptr; }
    std::shared_ptr<Core::EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
    bool TryShowPopup(std::function<void()>) override { return false; }
    using Core::IEventTypeProviderUi::OpenEventScreen;
    bool OpenEventScreen(std::uint32_t, const std::string&) override { return false; }

private:
    bool _useOpenFade;
};

class SubControllerLevels final : public Core::IEventTypeProviderLevels {
public:
    Quillfern::Core::Event<const Core::EventPlayRequest&>& RequestLevelStart() override { return _requestLevelStart; }
    std::optional<std::vector<std::uint8_t>> GetBytesFromLevelPack(std::uint32_t, std::uint32_t) override {
        return std::nullopt;
    }
    void EventLevelStarted(const Core::EventPlayRequest&) override {}
    void EventLevelCompleted(const Core::EventPlayRequest&, std::uint32_t, const Core::Boosters&) override {}
    void EventLevelLose(const Core::EventPlayRequest&, std::uint32_t) override {}
    void EventLevelProgressChanged(const Core::EventPlayRequest&, float) override {}

private:
    Quillfern::Core::Event<const Core::EventPlayRequest&> _requestLevelStart;
};

}  // namespace Quillfern::Events::Bramblerun
