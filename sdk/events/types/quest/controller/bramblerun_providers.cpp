/*
 * Answers the framework's requests for quest banners, level bytes and play requests, finding the
 * event through the controller's processor. A banner view takes two reads of the banner package,
 * first the index record that names the view and then the view itself, and is then kept per event
 * in _views. For levels, InvokeRequestLevelStart raises a request numbered from the event's
 * progress; the results come back through the EventLevel methods, which report to analytics and
 * then move that progress on, and so decide the next request.
 */
#include "sdk/events/types/quest/controller/bramblerun_providers.h"

#include "engine/core/game_object.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_package_records.h"
#include "sdk/events/ui/banner/event_banner_base.h"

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
        // GetBanner may give null here; the event is listed all the same, with no view.
        banners.push_back({Constants::Common::EventTypeId, event->EventId(), GetBanner(*event), event->StartDate()});
    }
    return banners;
}

void SubControllerBanner::RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                                            const std::shared_ptr<Core::EventBannerBase>& banner) {
    auto view = banner;
    if (view == nullptr) {
        const auto event = _controller.Processor.GetEvent(eventId);
        if (event != nullptr) view = GetBanner(*event);
    }
    // Raised even when no view was found, for an unknown event or one whose banner cannot be read
    // yet, so listeners must expect a null view.
    _show.Raise(Constants::Common::EventTypeId, eventId, startDate, view);
}

std::shared_ptr<Core::EventBannerBase> SubControllerBanner::GetBanner(const BramblerunEvent& event) {
    // The launch asks for the banner just before the event may show its full UI.
    if (!event.PackagesRegistrar().IsRegisteredBanner()) return nullptr;
    if (auto found = _views.find(event.EventId()); found != _views.end()) {
        // A view destroyed with its scene leaves a pointer here that is not null, hence the second
        // test. Such an entry is dropped and the view is read again below.
        if (found->second != nullptr && !found->second->IsDestroyed()) return found->second;
        _views.erase(found);
    }
    const auto* meta = event.MetaData();
    auto* packages = _controller.PackagesService();
    if (meta == nullptr || packages == nullptr || !meta->PackagesData || !meta->PackagesData->Current) return nullptr;
    for (const auto& package : *meta->PackagesData->Current) {
        if (package.PackageType != static_cast<std::uint32_t>(Core::EventPackageType::Banner)) continue;
        const auto data = packages->GetBundleResource<BannerDataAsset>(package.PackageType, package.PackageId,
                                                                       event.EventId(), BundlePath::BannerData);
        // The first banner package decides: if its index or view cannot be read, later packages
        // are not tried. Nothing is stored on failure, so the next call reads again.
        if (data == nullptr || GetBannerPath(data->Data).empty()) return nullptr;
        auto view = packages->GetBundleResource<Core::EventBannerBase>(package.PackageType, package.PackageId,
                                                                       event.EventId(), GetBannerPath(data->Data));
        if (view == nullptr) return nullptr;
        // Switched off before it is stored or returned, so the template itself does not show.
        view->GetGameObject().SetActive(false);
        _views[event.EventId()] = view;
        return view;
    }
    return nullptr;
}

void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
    _hide.Raise(Constants::Common::EventTypeId, eventId);
}

std::optional<std::vector<std::uint8_t>> SubControllerLevels::GetBytesFromLevelPack(std::uint32_t eventId,
                                                                                    std::uint32_t fileHash) {
    const auto event = _controller.Processor.GetEvent(eventId);
    const auto* meta = event != nullptr ? event->MetaData() : nullptr;
    // The cast gives null both when no service is set and when it is of another class; either way
    // there are no bytes to give.
    auto* packages =
        dynamic_cast<Core::SubControllers::SubControllerPackages*>(_controller.CoreInitializationData().Packages);
    if (meta == nullptr || packages == nullptr || !meta->PackagesData || !meta->PackagesData->Current) {
        return std::nullopt;
    }
    for (const auto& package : *meta->PackagesData->Current) {
        if (package.PackageType == static_cast<std::uint32_t>(Core::EventPackageType::Levels)) {
            // Only the first levels package is asked, and its answer is final even when it lacks
            // the hash.
            return packages->GetQfrResourceBytes(package.PackageType, package.PackageId, fileHash);
        }
    }
    return std::nullopt;
}

// Null for an unknown event and for one without a sequence, which makes the three result methods
// below do nothing in both cases.
std::shared_ptr<BramblerunEvent> SubControllerLevels::SequenceEvent(const Core::EventPlayRequest& request) const {
    auto event = _controller.Processor.GetEvent(request.EventId);
    return event != nullptr && event->UseSequence() ? event : nullptr;
}

void SubControllerLevels::EventLevelStarted(const Core::EventPlayRequest& request) {
    if (const auto event = SequenceEvent(request)) {
        // Reported before the progress moves, so the event's meta and segment are read as they
        // stood when the level began. The finish and lose methods keep the same order.
        Core::EventsCoreAnalytics::LevelStart(request, event->AnalyticsEventMeta(), event->GetSegment(), 0);
        event->Progress().StartLevel();
    }
}

void SubControllerLevels::EventLevelCompleted(const Core::EventPlayRequest& request, std::uint32_t timeSec,
                                              const Core::Boosters& boosters) {
    if (const auto event = SequenceEvent(request)) {
        // Held in a local because the analytics call takes its address.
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
    // Levels are numbered from 1 while the sequence is indexed from 0: with 2 finished, the
    // request is for level 3 and takes entry [2].
    request.LevelNum = finished + 1;
    const auto& gameplay = event.DataProvider().Data().GameplayData;
    // The tests run left to right, so the sequence is touched only once it is known to exist. When
    // it is used up, say 3 finished of 3 entries, 3 < 3 fails and the request falls to any level,
    // still numbered 4 but with no LevelId or Difficulty set here.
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
