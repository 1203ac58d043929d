// The banner and levels providers and the deep-link feature over live events
// configured by the stand-in server's event service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/events/core/banners_adapter/event_deeplink.h"
#include "sdk/events/types/preparation/controller/testing/preparation_framework_fixture.h"
#include "sdk/net/qfr/qfr_format.h"

namespace Quillfern::Event::Preparation {
namespace {

using Testing::Configured;
using Testing::PreparationEventsFrameworkTest;

// Adds a ready-made play request and a blocking start to the shared events fixture, so that each
// test begins with events that are already playing.
class SubControllerProvidersTest : public PreparationEventsFrameworkTest {
protected:
    // Names l1, the level a freshly started event stands on, so a win reported with this request
    // moves the event on. The 101 is the type number that the banner test expects beside the event
    // id.
    Events::Core::EventPlayRequest Request(std::uint32_t eventId) const {
        Events::Core::EventPlayRequest request;
        request.EventType = 101;
        request.EventId = eventId;
        request.LevelNum = 1;
        request.LevelId = "l1";
        return request;
    }
    // Hands the whole list to the service before Start and pumps until every id is playing, so the
    // tests can use Live(id) straight away. It returns void because ASSERT_TRUE can only stand in
    // a void function.
    void StartPlaying(const std::vector<std::uint32_t>& ids) {
        std::vector<Harrowdeck::DevServer::EventServiceEvent> events;
        for (const auto id : ids) events.push_back(Configured(id));
        Service.SetEvents(events);
        Start();
        ASSERT_TRUE(PumpUntil([&] {
            for (const auto id : ids) {
                if (!Playing(id)) return false;
            }
            return true;
        }));
    }
};

TEST_F(SubControllerProvidersTest, LevelReportsReachTheNamedEventOnly) {
    StartPlaying({7});
    auto* event = Live(7);
    // Event 99 was never configured. Its reports come before those for 7 because sent reports pile
    // up during a test, and the emptiness checks below would fail after a real one.
    Type->Levels.EventLevelCompleted(Request(99), 40, {});
    Type->Levels.EventLevelLose(Request(99), 40);
    Type->Levels.EventLevelProgressChanged(Request(99), 0.5f);
    EXPECT_TRUE(Sent("lo_level_finish").empty()) << "unknown event ids are ignored";
    EXPECT_TRUE(Sent("lo_level_lose").empty());
    EXPECT_EQ(event->CurrentLevelId(), "l1");

    // The loss is reported before the win, while the event still stands on l1, so a loss that
    // wrongly moved the progress would show.
    Type->Levels.EventLevelLose(Request(7), 35, Events::Core::Boosters{{"hint", "2"}}, std::any{});
    ASSERT_EQ(Sent("lo_level_lose").size(), 1u);
    // The comma after the 7 belongs to the match: without it an id such as 70 would pass too.
    EXPECT_NE(Sent("lo_level_lose")[0].find("\"uid\":7,"), std::string::npos) << Sent("lo_level_lose")[0];
    EXPECT_NE(Sent("lo_level_lose")[0].find("hint"), std::string::npos) << "the boosters are reported";
    EXPECT_EQ(event->CurrentLevelId(), "l1") << "a loss does not move the progress";

    Type->Levels.EventLevelCompleted(Request(7), 40, {});
    ASSERT_EQ(Sent("lo_level_finish").size(), 1u);
    EXPECT_NE(Sent("lo_level_finish")[0].find("\"uid\":7,"), std::string::npos);
    EXPECT_EQ(event->CurrentLevelId(), "l2") << "the win reaches the levels strategy";
}

TEST_F(SubControllerProvidersTest, LevelPackFilesComeFromTheEventsDownloadedLevelsPackage) {
    StartPlaying({7});
    // Files are asked for by the hash of their name. The calls below change one thing at a time:
    // an unknown name in a live event, then a known name in event 8, which was not started. Both
    // must give no value rather than an empty file.
    const auto balance = Type->Levels.GetBytesFromLevelPack(7, QFR::HashValue::Hash(std::string_view("balance")));
    ASSERT_TRUE(balance.has_value());
    EXPECT_FALSE(balance->empty());
    EXPECT_FALSE(Type->Levels.GetBytesFromLevelPack(7, QFR::HashValue::Hash(std::string_view("nothing"))).has_value());
    EXPECT_FALSE(Type->Levels.GetBytesFromLevelPack(8, QFR::HashValue::Hash(std::string_view("balance"))).has_value());
}

TEST_F(SubControllerProvidersTest, LevelRequestsAreHandedToTheGame) {
    StartPlaying({7});
    std::vector<std::uint32_t> requested;
    auto subscription = Type->Levels.RequestLevelStart().Subscribe(
        [&](const Events::Core::EventPlayRequest& r) { requested.push_back(r.EventId); });
    // The call is made on the type while the subscriber sits on its Levels provider, so this
    // passes only if the type forwards the request, exactly once and without a pump step in
    // between.
    Type->RequestLevelStart(Request(7));
    EXPECT_EQ(requested, std::vector<std::uint32_t>{7});
}

TEST_F(SubControllerProvidersTest, TheShownBannersListFollowsTheViewAndHidingIsRequestedByEvent) {
    StartPlaying({7, 8});
    std::vector<std::pair<std::uint32_t, std::uint32_t>> hidden;
    auto subscription = Type->Banner.BannerRequestHide().Subscribe(
        [&](std::uint32_t type, std::uint32_t id) { hidden.emplace_back(type, id); });
    // 8 is shown before 7 and then once more. The expected {8, 7} rules out sorting by id, a
    // double entry and moving a repeated id to the end.
    Live(8)->OnShowBanner();
    Live(7)->OnShowBanner();
    Live(8)->OnShowBanner();
    EXPECT_EQ(Type->Banner.ShownBannersIds(), (std::vector<std::uint32_t>{8, 7})) << "each id once, in show order";
    // One hide is enough although 8 was shown twice: shows are not counted.
    Live(8)->OnHideBanner();
    EXPECT_EQ(Type->Banner.ShownBannersIds(), std::vector<std::uint32_t>{7});
    // The request arrives as a (type number, event id) pair. The direct OnHideBanner of 8 above
    // must have left no pair, since the list is compared whole.
    Type->RequestHideBanner(*Live(7));
    EXPECT_EQ(hidden, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{101, 7}}));
}

