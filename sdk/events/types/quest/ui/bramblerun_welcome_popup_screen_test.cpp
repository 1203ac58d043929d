// The welcome popup on screens of a phone held upright and a tablet on its
// side, in English and Arabic: its look, its buttons, the back key and the
// reports they send.

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "hd_source_dir.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/types/quest/ui/bramblerun_ui_templates.h"
#include "sdk/events/types/quest/ui/bramblerun_welcome_popup_vc.h"
#include "sdk/events/ui/popups/testing/popup_screen.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Events::Bramblerun {
namespace {

// Sets up the quest's own screen settings and texts on top of the shared popup fixture. Callbacks
// write words into log, so a test can compare the complete sequence of what happened and not just
// single calls.
class WelcomePopupScreenTest : public Core::Testing::PopupScreenTest {
protected:
    // Used both to paint the picture and to probe the screenshot, so the two cannot drift apart.
    static constexpr Engine::Color PictureColor{0.45f, 0.72f, 0.4f, 1};
    static constexpr const char* Zeros = "0m 00s";
    void OpenQuestScreen(const char* profile) {
        OpenScreen(profile);
        quest = MakeBramblerunSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/events/quest");
        ASSERT_EQ(quest.Error, "");
        // The quest's settings join the framework's and the shared popups' in one list, so they
        // have to be loaded before this call.
        screen->manager->Initialize({screen->settings, framework.Scene, popups.Settings, quest.Settings}, nullptr,
                                    nullptr);
        // The framework with its texts, so the template's captions come from the packaged language.
        controller.reset();
        // The reset above destroys the old controller before the new one is built. Plain
        // assignment would construct the new one first and have both alive for a moment.
        controller = std::make_unique<Core::EventsController>([this](Core::EventsController&) {
            Core::EventsSubControllers sub;
            sub.Ui = std::make_unique<Core::SubControllerUi>();
            sub.Localization = std::make_unique<Core::SubControllerLocalization>(language.get());
            return sub;
        });
        // A borrowed pointer into the controller, which owns the sub-controller. It has to be
        // fetched again each time the controller is replaced, as happens on every OpenQuestScreen.
        ui = dynamic_cast<Core::SubControllerUi*>(controller->Ui());
        ui->Initialize(*framework.Scene, uiSettings, game, *desk);
        screen->Frames(1);
    }
    // The event's picture block: a sky-blue picture over a darker waves band.
    std::shared_ptr<BramblerunWelcomePopupContent> PictureBlock() {
        auto root = UI::Templates::Stretched(UI::Templates::Shelf(), "WelcomeContent");
        // This block is only a source to copy from: the popup shows its own copy, so the original
        // stays inactive.
        root->SetActive(false);
        auto picture = UI::Templates::Centered(*root, "BrambleSprite", {200, 140});
        auto& pictureRt = UI::Templates::Rect(*picture);
        // Anchors and pivot sit at the top centre, so the anchored y set by the scaler is the
        // distance from the holder's top edge to the picture's top edge.
        pictureRt.SetAnchorMin({0.5f, 1});
        pictureRt.SetAnchorMax({0.5f, 1});
        pictureRt.SetPivot({0.5f, 1});
        UI::Templates::Paint(*picture, PictureColor);
        auto waves = UI::Templates::Centered(*root, "WavesRoot", {0, 40});
        auto& wavesRt = UI::Templates::Rect(*waves);
        // Anchored to both sides, so the width follows the parent. A size delta of {0, 40} then
        // means the parent's full width and a height of 40.
        wavesRt.SetAnchorMin({0, 1});
        wavesRt.SetAnchorMax({1, 1});
        wavesRt.SetPivot({0.5f, 1});
        wavesRt.SetSizeDelta({0, 40});
        UI::Templates::Paint(*waves, {0.2f, 0.45f, 0.3f, 1});
        // The waves were created after the picture. Moving them to the front of the sibling list
        // makes the picture the later one, so it lies over the band.
        waves->GetTransform().SetSiblingIndex(0);
        // Keeps a shared reference to the block in the fixture, so it does not depend on the
        // settings that point to it.
        contents.push_back(root);
        return root->AddComponent<BramblerunWelcomePopupContent>();
    }
    // Default settings that a test may change before opening. Each call builds a new picture
    // block, so popups opened one after another do not share one.
    BramblerunWelcomePopupSettings Welcome() {
        BramblerunWelcomePopupSettings s;
        s.LocalizedTitle = Text("um_bramble_welcomepopup_title");
        s.LocalizedText = Text("um_bramble_welcomepopup_text");
        s.OnOpen = [this] { log.push_back("open"); };
        s.OnToEventButtonClick = [this] { log.push_back("to event"); };
        s.OnContinueButtonClick = [this] { log.push_back("continue"); };
        s.OnClosed = [this] { log.push_back("closed"); };
        s.SoundClick = [this] { log.push_back("click"); };
        s.AnalyticsEventMeta = meta;
        // 3 * 86400 + 5 * 3600 is 277200 seconds, or three days and five hours ahead, so the
        // countdown has something to count unless a test moves the finish.
        s.FinishDateTime = clock->Now().AddSeconds(3 * 86400 + 5 * 3600);
        s.Segment = 2;
        s.OpenPlacement = "g_startscreen";
        s.BrambleContent = PictureBlock();
        return s;
    }
    // True when the manager returned a popup.
    bool Open(const BramblerunWelcomePopupSettings& s) {
        return screen->manager->Open<BramblerunWelcomePopupVc, BramblerunWelcomePopupSettings>(s, true) != nullptr;
    }

