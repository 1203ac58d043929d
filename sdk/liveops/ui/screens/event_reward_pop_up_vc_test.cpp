/*
 * Drives the reward popup through the real windows manager, with page templates served as event
 * resources. The fixture's Begin must run first: it registers the windows, serves the templates
 * and starts the event, and only then can Open show a popup. The tests then tap, swipe and press
 * the back key, and check the page index, the button text, the event's progress, the analytics and
 * the window left on top.
 */
#include "sdk/liveops/ui/screens/event_reward_pop_up_vc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "sdk/liveops/ui/popups/live_ops_reward_pages.h"
#include "sdk/liveops/ui/popups/testing/live_ops_ui_fixture.h"
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"
#include "sdk/liveops/ui/screens/live_ops_screen_windows.h"
#include "sdk/liveops/ui/widgets/live_ops_paginator.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace LiveOps {
namespace {

namespace Templates = Quillfern::UI::Templates;
using Type = LiveOpsRewardType;

// The event package's reward pages: a counted reward (an icon and its
// amount) and a medal, each with a description.
const char* CountedPage = R"({"root":{"name":"RewardCounted",
 "rect":{"anchorMin":[0,0],"anchorMax":[0,1],"pivot":[0,0.5],"anchoredPosition":[0,0],"sizeDelta":[327,0]},
 "components":[{"type":"LiveOpsSliderPageRewardCounted","_description":"Description","_counterGO":"Counter",
   "_counterText":"Counter/Value","_additionalHeight":170}],
 "children":[
  {"name":"Icon","rect":{"anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"anchoredPosition":[0,-10],"sizeDelta":[96,96]},
   "components":[{"type":"Image","color":"#4A90D9FF"}]},
  {"name":"Counter","rect":{"anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"anchoredPosition":[0,-112],"sizeDelta":[38,28]},
   "components":[{"type":"Image","color":"#3A2E26FF"}],
   "children":[{"name":"Value","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,0],"sizeDelta":[0,0]},
     "components":[{"type":"Text","color":"#FFFFFFFF","fontSize":17,"bold":true,"horizontalAlignment":"Center",
       "verticalAlignment":"Middle","raycastTarget":false}]}]},
  {"name":"Description","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"anchoredPosition":[0,-134],"sizeDelta":[-48,40]},
   "components":[{"type":"Text","text":"Hints show you the next good move.","color":"#3A2E26FF","fontSize":16,
     "horizontalAlignment":"Center","verticalAlignment":"Middle","wrap":true,"raycastTarget":false}]}]}})";

// The part names in the component's fields (Description, Award, Award/Image, Award/NoWifi) must
// match the children below, as they are paths to them. NoWifi starts inactive.
const char* MedalPage = R"({"root":{"name":"RewardMedal",
 "rect":{"anchorMin":[0,0],"anchorMax":[0,1],"pivot":[0,0.5],"anchoredPosition":[0,0],"sizeDelta":[327,0]},
 "components":[{"type":"LiveOpsSliderPageRewardMedal","_description":"Description","award":"Award","_additionalHeight":170}],
 "children":[
  {"name":"Award","rect":{"anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"anchoredPosition":[0,-10],"sizeDelta":[120,120]},
   "components":[{"type":"LiveOpsAwardView","_awardImage":"Award/Image","_noWifiIcon":"Award/NoWifi"}],
   "children":[{"name":"Image","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,0],"sizeDelta":[0,0]},
      "components":[{"type":"Image","color":"#D9C9A8FF"}]},
     {"name":"NoWifi","active":false,"rect":{"anchorMin":[0.5,0.5],"anchorMax":[0.5,0.5],"anchoredPosition":[0,0],
      "sizeDelta":[28,28]},"components":[{"type":"Image","color":"#7A6A55FF"}]}]},
  {"name":"Description","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"anchoredPosition":[0,-134],"sizeDelta":[-48,40]},
   "components":[{"type":"Text","text":"A medal for your trophy room.","color":"#3A2E26FF","fontSize":16,
     "horizontalAlignment":"Center","verticalAlignment":"Middle","wrap":true,"raycastTarget":false}]}]}})";

// The smallest concrete event screen, there so that claiming has a LiveOpsEventScreenBase to open.
// CurrentLevel is pure virtual in the base and must be overridden; the base's own code does not
// call it, so null is enough here.
class RewardEventScreen : public LiveOpsEventScreenBase {
public:
    [[nodiscard]] LiveOpsLevel* CurrentLevel() const override { return nullptr; }
};

