#include "sdk/events/types/quest/controller/bramblerun_providers.h"

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"

namespace Quillfern::Events::Bramblerun {

namespace {

Core::AnalyticsTextMap BoostersText(const Core::Boosters& boosters) {
    return Core::AnalyticsTextMap(boosters.begin(), boosters.end());
}

}  // namespace

std::vector<Core::BannerRequestMeta> SubControllerBanner::GetVisibleBanners() {
    std::vector<Core::BannerRequestMeta> banners;
    for (const auto& event : _controller.Processor.Events()) {
        const auto* meta = event->MetaData();
        if (!event->IsCanShowBanner() || meta == nullptr || meta->HasFlag(BramblerunEventFlags::BannerDisappearShown)) {
            continue;
        }
        banners.push_back({Constants::Common::EventTypeId, event->EventId(), nullptr, event->StartDate()});
    }
    return banners;
}

void SubControllerBanner::RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                                            const std::shared_ptr<Core::EventBannerBase>& banner) {
    _show.Raise(Constants::Common::EventTypeId, eventId, startDate, banner);
}

void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
    _hide.Raise(Constants::Common::EventTypeId, eventId);
}

std::optional<std::vector<std::uint8_t>> SubControllerLevels::GetBytesFromLevelPack(std::uint32_t eventId,
                                                                                    std::uint32_t fileHash) {
    const auto event = _controller.Processor.GetEvent(eventId);
    const auto* meta = event != nullptr ? event->MetaData() : nullptr;
    auto* packages =
        dynamic_cast<Core::SubControllers::SubControllerPackages*>(_controller.CoreInitializationData().Packages);
    if (meta == nullptr || packages == nullptr || !meta->PackagesData || !meta->PackagesData->Current) {
        return std::nullopt;
    }
    for (const auto& package : *meta->PackagesData->Current) {
        if (package.PackageType == static_cast<std::uint32_t>(Core::EventPackageType::Levels)) {
            return packages->GetQfrResourceBytes(package.PackageType, package.PackageId, fileHash);
        }
    }
    return std::nullopt;
}

std::shared_ptr<BramblerunEvent> SubControllerLevels::SequenceEvent(const Core::EventPlayRequest& request) const {
    auto event = _controller.Processor.GetEvent(request.EventId);
    return event != nullptr && event->UseSequence() ? event : nullptr;
}

void SubControllerLevels::EventLevelStarted(const Core::EventPlayRequest& request) {
    if (const auto event = SequenceEvent(request)) {
        Core::EventsCoreAnalytics::LevelStart(request, event->AnalyticsEventMeta(), event->GetSegment(), 0);
        event->Progress().StartLevel();
    }
}

void SubControllerLevels::EventLevelCompleted(const Core::EventPlayRequest& request, std::uint32_t timeSec,
                                              const Core::Boosters& boosters) {
    if (const auto event = SequenceEvent(request)) {
        const auto text = BoostersText(boosters);
        Core::EventsCoreAnalytics::LevelFinish(request, event->AnalyticsEventMeta(), timeSec, event->GetSegment(), 0,
                                               &text);
        event->Progress().FinishLevel(true);
    }
}

void SubControllerLevels::EventLevelLose(const Core::EventPlayRequest& request, std::uint32_t timeSec,
                                         const Core::Boosters& boosters, const std::any& /*extraData*/) {
    if (const auto event = SequenceEvent(request)) {
        const auto text = BoostersText(boosters);
        Core::EventsCoreAnalytics::LevelLose(request, event->AnalyticsEventMeta(), timeSec, event->GetSegment(), 0,
                                             &text);
        event->Progress().LoseLevel();
    }
}

void SubControllerLevels::InvokeRequestLevelStart(BramblerunEvent& event, const Engine::Rect& playButton) {
    Core::EventPlayRequest request;
    const std::uint32_t finished = event.Progress().LevelsFinished();
    request.EventType = Constants::Common::EventTypeId;
    request.EventId = event.EventId();
    request.EventAnalyticsId = event.AnalyticsEventMeta().AnalyticsId;
    request.PlayButton = playButton;
    request.LevelNum = finished + 1;
    const auto& gameplay = event.DataProvider().Data().GameplayData;
    if (event.UseSequence() && gameplay && gameplay->Sequence && finished < gameplay->Sequence->size()) {
        request.SetUseAnyLevel(false);
        request.LevelId = (*gameplay->Sequence)[finished].LevelId;
        request.Difficulty = (*gameplay->Sequence)[finished].Difficulty;
    } else {
        request.SetUseAnyLevel(true);
    }
    _requestLevelStart.Raise(request);
}

}  // namespace Quillfern::Events::Bramblerun
