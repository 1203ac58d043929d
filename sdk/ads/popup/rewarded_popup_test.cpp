/*
 * Plays whole reward requests through the popup and checks what the caller hears, which state the
 * popup's parts are in and which analytics go out. Request starts a flow and runs out the show
 * animation; Press or a raw click then works a button, and Run steps frames while delivering the
 * ad answers. ChangeAds sets whether a video is ready or watched to its end. Most checks rest on
 * the heard list, where the order of the callbacks counts as much as their presence.
 */
#include "sdk/ads/popup/rewarded_popup_vc.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "sdk/ads/popup/rewarded_buttons.h"
#include "sdk/ads/popup/testing/popup_fixture.h"

namespace Quillfern::Ads {
namespace {

using Testing::HintDirect;
using Testing::JokerOffer;

class RewardedPopupTest : public Testing::PopupFixture {
protected:
    // Clears heard first, so a test sees just the callbacks of its latest request. Only
    // CompletedAd carries extras: a count of 1 from a watched video is written "CompletedAd 1", a
    // count of 2 granted by FreeAfter "CompletedAd 2 free".
    void Request(const std::string& key) {
        heard.clear();
        manager->GetReward(key, [this](RewardedState s, int n, auto, std::optional<RewardedAdditionalData> d) {
            std::string line = RewardedStateName(s);
            if (s == RewardedState::CompletedAd) line += " " + std::to_string(n) + (d && d->IsFreeAfter ? " free" : "");
            heard.push_back(line);
        });
        Run(0.6);  // the show animation
    }
    // Needs an open popup whose ad button is a RewardedAdButton, as both pointers are followed
    // unchecked.
    RewardedAdButton& AdButton() { return *dynamic_cast<RewardedAdButton*>(Popup()->AdButton()); }
    // Keeps the order of Events() and drops other ids, so tests can index the action first and the
    // status second.
    std::vector<std::string> Actions() const {
        std::vector<std::string> out;
        for (const auto& [id, json] : Events()) {
            if (id == "rewarded_popup_action" || id == "rewarded_popup_status") out.push_back(id + " " + json);
        }
        return out;
    }
    std::vector<std::string> heard;
};

TEST_F(RewardedPopupTest, TheOfferIsWatchedFromThePopupAndThePopupClosesItself) {
    Init({JokerOffer()});
    Request("game_joker_popup");
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupShown"}));
    EXPECT_EQ(Popup()->Title()->GetText(), look->Texts->GetValueByKey("second_chance_popup_title"));
    EXPECT_EQ(AdButton().State(), RewardedButtonAdState::good);
    Shoot("RewardedOfferPopup");

    // The video answers completed, then closed, and the popup closes itself on the second answer.
    // ClosedAd is therefore expected before ClosedPopup.
    Press(AdButton()._button);
    Run(0.6);  // the hide animation
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupShown", "ShownAd", "CompletedAd 1", "ClosedAd", "ClosedPopup",
                                               "FinallyDone"}));
    EXPECT_EQ(Popup(), nullptr);
    const auto actions = Actions();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_NE(actions[0].find("\"action\":\"action\""), std::string::npos) << actions[0];
    EXPECT_NE(actions[1].find("\"state\":1"), std::string::npos) << actions[1];
}