    BramblerunSceneSettings quest;
};

TEST_F(WelcomePopupScreenTest, OnPhoneAndTabletInEnglishAndArabic) {
    struct Case {
        const char* language;
        const char* profile;
        const char* shot;
    };
    for (const auto& c : {Case{"en", "phone-portrait", "bramblerun_welcome_popup_phone-portrait"},
                          Case{"en", "tablet-landscape", "bramblerun_welcome_popup_tablet-landscape"},
                          Case{"ar", "phone-portrait", "bramblerun_welcome_popup_phone-portrait_ar"}}) {
        SCOPED_TRACE(c.shot);
        // The language has to be chosen before the screen is opened, because OpenQuestScreen hands
        // the current language to the localization it builds.
        Language(c.language);
        OpenQuestScreen(c.profile);
        ASSERT_TRUE(Open(Welcome()));
        Settle();
        auto* popup = Popup<BramblerunWelcomePopupVc>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TopId(), "g_event_welcome");
        auto* button = UI::FindPart<Engine::UI::Button>(*popup, "ButtonToEvent");
        ASSERT_NE(button, nullptr);
        // Searched for inside the button, so the caption of the other button cannot be picked up
        // by mistake.
        auto* toEvent = UI::FindPart<Engine::UI::Text>(*button, "Label");
        ASSERT_NE(toEvent, nullptr);
        // Only checked for being filled, since the wording differs between the languages of the
        // cases.
        EXPECT_NE(toEvent->GetText(), "") << "the caption comes from the texts";
        EXPECT_TRUE(popup->Timer()->IsRunning());
        EXPECT_TRUE(screen->Shot(c.shot));
        // The event's picture shows between the title and the countdown, not covered by either.
        auto shot = Engine::UI::Testing::CaptureCanvases(screen->width, screen->height);
        ASSERT_TRUE(shot);
        ASSERT_NE(popup->Content(), nullptr);
        // The probe point is the centre of the popup's copy, not of the inactive source block.
        UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(),
                                 UI::Testing::UiScreen::CentreOf(*popup->Content()->BrambleSpriteRt()), PictureColor,
                                 "the event picture");
    }
}

TEST_F(WelcomePopupScreenTest, CountdownShowsZerosOnceTheEventIsOver) {
    OpenQuestScreen("phone-portrait");
    auto settings = Welcome();
    // One minute past the finish is still far from the termination time 48 hours later, so the
    // popup stays open and shows zeros.
    settings.FinishDateTime = clock->Now().AddSeconds(-60);
    ASSERT_TRUE(Open(settings));
    Settle();
    auto* timer = Popup<BramblerunWelcomePopupVc>()->Timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->GetGameObject().ActiveSelf()) << "the countdown stays";
    auto* text = UI::FindPart<Engine::UI::Text>(*Popup<BramblerunWelcomePopupVc>(), "TimerText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), Zeros);
}

