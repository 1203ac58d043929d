// Live preparation events taking changes: a new duration, a newer levels
// package before the event screen, a win after the finish time, and a state
// set again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sdk/events/core/packages/asset_bundle_reader.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/preparation/controller/testing/preparation_framework_fixture.h"
#include "sdk/events/types/preparation/data/event_config_data_controller.h"
#include "sdk/events/types/preparation/data/event_data_controller.h"
#include "sdk/events/types/preparation/data/event_packages_data_controller.h"
#include "sdk/events/types/preparation/data/events_data_controller.h"

namespace Quillfern::Event::Preparation {
namespace {

using Testing::Configured;
using Testing::PreparationEventsFrameworkTest;
using State = PreparationEventState;

// Offers two ways to deliver a change: `WithDuration` makes a list to pass straight to
// `SetEvents`, and `Reconfigure` goes through the configuration service and its downloads.
class PreparationEventChangesTest : public PreparationEventsFrameworkTest {
protected:
    // The configuration as the type last received it, with its meta changed.
    std::vector<Events::Core::MasterConfigEvent> WithDuration(std::uint32_t durationSec) {
        // Works on a copy. A configuration with at least one event and its meta must have arrived
        // before, since both optionals are dereferenced unchecked.
        auto events = *Type->Processor.LastEvents();
        events[0].Meta->DurationSec = durationSec;
        // Raises the update stamp along with the change, so the copy is newer even when the
        // duration shrinks: going from 7200 to 60 still adds 60 to the stamp.
        events[0].Meta->UpdatedAtUnix += durationSec;
        return events;
    }
    // The configuration service answers `events` from the next play session on.
    bool Reconfigure(const Harrowdeck::DevServer::EventServiceEvent& event, const std::function<bool()>& done) {
        // Replaces the service's whole list with this one event. The session start makes the type
        // fetch it, and the result is false if `done` does not come true while pumping.
        Service.SetEvents({event});
        SendSession("started");
        return PumpUntil(done);
    }
    // Tests compare the number of reports before and after a step, so earlier ones do not disturb
    // them.
    std::vector<std::string> Handled() const { return Sent("game_handled_exception"); }
};

// The event first ends at start + 3600. With 7200 the end moves to start + 7200, so a jump of 3601
// seconds passes the old end but not the new one. With 60 the end is start + 60, which is long
// past.
TEST_F(PreparationEventChangesTest, ANewDurationMovesTheFinishTimeAndAPastOneEndsTheEvent) {
    Service.SetEvents({Configured(7)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    auto* event = Live(7);
    const auto start = event->EventData().StartTime();

    Type->SetEvents(WithDuration(7200));
    EXPECT_EQ(event->EventData().FinishTime(), start + 7200);
    Clock.Jump(3601);
    // Gives a timer left over from the old finish time the chance to fire.
    Pump.Step(0.1);
    EXPECT_EQ(event->State(), State::Active) << "the old finish time has no timer any more";

    Type->SetEvents(WithDuration(60));
    // No pump step comes in between, so the state has to change inside `SetEvents` itself.
    EXPECT_EQ(event->State(), State::Finished) << "a finish time already past fires at once";
}

// Follows one player through two updates of the levels package: one that does not fit the scene
// and is dropped, and one that is taken and cuts the list below the player's position.
TEST_F(PreparationEventChangesTest, ANewerLevelsPackageIsTakenBeforeTheScreenAndAShortenedListCompletesTheEvent) {
    Service.SetEvents({Configured(7, 3600, 0, {"l1", "l2", "l3"})});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    auto* event = Live(7);
    event->OnShowBanner();
    EXPECT_EQ(Sent("lo_start").size(), 1u);
    // Two wins move the player from l1 to l3, the last of three levels.
    event->LevelsStrategy()->EventLevelCompleted();
    event->LevelsStrategy()->EventLevelCompleted();
    ASSERT_EQ(event->CurrentLevelId(), "l3");

    // The new version arrives and only marks the balance for an update.
    ASSERT_TRUE(Reconfigure(Configured(7, 3600, 0, {"l1", "l2"}, 101),
                            [event] { return event->Packages().Data().NeedUpdateBalance(); }));
    // Until the update is tried before the event screen, level and balance stay those of the old
    // package.
    EXPECT_EQ(event->CurrentLevelId(), "l3");
    EXPECT_EQ(event->Packages().Data().Balance().levelsMode, 0);

    // Field items that do not name the reward item: the balance does not fit the scene.
    auto& balance = event->Packages().Balance();
    EXPECT_FALSE(balance.TryUpdateBalanceBeforeEventScreen({{"lamp"}}, nullptr));
    EXPECT_FALSE(event->Packages().IsLevelsLoaded()) << "the package is dropped to be downloaded again";
    // A refused update costs the download but not the player's progress.
    EXPECT_EQ(event->CurrentLevelId(), "l3");

    // The dropped package needs a successor, so the number goes from 101 to 102 and the wait is
    // for the update mark to appear again.
    ASSERT_TRUE(Reconfigure(Configured(7, 3600, 0, {"l1", "l2"}, 102),
                            [event] { return event->Packages().Data().NeedUpdateBalance(); }));
    // The item "tree" fits this balance, so it is taken. The player stood on the third level and
    // the new list has two, so the position falls back to the second, l2, and counts as won.
    EXPECT_TRUE(balance.TryUpdateBalanceBeforeEventScreen({{"tree"}}, nullptr));
    EXPECT_FALSE(event->Packages().Data().NeedUpdateBalance());
    // The player was past the new end: on its last level, which is won at once.
    EXPECT_EQ(event->CurrentLevelId(), "l2");
    EXPECT_TRUE(event->EventData().IsWin());
    EXPECT_EQ(event->State(), State::Completed);
    // Completing the event through a shortened list claims the reward just as an ordinary win
    // does, and does so once.
    EXPECT_EQ(Sent("lo_reward_claim").size(), 1u);
}

// The event runs in levels mode 0 and the new package brings mode 1. The field item is "tree",
// which the test above shows to fit, so the mode alone is the reason for the refusal.
TEST_F(PreparationEventChangesTest, ABalanceOfAnotherLevelsModeIsRefused) {
    Service.SetEvents({Configured(7)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    auto* event = Live(7);
    event->OnShowBanner();
    ASSERT_TRUE(Reconfigure(Configured(7, 3600, 0, {"l1", "l2"}, 101, 1),
                            [event] { return event->Packages().Data().NeedUpdateBalance(); }));
    const auto before = Handled().size();
    EXPECT_FALSE(event->Packages().Balance().TryUpdateBalanceBeforeEventScreen({{"tree"}}, nullptr));
    const auto reports = Handled();
    ASSERT_EQ(reports.size(), before + 1);
    // The source ends in 74, the id of the levels package, so the report names the package that
    // was refused.
    EXPECT_EQ(
        reports.back(),
        R"({"module":"holiday","version":"2.6.3","source":"package_4_74","reason":"invalid_value","object":"balance","message":"event_id:7 update_error:wrong_levels_mode"})");
    // After the refusal the event plays on with its old balance and strategy.
    EXPECT_EQ(event->Packages().Data().Balance().levelsMode, 0);
    EXPECT_EQ(event->LevelsStrategy()->Type(), LevelsStrategyType::EventLevels);
}

TEST_F(PreparationEventChangesTest, AWinAfterTheFinishTimeKeepsTheEventFinishedAndTheSameStateIsNoChange) {
    Service.SetEvents({Configured(7)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    auto* event = Live(7);
    int changes = 0;
    // The subscription handle is kept in a variable so that the listener stays connected for the
    // rest of the test.
    auto heard = event->StateChanged().Subscribe([&changes](State) { ++changes; });
    const auto reports = States("xmas_7").size();
    // The event is active already, so neither the listener nor the analytics may notice this call.
    event->SetState(State::Active);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(States("xmas_7").size(), reports);

    // One second past the 3600 of the event's duration; the session start then lets the event
    // notice the time.
    Clock.Jump(3601);
    SendSession("started");
    ASSERT_EQ(event->State(), State::Finished);
    // Levels can still be won after the end. The second win finishes the list, so `IsWin` turns
    // true and the reward is claimed once, yet the state stays `Finished` and does not become
    // `Completed`.
    event->LevelsStrategy()->EventLevelCompleted();
    event->LevelsStrategy()->EventLevelCompleted();
    EXPECT_TRUE(event->EventData().IsWin());
    EXPECT_EQ(event->State(), State::Finished);
    EXPECT_EQ(Sent("lo_reward_claim").size(), 1u);
}

// The two package kinds behave differently: a newer banner is downloaded beside the one in use and
// waits, while a new levels package takes the old one's place at once.
TEST_F(PreparationEventChangesTest, NewerBannersWaitAsUpdatesAndANewLevelsPackageReplacesTheOldAtOnce) {
    Service.SetEvents({Configured(7)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    auto* event = Live(7);
    auto& data = event->Packages().Data();
    auto* service = Type->PackagesService();
    // Copied out, because the same query answers package 75 later and the old description is still
    // needed to ask the service about its file.
    const auto oldLevels = *event->Packages().GetCurrentPackage(Events::Core::EventPackageType::Levels);

    auto next = Configured(7);
    // The banner keeps its package id and gets a newer stamp, while the levels package gets a new
    // id. The changed addresses make both of them new downloads.
    next.Packages[0].UpdatedAtUnix = 101;
    next.Packages[0].Url += "_101";
    next.Packages[2].PackageId = 75;
    next.Packages[2].Url += "_75";
    // Waits for both effects, since the balance mark and the pending banner need not appear in the
    // same step.
    ASSERT_TRUE(Reconfigure(next, [&] { return data.NeedUpdateBalance() && !data.PackagesUpdate().empty(); }));
    // The single entry is the banner; the levels package is not listed as an update.
    ASSERT_EQ(data.PackagesUpdate().size(), 1u);
    // A copy again: the list is emptied further down, and the last check still needs this entry.
    const auto pending = data.PackagesUpdate()[0];
    EXPECT_EQ(pending.UpdatedAtUnix, 101u);
    EXPECT_EQ(event->Packages().GetCurrentPackage(Events::Core::EventPackageType::Banner)->UpdatedAtUnix, 100u)
        << "the banner in use stays until the event is built again";
    EXPECT_EQ(event->Packages().GetCurrentPackage(Events::Core::EventPackageType::Levels)->PackageId, 75u);
    EXPECT_FALSE(service->IsPackageDownloaded(&oldLevels, false)) << "the old levels package is gone";
    // The update has its own download check, apart from the one for the package in use.
    ASSERT_TRUE(PumpUntil([&] { return service->IsPackageUpdateDownloaded(&pending); }));

    // The configuration goes back to the banner in use: the pending update is dropped.
    next.Packages[0] = Configured(7).Packages[0];
    ASSERT_TRUE(Reconfigure(next, [&] { return data.PackagesUpdate().empty(); }));
    // Dropping the update also removes its downloaded file, not just its entry in the list.
    EXPECT_FALSE(service->IsPackageUpdateDownloaded(&pending));
}

// The start lies 7200 seconds back and the event lasts 3600, so it ended an hour before the game
// saw it. It still passes through its states, but without the reports and popups of a played
// event.
TEST_F(PreparationEventChangesTest, AnEventWhoseStartComesAfterItsEndIsPlayedThroughSilently) {
    auto configured = Configured(7);
    // Started two hours ago by its date condition, for one hour.
    const auto twoHoursAgo = Events::Core::DateTimeExt::ToUnixTimestamp(Clock.Now().AddSeconds(-7200));
    configured.StartConditions = {{1, twoHoursAgo}};
    Service.SetEvents({configured});
    Start();
    // Waits for the cached state and not for `Playing(7)`, since a skipped event does not become
    // playable.
    ASSERT_TRUE(PumpUntil([this] { return Cached(7) == State::Finished; }));
    auto* event = Live(7);
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->IsSkipped());
    EXPECT_EQ(event->EventData().StartTime(), twoHoursAgo);
    const auto states = States("xmas_7");
    // Counts over the whole history, so a short active phase on the way to `Finished` would be
    // caught too.
    EXPECT_EQ(std::count(states.begin(), states.end(), "active"), 0) << "no active report for a skipped event";
    EXPECT_EQ(states.back(), "finished");
    EXPECT_NE(Sent("lo_state").back().find("\"message\":\"skipped\""), std::string::npos) << Sent("lo_state").back();

    // Showing the banner sends a start report for a played event, but not for a skipped one.
    event->OnShowBanner();
    EXPECT_TRUE(Sent("lo_start").empty());
    // No popup opens, and this pass removes the event, so the pointer `event` must not be used
    // from here on.
    EXPECT_FALSE(PopupPass());
    EXPECT_EQ(Live(7), nullptr);
    const auto finishes = Sent("lo_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NE(finishes[0].find("\"reason\":\"skipped\""), std::string::npos) << finishes[0];
}

// The banner bundle is built with a single asset that lacks its themes provider path. This allows
// two failures in turn: an asset that is missing altogether, and one that is present but fails its
// validation.
TEST_F(PreparationEventChangesTest, ANamedAssetFailingItsCheckIsReportedAndCostsThePackageItsCopy) {
    auto configured = Configured(7);
    const std::string bannerData =
        R"({"BannerPhonePath":"phone","LocalizationTextFilesPath":"t","SoundEngineSettingsPath":"s"})";
    const auto bundle =
        Events::Core::EventAssetBundle::Build({{{"EventPreparationBannerData", "EventPreparationBannerData"},
                                                std::vector<std::uint8_t>(bannerData.begin(), bannerData.end())}});
    // Replaces the banner package's bytes, so the service delivers this bundle both times the
    // package is downloaded.
    configured.Packages[0].Bytes = std::string(bundle.begin(), bundle.end());
    Service.SetEvents({configured});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    auto& packages = Live(7)->Packages();
    const auto before = Handled().size();

    // Asks the banner package for an asset the bundle does not contain.
    EXPECT_FALSE(
        packages.GetObject<EventPreparationData>(Events::Core::EventPackageType::Banner, "EventPreparationData"));
    EXPECT_FALSE(packages.IsBannerLoaded()) << "a missing asset drops the package";
    auto reports = Handled();
    ASSERT_EQ(reports.size(), before + 1);
    EXPECT_EQ(
        reports.back(),
        R"({"module":"holiday","version":"2.6.3","source":"package_1_71","reason":"no_data","object":"EventPreparationData","message":"event_id:7"})");

    // Downloaded again at the next configuration; the banner data lacks its themes provider.
    ASSERT_TRUE(Reconfigure(configured, [&] { return packages.IsBannerLoaded(); }));
    // This time the asset is found, and its own check rejects it. The package is dropped again,
    // but the reason reported is `invalid_value` with the error text, not `no_data`.
    EXPECT_FALSE(packages.GetObjectWithValidation<EventPreparationBannerData>(Events::Core::EventPackageType::Banner,
                                                                              "EventPreparationBannerData"));
    EXPECT_FALSE(packages.IsBannerLoaded());
    reports = Handled();
    EXPECT_EQ(
        reports.back(),
        R"({"module":"holiday","version":"2.6.3","source":"package_1_71","reason":"invalid_value","object":"EventPreparationBannerData","message":"event_id:7. error: themes_provider_path_null_or_empty"})");
}

// Losing and regaining focus within one session adds no report.
TEST_F(PreparationEventChangesTest, ABannerInViewIsReportedOnceASession) {
    Service.SetEvents({Configured(7)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    auto& analytics = Live(7)->BannerAnalytics();
    analytics.OnFocusChanged(true);
    analytics.OnFocusChanged(false);
    analytics.OnFocusChanged(true);
    EXPECT_EQ(Sent("lo_show_banner").size(), 1u);
    // The focus does not change here. The session start resets the flag through
    // `OnSessionStateChanged`, and the banner, still in view, is reported a second time.
    SendSession("started");
    const auto shows = Sent("lo_show_banner");
    ASSERT_EQ(shows.size(), 2u) << "a new session reports the banner in view again";
    EXPECT_NE(shows[1].find("\"id\":\"xmas_7\""), std::string::npos) << shows[1];
}

// Data left by an older version (2.2.9) with three cached events; the
// configuration lists only event 7.
TEST_F(PreparationEventChangesTest, TheFirstConfigurationOfARunClearsWhatAnOlderVersionAndVanishedEventsLeft) {
    {
        // Writes the older version's data by hand, before a controller of the type exists.
        auto common = EventsDataController::GetOrCreateController(*Storage);
        common->SetVersion("2.2.9");
        // Event 7 is still configured; 9 vanished while active and 10 after it had finished.
        for (const auto& [id, state] : {std::pair{7u, State::Active}, {9u, State::Active}, {10u, State::Finished}}) {
            common->CreateOrUpdateCachedEvent(id, state);
            Events::Core::MasterConfigEvent copy;
            copy.Meta.emplace();
            copy.Meta->EventId = id;
            // The stored copy is where a vanished event's analytics id can still be found, as the
            // new configuration no longer names it.
            copy.Meta->AnalyticsId = "xmas_" + std::to_string(id);
            EventConfigDataController::GetOrCreateController(*Storage, id)->SetConfig(copy);
            EventDataController::GetOrCreateController(*Storage, id)->SetContentSegment(3);
        }
        auto packages = EventPackagesDataController::GetOrCreateController(*Storage, 7);
        // Event 7 gets a balance, a stale package entry and a place on its second level. The entry
        // has to go, while the other two have to survive.
        packages->SetBalance(Testing::Balance(), Testing::Segment({"l1", "l2"}));
        packages->SetPackages({Events::Core::MasterConfigEventPackage{4, 1, 1, 1, "old", 0}}, {});
        EventDataController::GetOrCreateController(*Storage, 7)->SetCurrentLevel(1, "l2", 0.5f);
    }
    // Empties the registries, so the type has to load all of this from storage as after a restart.
    Forget();
    Service.SetEvents({Configured(7)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Live(7) != nullptr; }));

    // The vanished events: reported once (not the finished one), their files gone.
    EXPECT_EQ(Cached(9), State::DisappearedFromConfig);
    // The finished event gets a different final state from the active one, and no analytics report
    // goes with it.
    EXPECT_EQ(Cached(10), State::Disappeared);
    EXPECT_EQ(States("xmas_9"), std::vector<std::string>{"disappeared"});
    EXPECT_TRUE(States("xmas_10").empty());
    for (const std::uint32_t id : {9u, 10u}) {
        // Makes a data controller outside the registry, so the look at the disk leaves nothing
        // registered for these ids.
        EXPECT_FALSE(EventConfigDataController::Registry::MakeUnregistered(*Storage, id)->IsExistsOnDisk());
        EXPECT_FALSE(EventDataController::Registry::MakeUnregistered(*Storage, id)->IsExistsOnDisk());
    }
    // Event 7 lost its stale downloads but kept its balance and progress.
    auto& data = Live(7)->Packages().Data();
    EXPECT_TRUE(data.Packages().empty());
    // The package now comes from the configuration, with id 74, although the stored list is empty.
    EXPECT_EQ(Live(7)->Packages().GetCurrentPackage(Events::Core::EventPackageType::Levels)->PackageId, 74u);
    ASSERT_NE(Live(7)->GetSegmentBalance(), nullptr);
    EXPECT_EQ(Live(7)->CurrentLevelId(), "l2");
    // The stored version is current again, so the next start has no reason to clear.
    EXPECT_EQ(EventsDataController::GetOrCreateController(*Storage)->Version(), "2.6.3");
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
