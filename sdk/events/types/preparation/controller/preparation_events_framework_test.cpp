// Preparation events configured by the stand-in server's event service,
// through the framework's real events controller and sub-controllers, to
// live preparation events: downloads from the CDN stand-in, the balance,
// the state machine on the test clock, and the end by a win or by time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/types/preparation/controller/sub_controller_providers.h"
#include "sdk/events/types/preparation/controller/testing/preparation_framework_fixture.h"

namespace Quillfern::Event::Preparation {
namespace {

namespace fs = std::filesystem;
using Testing::Configured;
using Testing::PreparationEventsFrameworkTest;
using State = PreparationEventState;

class StubBanner final : public Events::Core::EventBannerBase {
public:
    [[nodiscard]] std::string BannerType() const override { return "stub"; }

protected:
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
};

// The banner views side as the app plugs it in, giving a view or none for every event; unplugged when it goes.
class BannerViewsStub final : public IEventPreparationBannerViews {
public:
    explicit BannerViewsStub(bool gives) : _gives(gives) {}
    std::shared_ptr<Events::Core::EventBannerBase> GetBanner(PreparationEvent& /*event*/,
                                                             Events::Core::ISubControllerLocalization* /*l*/) override {
        ++Asked;
        return _gives ? std::make_shared<StubBanner>() : nullptr;
    }
    int Asked = 0;

private:
    bool _gives;
};
struct PluggedBannerViews {
    explicit PluggedBannerViews(bool gives) : Views(std::make_shared<BannerViewsStub>(gives)) {
        SubControllerBanner::SetBannerViews(Views);
    }
    ~PluggedBannerViews() { SubControllerBanner::SetBannerViews(nullptr); }
    PluggedBannerViews(const PluggedBannerViews&) = delete;
    PluggedBannerViews& operator=(const PluggedBannerViews&) = delete;
    std::shared_ptr<BannerViewsStub> Views;
};

TEST_F(PreparationEventsFrameworkTest, AConfiguredEventDownloadsItsPackagesAndEndsWhenItsLastLevelIsWon) {
    Service.SetEvents({Configured(7)});
    Start();
    std::vector<std::string> launched, finished;
    auto onLaunch = Type->Processor.EventLaunched().Subscribe([&](std::uint32_t type, std::uint32_t id, std::uint32_t) {
        launched.push_back(std::to_string(type) + "/" + std::to_string(id));
    });
    auto onFinish = Type->Processor.EventFinished().Subscribe([&](std::uint32_t type, std::uint32_t id, std::uint32_t) {
        finished.push_back(std::to_string(type) + "/" + std::to_string(id));
    });
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));

