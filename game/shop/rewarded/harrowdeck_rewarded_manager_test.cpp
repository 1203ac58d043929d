#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/boosters/testing/player_stores.h"
#include "game/coins/coins_controller.h"
#include "game/coins/coins_provider.h"
#include "game/session/stages/config_wrapper.h"
#include "game/shop/rewarded/game_rewarded_contents.h"
#include "game/shop/rewarded/rewarded_keys.h"
#include "hd_source_dir.h"
#include "sdk/ads/popup/rewarded_buttons.h"
#include "sdk/ads/popup/rewarded_popup_parts.h"
#include "sdk/ads/popup/testing/popup_fixture.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Shop {
namespace {

using Quillfern::Ads::RewardedAdButton;
using Quillfern::Ads::RewardedState;

std::string SettingsFile() {
    return std::string(HD_SOURCE_DIR) + "/data/configs/rewarded_settings.json";
}

// The game's reward flow over the packaged settings, opening its popup in a
// test screen, and the coin balance that pays through it.
class GameRewardedTest : public Quillfern::Ads::Testing::PopupFixture {
protected:
    void SetUp() override {
        // The base goes first: the ads, texts and screen used below come from it.
        PopupFixture::SetUp();
        abTests.Group = Session::NewLoopGroup::ab_newloop_on;
        // The group and the config value are in place before provider.Init() runs.
        config.Values["shop_variant"] = "1";
        provider.Init();
        std::string error;
        auto settings = HarrowdeckRewardedManager::LoadSettings(SettingsFile(), error);
        // A fatal failure in SetUp keeps the test body from running, so no test works on empty
        // settings. TearDown still runs, and resetting the empty `coins` and `utils` is harmless.
        ASSERT_EQ(error, "");
        auto* windows = screen->manager.get();
        rewarded.Init(
            *ads, look->Texts.get(), std::move(settings), [this] { ++clicks; }, nullptr,
            std::make_shared<RewardedUiAdapter>([windows] { return windows; }));
        utils = Quillfern::Native::QuillUtils::Create();
        utils->Initialize();
        // `coins` is an optional because it needs `utils` and the initialized provider, which are
        // ready only at this point.
        coins.emplace(stores.profile->Shop, provider, Coins::CoinsRewardDataContainer{},
                      Coins::BoostersPerCoinsBalance{}, &rewarded, &stores.hub, utils.get());
        // The values follow the field order of GameRewardedServices. The two nulls are
        // ReleaseAfterCancel and GiveUpAfterJokerCancel, and the game in play is a Random deal
        // with level number 17.
        RegisterGameRewardedContents({look->Texts.get(), &*coins, &stores.hub,
                                      [] {
                                          return RewardedGameInfo{Core::GameMode::Random, 17};
                                      },
                                      nullptr, nullptr});
    }
    void TearDown() override {
        // The coin controller was given the raw `utils` pointer, so it goes first; the base's
        // screen and ads go last.
        coins.reset();
        utils.reset();
        PopupFixture::TearDown();
    }
    // The status-bar calls the stand-in heard.
    std::vector<std::string> StatusBarCalls() const {
        std::vector<std::string> out;
        // Keeps the order in which the calls were heard, so hiding and showing can be compared as
        // a sequence.
        for (const auto& call : Calls("com.quillfern.modules.engine.EnginePlugin"))
            if (call.ends_with("StatusBar")) out.push_back(call);
        return out;
    }
    // The cast result is dereferenced unchecked, so a test must first assert that Popup() is not
    // null.
    RewardedAdButton& AdButton() { return *dynamic_cast<RewardedAdButton*>(Popup()->AdButton()); }
    // The offer's picture is the game's coin, drawn in its own colours on the gift circle.
    void ExpectCoinPicture() {
        auto* picture = Engine::FindDescendant(Popup()->GetTransform(), "Picture");
        ASSERT_NE(picture, nullptr);
        auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
        ASSERT_TRUE(shot);
        const auto corners = static_cast<const Engine::UI::RectTransform&>(*picture).GetWorldCorners();
        // A point of the 80-unit picture from its top-left corner.
        const auto at = [&](float x, float y) {
            // Scales picture units to pixels by the drawn width: at 40 pixels wide the scale is
            // 0.5, and point (40, 12) lies 20 pixels right of and 6 below the top-left corner.
            // World y grows upwards while image rows count down, so y 0 becomes row 666 and y 666
            // becomes row 0.
            const float scale = (corners[2].x - corners[0].x) / 80;
            return shot->GetPixel(static_cast<int>(corners[0].x + x * scale),
                                  667 - 1 - static_cast<int>(corners[1].y - y * scale));
        };
        // Green is the main difference between the two tests: (230, 190, 50) is gold, while (200,
        // 140, 40) is too low in green for gold and counts as dark gold.
        const auto gold = [](Engine::Color32 c) { return c.r > 200 && c.g > 150 && c.g < 215 && c.b < 90; };
        const auto darkGold = [](Engine::Color32 c) { return c.r > 170 && c.r < 230 && c.g < 160 && c.b < 60; };
        EXPECT_TRUE(gold(at(40, 12))) << "the coin's face";
        EXPECT_TRUE(darkGold(at(40, 41))) << "the star in its middle";
        EXPECT_TRUE(darkGold(at(40, 8))) << "its rim";
        EXPECT_FALSE(gold(at(2, 2)) || darkGold(at(2, 2))) << "the circle around it";
        EXPECT_NE(Quillfern::Ads::RewardedPopupTemplates::ItemSprite("joker"), nullptr)
            << "the pictures are registered for the items";
    }

