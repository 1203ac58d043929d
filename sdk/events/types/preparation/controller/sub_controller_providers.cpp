/*
 * Connects the framework's banner and level calls to the live events held by the processor. Banner
 * requests go out through the show and hide delegates, while the list of shown ids changes only
 * when OnShowBanner and OnHideBanner are called. The views come from one plugged-in object shared
 * by all providers. Level calls look up the event by the request's id, then report analytics, pass
 * the call to the event's levels strategy, or do both.
 */
#include "sdk/events/types/preparation/controller/sub_controller_providers.h"

#include <algorithm>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

using Events::Core::EventsCoreAnalytics;

PreparationEvent* SubControllerBase::FindEvent(std::uint32_t eventId) const {
    return _controller.Processor.GetEvent(eventId);
}

// ---- banner -------------------------------------------------------------------------------

void SubControllerBanner::RequestShowBanner(PreparationEvent* event) {
    if (event == nullptr) return;
    const std::uint32_t eventId = event->EventId();
    // The id is added by OnShowBanner and not by this request, so a second request made before
    // that goes out as well. After OnHideBanner the banner can be requested again.
    if (std::find(_shownBannersIds.begin(), _shownBannersIds.end(), eventId) != _shownBannersIds.end()) return;
    const auto view = GetBanner(event);
    if (!view) return;
    _show(Constants::Common::TypeId, eventId, event->EventData().StartTime(), view);
}

void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
    // The request is sent for any id, live or not, and leaves the list of shown ids as it is.
    _hide(Constants::Common::TypeId, eventId);
}

namespace {
// A function-local static is created on first use, so SetBannerViews does not depend on the order
// in which static objects are initialized. The reference lets it replace the pointer in place.
std::shared_ptr<IEventPreparationBannerViews>& BannerViews() {
    static std::shared_ptr<IEventPreparationBannerViews> views;
    return views;
}
}  // namespace

void SubControllerBanner::SetBannerViews(std::shared_ptr<IEventPreparationBannerViews> views) {
    BannerViews() = std::move(views);
}

// Without the views side plugged in, an event that may show its banner has no view to give.
std::shared_ptr<Events::Core::EventBannerBase> SubControllerBanner::GetBanner(PreparationEvent* event) const {
    // Comparing pointers, not just ids, rejects a retired instance even when a new live event has
    // the same id. The event is read for its id first, so it must still exist.
    if (event == nullptr || FindEvent(event->EventId()) != event || !event->CanShowBanner()) return nullptr;
    return BuildBanner(*event);
}

std::shared_ptr<Events::Core::EventBannerBase> SubControllerBanner::BuildBanner(PreparationEvent& event) const {
    // The local copy keeps the views object alive through the call, even if SetBannerViews
    // replaces it meanwhile.
    const auto views = BannerViews();
    return views ? views->GetBanner(event, Controller().Localization()) : nullptr;
}

std::vector<Events::Core::BannerRequestMeta> SubControllerBanner::GetVisibleBanners() {
    std::vector<Events::Core::BannerRequestMeta> banners;
    for (const auto& event : Controller().Processor.Events()) {
        // Banners already on screen are included, since the shown ids are not consulted here.
        if (auto view = GetBanner(event.get())) {
            banners.push_back(
                {Constants::Common::TypeId, event->EventId(), std::move(view), event->EventData().StartTime()});
        }
    }
    return banners;
}

void SubControllerBanner::OnShowBanner(const PreparationEvent& event) {
    const std::uint32_t eventId = event.EventId();
    // Repeated show reports add the id only once.
    if (std::find(_shownBannersIds.begin(), _shownBannersIds.end(), eventId) == _shownBannersIds.end()) {
        _shownBannersIds.push_back(eventId);
    }
}

void SubControllerBanner::OnHideBanner(const PreparationEvent& event) {
    std::erase(_shownBannersIds, event.EventId());
}

// ---- levels -------------------------------------------------------------------------------

namespace {
Events::Core::AnalyticsTextMap BoostersList(const Events::Core::Boosters& boosters) {
    return {boosters.begin(), boosters.end()};
}
}  // namespace

PreparationEvent* SubControllerLevels::RequestEvent(const Events::Core::EventPlayRequest& request) const {
    return FindEvent(request.EventId);
}

std::optional<std::vector<std::uint8_t>> SubControllerLevels::GetBytesFromLevelPack(std::uint32_t eventId,
                                                                                    std::uint32_t fileHash) {
    const auto* event = FindEvent(eventId);
    if (event == nullptr) return std::nullopt;
    const auto* package = event->Packages().GetCurrentPackage(Events::Core::EventPackageType::Levels);
    auto* packages = Controller().PackagesService();
    // A PackageId of 0 is treated like having no Levels package.
    if (package == nullptr || package->PackageId == 0 || packages == nullptr) return std::nullopt;
    return packages->GetQfrResourceBytes(static_cast<std::uint32_t>(Events::Core::EventPackageType::Levels),
                                         package->PackageId, fileHash);
}

void SubControllerLevels::EventLevelStarted(const Events::Core::EventPlayRequest& request) {
    auto* event = RequestEvent(request);
    // An event may have no levels strategy; the start is then dropped.
    if (event == nullptr || event->LevelsStrategy() == nullptr) return;
    event->LevelsStrategy()->EventLevelStarted(request);
}

void SubControllerLevels::EventLevelCompleted(const Events::Core::EventPlayRequest& request, std::uint32_t timeSec,
                                              const Events::Core::Boosters& boosters) {
    auto* event = RequestEvent(request);
    if (event == nullptr) return;
    const auto list = BoostersList(boosters);
    // The report is made before the strategy handles the completion, so the stage and segment sent
    // are those in which the level was played. It is also sent when the event has no strategy.
    EventsCoreAnalytics::LevelFinish(request, event->AnalyticsMeta(), timeSec, event->ContentSegment(), event->Stage(),
                                     &list);
    if (event->LevelsStrategy() != nullptr) event->LevelsStrategy()->EventLevelCompleted();
}

void SubControllerLevels::EventLevelLose(const Events::Core::EventPlayRequest& request, std::uint32_t timeSec) {
    // The short form reports an empty booster list.
    EventLevelLose(request, timeSec, {}, std::any{});
}

void SubControllerLevels::EventLevelLose(const Events::Core::EventPlayRequest& request, std::uint32_t timeSec,
                                         const Events::Core::Boosters& boosters, const std::any& /*additionalData*/) {
    auto* event = RequestEvent(request);
    if (event == nullptr) return;
    const auto list = BoostersList(boosters);
    // Unlike a completion, a loss goes to analytics only and the levels strategy is not told.
    EventsCoreAnalytics::LevelLose(request, event->AnalyticsMeta(), timeSec, event->ContentSegment(), event->Stage(),
                                   &list);
}

void SubControllerLevels::EventLevelProgressChanged(const Events::Core::EventPlayRequest& request, float progress) {
    auto* event = RequestEvent(request);
    if (event == nullptr || event->LevelsStrategy() == nullptr) return;
    event->LevelsStrategy()->EventLevelProgressChanged(progress);
}

void SubControllerLevels::ClearEventsLevelsProgress(bool onlyLevelsInProgress) {
    // Only live events are reached; cached events without an instance are not touched.
    for (const auto& event : Controller().Processor.Events()) {
        if (event->LevelsStrategy() != nullptr)
            event->LevelsStrategy()->ClearEventsLevelsProgress(onlyLevelsInProgress);
    }
}

}  // namespace Quillfern::Event::Preparation