    auto* event = Live(7);
    EXPECT_TRUE(event->Packages().Data().IsBalanceSet());
    EXPECT_TRUE(Type->Processor.IsLevelsValidated(7));
    EXPECT_EQ(event->LevelsStrategy()->Type(), LevelsStrategyType::EventLevels);
    EXPECT_EQ(event->FinishStrategy()->Type(), FinishEventStrategyType::ByTimeAndWin);
    EXPECT_EQ(event->CurrentLevelId(), "l1");
    EXPECT_EQ(event->EventData().FinishTime() - event->EventData().StartTime(), 3600u);
    EXPECT_EQ(Cached(7), State::Active);
    EXPECT_EQ(Type->GetCachedEvents(), std::vector<std::uint32_t>{7});
    {
        const PluggedBannerViews views(true);
        const auto infos = Type->Processor.GetEventsInfos();
        ASSERT_TRUE(infos && infos->size() == 1);
        EXPECT_EQ((*infos)[0].AvailableLevels, 2u);
    }
    // New and wait on the way in; active once the packages and the balance are there.
    const auto states = States("xmas_7");
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], "new");
    EXPECT_EQ(states[1], "wait");
    EXPECT_EQ(states.back(), "active");

    // The play button asks the game for the event's own first level.
    Adapters->LevelStarts.clear();
    std::vector<Events::Core::EventPlayRequest> requests;
    auto onRequest = Type->Levels.RequestLevelStart().Subscribe(
        [&](const Events::Core::EventPlayRequest& request) { requests.push_back(request); });
    event->LevelsStrategy()->RequestLevel({});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].EventType, 101u);
    EXPECT_EQ(requests[0].LevelId, "l1");
    EXPECT_EQ(requests[0].LevelNum, 1u);

    event->LevelsStrategy()->EventLevelCompleted();
    EXPECT_EQ(event->CurrentLevelId(), "l2");
    EXPECT_EQ(event->State(), State::Active);
    event->LevelsStrategy()->EventLevelCompleted();
    EXPECT_TRUE(event->EventData().IsWin());
    EXPECT_EQ(event->State(), State::Completed);
    EXPECT_FLOAT_EQ(event->Progress(), 1.0f);
    const auto claims = Sent("lo_reward_claim");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_NE(claims[0].find("32"), std::string::npos) << "the award of the lowest value: " << claims[0];
    EXPECT_EQ(Sent("lo_stage_finish").size(), 1u) << "only the last level carries items";

    // The win popup cannot open (the event's windows are not built): the event is hidden at once.
    EXPECT_FALSE(PopupPass());
    EXPECT_EQ(Live(7), nullptr);
    EXPECT_EQ(Cached(7), State::Disappeared);
    EXPECT_EQ(launched, std::vector<std::string>{"101/7"});
    EXPECT_EQ(finished, std::vector<std::string>{"101/7"});
    const auto finishes = Sent("lo_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NE(finishes[0].find("\"reason\":\"win\""), std::string::npos) << finishes[0];
    EXPECT_FALSE(fs::exists(EventDataController::Registry::MakeUnregistered(*Storage, 7)->FullPath()));
    event->FinishWinPopupClosed();  // a late close of a popup
    EXPECT_EQ(Sent("lo_finish").size(), 1u) << "an event is hidden once";

    // A later configuration listing it again does not bring it back.
    Type->SetEvents(std::vector<Events::Core::MasterConfigEvent>{});
    EXPECT_EQ(Live(7), nullptr);
}