    // The order of these members matters: the wrapper refers to `config` and the stores' hub, and
    // the provider to the wrapper and `abTests`, so each must be declared after what it uses.
    Boosters::Testing::PlayerStores stores;
    Session::Testing::MemoryRemoteConfig config;
    Session::ConfigWrapper wrapper{config, &stores.hub};
    Session::Testing::FixedAbTests abTests;
    Coins::CoinsProvider provider{wrapper, abTests};
    HarrowdeckRewardedManager rewarded;
    std::shared_ptr<Quillfern::Native::IQuillUtils> utils;
    std::optional<Coins::CoinsController> coins;
    int clicks = 0;
};

TEST_F(GameRewardedTest, AWatchedVideoDoublesTheWinCoinsAndOtherOutcomesPayNothing) {
    struct Case {
        const char* name;
        bool watched;
        bool cancel;  // press the claim button instead of the video
        std::int64_t extra;
        // The status bar is hidden while a video plays, and back when it ends however it ends.
        std::vector<std::string> statusBar;
    };
    const std::vector<std::string> hiddenThenShown{"HideStatusBar", "ShowStatusBar"};
    // `watched` says how a video would end, not that one is played. The third case would allow a
    // full video, but claims without starting it, so its status-bar list is empty.
    const Case cases[] = {
        {"watched", true, false, 400, hiddenThenShown},
        {"closed early, then claimed", false, true, 0, hiddenThenShown},
        {"claimed at once", true, true, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeAds([&](nlohmann::json& a) { a["rewarded_watched"] = c.watched; });
        // Drops the calls of the case before, so StatusBarCalls() holds this case's calls alone.
        Sdk->Recorder().ClearCalls();
        const auto before = coins->Coins();
        // Empty until the callback runs, which tells "never called" apart from "called with
        // false".
        std::optional<bool> paid;
        coins->ShowWinCoinsPopup(400, [&](bool p) { paid = p; });
        Run(0.6);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Popup()->Title()->GetText(), "Well done!");
        if (std::string(c.name) == "watched") {
            Shoot("DoubleCoinsOffer");
            ExpectCoinPicture();
        }
        if (!c.watched) {
            Press(AdButton()._button);  // the video closes before its end: the offer stays
            Run(0.2);
            ASSERT_NE(Popup(), nullptr);
        }
        if (c.cancel) {
            Press(Popup()->CancelButton()->_button);
        } else {
            Press(AdButton()._button);
        }
        Run(0.6);
        EXPECT_EQ(Popup(), nullptr);
        ASSERT_TRUE(paid.has_value());
        EXPECT_EQ(*paid, c.extra > 0);
        // The balance carries over from case to case, so it is compared with the value read at the
        // start of this one; only the first case adds its 400.
        EXPECT_EQ(coins->Coins(), before + c.extra);
        EXPECT_EQ(StatusBarCalls(), c.statusBar);
    }
    EXPECT_GE(clicks, 3) << "every button press asks for the click sound";
    // Unlike the recorder's calls, the sent events are not cleared in the loop, so these are
    // totals over the three cases.
    EXPECT_EQ(stores.Sent("got_game_currency_rewarded").size(), 1u);
    EXPECT_EQ(stores.Sent("g_screen_action").size(), 4u);  // rewarded, claim, rewarded + claim, claim
}

TEST_F(GameRewardedTest, TheBackKeyClosesAnOpenRewardPopupOnly) {
    std::vector<std::string> heard;
    rewarded.GetReward(RewardedKeys::AddJokerPopup, [&](RewardedState s, int, auto, auto) {
        heard.emplace_back(Quillfern::Ads::RewardedStateName(s));
    });
    Run(0.6);
    ASSERT_NE(Popup(), nullptr);
    Shoot("JokerOffer");
    EXPECT_TRUE(rewarded.HandleBackButtonClicked(screen->manager.get()));
    Run(0.6);
    // No button was pressed: closing the window is enough for the flow to report the close and
    // then end.
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupShown", "ClosedPopup", "FinallyDone"}));
    // With the popup gone, the same call finds nothing to close and returns false, as it does
    // without a window manager.
    EXPECT_FALSE(rewarded.HandleBackButtonClicked(screen->manager.get()));
    EXPECT_FALSE(rewarded.HandleBackButtonClicked(nullptr));
}

// The popup is closed while its video still plays; the video's completion and close come after the
// flow's last word and do not reach the caller (the coin services' port goes through the same callback).
TEST_F(GameRewardedTest, AVideoEndingAfterThePopupClosedReportsNothingMore) {
    // The video reports just that it was shown and then stays open; its other states are sent by
    // hand further down.
    ChangeAds([](nlohmann::json& a) { a["rewarded_states"] = nlohmann::json::array({"shown"}); });
    std::vector<std::string> heard;
    rewarded.GetReward(RewardedKeys::AddJokerPopup, [&](RewardedState s, int, auto, auto) {
        heard.emplace_back(Quillfern::Ads::RewardedStateName(s));
    });
    Run(0.6);
    ASSERT_NE(Popup(), nullptr);
    Press(AdButton()._button);
    Run(0.2);
    EXPECT_TRUE(rewarded.HandleBackButtonClicked(screen->manager.get()));
    Run(0.6);
    // The flow must have ended before the late states are sent, or the comparison below would not
    // test the cut-off.
    ASSERT_EQ(heard.back(), "FinallyDone");
    const auto before = heard;
    // "completed" matters most: callers grant on CompletedAd, so letting it through could pay out
    // after the flow has ended.
    for (const char* state : {"completed", "closed"})
        Sdk->SendMessage("QARewardedStateChanged", nlohmann::json{{"state", state}}.dump());
    // Gives the messages time to arrive; compared at once, the lists could match merely because
    // nothing had been handled yet.
    Run(0.2);
    EXPECT_EQ(heard, before);
}

// The shop's video coins with no video to show: the no-ads popup over the shop counts down on its
// spinner, never grants without a video (FreeAfter -1) and, cancelled, pays nothing.
TEST_F(GameRewardedTest, WithoutAdFillTheBonusVideoOffersToTryAgainAndPaysNothing) {
    ChangeAds([](nlohmann::json& a) { a["rewarded_ready"] = false; });
    std::vector<std::string> heard;
    const auto before = coins->Coins();
    rewarded.GetReward(RewardedKeys::AddCoinsShop, [&](RewardedState s, int, auto, auto) {
        heard.emplace_back(Quillfern::Ads::RewardedStateName(s));
    });
    Run(0.6);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->Title()->GetText(), "No video available right now");
    EXPECT_EQ(AdButton().State(), Quillfern::Ads::RewardedButtonAdState::loading_no_ad);
    ASSERT_NE(AdButton()._spinnerObject, nullptr);
    EXPECT_TRUE(AdButton()._spinnerObject->ActiveInHierarchy());
    Run(2.0);
    // After 0.6 + 2.0 seconds the spinner shows 5, so the further 6.0 seconds below take the
    // countdown past its end.
    EXPECT_EQ(AdButton()._spinnerTimerText->GetText(), "5");
    Shoot("GetBonusNoAdFill");
    // The popup is drawn over a dimmed screen: its middle is the popup, its top corner the dim.
    const auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
    ASSERT_TRUE(shot);
    const auto dim = shot->GetPixel(4, 4);
    const auto popup = shot->GetPixel(187, 333);
    // Compares the sums of the channels, so it is a difference in brightness that counts. Pixel
    // (187, 333) is the middle of the 375 by 667 picture.
    EXPECT_NE(dim.r + dim.g + dim.b, popup.r + popup.g + popup.b);
    Run(6.0);  // the countdown ran out: the button is there to try again, nothing was granted
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(AdButton()._spinnerObject->ActiveInHierarchy());
    Press(Popup()->CancelButton()->_button);
    Run(0.6);
    EXPECT_EQ(Popup(), nullptr);
    // No CompletedAd is in the list, so a caller that grants on it gives nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"PopupShown", "ClosedPopup", "FinallyDone"}));
    EXPECT_EQ(coins->Coins(), before);
}