// Holds the extra windows, the running event and the count of close callbacks for one test.
// GoogleTest builds a new fixture for each test, so Closed starts at 0 every time.
class EventRewardPopupTest : public Testing::LiveOpsUiFixture {
protected:
    // The ASSERT macros return from the function they stand in, which is why this returns void.
    // The profile is chosen before any window settings are made.
    void Begin(const std::string& profile) {
        UseProfile(profile);
        Extra = MakeLiveOpsWindowsSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/liveops");
        ASSERT_EQ(Extra.Error, "");
        auto screen = Templates::TemplateRoot("EventScreen");
        // Switched off before the screen component is added, so the screen does not stand active
        // in the scene before it is opened.
        screen->SetActive(false);
        Extra.Settings->phone.ViewControllers.push_back(screen->AddComponent<RewardEventScreen>());
        Extra.Objects.push_back(screen);
        Windows->AddUiSceneSettings(Extra.Settings);
        // The first entry maps reward types to template names, and the next two supply those
        // templates. A row's Template must equal the first part of a template's key: type 0 leads
        // to RewardCounted and so to CountedPage, type 101 to RewardMedal and so to MedalPage.
        Serve(
            LiveOpsEventType::map,
            {{{"pages", "LiveOpsRewardPopupPagesScriptable"},
              R"({"Items":[{"RewardType":0,"Template":"RewardCounted"},{"RewardType":101,"Template":"RewardMedal"}]})"},
             {{"RewardCounted", "Template"}, CountedPage},
             {{"RewardMedal", "Template"}, MedalPage}});
        Event = StartEvent();
        ASSERT_TRUE(Event);
    }
    // Shows the popup with one page per reward and gives it three frames before the test looks at
    // it. TargetRewardPage keeps its default 0, so the first page is the one in front.
    EventRewardPopUpVc* Open(std::vector<LiveOpsRewardItem_v3> rewards) {
        EventRewardPopupSettings settings;
        settings.Rewards = std::move(rewards);
        settings.EventId = 7;
        settings.EventName = "spring";
        settings.SegmentId = 0;
        settings.Placement = OpenPlacement::ge_screen;
        settings.OnCloseCallback = [this] { ++Closed; };
        auto* popup = Windows->Open<EventRewardPopUpVc>(settings, true);
        Frames(3);
        return popup;
    }
    std::string ButtonText(const EventRewardPopUpVc& popup) const {
        auto* label = Quillfern::UI::FindPart<Engine::UI::Text>(popup, "Label");
        return label ? label->GetText() : "<none>";
    }
    // A negative dx drags to the left, which turns to the next page; a positive one turns back.
    void Swipe(const EventRewardPopUpVc& popup, float dx) { Drag(*Quillfern::UI::FindRect(popup, "Viewer"), dx); }

    LiveOpsPopupsSceneSettings Extra;
    std::shared_ptr<LiveOpsEvent> Event;
    int Closed = 0;
};

// Walks the index 0, 1, 0, 1, 2 and then claims: the button turns forward, the back key turns
// back, and two swipes reach the last page.
TEST_F(EventRewardPopupTest, ThreeRewardsTurnWithTheButtonTheBackKeyAndSwipes) {
    Begin("phone-portrait");
    // One pending reward gives NotVisitedRewards a value, so the check below can see it cleared.
    // The popup's three pages come from the list passed to Open, not from this one.
    Event->MutableProgress().NotVisitedRewards = std::vector<LiveOpsRewardItem_v3>{{0, Type::Hint, 3}};
    auto* popup = Open({{0, Type::Hint, 3}, {0, Type::Hint, 250}, {501, Type::Medal, 1}});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->SlidesCount(), 3);
    EXPECT_FALSE(Event->Progress().NotVisitedRewards) << "opening it marks the rewards as shown";
    EXPECT_EQ(ButtonText(*popup), "Next");
    auto* title = Quillfern::UI::FindPart<Engine::UI::Text>(*popup, "Title");
    EXPECT_EQ(title->GetText(), "Your rewards");
    // The search starts at the pages viewer and is expected to meet the first page's counter,
    // whose amount 3 is shown as "+3".
    auto* counter = Quillfern::UI::FindPart<Engine::UI::Text>(*popup->PagesViewer(), "Value");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->GetText(), "+3");
    Shot("liveops_reward_phone");

    Swipe(*popup, 120);  // towards the right on the first page: nothing to go back to
    EXPECT_EQ(popup->CurrentSlideIndex(), 0);
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    // Thirty frames are allowed for the page turn to finish before the index is read.
    Frames(30);
    EXPECT_EQ(popup->CurrentSlideIndex(), 1);
    EXPECT_EQ(ButtonText(*popup), "Next");
    Windows->BackKey();
    Frames(30);
    EXPECT_EQ(popup->CurrentSlideIndex(), 0) << "the back key only turns back";
    EXPECT_EQ(Windows->GetTop(), popup);
    Swipe(*popup, -120);
    Swipe(*popup, -120);
    EXPECT_EQ(popup->CurrentSlideIndex(), 2);
    EXPECT_EQ(ButtonText(*popup), "Claim");
    const float width = popup->PagesViewer()->PageWidth();
    // The row moves left by one page width per index: at index 2, pages 327 wide would put it at
    // -654.
    EXPECT_FLOAT_EQ(Quillfern::UI::FindRect(*popup, "Slides")->AnchoredPosition().x, -2 * width);

    // On the last page the same button no longer turns but reaches OnLastPageButton, which sends
    // the analytics, opens the event screen and then runs the callback counted in Closed.
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    Frames(3);
    EXPECT_EQ(Closed, 1);
    EXPECT_TRUE(dynamic_cast<RewardEventScreen*>(Windows->GetTop())) << "the event screen opens again";
    const auto claims = Analytics("liveops_popup_close");
    // Exactly one event also shows that the reopened event screen has not closed itself, since its
    // own closing sends the same event with another type.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("action", ""), "claim");
    EXPECT_EQ(claims[0].value("type", ""), "g_event_reward");
}

// With one page the first page is also the last, so the button reads "Claim" from the start and
// the dots object is switched off.
TEST_F(EventRewardPopupTest, OneRewardHasNoDotsAndShowsItsDoneTextAtOnce) {
    Begin("tablet-landscape");
    auto* popup = Open({{501, Type::Medal, 1}});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->SlidesCount(), 1);
    EXPECT_EQ(ButtonText(*popup), "Claim");
    EXPECT_FALSE(Quillfern::UI::FindObject(*popup, "Dots")->ActiveSelf());
    Shot("liveops_reward_tablet_landscape");
}

}  // namespace
}  // namespace LiveOps