// The event asks the game for a popup pass only once its banner, resources and levels are all in.
// A playing event is offered to the game only when its banner package gives a banner to show it by.
TEST_F(PreparationEventsFrameworkTest, AnEventIsListedAsPlayableOnlyWhenItsBannerCanBeBuilt) {
    Service.SetEvents({Configured(7)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    struct Case {
        const char* views;
        std::optional<bool> gives;  // none: no views side plugged in
        std::size_t listed;
    };
    for (const auto& c : {Case{"a banner", true, 1}, Case{"no banner", false, 0}, Case{"no views side", {}, 0}}) {
        SCOPED_TRACE(c.views);
        std::optional<PluggedBannerViews> views;
        if (c.gives) views.emplace(*c.gives);
        const auto infos = Type->Processor.GetEventsInfos();
        ASSERT_TRUE(infos.has_value()) << "a live event lists no infos at all";
        EXPECT_EQ(infos->size(), c.listed);
        if (views) EXPECT_EQ(views->Views->Asked, 1);
    }
}

TEST_F(PreparationEventsFrameworkTest, APopupPassIsAskedForOnlyWithEveryPackageDownloaded) {
    Service.SetEvents({Configured(7)});
    Start();
    std::vector<bool> allLoadedAtRequest;
    auto onRequest = Controller->PublicApi()->Ui()->ShowPopupRequest().Subscribe([&] {
        const auto* event = Live(7);
        allLoadedAtRequest.push_back(event != nullptr && event->Packages().IsAllPackagesLoaded());
    });
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    ASSERT_FALSE(allLoadedAtRequest.empty());
    EXPECT_EQ(std::count(allLoadedAtRequest.begin(), allLoadedAtRequest.end(), false), 0)
        << "a popup pass was asked for before every package was downloaded";
}

TEST_F(PreparationEventsFrameworkTest, AWonEventEndingByTimeStaysUntilItsFinishTime) {
    Service.SetEvents({Configured(7, 3600, 1)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    auto* event = Live(7);
    EXPECT_EQ(event->FinishStrategy()->Type(), FinishEventStrategyType::ByTime);
    event->LevelsStrategy()->EventLevelCompleted();
    event->LevelsStrategy()->EventLevelCompleted();
    ASSERT_EQ(event->State(), State::Completed);
    EXPECT_FALSE(PopupPass());
    EXPECT_EQ(Live(7), event) << "a won event of this kind is not hidden by its win";

    Clock.Jump(3601);
    SendSession("started");
    EXPECT_EQ(event->State(), State::Finished);
    EXPECT_FALSE(PopupPass());
    EXPECT_EQ(Live(7), nullptr);
    const auto finishes = Sent("lo_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NE(finishes[0].find("\"reason\":\"win\""), std::string::npos) << finishes[0];
}

TEST_F(PreparationEventsFrameworkTest, AnEventUnseenAtItsFinishTimeIsHiddenAndOneMissedByTwoDaysGoesAtOnce) {
    Service.SetEvents({Configured(7), Configured(8, 7200)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7) && Playing(8); }));

    // A new session after the first finish time: its finish timer fires at once.
    Clock.Jump(3601);
    SendSession("started");
    ASSERT_NE(Live(7), nullptr);
    EXPECT_EQ(Live(7)->State(), State::Finished);
    EXPECT_EQ(Cached(7), State::Finished);
    EXPECT_EQ(Live(8)->State(), State::Active);
    EXPECT_EQ(Type->Processor.GetFinishedEventsCount(Events::Core::EventFinishFilter::All), 1u);
    EXPECT_EQ(Type->Processor.GetFinishedEventsCount(Events::Core::EventFinishFilter::Win), 0u);
    EXPECT_EQ(States("xmas_7").back(), "finished");

    // Nobody saw event 7: the popup pass hides it without a popup.
    EXPECT_FALSE(PopupPass());
    EXPECT_EQ(Live(7), nullptr);
    EXPECT_EQ(Cached(7), State::Disappeared);
    ASSERT_NE(Live(8), nullptr) << "an active event offers no finish popup";

    // Event 8 reaches its finish time only after its auto-finish moment: it goes at once, reported finished.
    Clock.Jump(2880 * 60 + 3600);
    SendSession("started");
    EXPECT_EQ(Live(8), nullptr);
    EXPECT_EQ(Cached(8), State::Disappeared);
    EXPECT_EQ(States("xmas_8").back(), "finished");
    const auto finishes = Sent("lo_finish");
    ASSERT_EQ(finishes.size(), 2u);
    for (const auto& json : finishes) EXPECT_NE(json.find("\"reason\":\"time\""), std::string::npos) << json;
}

TEST_F(PreparationEventsFrameworkTest, AnEventDroppedByTheConfigurationDisappearsFromIt) {
    Service.SetEvents({Configured(7)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    const auto configured = Type->Processor.LastEvents();
    Live(7)->LevelsStrategy()->EventLevelCompleted();
    Type->SetEvents(std::nullopt);
    EXPECT_EQ(Live(7), nullptr);
    EXPECT_EQ(Cached(7), State::DisappearedFromConfig);
    EXPECT_EQ(States("xmas_7").back(), "disappeared");
    EXPECT_TRUE(Sent("lo_finish").empty());

    // Back in a later configuration it starts over from New, with fresh records.
    Type->SetEvents(configured);
    ASSERT_NE(Live(7), nullptr);
    const auto states = States("xmas_7");
    // Active again at once, reported as waiting for its downloads.
    EXPECT_EQ(std::vector<std::string>(states.end() - 4, states.end()),
              (std::vector<std::string>{"disappeared", "new", "wait", "wait"}));
    EXPECT_EQ(Live(7)->EventData().CurrentLevelId(), "");
    ASSERT_TRUE(PumpUntil([this] { return Playing(7); }));
    EXPECT_EQ(Live(7)->CurrentLevelId(), "l1");
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