TEST_F(GameRewardedTest, InitRunsOnceAndEveryKeyHasAnItem) {
    auto* first = rewarded.Manager();
    std::string error;
    // The nulls are never used, because Init returns before it looks at its arguments; the
    // unchanged manager pointer shows that nothing was rebuilt.
    rewarded.Init(*ads, nullptr, HarrowdeckRewardedManager::LoadSettings(SettingsFile(), error), nullptr, nullptr,
                  nullptr);
    EXPECT_EQ(rewarded.Manager(), first);
    for (const char* key : {RewardedKeys::AddHint, RewardedKeys::AddUndo, RewardedKeys::AddJoker,
                            RewardedKeys::AddJokerPopup, RewardedKeys::AddJokerPopupBramble, RewardedKeys::BramblePopup,
                            RewardedKeys::AddCoinsShop, RewardedKeys::AddCoinsWin}) {
        // A non-fatal check, so one run names each key that has no item.
        EXPECT_NE(first->Settings().GetItemByKey(key), nullptr) << key;
    }
    (void)HarrowdeckRewardedManager::LoadSettings("/no/such/rewarded.json", error);
    // `error` was emptied by the successful load above, so this text comes from the missing file.
    EXPECT_EQ(error, "/no/such/rewarded.json: cannot be read");
}