TEST_F(RewardedPopupTest, CancelClosesWithoutAGrant) {
    Init({JokerOffer()});
    Request("game_joker_popup");
    ASSERT_NE(Popup(), nullptr);
    // Cancel asks for no video, so neither ShownAd nor CompletedAd may be heard.
    Press(dynamic_cast<Engine::UI::Button*>(Popup()->CancelButton()->_button));
    Run(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupShown", "ClosedPopup", "FinallyDone"}));
    const auto actions = Actions();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_NE(actions[0].find("\"action\":\"close\""), std::string::npos) << actions[0];
    EXPECT_NE(actions[1].find("\"state\":0"), std::string::npos) << actions[1];
}

TEST_F(RewardedPopupTest, AVideoClosedEarlyReturnsTheOfferToItsButtons) {
    Init({JokerOffer()});
    // The video now reports closed without completed, which takes OnAdCallback down its retry
    // branch: the popup stays and the ad button is unlocked.
    ChangeAds([](nlohmann::json& a) { a["rewarded_watched"] = false; });
    Request("game_joker_popup");
    Press(AdButton()._button);
    Run(0.2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupShown", "ShownAd", "ClosedAd"}));
    EXPECT_EQ(AdButton().State(), RewardedButtonAdState::good);
}

TEST_F(RewardedPopupTest, WithoutAVideoTheNoAdsPopupCountsDownAndGrantsAtFreeAfter) {
    Init({HintDirect()});
    ChangeAds([](nlohmann::json& a) { a["rewarded_ready"] = false; });
    Request("game_hint");
    ASSERT_NE(Popup(), nullptr);
    // The request found no video, and StartFlow counts that as the first failed try.
    EXPECT_EQ(Popup()->TriesUsed(), 1);
    EXPECT_EQ(Popup()->Title()->GetText(), look->Texts->GetValueByKey("noads_title"));
    // The check above compares two lookups of the same key and would also agree on a missing text,
    // so the wording is pinned here.
    EXPECT_EQ(look->Texts->GetValueByKey("noads_title"), "No video available right now");
    EXPECT_EQ(AdButton().State(), RewardedButtonAdState::loading_no_ad);
    Run(2.0);
    EXPECT_EQ(AdButton().Seconds(), 7 - 2);
    Shoot("RewardedNoAdsPopup");
    // Together with the 2 seconds above this makes 7.5, past the end of the 7-second countdown.
    Run(5.5);  // the countdown ends: the second failed try reaches FreeAfter 2
    Run(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupShown", "CompletedAd 2 free", "ClosedPopup", "FinallyDone"}));
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RewardedPopupTest, AVideoThatTurnsReadyDuringTheCountdownStartsAtOnce) {
    Init({JokerOffer()});
    ChangeAds([](nlohmann::json& a) { a["rewarded_ready"] = false; });
    Request("game_joker_popup");
    Press(AdButton()._button);
    EXPECT_EQ(AdButton().State(), RewardedButtonAdState::loading);
    Run(3.0);
    EXPECT_EQ(AdButton().Seconds(), 4);
    // 4 seconds are left and the runs below cover 1.6, so the countdown cannot end by itself.
    // Hearing ShownAd proves that readiness started the video.
    ChangeAds([](nlohmann::json& a) { a["rewarded_ready"] = true; });
    Run(1.0);
    Run(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupShown", "ShownAd", "CompletedAd 1", "ClosedAd", "ClosedPopup",
                                               "FinallyDone"}));
}

TEST_F(RewardedPopupTest, AbortClosesThePopupAndReportsNothingMore) {
    Init({JokerOffer()});
    Request("game_joker_popup");
    // The popup still closes, but its abort flag makes HideLogic skip ClosedPopup and FinallyDone.
    manager->Abort();
    Run(0.6);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupShown"}));
}

// The video's answers come after the popup is gone (its windows were closed
// while the video played): they must not reach the freed popup.
TEST_F(RewardedPopupTest, AnAdAnsweringAfterThePopupIsGoneIsIgnored) {
    Init({JokerOffer()});
    Request("game_joker_popup");
    ASSERT_NE(Popup(), nullptr);
    // Clicked by hand because Press ends with a Pump, which would deliver the video's answers
    // while the popup is still open.
    const auto c = static_cast<Engine::UI::RectTransform&>(AdButton()._button->GetTransform()).GetWorldCorners();
    screen->Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});  // the video starts; its answers wait
    screen->manager->CloseAll();
    // Run would Pump on each frame; plain steps let the popup go while the answers are still
    // waiting.
    for (int i = 0; i < 60; ++i) screen->Step();
    ASSERT_EQ(Popup(), nullptr);
    Pump();
    // Closing the popup ended the flow for the caller; what the video says
    // afterwards is relayed by the manager and never reaches the freed popup.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
              (std::vector<std::string>{"PopupShown", "ClosedPopup", "FinallyDone"}));
}

}  // namespace
}  // namespace Quillfern::Ads
