/*
 * Drives the manager through a real AdsManager on the ads fixture, mostly with items that skip the
 * popup, and compares the reported states as strings. SetUp builds the manager with two such
 * items, Request runs one request and collects what the callback hears, and Statuses and Shows
 * read the recorded analytics and ad calls. The adapter only notes popups, so a flow that reaches
 * one stops there. The last test covers the settings parser alone.
 */
#include "sdk/ads/rewarded/rewarded_manager.h"

#include <gtest/gtest.h>

#include "sdk/ads/ads_manager.h"
#include "sdk/ads/testing/ads_fixture.h"

namespace Quillfern::Ads {
namespace {

// The host's adapter as far as the flow without a popup needs it: it notes
// every popup the flow asks for.
class NotingAdapter final : public IRewardedUiAdapter {
public:
    void OpenPopup(const RewardedPopupVcSettings& settings) override { Opened.push_back(settings); }
    void PopupClose() override {}
    void PopupBack() override {}
    void PopupCrossClick() override {}
    Engine::UI::RectTransform* GetMaskTarget() override { return nullptr; }
    std::vector<RewardedPopupVcSettings> Opened;
};

class RewardedManagerTest : public Testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Init binds the manager in a shared context that throws on a second one, so any left from
        // an earlier test is dropped first; TearDown does the same afterwards.
        RewardedManagerContext::Reset();
        Install();
        ads = AdsManager::Create();
        ads->Initialize();
        Pump();
        ads->SetIsRewardedEnable(true);
        // Init calls shared_from_this, so the manager has to be owned by a shared_ptr.
        manager = std::make_shared<RewardedManager>();
        RewardedItem direct;
        direct.Key = "game_hint";
        direct.Placement = "game_hint";
        direct.CountRewards = 3;
        // With the offer popup off, a popup seen by the adapter can only be the no-ads one.
        direct.ShowPopup = false;
        // Copies placement and count, so both items differ only in key and FreeAfter, and a
        // different outcome comes from FreeAfter alone.
        RewardedItem freeAfterOne = direct;
        freeAfterOne.Key = "free_after_one";
        freeAfterOne.FreeAfter = 1;
        manager->Init({ads.get(), nullptr, adapter, nullptr}, RewardedManagerSettings(7, {direct, freeAfterOne}));
    }
    void TearDown() override {
        RewardedManagerContext::Reset();
        AdsFixture::TearDown();
    }

    // Requests `key` and pumps; the states heard as "State" or "CompletedAd 3 free_key free_after".
    std::vector<std::string> Request(const std::string& key, int count = 0) {
        std::vector<std::string> heard;
        manager->GetReward(key, count,
                           [&heard](RewardedState state, int n, std::shared_ptr<Core::IFallbackData> fallback,
                                    std::optional<RewardedAdditionalData> data) {
                               std::string line = RewardedStateName(state);
                               if (state == RewardedState::CompletedAd) {
                                   // The count is written for CompletedAd only, the one state that
                                   // reports a count other than the default 0.
                                   line += " " + std::to_string(n);
                                   if (data && data->IsFreeKey) line += " free_key";
                                   if (data && data->IsFreeAfter) line += " free_after";
                               }
                               // A null fallback casts to null, so states without a message add
                               // nothing to the line.
                               if (auto* m = dynamic_cast<Core::MessageFallbackData*>(fallback.get())) {
                                   line += ": " + std::to_string(m->Code()) + " " + m->Message;
                               }
                               heard.push_back(line);
                           });
        Pump();
        return heard;
    }
    // Returns every status event recorded so far, so callers compare the size before and after a
    // request.
    std::vector<std::string> Statuses() const {
        std::vector<std::string> out;
        for (const auto& [id, json] : Events()) {
            if (id == "rewarded_popup_status") out.push_back(json);
        }
        return out;
    }
    std::size_t Shows() const {
        std::size_t n = 0;
        // Searching from position 0 only makes rfind a prefix test.
        for (const auto& c : AdsCalls()) n += c.rfind("ShowRewarded", 0) == 0 ? 1 : 0;
        return n;
    }

    std::shared_ptr<AdsManager> ads;
    std::shared_ptr<NotingAdapter> adapter = std::make_shared<NotingAdapter>();
    std::shared_ptr<RewardedManager> manager;
};