TEST(JokerDealLineTest, TheLineFollowsTheGameMode) {
    std::vector<std::string> asked;
    // Records each key asked for and returns unknown keys in brackets, so the finished line shows
    // where its parts came from: "[daily_deal],\n7 of the month" joins the `daily_deal` text with
    // a month pattern filled with day 7.
    const auto text = [&asked](const std::string& key) {
        asked.push_back(key);
        if (key == "deal_number") return std::string("Deal #{0}");
        if (key.rfind("month_", 0) == 0) return std::string("{0} of the month");
        return "[" + key + "]";
    };
    struct Case {
        RewardedGameInfo game;
        const char* line;
        bool hidden;
        float minHeight;
        const char* monthKey;
        const char* description;
    };
    // The game's values are mode, level number, stage, month and day, and those left out keep
    // their defaults. {DailyChallenge, 0, 1, 3, 7} is therefore month 3, day 7. The month is
    // padded to two digits in its key: 3 gives "month_03_day" and 11 gives "month_11_day". The
    // two-line daily text is the one that needs a minimum height of 40.
    const Case cases[] = {
        {{Core::GameMode::Random, 17}, "Deal #17", false, 20, nullptr, "default"},
        {{Core::GameMode::Tutorial, 1}, "Deal #1", false, 20, nullptr, "default"},
        {{Core::GameMode::HighScore, 0, 4}, "[second_chance_popup_caption] 4", false, 20, nullptr, "default"},
        {{Core::GameMode::DailyChallenge, 0, 1, 3, 7},
         "[daily_deal],\n7 of the month",
         false,
         40,
         "month_03_day",
         "default"},
        {{Core::GameMode::DailyChallenge, 0, 1, 11, 30},
         "[daily_deal],\n30 of the month",
         false,
         40,
         "month_11_day",
         "default"},
        {{Core::GameMode::Bramble}, "", true, 20, nullptr, "bramble"},
        {{Core::GameMode::StoryBook}, "[no_moves_popup_event_level]", false, 20, nullptr, "default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this, a month key asked for in an earlier case could satisfy the search below.
        asked.clear();
        const auto line = MakeJokerDealLine(c.game, text, "default", "bramble");
        EXPECT_EQ(line.Text, c.line);
        EXPECT_EQ(line.Hidden, c.hidden);
        EXPECT_EQ(line.MinHeight, c.minHeight);
        EXPECT_EQ(line.DescriptionKey, c.description);
        // Cases without a month have a null key and skip the search.
        if (c.monthKey) {
            EXPECT_NE(std::find(asked.begin(), asked.end(), c.monthKey), asked.end());
        }
    }
    // The function returns a C string, so the characters are compared, not the pointers.
    EXPECT_STREQ(JokerCancelKey(Core::GameMode::DailyChallenge), "dc_section_title");
    EXPECT_STREQ(JokerCancelKey(Core::GameMode::Random), "game_newgame");
}

}  // namespace
}  // namespace Harrowdeck::Shop