TEST_F(SubControllerProvidersTest, DeepLinksOfThisTypeAreReportedWithTheirResult) {
    StartPlaying({7, 8});
    struct Case {
        const char* link;
        bool reported;
        // A fragment the newest report must contain; read only when reported is true.
        const char* reportedText;
    };
    // The event screen cannot be opened yet, so every link of this type is refused.
    const Case cases[] = {
        {"quill://quest?eventid=7", false, ""},
        {"https://preparation", false, ""},
        {"quill://preparation", true, "\"url\":\"quill://preparation\""},
        {"quill://preparation?eventid=7", true, "\"url\":\"quill://preparation?eventid=7\""},
        {"quill://preparation?eventid=55", true, "\"result\":0"},
        {"quill://preparation?eventid=x", true, "\"result\":0"},
    };
    for (const auto& c : cases) {
        // Reports add up over the cases, so each case is measured against the count before it: the
        // third link takes it from 0 to 1, the fourth from 1 to 2.
        const auto before = Sent("lo_deeplink").size();
        EXPECT_FALSE(Type->DeepLink->TryOpenByDeeplink(Events::Core::EventDeeplink(std::string(c.link)))) << c.link;
        const auto sent = Sent("lo_deeplink");
        // Must be an ASSERT: back() below needs a report to be there.
        ASSERT_EQ(sent.size(), before + (c.reported ? 1 : 0)) << c.link;
        if (c.reported) {
            EXPECT_NE(sent.back().find(c.reportedText), std::string::npos) << c.link << " " << sent.back();
            EXPECT_NE(sent.back().find("\"result\":0"), std::string::npos) << c.link;
        }
    }
}

TEST_F(SubControllerProvidersTest, EventsOutsideTheirRunningTimeAreNeverOpened) {
    StartPlaying({7});
    EXPECT_FALSE(Type->DeepLink->TryOpenEvent(nullptr));
    Clock.Jump(3601);
    // Gives the framework one frame at the new time before it is asked to open anything.
    Pump.Step(0.1);
    // Starts as a real pointer on purpose, so the null check after the call proves that a refusal
    // clears it.
    const Events::Core::AnalyticsEventMeta* meta = &Live(7)->AnalyticsMeta();
    EXPECT_FALSE(Type->DeepLink->TryOpenEventById(7, meta));
    EXPECT_EQ(meta, nullptr);
    EXPECT_FALSE(Type->DeepLink->TryOpenAnyEvent(meta));
    EXPECT_EQ(meta, nullptr);
}

}  // namespace
}  // namespace Quillfern::Event::Preparation

namespace Quillfern::Event::Preparation {
namespace {

// StartPlaying configures events by id alone; this test needs the level mode as well and sets up
// its own events.
class AnyLevelsFeatureTest : public Testing::PreparationEventsFrameworkTest {};

TEST_F(AnyLevelsFeatureTest, GamesOfCountedModesAdvanceEveryAnyLevelsEventOnly) {
    constexpr std::uint8_t AnyLevel = 1;
    // Events 7 and 8 take any level, event 9 keeps its own levels and serves as the control. The
    // feature calls below name no event, so one game has to reach 7 and 8 together.
    Service.SetEvents({Testing::Configured(7, 3600, 0, {"l1", "l2", "l3"}, 100, AnyLevel),
                       Testing::Configured(8, 3600, 0, {"l1", "l2", "l3"}, 100, AnyLevel),
                       Testing::Configured(9, 3600, 0, {"l1", "l2", "l3"}, 100, 0)});
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Playing(7) && Playing(8) && Playing(9); }));
    auto& feature = *Type->AnyLevels;
    struct Case {
        int mode;
        int expectedAnyLevelsIndex;
    };
    // The fixture's game counts mode 5 only; 0 (a random deal), 3 and a negative mode do not count.
    const Case cases[] = {{0, 0}, {3, 0}, {-5, 0}, {5, 1}, {5, 2}};
    // The expected index is cumulative, since the events live through all the cases: three
    // uncounted modes leave it at 0, then each game of mode 5 adds one. It ends at 2, the last of
    // the three levels.
    for (const auto& c : cases) {
        // A full round of start, loss and win may add one step at most, so a start or a loss that
        // counted would break the expected index.
        feature.AnyLevelStarted("12", c.mode, 0);
        feature.AnyLevelLose("12", c.mode, 0);
        feature.AnyLevelCompleted("12", c.mode, 0, EventPreparationLevelAdditionalData{30, {}});
        EXPECT_EQ(Live(7)->CurrentLevelIdx(), c.expectedAnyLevelsIndex) << "mode " << c.mode;
        EXPECT_EQ(Live(8)->CurrentLevelIdx(), c.expectedAnyLevelsIndex) << "mode " << c.mode;
        EXPECT_EQ(Live(9)->CurrentLevelIdx(), 0) << "own-levels events count through the levels provider";
    }
    EXPECT_TRUE(feature.IsSuitableGameMode(5));
    EXPECT_FALSE(feature.IsSuitableGameMode(4));
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
