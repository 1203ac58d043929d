/*
 * Tests the public API through a real EventsController, with scripted event types in place of real
 * ones. A test adds features to the types, calls Start, drives the facades returned by Events,
 * Levels and Ui, and compares the shared log with the expected calls. Because the types write to
 * one log, a single comparison proves which types were asked, in what order, and that no other
 * scripted call happened. Quest (106) is registered before Preparation (101), so registration
 * order can be told apart from id order.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/events/core/banners_adapter/event_deeplink.h"
#include "sdk/events/core/banners_adapter/event_notification_intent.h"
#include "sdk/events/core/controller/testing/events_controller_fixture.h"
#include "sdk/events/core/event/testing/test_event_type.h"
#include "sdk/events/core/public_api/testing/framework_sub_controllers.h"
#include "sdk/net/qfr/qfr_format.h"

namespace Quillfern::Events::Core {
namespace {

using Log = std::vector<std::string>;

// The defaults suit tests that care only about the type and event ids; the level number and mode
// are given where the test checks them.
EventPlayRequest Request(std::uint32_t type, std::uint32_t event, std::uint32_t levelNum = 0,
                         EventLevelMode mode = EventLevelMode::Self) {
    EventPlayRequest request;
    request.EventType = type;
    request.EventId = event;
    request.LevelNum = levelNum;
    request.LevelMode = mode;
    return request;
}

// Notes each call before answering. Answer starts absent, which stands for a type that has the
// feature but nothing to notify; opening always succeeds, so a false result in a test means the
// type was not reached.
struct Notifications final : IEventTypeFeatureNotifications {
    Notifications(std::string name, Log& log) : Name(std::move(name)), Calls(log) {}
    std::optional<std::vector<EventNotificationData>> GetNotifications() override {
        Calls.push_back(Name + " notifications");
        return Answer;
    }
    bool TryOpenFromNotification(const EventNotificationIntent& intent) override {
        Calls.push_back(Name + " notification " + std::to_string(intent.EventId()));
        return true;
    }
    std::string Name;
    Log& Calls;
    std::optional<std::vector<EventNotificationData>> Answer;
};

// Accept decides whether the walk over the types ends here or goes on to the next one; the log
// entry is made in both cases.
struct Deeplink final : IEventTypeFeatureDeeplink {
    Deeplink(std::string name, Log& log, bool accept) : Name(std::move(name)), Calls(log), Accept(accept) {}
    bool TryOpenByDeeplink(const EventDeeplink& link) override {
        Calls.push_back(Name + " deeplink " + link.Target());
        return Accept;
    }
    std::string Name;
    Log& Calls;
    bool Accept;
};

struct AnyLevels final : IEventTypeFeatureAnyLevels {
    AnyLevels(std::string name, Log& log) : Name(std::move(name)), Calls(log) {}
    using IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    // An empty value is logged as "none". Any other value must hold exactly a std::string, since
    // any_cast throws for other types, a string literal's const char* included; tests therefore
    // wrap their data in std::string.
    void AnyLevelCompleted(const std::string& id, int, int, const std::any& data) override {
        Calls.push_back(Name + " any completed " + id + " " +
                        (data.has_value() ? std::any_cast<std::string>(data) : std::string("none")));
    }
    std::string Name;
    Log& Calls;
};

// Returns one pair whose data is the game mode, so a test can see that the argument arrived. It
// sets no type id, which leaves that to the facade.
struct WinWidgets final : IEventTypeFeatureWinScreenWidgets {
    std::vector<WinScreenWidgetPair> GetWidgets(int gameMode) override {
        std::vector<WinScreenWidgetPair> pairs;
        pairs.emplace_back(nullptr, gameMode);
        return pairs;
    }
};

// A test type that answers the public API as told and notes what it was
// asked in one log shared by all types.
struct ScriptedType final : Testing::TestEventType {
    ScriptedType(std::uint32_t id, const std::string& name, Log& log) : TestEventType(id, name), Shared(log) {}

    bool TryShowPopup(std::function<void()>) override {
        // Logged before the answer, so a type that was asked and refused can be told from one that
        // was skipped.
        Shared.push_back(EventTypeName() + " popup");
        return HasPopup;
    }
    std::optional<std::vector<EventPlayInfo>> GetEventsInfos() override { return Infos; }
    std::uint32_t GetFinishedEventsCount(EventFinishFilter) override { return Finished; }
    bool IsLevelsValidated(std::uint32_t eventId) override { return eventId == 42; }
    // Knows one file of one event, by the hash of its name. The type's own id is not checked, so
    // Off would serve the file as well if it were ever asked.
    std::optional<std::vector<std::uint8_t>> GetBytesFromLevelPack(std::uint32_t eventId,
                                                                   std::uint32_t fileHash) override {
        if (eventId != 42 || fileHash != QFR::HashValue::Hash(std::string_view("level_1.json"))) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>{'{', '}'};
    }
    using TestEventType::EventLevelCompleted;
    // The facade is called with extra data, yet the tests expect the result in this overload
    // without it; the using line keeps the inherited overloads visible beside it.
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t, const Boosters&) override {
        Shared.push_back(EventTypeName() + " level completed " + std::to_string(request.LevelNum));
    }

    Log& Shared;
    bool HasPopup = false;
    std::optional<std::vector<EventPlayInfo>> Infos;
    std::uint32_t Finished = 0;
};

// The real events controller, enabled on the stand-in SDK, with the
// framework's events processor and public API; event types 106 and 101 (in
// that order) and 102, which is not enabled.
class PublicApiTest : public Testing::EventsControllerFixture {
protected:
    // Off is switched off before the services start, yet it is still registered. That lets tests
    // separate "registered but not enabled" from "not registered", for which they use an id such
    // as 999.
    void Start(const nlohmann::json& remoteConfig = nlohmann::json::object()) {
        Off->Enabled = false;
        StartServices(remoteConfig, {Quest, Preparation, Off});
        Controller = std::make_unique<EventsController>(Testing::FrameworkSubControllers(Feed, Recorded));
        Controller->Initialize(Bundle);
    }
    // These three accessors dereference the controller, so they may be used only after Start or an
    // equivalent set-up has created and initialized it.
    EventsPublicApiEvents& Events() { return *Controller->PublicApi()->Events(); }
    EventsPublicApiLevels& Levels() { return *Controller->PublicApi()->Levels(); }
    EventsPublicApiUi& Ui() { return *Controller->PublicApi()->Ui(); }
    // Registers the feature under its interface M.
    template <typename M, typename F>
    static std::shared_ptr<F> Add(ScriptedType& type, std::shared_ptr<F> feature) {
        // The feature is stored under the interface M because AskFeature looks it up with
        // GetFeature<M>. The concrete pointer is returned so that a test can still change the
        // feature's answers.
        type.AddFeature<M>(feature);
        return feature;
    }

    // Separate from the Calls member that each test type has of its own: this one mixes the
    // entries of all types in the order they happen.
    Log Calls;
    std::shared_ptr<ScriptedType> Quest = std::make_shared<ScriptedType>(106, "quest", Calls);
    std::shared_ptr<ScriptedType> Preparation = std::make_shared<ScriptedType>(101, "preparation", Calls);
    std::shared_ptr<ScriptedType> Off = std::make_shared<ScriptedType>(102, "off", Calls);
    Testing::MasterConfigFeed Feed;
    std::shared_ptr<Testing::StartUpLog> Recorded = std::make_shared<Testing::StartUpLog>();
};

TEST_F(PublicApiTest, WithTheFrameworkOffOrNoTypesEveryOperationGivesItsEmptyResult) {
    struct Case {
        const char* name;
        nlohmann::json config;
        bool withTypes;
    };
    // Each case breaks just one of the two conditions in CanAsk: the first has a type but the
    // framework is off, the second has the framework on but no types.
    const Case cases[] = {{"framework off", {{"events_core_enabled", 0}}, true},
                          {"no types registered", nlohmann::json::object(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run inside one test body, so the fixture is reset by hand between them. The
        // types and the log are members of the test object and survive this, hence the clear
        // below.
        TearDown();
        SetUp();
        Calls.clear();
        // With a popup ready, a type asked by mistake would answer true and leave a log entry.
        Quest->HasPopup = true;
        StartServices(c.config, c.withTypes ? EventTypeControllerList{Quest} : EventTypeControllerList{});
        Controller = std::make_unique<EventsController>(Testing::FrameworkSubControllers(Feed, Recorded));
        Controller->Initialize(Bundle);
        // In this table the framework is on exactly in the case without types.
        EXPECT_EQ(EventsController::IsEnabled(), !c.withTypes);

        EXPECT_FALSE(Events().GetEventsInfos().has_value());
        EXPECT_EQ(Events().GetFinishedEventsCount(EventFinishFilter::All), std::nullopt);
        EXPECT_FALSE(Events().GetNotifications().has_value());
        EXPECT_FALSE(Events().TryOpenFromNotification("events_core:106:42"));
        EXPECT_FALSE(Ui().TryShowPopup({}));
        EXPECT_FALSE(Ui().GetWinScreenWidgets(0).has_value());
        EXPECT_EQ(Ui().GetEventTitle(106, 42), std::nullopt);
        EXPECT_FALSE(Ui().OpenEventScreen(106, 42, "ge_screen", false));
        EXPECT_EQ(Levels().GetBytesFromLevelPack(106, 42, "level_1.json"), std::nullopt);
        // Off: nothing at all; on without types: the empty text.
        EXPECT_EQ(Levels().GetStringFromLevelPack(106, 42, "level_1.json"),
                  c.withTypes ? std::nullopt : std::optional<std::string>(""));
        Levels().EventLevelCompleted(Request(106, 42), 5, {}, {});
        // Checked after all the operations, so it covers each of the calls above that the scripted
        // type would log.
        EXPECT_TRUE(Calls.empty());
    }
}

TEST_F(PublicApiTest, PopupsAreAskedInRegistrationOrderUntilOneShowsSkippingDisabledTypes) {
    Start();
    Quest->HasPopup = true;
    Preparation->HasPopup = true;
    Off->HasPopup = true;
    // All three types would show a popup, but the walk stops at the first true answer, so
    // Preparation is not asked.
    EXPECT_TRUE(Ui().TryShowPopup({}));
    EXPECT_EQ(Calls, (Log{"quest popup"}));

    Calls.clear();
    // The state is "enabled", so false means temporarily disabled. Quest is now passed over and
    // Preparation becomes the first type asked.
    Events().SetSubTemporarilyDisabledState(106, false);
    EXPECT_TRUE(Ui().TryShowPopup({}));
    EXPECT_EQ(Calls, (Log{"preparation popup"}));

    Calls.clear();
    Preparation->HasPopup = false;
    EXPECT_FALSE(Ui().TryShowPopup({}));
    EXPECT_EQ(Calls, (Log{"preparation popup"}));  // the type that is not enabled is never asked
}

TEST_F(PublicApiTest, ATemporarilyDisabledTypeStillReportsItsLevelsAndEventsButIsNotAskedTheRest) {
    Add<IEventTypeFeatureNotifications>(*Quest, std::make_shared<Notifications>("quest", Calls));
    Add<IEventTypeFeatureAnyLevels>(*Quest, std::make_shared<AnyLevels>("quest", Calls));
    // The pointer is kept because the answer is filled in below, after the feature has been added.
    auto preparationNotes =
        Add<IEventTypeFeatureNotifications>(*Preparation, std::make_shared<Notifications>("preparation", Calls));
    Add<IEventTypeFeatureAnyLevels>(*Preparation, std::make_shared<AnyLevels>("preparation", Calls));
    Quest->Infos = std::vector<EventPlayInfo>{{106, 42, 900, 3, EventLevelMode::Self}};
    Preparation->Infos = std::vector<EventPlayInfo>{{101, 7, 800, 1, EventLevelMode::Any}};
    preparationNotes->Answer = std::vector<EventNotificationData>{{"n", 10, "t", "x", 101, 7}};
    Quest->HasPopup = true;
    Start();
    // The same switch for a list of ids; Quest is temporarily disabled from here on.
    Events().SetSubsTemporarilyDisabledState(std::vector<std::uint32_t>{106}, false);

    EXPECT_FALSE(Ui().TryShowPopup({}));
    const auto notifications = Events().GetNotifications();
    ASSERT_TRUE(notifications.has_value());
    // Only Preparation's single notification is collected, as Quest is skipped.
    EXPECT_EQ(notifications->size(), 1U);
    Levels().AnyLevelCompleted("deal", 0, 1, std::map<std::uint32_t, std::any>{{101, std::string("extra")}});
    Levels().EventLevelCompleted(Request(106, 42, 3), 60, {}, {});
    // Quest is absent from the popup, notification and ordinary-level entries, but the result of
    // its own event level still reaches it, since that call names the type instead of walking the
    // list.
    EXPECT_EQ(Calls, (Log{"preparation popup", "preparation notifications", "preparation any completed deal extra",
                          "quest level completed 3"}));

    const auto infos = Events().GetEventsInfos();
    ASSERT_TRUE(infos.has_value());
    // Both types report their events, Quest first as it was registered first, so temporary
    // disabling does not hide running events.
    ASSERT_EQ(infos->size(), 2U);
    EXPECT_EQ(infos->at(0).EventId, 42U);
    EXPECT_EQ(infos->at(1).EventId, 7U);
}

TEST_F(PublicApiTest, CollectingOperationsAnswerAnEmptyListWhenNoTypeHasAnything) {
    Start();
    // The call to value() throws if the list is absent, so this also proves that the answer is an
    // empty list and not "could not ask".
    EXPECT_EQ(Events().GetNotifications().value().size(), 0U);  // no type has the feature
    EXPECT_EQ(Events().GetEventsInfos().value().size(), 0U);
    EXPECT_EQ(Ui().GetWalletsList(0)->size(), 0U);
    Quest->Finished = 2;
    Preparation->Finished = 3;
    // A large count makes a mistake visible: the total would be 105 instead of 2 + 3 = 5 if the
    // type that is not enabled were counted.
    Off->Finished = 100;
    EXPECT_EQ(Events().GetFinishedEventsCount(EventFinishFilter::Win), (EventsFinishesInfo{5, {{106, 2}, {101, 3}}}));
}

TEST_F(PublicApiTest, AnyLevelResultsHandEachTypeItsOwnEntryOfTheExtraData) {
    Add<IEventTypeFeatureAnyLevels>(*Quest, std::make_shared<AnyLevels>("quest", Calls));
    Add<IEventTypeFeatureAnyLevels>(*Preparation, std::make_shared<AnyLevels>("preparation", Calls));
    Start();
    // The map has an entry for 101 only, so Quest gets an empty value, logged as "none", and not
    // the data of its neighbour.
    Levels().AnyLevelCompleted("deal", 0, 1, std::map<std::uint32_t, std::any>{{101, std::string("only 101")}});
    // Without a map at all, both types are still told of the result, each with an empty value.
    Levels().AnyLevelCompleted("next", 0, 1, std::nullopt);
    EXPECT_EQ(Calls, (Log{"quest any completed deal none", "preparation any completed deal only 101",
                          "quest any completed next none", "preparation any completed next none"}));
}

TEST_F(PublicApiTest, LevelPackFilesAreFoundByNameAndAMissingFileGivesTheEmptyText) {
    Start();
    const EventPlayRequest request = Request(106, 42);
    // The scripted type returns the two bytes of an empty JSON object. Asking by request and name,
    // or by ids and hash, has to lead to the same file.
    EXPECT_EQ(Levels().GetStringFromLevelPack(request, "level_1.json"), "{}");
    EXPECT_EQ(Levels().GetStringFromLevelPack(106, 42, QFR::HashValue::Hash(std::string_view("level_1.json"))), "{}");
    // The type is asked but has no file with this hash. As text that gives an empty string, while
    // the bytes below are absent.
    EXPECT_EQ(Levels().GetStringFromLevelPack(106, 42, "level_2.json"), "");
    EXPECT_EQ(Levels().GetBytesFromLevelPack(106, 42, "level_2.json"), std::nullopt);
    EXPECT_EQ(Levels().GetStringFromLevelPack(102, 42, "level_1.json"), "");  // type not enabled
    EXPECT_EQ(Levels().GetStringFromLevelPack(999, 42, "level_1.json"), "");  // type not registered
    EXPECT_TRUE(Events().IsEventLevelsValidated(106, 42));
    // Off would answer true for event 42 itself, so false shows that it was not asked.
    EXPECT_FALSE(Events().IsEventLevelsValidated(102, 42));
}

TEST_F(PublicApiTest, TheEventScreenOpensWithThePlacementsName) {
    Start();
    // Starts from the overload with a request and an enum, so it passes through the ids overload
    // and the name conversion before reaching the type.
    EXPECT_TRUE(Ui().OpenEventScreen(Request(106, 42), OpenPlacement::g_event_winscreen, true));
    EXPECT_TRUE(Ui().OpenEventScreen(101, 7, "g_startscreen", false));
    // UiOf gives null for a type that is not enabled, and the result is false without a call.
    EXPECT_FALSE(Ui().OpenEventScreen(102, 7, "g_startscreen", false));
    // This is the log of the test type itself, not the shared one of the fixture.
    EXPECT_EQ(Quest->Calls.back(), "open 42 g_event_winscreen");
    EXPECT_EQ(Preparation->Calls.back(), "open 7 g_startscreen");
    EXPECT_EQ(Ui().GetEventTitle(101, 7), "preparation");
}

TEST_F(PublicApiTest, ANotificationReachesOnlyTheTypeItsIntentNames) {
    Add<IEventTypeFeatureNotifications>(*Quest, std::make_shared<Notifications>("quest", Calls));
    Add<IEventTypeFeatureNotifications>(*Preparation, std::make_shared<Notifications>("preparation", Calls));
    Start();
    struct Case {
        const char* intent;
        bool opened;
        Log calls;
    };
    // The first two rows show that the prefix matches in either case. The others fail for a type
    // id that is not a number, an unregistered type, a type that is not enabled, a different
    // prefix and an empty text.
    const Case cases[] = {
        {"events_core:106:42", true, {"quest notification 42"}},
        {"EVENTS_CORE:101:7", true, {"preparation notification 7"}},
        {"events_core:abc:42", false, {}},
        {"events_core:999:42", false, {}},
        {"events_core:102:42", false, {}},  // not enabled
        {"quest:106:42", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intent);
        Calls.clear();
        EXPECT_EQ(Events().TryOpenFromNotification(std::string(c.intent)), c.opened);
        // Comparing the log as well proves that the other type was not offered the notification.
        EXPECT_EQ(Calls, c.calls);
    }
    Events().SetSubTemporarilyDisabledState(106, false);
    // The same intent that succeeded in the first row fails once its type is temporarily disabled,
    // unlike event level results, which still arrive.
    EXPECT_FALSE(Events().TryOpenFromNotification(std::string("events_core:106:42")));
    EXPECT_FALSE(Events().TryOpenFromNotification(std::nullopt));
}

TEST_F(PublicApiTest, ADeepLinkGoesToTheTypesInTurnUntilOneAccepts) {
    // Quest refuses the link, which forces the walk on to Preparation; had it accepted, the second
    // log entry would be missing.
    Add<IEventTypeFeatureDeeplink>(*Quest, std::make_shared<Deeplink>("quest", Calls, false));
    Add<IEventTypeFeatureDeeplink>(*Preparation, std::make_shared<Deeplink>("preparation", Calls, true));
    Start();
    EXPECT_TRUE(Events().TryOpenByDeeplink(std::string("harrowdeck://Event?eventid=42")));
    // The link says "Event" but the types see "event", so the target arrives in lower case.
    EXPECT_EQ(Calls, (Log{"quest deeplink event", "preparation deeplink event"}));
    Calls.clear();
    EXPECT_FALSE(Events().TryOpenByDeeplink(std::string("https://example.com/event")));
    EXPECT_FALSE(Events().TryOpenByDeeplink(std::nullopt));
    // The web address and the absent link are turned down before any type is asked.
    EXPECT_TRUE(Calls.empty());
}

TEST_F(PublicApiTest, WinScreenWidgetsCarryTheAnsweringTypesId) {
    Add<IEventTypeFeatureWinScreenWidgets>(*Quest, std::make_shared<WinWidgets>());
    // The features are added in an order different from the registration, and Off gets one too:
    // neither may affect the result, which is 106 and then 101.
    Add<IEventTypeFeatureWinScreenWidgets>(*Off, std::make_shared<WinWidgets>());
    Add<IEventTypeFeatureWinScreenWidgets>(*Preparation, std::make_shared<WinWidgets>());
    Start();
    const auto widgets = Ui().GetWinScreenWidgets(3);
    ASSERT_TRUE(widgets.has_value());
    ASSERT_EQ(widgets->size(), 2U);
    EXPECT_EQ(widgets->at(0).EventTypeId, 106U);
    EXPECT_EQ(widgets->at(1).EventTypeId, 101U);
    // The game mode 3 passed to the facade comes back in the pair's data, so the argument reached
    // the feature unchanged.
    EXPECT_EQ(std::any_cast<int>(widgets->at(1).Data), 3);
}

TEST_F(PublicApiTest, TheTypesNoticesAndPlayRequestsReachTheGame) {
    Start();
    std::vector<std::uint32_t> heard;
    auto launched =
        Events().EventLaunched().Subscribe([&heard](std::uint32_t type, std::uint32_t event, std::uint32_t segment) {
            // The three arguments are appended to one flat list, so the comparison below would
            // also expose a second, unexpected notice.
            heard.insert(heard.end(), {type, event, segment});
        });
    Preparation->ProviderEventsStates().EventLaunched().Raise(101, 7, 2);
    // Raised on the type's own provider; it must come out at the game's adapter with its level
    // number and mode intact.
    Quest->ProviderLevels().RequestLevelStart().Raise(Request(106, 42, 5, EventLevelMode::Any));
    EXPECT_EQ(heard, (std::vector<std::uint32_t>{101, 7, 2}));
    ASSERT_EQ(Adapters->LevelStarts.size(), 1U);
    EXPECT_EQ(Adapters->LevelStarts[0].LevelNum, 5U);
    EXPECT_TRUE(Adapters->LevelStarts[0].UseAnyLevel());
}

TEST_F(PublicApiTest, TheSwitchesReachTheEventsProcessor) {
    Start();
    MasterConfigEvent event;
    event.Meta = MasterConfigEventMeta{101, 7, 1, "p7", 60, std::nullopt};
    MasterConfig config;
    // The optional content must hold a list before an event can be added to it.
    config.Content.emplace();
    config.Content->push_back(event);
    Feed.Receive(config);
    // Forgets what the feed has already delivered, so that only deliveries caused by the switches
    // below are counted.
    Preparation->ReceivedEvents.clear();

    // Neither an absent list nor an empty one means "all types": both leave Preparation without a
    // new delivery.
    Events().SetSubsDisabledNewEventsState(std::nullopt, false);
    Events().SetSubsDisabledNewEventsState(std::vector<std::uint32_t>{}, false);
    EXPECT_TRUE(Preparation->ReceivedEvents.empty());
    Events().SetSubsDisabledNewEventsState(std::vector<std::uint32_t>{101, 106}, false);
    // Naming the type does cause a delivery, and exactly one, even though two ids were passed.
    ASSERT_EQ(Preparation->ReceivedEvents.size(), 1U);
    EXPECT_EQ(Preparation->ReceivedEvents[0]->at(0).Meta->StartConditions,
              (std::map<std::uint32_t, std::uint32_t>{{100, 0}}));
}

}  // namespace
}  // namespace Quillfern::Events::Core
