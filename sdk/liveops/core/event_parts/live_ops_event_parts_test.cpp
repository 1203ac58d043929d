/*
 * Exercises the start conditions, package checks, popup assets and award mapping of an event. The
 * condition tests use checkers reached by hand, which puts the order and moment of each report
 * under the test's control. The package tests save small bundles into a real resource manager,
 * feed download reports to the validation manager and compare the callback log, the count of
 * levels checks and the analytics events. Those events are read only after the SDK has gone idle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "sdk/liveops/core/event_parts/live_ops_event_awards_manager.h"
#include "sdk/liveops/core/event_parts/live_ops_event_packages_validation_manager.h"
#include "sdk/liveops/core/event_parts/live_ops_event_resources_manager.h"
#include "sdk/liveops/core/event_parts/live_ops_event_start_conditions_manager.h"
#include "sdk/liveops/core/event_parts/testing/live_ops_event_parts_testing.h"
#include "sdk/liveops/resources/resource_manager/testing/live_ops_downloads_fixture.h"

namespace LiveOps {
namespace {

using Type = LiveOpsResourceType;

// A checker the test reports reached by hand.
class HandChecker final : public ILiveOpsConditionChecker {
public:
    [[nodiscard]] bool IsReady() const override { return _ready; }
    [[nodiscard]] bool IsStarted() const override { return _started; }
    // The first delegate is ignored; the tests need only the reached report.
    void Initialize(LiveOpsConditionDelegate, LiveOpsConditionDelegate onReached) override {
        _onReached = std::move(onReached);
    }
    void StartChecking(const LiveopsEventConditionsMeta&, LiveopsEventConditionsMeta&) override {
        _started = true;
        // Reports from inside StartChecking, before the call returns to the manager.
        if (ReachAtStart) Reach();
    }
    void StopChecking() override { ++Stops; }
    void Reach() {
        // Ready is set before the report, so a manager that asks IsReady inside the delegate gets
        // true. A second call reports again, which lets a test send a repeated report.
        _ready = true;
        if (_onReached) _onReached(*this);
    }
    bool ReachAtStart = false;
    int Stops = 0;

private:
    LiveOpsConditionDelegate _onReached;
    bool _ready = false, _started = false;
};

TEST(LiveOpsEventStartConditionsTest, ReachedOnceAfterTheLastCheckerWhateverTheOrder) {
    LiveopsEventConditionsMeta conditions, progress;
    // std::next_permutation goes through all 3! = 6 orders only when it starts from the sorted
    // one.
    std::array<int, 3> order{0, 1, 2};
    do {
        // Adds the current order, such as 021, to a failure message.
        SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
        std::vector<std::shared_ptr<HandChecker>> hands{
            std::make_shared<HandChecker>(), std::make_shared<HandChecker>(), std::make_shared<HandChecker>()};
        int reached = 0;
        // The manager gets its own handles to the same checkers, while the test keeps hands to
        // reach them one by one.
        LiveOpsEventStartConditionsManager manager({hands.begin(), hands.end()}, [&] { ++reached; });
        manager.StartChecking(conditions, progress);
        EXPECT_TRUE(manager.IsStarted());
        hands[order[0]]->Reach();
        hands[order[1]]->Reach();
        // Two of three are not enough, whichever two they are.
        EXPECT_EQ(reached, 0);
        hands[order[2]]->Reach();
        EXPECT_EQ(reached, 1);
        EXPECT_TRUE(manager.IsReached());
        hands[order[2]]->Reach();  // a repeated report changes nothing
        manager.StopChecking();    // already reached: nothing
        manager.ManualSetReached();
        EXPECT_EQ(reached, 1);
        // StopChecking came after the condition was reached, so it must not get through to the
        // checkers.
        for (const auto& hand : hands) EXPECT_EQ(hand->Stops, 0);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(LiveOpsEventStartConditionsTest, NoCheckersReachAtOnceAndAStoppedManagerNeverReaches) {
    LiveopsEventConditionsMeta conditions, progress;
    int reached = 0;
    LiveOpsEventStartConditionsManager none({}, [&] { ++reached; });
    // An empty list does not count as started by construction. StartChecking has nothing to wait
    // for, so the callback has run by the time it returns.
    EXPECT_FALSE(none.IsStarted());
    none.StartChecking(conditions, progress);
    EXPECT_EQ(reached, 1);

    // All reached while starting.
    auto a = std::make_shared<HandChecker>(), b = std::make_shared<HandChecker>();
    // Both checkers report during StartChecking, yet the callback must run once: the shared
    // counter goes from 1 to 2, not to 3.
    a->ReachAtStart = b->ReachAtStart = true;
    LiveOpsEventStartConditionsManager atStart({a, b}, [&] { ++reached; });
    atStart.StartChecking(conditions, progress);
    EXPECT_EQ(reached, 2);

    auto c = std::make_shared<HandChecker>(), d = std::make_shared<HandChecker>();
    LiveOpsEventStartConditionsManager stopped({c, d}, [&] { ++reached; });
    stopped.StopChecking();  // not started: nothing
    EXPECT_EQ(c->Stops, 0);
    stopped.StartChecking(conditions, progress);
    stopped.StopChecking();
    EXPECT_EQ(c->Stops, 1);
    EXPECT_EQ(d->Stops, 1);
    // Even with both checkers reached, reports that come after the stop must not complete the
    // condition.
    c->Reach();
    d->Reach();
    EXPECT_FALSE(stopped.IsReached());
    // Stopping does not undo the start, and setting the condition by hand still works afterwards,
    // which brings the shared counter to 3.
    EXPECT_TRUE(stopped.IsStarted());
    stopped.ManualSetReached();
    EXPECT_TRUE(stopped.IsReached());
    EXPECT_EQ(reached, 3);
}

// Packages saved straight into the cache of a real resource manager.
class LiveOpsEventPartsTest : public Testing::LiveOpsDownloadsFixture {
protected:
    void SetUp() override {
        LiveOpsDownloadsFixture::SetUp();
        Make();
        // A handle that does not own: the fixture keeps the manager, and the empty deleter stops
        // this pointer from deleting it a second time.
        Shared = std::shared_ptr<LiveOpsResourceManager>(Manager.get(), [](LiveOpsResourceManager*) {});
    }
    void TearDown() override {
        // Dropped before the base TearDown, so that the handle does not outlast the manager it
        // points to.
        Shared.reset();
        LiveOpsDownloadsFixture::TearDown();
    }
    void SaveBundle(Type type, int id, const Testing::BundleAssets& assets) {
        Testing::SaveBundle(*Manager, type, id, assets);
    }
    // One default language with a single key is enough for the texts check to pass.
    static constexpr const char* Texts =
        R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[{"Key":"k","Value":"v"}]}}]})";
    // Phone and tablet both name "Banner", the name under which the tests save the Template asset.
    static constexpr const char* BannerData = R"({"_bannerPhone":"Banner","_bannerTablet":"Banner"})";

    LiveOpsEventConfig Config(bool externalBanner) {
        LiveOpsEventConfig config;
        config.id = 7;
        config.analytics_id = "spring";
        // Left empty otherwise, which makes the validation manager treat the banner as internal.
        if (externalBanner) config.banner_pack = Resource(4, "2026-12-01T07:00:00Z", "b");
        config.resource_pack = Resource(1, "2026-12-01T07:00:00Z", "r");
        config.localization = Resource(2, "2026-12-01T07:00:00Z", "t");
        config.level_pack = Resource(3, "2026-12-01T07:00:00Z", "l");
        return config;
    }
    LiveOpsEventPackagesValidationManager::Callbacks Callbacks() {
        // The callbacks are given by position, so they must follow the field order of the struct:
        // levels check, banner, resources, localization, levels.
        return {[this] {
                    ++LevelChecks;
                    return LevelsResult;
                },
                [this](auto data, auto view, auto texts) {
                    Log.push_back("banner");
                    EXPECT_TRUE(data && view && texts);
                },
                [this](auto bundle, auto data, auto view) {
                    // The suffix tells whether the resources package also brought a banner, so one
                    // log entry shows both facts.
                    Log.push_back(std::string("resources") + (data && view ? "+banner" : ""));
                    EXPECT_TRUE(bundle);
                },
                [this](auto texts) {
                    Log.push_back("localization");
                    EXPECT_TRUE(texts);
                },
                [this](const LiveOpsSequence&) { Log.push_back("levels"); }};
    }
    // The validation errors sent since the last call.
    std::vector<std::string> ValidationErrors() {
        // Without the wait, an event still on its way would be missed here and turn up in a later
        // call.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        const auto all = Events();
        // Starts where the previous call ended, so a test that runs several cases sees only the
        // errors of the current one.
        for (std::size_t i = Seen; i < all.size(); ++i) {
            if (all[i].first == "liveops_validation_error") out.push_back(all[i].second);
        }
        Seen = all.size();
        return out;
    }
    std::size_t Seen = 0;

    std::shared_ptr<LiveOpsResourceManager> Shared;
    // Passes by default, with an empty sequence; tests replace it to make the levels check fail.
    LevelsCheckResult LevelsResult{true, LiveOpsSequence{}, ""};
    int LevelChecks = 0;
    std::vector<std::string> Log;
};

TEST_F(LiveOpsEventPartsTest, AnInternalBannerComesFromTheResourcesAndShowsOnceTextsAreValid) {
    SaveBundle(Type::ResourcePack, 1,
               {{{"bundle", "LiveOpsBundleData"}, "{}"},
                {{"banner", "LiveOpsBannerData"}, BannerData},
                {{"Banner", "Template"}, "template"}});
    SaveBundle(Type::Localization, 2, {{{"texts", "LocalizationFiles"}, Texts}});
    // Neither a sequence nor an error text, which selects the fallback message expected below.
    LevelsResult = {false, std::nullopt, ""};
    LiveOpsEventPackagesValidationManager validation(Config(false), Shared, "", Callbacks());
    EXPECT_TRUE(validation.IsPackageDownloadedBanner);
    EXPECT_TRUE(validation.IsPackageValidBanner);
    // The banner's own flags are true already, but an internal banner also waits for valid
    // resources and texts.
    EXPECT_FALSE(validation.CanShowBanner());

    // Reported before the event is current: checked when it becomes current.
    validation.SetPackageDownloaded(Type::ResourcePack);
    validation.SetPackageDownloaded(Type::LevelsPack);
    EXPECT_TRUE(Log.empty());
    validation.AllowValidation();
    EXPECT_EQ(Log, (std::vector<std::string>{"resources+banner"}));
    // The levels check did run, and its failure is why the log has no "levels" entry.
    EXPECT_EQ(LevelChecks, 1);
    EXPECT_FALSE(validation.CanShowBanner());
    // Reported after: checked at once.
    validation.SetPackageDownloaded(Type::Localization);
    EXPECT_EQ(Log, (std::vector<std::string>{"resources+banner", "localization"}));
    EXPECT_TRUE(validation.CanShowBanner());
    EXPECT_TRUE(validation.IsPackagesDownloadedAll);
    // All four are downloaded but the levels failed, so the two combined flags differ.
    EXPECT_FALSE(validation.IsPackagesValidAll);

    // The failed levels pack stays invalid; a second report is ignored.
    validation.SetPackageDownloaded(Type::LevelsPack);
    // This call gets past the download flag and is stopped by the checked flag instead, so the
    // count stays at 1.
    validation.ValidateDownloaded();
    EXPECT_EQ(LevelChecks, 1);
    const auto errors = ValidationErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("wrong_levels_sequence_null"), std::string::npos);
    EXPECT_NE(errors[0].find("\"reason\":4"), std::string::npos) << errors[0];  // content
    const auto packs = validation.GetAllowedToUpdatePacks();
    ASSERT_TRUE(packs);
    // 3 is the level_pack id from Config. The other packages are downloaded and valid, so they are
    // left out.
    EXPECT_EQ(*packs, (std::vector<PackId>{{Type::LevelsPack, 3}}));
    // The value matches no case of the switch, so the call throws before a flag changes.
    EXPECT_THROW(validation.SetPackageDownloaded(static_cast<Type>(5)), Quillfern::Core::ArgumentOutOfRangeException);
}

TEST_F(LiveOpsEventPartsTest, BrokenPackagesSendTheirValidationErrors) {
    // The banner package lacks its texts; the resources lack their bundle
    // data; the texts do not parse; the levels check names its error.
    SaveBundle(Type::Banner, 4, {{{"banner", "LiveOpsBannerData"}, BannerData}, {{"Banner", "Template"}, "t"}});
    SaveBundle(Type::ResourcePack, 1, {{{"other", "Text"}, "x"}});
    SaveBundle(Type::Localization, 2, {{{"texts", "LocalizationFiles"}, "{}"}});
    LevelsResult = {false, std::nullopt, "no_segment_1_and_0"};
    struct Case {
        const char* BannerType;
        const char* BannerMessage;
    };
    // An empty banner type gives the plain message, a set one is appended to it. Each pass needs a
    // new manager, since a package is checked once per object.
    for (const auto& c : {Case{"", "wrong_banner"}, Case{"big", "wrong_banner_type_big"}}) {
        SCOPED_TRACE(c.BannerType);
        LiveOpsEventPackagesValidationManager validation(Config(true), Shared, c.BannerType, Callbacks());
        // Validation is allowed before anything is downloaded, so each report below is checked at
        // once and the errors come in report order.
        validation.AllowValidation();
        for (const auto type : {Type::Banner, Type::ResourcePack, Type::Localization, Type::LevelsPack}) {
            validation.SetPackageDownloaded(type);
        }
        // Only successful checks write to the log, so it stays empty over both passes.
        EXPECT_TRUE(Log.empty());
        EXPECT_FALSE(validation.CanShowBanner());
        std::vector<std::string> messages;
        for (const auto& json : ValidationErrors()) {
            const auto at = json.find("\"message\":\"");
            ASSERT_NE(at, std::string::npos) << json;
            // The search text, with its quotes and colon, is 11 characters long, so at + 11 is
            // where the value starts. It ends at the next quote, which works because none of the
            // expected messages contains one.
            messages.push_back(json.substr(at + 11, json.find('"', at + 11) - at - 11));
        }
        EXPECT_EQ(messages, (std::vector<std::string>{c.BannerMessage, "wrong_resources", "wrong_localization",
                                                      "no_segment_1_and_0"}));
        // Downloaded but not valid still asks for an update, hence all four.
        EXPECT_EQ(validation.GetAllowedToUpdatePacks()->size(), 4u);
    }
}

TEST_F(LiveOpsEventPartsTest, AValidEventHandsOverEveryPackageAndAsksForNoUpdates) {
    SaveBundle(Type::Banner, 4,
               {{{"banner", "LiveOpsBannerData"}, BannerData},
                {{"Banner", "Template"}, "t"},
                {{"texts", "LocalizationFiles"}, Texts}});
    SaveBundle(
        Type::ResourcePack, 1,
        {{{"bundle", "LiveOpsBundleData"}, "{}"},
         {{"pages", "LiveOpsTutorialPages"}, R"({"Variants":[{"Pages":["Intro"]}]})"},
         {{"rewards", "LiveOpsRewardPopupPagesScriptable"}, R"({"Items":[{"RewardType":101,"Template":"Medal"}]})"}});
    SaveBundle(Type::Localization, 2, {{{"texts", "LocalizationFiles"}, Texts}});
    LiveOpsEventPackagesValidationManager validation(Config(true), Shared, "big", Callbacks());
    // Reported in the exact reverse of the checking order, so the log below matches only if
    // ValidateDownloaded sets the order and not the reports.
    for (const auto type : {Type::LevelsPack, Type::Localization, Type::ResourcePack, Type::Banner}) {
        validation.SetPackageDownloaded(type);
    }
    validation.AllowValidation();
    // "resources" has no "+banner" suffix, because with a separate banner package the resources
    // check loads no banner.
    EXPECT_EQ(Log, (std::vector<std::string>{"banner", "resources", "localization", "levels"}));
    EXPECT_TRUE(validation.IsPackagesValidAll);
    EXPECT_TRUE(validation.CanShowBanner());
    // The answer is none, not an empty list, when nothing needs an update.
    EXPECT_FALSE(validation.GetAllowedToUpdatePacks());
    EXPECT_TRUE(ValidationErrors().empty());

    const LiveOpsEventResourcesManager resources(Shared, Config(true));
    // Each popup asset is the pack's asset of its type; one the pack lacks is none.
    auto pages = resources.GetTutorialPages();
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->GetPagesCount(), 1);
    const auto rewards = resources.GetRewardsPopupSettings();
    ASSERT_TRUE(rewards);
    ASSERT_TRUE(rewards->GetTemplate(LiveOpsRewardType::Medal));
    EXPECT_EQ(*rewards->GetTemplate(LiveOpsRewardType::Medal), "Medal");
    // The pack saved above holds tutorial pages and reward settings, but no asset for the finish
    // popup.
    EXPECT_FALSE(resources.GetFinishPopupSettings());
    // Unload also empties the caller's handle, so pages cannot be used by mistake afterwards.
    resources.Unload(pages);
    EXPECT_FALSE(pages);
}

TEST_F(LiveOpsEventPartsTest, AwardRewardsBecomeMedalsOfTheConfigsCustomAwards) {
    auto awards = std::make_shared<Testing::RecordingAwards>();
    // 502 and 503 share the value 2, which lets the lookup below show that the first one wins.
    const LiveOpsEventAwardsManager manager({{501, 1}, {502, 2}, {503, 2}}, 7, awards);
    EXPECT_EQ(awards->Cached, (std::vector<std::uint32_t>{501, 502, 503}));
    EXPECT_EQ(manager.GetAwards(), (std::vector<std::uint32_t>{501, 502, 503}));
    const auto medal = manager.GetAwardAsReward({"award", 3, 2});
    ASSERT_TRUE(medal);
    EXPECT_EQ(medal->Id, 502u);
    EXPECT_EQ(medal->Type, LiveOpsRewardType::Medal);
    EXPECT_EQ(medal->Data, 2);
    // No custom award has the value 9, so the lookup gives none and sends the report searched for
    // below.
    EXPECT_FALSE(manager.GetAwardAsReward({"award", 3, 9}));
    Sdk->WaitIdle();
    bool reported = false;
    for (const auto& [name, json] : Events()) {
        reported |= name == "game_handled_exception" &&
                    json.find("reward is missing in the config. event id: 7, award value: 9") != std::string::npos;
    }
    EXPECT_TRUE(reported);
    // The hint in the middle is skipped, and the medals are claimed in list order, 502 before 501,
    // not in the order of the config.
    LiveOpsEventAwardsManager::ApplyIfExists(
        {{502, LiveOpsRewardType::Medal, 2}, {0, LiveOpsRewardType::Hint, 5}, {501, LiveOpsRewardType::Medal, 1}},
        awards.get());
    EXPECT_EQ(awards->Claimed, (std::vector<std::uint32_t>{502, 501}));
}

}  // namespace
}  // namespace LiveOps