TEST_F(RewardedManagerTest, WithoutAPopupEachOutcomeReportsItsSequenceAndGrant) {
    // The fields ready and watched shape how the ads side answers, free marks the key, and shows
    // is the number of video calls expected. The free row expects 0, as ShowReward finishes before
    // it reaches the ads manager; the no-fill row expects 1, as the call is made and refused.
    struct Case {
        const char* name;
        const char* key;
        int count;
        bool ready, watched, free;
        std::vector<std::string> states;
        const char* statusState;  // the one status event's state
        std::size_t shows;
    };
    const Case cases[] = {
        {"watched", "game_hint", 0, true, true, false, {"ShownAd", "CompletedAd 3", "ClosedAd", "FinallyDone"}, "1", 1},
        {"watched, count 5 asked",
         "game_hint",
         5,
         true,
         true,
         false,
         {"ShownAd", "CompletedAd 5", "ClosedAd", "FinallyDone"},
         "1",
         1},
        {"closed early", "game_hint", 0, true, false, false, {"ShownAd", "ClosedAd", "FinallyDone"}, "0", 1},
        {"free key", "game_hint", 0, true, true, true, {"CompletedAd 3 free_key", "ClosedAd", "FinallyDone"}, "1", 0},
        {"no fill, FreeAfter 1",
         "free_after_one",
         0,
         false,
         true,
         false,
         {"CompletedAd 3 free_after", "FinallyDone"},
         "1",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the recorded ad calls so that Shows counts this row alone.
        Sdk->Recorder().ClearCalls();
        ChangeAds([&](nlohmann::json& a) {
            a["rewarded_ready"] = c.ready;
            a["rewarded_watched"] = c.watched;
        });
        // Must precede the request, because GetReward reads the free list once at its start.
        manager->SetFreeStatus(c.key, c.free);
        const auto before = Statuses().size();
        EXPECT_EQ(Request(c.key, c.count), c.states);
        const auto statuses = Statuses();
        // A fatal assertion, since the next check reads the last element.
        ASSERT_EQ(statuses.size(), before + 1) << "exactly one status per request";
        // Looks for the raw JSON text, for example "state":1 after a grant and "state":0 after an
        // early close.
        EXPECT_NE(statuses.back().find(std::string("\"state\":") + c.statusState), std::string::npos)
            << statuses.back();
        EXPECT_EQ(Shows(), c.shows);
        // Several rows share one key, so a free mark left behind would turn a later watched row
        // into a free one.
        manager->SetFreeStatus(c.key, false);
    }
    // Even the row without a video opens no popup, because FreeAfter 1 grants at once.
    EXPECT_TRUE(adapter->Opened.empty());
}

TEST_F(RewardedManagerTest, NoVideoWithoutFreeGrantOpensTheNoAdsPopup) {
    ChangeAds([](nlohmann::json& a) { a["rewarded_ready"] = false; });
    // Opening the no-ads popup reports nothing by itself; PopupShown would come from the popup,
    // which this adapter does not run.
    EXPECT_TRUE(Request("game_hint").empty());
    ASSERT_EQ(adapter->Opened.size(), 1u);
    EXPECT_EQ(manager->Reason, OpenReason::no_ads);
}

TEST_F(RewardedManagerTest, AnUnknownKeyEndsInOneErrorNamingIt) {
    const auto heard = Request("no_such_key");
    // Comparing the whole list also shows that no FinallyDone follows: GetReward returns right
    // after the error.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"Error: 10004 [Rewarded] reward key \"no_such_key\" not exist in settings"}));
    EXPECT_TRUE(adapter->Opened.empty());
}

TEST_F(RewardedManagerTest, AfterAbortALateVideoGrantsNothing) {
    // The video stays open: the stand-in answers shown only.
    ChangeAds([](nlohmann::json& a) { a["rewarded_states"] = nlohmann::json::array({"shown"}); });
    int aborted = 0;
    const auto onAborted = manager->OnAborted.Subscribe([&] { ++aborted; });
    std::vector<std::string> heard;
    manager->GetReward("game_hint",
                       [&](RewardedState s, int, auto, auto) { heard.emplace_back(RewardedStateName(s)); });
    Pump();
    EXPECT_EQ(heard, (std::vector<std::string>{"ShownAd"}));
    manager->Abort();
    // Two things keep these late states from the caller: Abort ended the subscription and cleared
    // the callback, and OnRewardedCallback returns while IsAborted is set.
    Sdk->SendMessage("QARewardedStateChanged", R"({"state":"completed"})");
    Sdk->SendMessage("QARewardedStateChanged", R"({"state":"closed"})");
    Pump();
    EXPECT_EQ(heard, (std::vector<std::string>{"ShownAd"}));
    EXPECT_EQ(aborted, 1);
}

TEST_F(RewardedManagerTest, SettingsReadFromJsonNameTheFileOnError) {
    // The second item has nothing but a key, which is valid because absent members keep their
    // defaults.
    const auto good = RewardedManagerSettings::FromJson(
        R"({"wait_seconds": 5, "items": [{"Key": "a", "Placement": "p", "FreeAfter": 2}, {"Key": "a"}]})", "s.json");
    ASSERT_TRUE(good.Ok()) << good.ErrorMessage();
    EXPECT_EQ(good->WaitSeconds(), 5);
    ASSERT_NE(good->GetItemByKey("a"), nullptr);
    EXPECT_EQ(good->GetItemByKey("a")->FreeAfter, 2);  // the first of equal keys
    // Keys are compared exactly, so case matters.
    EXPECT_EQ(good->GetItemByKey("A"), nullptr);
    // One input for each kind of failure: a root that is no object, items that are no list, a bad
    // member named with its index, and a bad top-level value.
    const std::pair<const char*, const char*> bad[] = {
        {"[1]", "s.json: not a JSON object"},
        {R"({"items": {}})", "s.json: \"items\" is no list"},
        {R"({"items": [{"Key": 3}]})", "s.json: items[0].Key has the wrong type"},
        {R"({"wait_seconds": "x"})", "s.json: wrong type of \"wait_seconds\""},
    };
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        const auto result = RewardedManagerSettings::FromJson(text, "s.json");
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.ErrorMessage(), message);
    }
}

}  // namespace
}  // namespace Quillfern::Ads