// The back key counts as the continue button: same action in the report and same callback.
TEST_F(WelcomePopupScreenTest, ButtonsAndBackKeyReportTheirActionAndClose) {
    struct Case {
        const char* how;
        const char* action;
        const char* callback;
    };
    for (const auto& c : {Case{"ButtonToEvent", "to_event", "to event"}, Case{"ButtonContinue", "continue", "continue"},
                          Case{"back", "continue", "continue"}}) {
        SCOPED_TRACE(c.how);
        OpenQuestScreen("phone-portrait");
        log.clear();
        ASSERT_TRUE(Open(Welcome()));
        Settle();
        // Discards what opening the popup has reported, so the search below sees only reports sent
        // by the button or key.
        Take();
        if (std::string(c.how) == "back")
            screen->BackKey();
        else
            ASSERT_TRUE(screen->ClickOn(*Popup<BramblerunWelcomePopupVc>(), c.how));
        Settle();
        // The order matters: the click sound comes first, then the button's callback, and the
        // close notice last.
        EXPECT_EQ(log, (std::vector<std::string>{"open", "click", c.callback, "closed"}));
        EXPECT_EQ(TopId(), "");
        // A match needs the action and the screen id in one and the same report; finding them in
        // two different reports does not count.
        bool reported = false;
        for (const auto& [name, parameters] : Take())
            if (name == "lo_screen_action" && parameters.find(c.action) != std::string::npos &&
                parameters.find("g_event_welcome") != std::string::npos)
                reported = true;
        EXPECT_TRUE(reported) << c.action;
    }
}

// The popup lets itself go once the event is past its termination time (finish + 48 hours), checked
// when the app regains focus or the processor's events change; before that it stays.
TEST_F(WelcomePopupScreenTest, ClosesItselfOncePastTheTerminationTime) {
    struct Case {
        double jumpSec;
        bool closed;
    };
    // The finish is 60 seconds before now, so termination is 172800 - 60 = 172740 seconds ahead. A
    // jump of 172739 leaves the popup open and 172740 closes it: the limit itself already counts
    // as past.
    for (const auto& c : {Case{3600, false}, Case{172800 - 61, false}, Case{172800 - 60, true}}) {
        // Both triggers have to give the same result, so each jump is tried with a fresh popup for
        // each of them.
        for (const bool byFocus : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.jumpSec << (byFocus ? " focus" : " collection"));
            OpenQuestScreen("phone-portrait");
            log.clear();
            auto settings = Welcome();
            settings.FinishDateTime = clock->Now().AddSeconds(-60);
            ASSERT_TRUE(Open(settings));
            Settle();
            clock->Jump(c.jumpSec);
            auto* popup = Popup<BramblerunWelcomePopupVc>();
            byFocus ? popup->OnApplicationFocus(true) : popup->ProcessorOnEventCollectionModified();
            Settle();
            EXPECT_EQ(TopId(), c.closed ? "" : "g_event_welcome");
            // Closing by time leaves neither "click" nor a button's word in the log, only the
            // close notice.
            EXPECT_EQ(log, c.closed ? (std::vector<std::string>{"open", "closed"}) : std::vector<std::string>{"open"});
        }
    }
}

// The notices the opener hands over (processor collection, event state, termination) make the
// popup check the time; it lets go of them once closed.
TEST_F(WelcomePopupScreenTest, NoticesMakeItCheckTheTerminationTimeAndAreDroppedOnClose) {
    OpenQuestScreen("phone-portrait");
    log.clear();
    Quillfern::Core::Event<> collection, stateChanged;
    auto settings = Welcome();
    settings.FinishDateTime = clock->Now().AddSeconds(-60);
    int subscribed = 0;
    // The popup passes in one handler and receives the subscriptions, so it alone decides how long
    // they last. The same handler serves both events here.
    settings.SubscribeCloseNotices = [&](std::function<void()> handler) {
        ++subscribed;
        std::vector<Quillfern::Core::Subscription> notices;
        notices.push_back(collection.Subscribe(handler));
        notices.push_back(stateChanged.Subscribe(handler));
        return notices;
    };
    ASSERT_TRUE(Open(settings));
    Settle();
    EXPECT_EQ(subscribed, 1);
    EXPECT_TRUE(collection.HasSubscribers());
    // This raise runs the check with the clock unmoved, so a notice by itself does not close the
    // popup; only the time does.
    stateChanged.Raise();
    Settle();
    EXPECT_EQ(TopId(), "g_event_welcome") << "not yet past the termination time";
    // Lands 60 seconds beyond the termination time, and the next notice closes the popup.
    clock->Jump(172800);
    stateChanged.Raise();
    Settle();
    EXPECT_EQ(TopId(), "");
    EXPECT_EQ(log, (std::vector<std::string>{"open", "closed"}));
    // Both events must be free again, or they would go on calling a handler whose popup is closed.
    EXPECT_FALSE(collection.HasSubscribers());
    EXPECT_FALSE(stateChanged.HasSubscribers());
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
