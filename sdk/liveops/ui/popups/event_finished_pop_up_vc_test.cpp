/*
 * Drives the finished-event popup end to end: a served event package supplies the templates of the
 * main element, the event is started, and the popup is opened through the window manager and read
 * back by part name. An event has to be running before a popup opens, since the element and its
 * colours or awards are taken from the current event. Closing the popup finishes that event, so
 * the looping tests restart it before the next opening. The last test needs no window and checks
 * the choice and parsing of the finish items on their own.
 */
#include "sdk/liveops/ui/popups/event_finished_pop_up_vc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/event_parts/live_ops_popup_assets.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/ui/popups/live_ops_finish_layouts.h"
#include "sdk/liveops/ui/popups/testing/live_ops_ui_fixture.h"
#include "sdk/liveops/ui/widgets/live_ops_award_view.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace LiveOps {
namespace {

using Status = EventFinishedPopUpSettings::EventFinishStatus;

// The event package's finish layouts: a round icon in the event's two
// colours and three medal views.
const char* IconTemplate = R"({"root":{"name":"FinishIcon",
  "rect":{"anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"anchoredPosition":[0,0],"sizeDelta":[160,160]},
  "components":[{"type":"LiveOpsFinishLayoutEventIcon","_gradientBack":"Back","_gradientFront":"Back/Front"}],
  "children":[{"name":"Back","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,0],"sizeDelta":[0,0]},
    "components":[{"type":"Image","color":"#FFFFFFFF"}],
    "children":[{"name":"Front","rect":{"anchorMin":[0.5,0.5],"anchorMax":[0.5,0.5],"anchoredPosition":[0,0],
      "sizeDelta":[100,100]},"components":[{"type":"Image","color":"#FFFFFFFF"}]}]}]}})";

// One award view as JSON text. The component's references are paths from the template's root, not
// from the medal that carries them, so the view named "Gold" points at "Gold/Image" and
// "Gold/NoWifi". The names used here must therefore match the ones the root component refers to.
std::string Medal(const std::string& name, int x) {
    return R"({"name":")" + name + R"(","rect":{"anchorMin":[0.5,0.5],"anchorMax":[0.5,0.5],"anchoredPosition":[)" +
           std::to_string(x) + R"(,0],"sizeDelta":[80,80]},
      "components":[{"type":"LiveOpsAwardView","_awardImage":")" +
           name + R"(/Image","_noWifiIcon":")" + name +
           R"(/NoWifi"}],
      "children":[{"name":"Image","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,0],"sizeDelta":[0,0]},
        "components":[{"type":"Image","color":"#D9C9A8FF"}]},
        {"name":"NoWifi","active":false,"rect":{"anchorMin":[0.5,0.5],"anchorMax":[0.5,0.5],"anchoredPosition":[0,0],
        "sizeDelta":[24,24]},"components":[{"type":"Image","color":"#7A6A55FF"}]}]})";
}

// Three medals of width 80 with two gaps of 16 take 272 of the root's 279, so all three fit on one
// row. The layout group leaves their own sizes alone, because control and forced expansion are
// both off.
std::string MedalsTemplate() {
    return R"({"root":{"name":"FinishMedals",
  "rect":{"anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"anchoredPosition":[0,0],"sizeDelta":[279,120]},
  "components":[{"type":"LiveOpsFinishLayoutMedals","_bronze":"Bronze","_silver":"Silver","_gold":"Gold"},
    {"type":"HorizontalLayoutGroup","spacing":16,"childAlignment":"MiddleCenter","childControlWidth":false,"childControlHeight":false,"childForceExpandWidth":false,"childForceExpandHeight":false}],
  "children":[)" +
           Medal("Bronze", -95) + "," + Medal("Silver", 0) + "," + Medal("Gold", 95) + "]}}";
}

// Adds to the fixture what these tests share: a package with both finish elements, a way to open
// the popup with a counted callback, and a reader for its texts.
class EventFinishedPopupTest : public Testing::LiveOpsUiFixture {
protected:
    // Serves the package and starts the event. The awards matter only to the medals, so tests of
    // the icon leave them empty.
    void Start(const std::string& profile, LiveOpsEventType type, std::vector<std::uint32_t> awards = {}) {
        UseProfile(profile);
        // Assets are keyed by name and type. The items asset refers to its templates by name, so
        // "FinishIcon" and "FinishMedals" must be spelled as in the two Template keys beside it.
        Serve(type,
              {{{"items", "LiveOpsFinishPopupItemsScriptable"},
                R"({"EventIcon":{"Template":"FinishIcon","OffsetBefore":0},
                    "Medals":{"Template":"FinishMedals","OffsetBefore":20}})"},
               {{"FinishIcon", "Template"}, IconTemplate},
               {{"FinishMedals", "Template"}, MedalsTemplate()}},
              awards);
        Event = StartEvent();
        ASSERT_TRUE(Event);
    }
    // The type is given again here because the popup chooses between icon and medals by its
    // settings; pass the one that Start served.
    EventFinishedPopUpVc* Open(Status status, LiveOpsEventType type) {
        EventFinishedPopUpSettings settings;
        settings.FinishStatus = status;
        settings.EventType = type;
        settings.Callback = [this] { ++Callbacks; };
        auto* popup = Windows->Open<EventFinishedPopUpVc>(settings, true);
        // A few frames pass before the caller reads texts and rectangles, which depend on the
        // window having been opened and laid out.
        Frames(3);
        return popup;
    }
    std::string TextOf(const EventFinishedPopUpVc& popup, const char* part) {
        auto* text = Quillfern::UI::FindPart<Engine::UI::Text>(popup, part);
        return text ? text->GetText() : "<none>";
    }

    std::shared_ptr<LiveOpsEvent> Event;
    // Counts over the whole test, not per popup: two popups closed by the back key leave it at 2.
    int Callbacks = 0;
};

TEST_F(EventFinishedPopupTest, AWonMapEventShowsTheCompletedTextsAndTheIconInTheBundlesColours) {
    Start("phone-portrait", LiveOpsEventType::map);
    auto* popup = Open(Status::All, LiveOpsEventType::map);
    ASSERT_TRUE(popup);
    // The id is the status in lower case followed by ScreenIdSuffix: "all" and
    // "_finished_event_popup".
    EXPECT_EQ(popup->ScreenId(), "all_finished_event_popup");
    EXPECT_EQ(popup->WindowType(), PopupType::g_event_win);
    EXPECT_EQ(TextOf(*popup, "Title"), "Event complete!");
    EXPECT_EQ(TextOf(*popup, "Message"), "You finished every level of the event. Well played!");
    EXPECT_EQ(TextOf(*popup, "Label"), "Great");
    EXPECT_FALSE(popup->TimerInstance()) << "a won event has no timer line";
    auto icon = std::dynamic_pointer_cast<LiveOpsFinishLayoutEventIcon>(popup->FinishLayout());
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->GetGameObject().ActiveInHierarchy());
    // Both images are white in the template, so these colours can only come from the bundle. The
    // back takes the top colour and the front the bottom one.
    EXPECT_EQ(icon->_gradientBack->GetColor(), (Engine::Color{0.96f, 0.55f, 0.2f, 1}));
    EXPECT_EQ(icon->_gradientFront->GetColor(), (Engine::Color{0.85f, 0.25f, 0.35f, 1}));

    const auto shot = Shot("liveops_finish_won_phone");
    ASSERT_TRUE(shot);
    // Corners 0 and 2 lie opposite each other, so their average is the centre of the front image,
    // well away from its edges and from the back's colour.
    const auto c = static_cast<Engine::UI::RectTransform&>(icon->_gradientFront->GetTransform()).GetWorldCorners();
    Quillfern::UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(),
                                        {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2}, {0.85f, 0.25f, 0.35f, 1},
                                        "the icon's front in the bundle's bottom colour");

    // The button closes the popup, reports "ok", runs the callback and the
    // event is finished: no longer the controller's current one.
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    Frames(3);
    EXPECT_EQ(Callbacks, 1);
    EXPECT_FALSE(Controller->CurrentEvent());
    EXPECT_TRUE(Controller->CommonProgress->IsEventFinished(7));
    const auto closes = Analytics("liveops_popup_close");
    // Stops the test here when the count is wrong, since the next line indexes the first record.
    ASSERT_EQ(closes.size(), 1u);
    const auto& close = closes[0];
    EXPECT_EQ(close.value("action", ""), "ok");
    EXPECT_EQ(close.value("type", ""), "g_event_win");
    const auto opens = Analytics("liveops_popup_open");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].value("placement", ""), "g_startscreen");
}

// Losing and missing an event differ in the screen id alone; window type, title, button label,
// timer line and icon are the same. The package is served once and its event restarted for the
// second case.
TEST_F(EventFinishedPopupTest, ALostOrMissedEventShowsTheNextTimeTextsAndTheTimerLine) {
    Start("tablet-landscape", LiveOpsEventType::postcard);
    struct Case {
        Status status;
        const char* screenId;
    };
    for (const auto& c : {Case{Status::Partially, "partially_finished_event_popup"},
                          Case{Status::Nothing, "nothing_finished_event_popup"}}) {
        SCOPED_TRACE(c.screenId);
        // The first pass uses the event Start began. Closing that popup finished it, so the second
        // pass has to start it again or the popup would have no event to show.
        if (!Controller->CurrentEvent()) {
            ASSERT_TRUE(RestartEvent());
        }
        auto* popup = Open(c.status, LiveOpsEventType::postcard);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->ScreenId(), c.screenId);
        EXPECT_EQ(popup->WindowType(), PopupType::g_event_time_over);
        EXPECT_EQ(TextOf(*popup, "Title"), "The event is over");
        EXPECT_EQ(TextOf(*popup, "Label"), "OK");
        ASSERT_TRUE(popup->TimerInstance());
        EXPECT_TRUE(popup->TimerInstance()->ActiveInHierarchy());
        // The run-out countdown in the event's own units, not the template's placeholder.
        auto timerText = popup->TimerInstance()->GetComponentInChildren<Engine::UI::Text>();
        ASSERT_TRUE(timerText);
        EXPECT_EQ(timerText->GetText(), "0m 00s");
        {
            // Its icon and text stand apart, centred together on the line.
            const auto line =
                static_cast<Engine::UI::RectTransform&>(popup->TimerInstance()->GetTransform()).GetWorldCorners();
            auto* iconPart = Engine::FindDescendant(popup->TimerInstance()->GetTransform(), "Icon");
            ASSERT_NE(iconPart, nullptr);
            const auto icon = static_cast<Engine::UI::RectTransform&>(*iconPart).GetWorldCorners();
            const auto words =
                static_cast<const Engine::UI::RectTransform&>(timerText->GetTransform()).GetWorldCorners();
            // Left edge of the words minus right edge of the icon: an icon ending at 100 needs
            // words starting at 104 or later.
            EXPECT_GE(words[0].x - icon[2].x, 4) << "the countdown touches its icon";
            // The text's rectangle has to hug its words. A wider one would make the centring check
            // below measure empty space.
            EXPECT_NEAR(words[2].x - words[0].x, timerText->PreferredWidth(), 1.5);
            // Icon and words are measured as one group. If the line runs from 0 to 200, an icon
            // starting at 60 and words ending at 140 share its middle, 100.
            EXPECT_NEAR((icon[0].x + words[2].x) / 2, (line[0].x + line[2].x) / 2, 1) << "the line's parts off centre";
        }
        // The package is a postcard one and does hold medals, so it is the status that keeps them
        // away here.
        EXPECT_TRUE(std::dynamic_pointer_cast<LiveOpsFinishLayoutEventIcon>(popup->FinishLayout()))
            << "only a won postcard event shows its medals";
        // Both cases look alike, so one picture is enough.
        if (c.status == Status::Partially) Shot("liveops_finish_lost_tablet_landscape");
        Windows->BackKey();  // the back key acts as the button
        Frames(3);
        EXPECT_FALSE(Windows->GetTop());
        EXPECT_FALSE(Controller->CurrentEvent()) << "closing it finished the event";
    }
    // One callback for each pass: the back key runs it just as the button does.
    EXPECT_EQ(Callbacks, 2);

    EventFinishedPopUpSettings bad;
    bad.FinishStatus = static_cast<Status>(9);
    // Built directly, without the window manager or a template, so its part pointers are still
    // null. The status must be refused before Open uses any of them.
    EventFinishedPopUpVc window;
    EXPECT_THROW(window.Open(bad), Quillfern::Core::ArgumentOutOfRangeException);
}

// Without an items asset there is no main element, yet the popup still opens. The checks follow
// its parts from top to bottom and make sure that the space of the absent element is closed up.
TEST_F(EventFinishedPopupTest, APackageWithoutFinishItemsShowsNoHoleWhereTheElementWouldBe) {
    UseProfile("phone-portrait");
    // The event is valid and only its package is empty, so no finish items can be found.
    Serve(LiveOpsEventType::map, {});
    Event = StartEvent();
    ASSERT_TRUE(Event);
    auto* popup = Open(Status::Partially, LiveOpsEventType::map);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->FinishLayout());
    ASSERT_TRUE(popup->TimerInstance());
    Shot("liveops_finish_without_items_phone");
    // Screen rectangles, y up: the timer line follows the title, the message the timer line, and the panel
    // ends at the button below them.
    const auto corners = [](const Engine::UI::RectTransform& rect) { return rect.GetWorldCorners(); };
    // Corner 0 is at the bottom left and corner 1 at the top left, so the y of 0 is a part's lower
    // edge and the y of 1 its upper edge.
    const auto title = corners(*Quillfern::UI::FindRect(*popup, "Title"));
    const auto timer = corners(static_cast<Engine::UI::RectTransform&>(popup->TimerInstance()->GetTransform()));
    const auto message = corners(*Quillfern::UI::FindRect(*popup, "Message"));
    const auto button = corners(*Quillfern::UI::FindRect(*popup, "Button"));
    const auto panel = corners(*Quillfern::UI::FindRect(*popup, "Popup"));
    // Lower edge of the title minus upper edge of the timer line: 900 and 860 give a gap of 40,
    // which passes.
    EXPECT_LE(title[0].y - timer[1].y, 60) << "a hole between the title and the timer line";
    EXPECT_NEAR(timer[0].y, message[1].y, 1) << "the message follows the timer line";
    EXPECT_GT(message[0].y, button[1].y) << "the message runs into the button";
    EXPECT_LE(message[0].y - button[1].y, 60) << "a hole between the message and the button";
    // Title and button are the outermost parts, so these two checks keep the whole column inside
    // the panel.
    EXPECT_LT(title[1].y, panel[1].y);
    EXPECT_GT(button[0].y, panel[0].y);
}

// The popup is taken away here without its button or the back key. The event must still be
// finished, and the nested unload must come to an end with no window left on top.
TEST_F(EventFinishedPopupTest, UnloadingTheWindowsUnderTheShownPopupFinishesTheEventOnce) {
    // Hiding the popup finishes the event, which unloads the live-ops windows again from inside the unload.
    Start("phone-portrait", LiveOpsEventType::map);
    ASSERT_TRUE(Open(Status::Partially, LiveOpsEventType::map));
    Windows->Unload();
    Frames(3);
    EXPECT_FALSE(Windows->GetTop());
    EXPECT_FALSE(Controller->CurrentEvent());
    EXPECT_TRUE(Controller->CommonProgress->IsEventFinished(7));
    EXPECT_EQ(Callbacks, 0) << "the callback belongs to the button";
}

// The same two awards are shown in both languages; what changes is which view gets which. The
// views must hold 501 and 502 in English, 502 and 501 in Arabic.
TEST_F(EventFinishedPopupTest, AWonPostcardEventShowsItsMedalsSwappedInArabic) {
    Start("phone-portrait", LiveOpsEventType::postcard, {501, 502});
    struct Case {
        const char* language;
        std::uint32_t bronze, silver;
    };
    for (const auto& c : {Case{"en", 501, 502}, Case{"ar", 502, 501}}) {
        SCOPED_TRACE(c.language);
        // Set before opening, because the medals read the language while they are being shown and
        // an open popup would keep its order.
        UseLanguage(c.language);
        if (!Controller->CurrentEvent()) {
            ASSERT_TRUE(RestartEvent());
        }
        auto* popup = Open(Status::All, LiveOpsEventType::postcard);
        ASSERT_TRUE(popup);
        auto medals = std::dynamic_pointer_cast<LiveOpsFinishLayoutMedals>(popup->FinishLayout());
        ASSERT_TRUE(medals);
        EXPECT_TRUE(medals->_bronze->GetGameObject().ActiveSelf());
        EXPECT_TRUE(medals->_silver->GetGameObject().ActiveSelf());
        EXPECT_FALSE(medals->_gold->GetGameObject().ActiveSelf()) << "two awards: no gold";
        EXPECT_EQ(medals->_bronze->AwardId(), c.bronze);
        EXPECT_EQ(medals->_silver->AwardId(), c.silver);
        if (std::string(c.language) == "ar") {
            // The popup's label holds text that has been through FixArabic, so the expected word
            // goes through it too.
            EXPECT_EQ(TextOf(*popup, "Label"), Localization::LiveOpsLocalization::FixArabic("رائع"));
            Shot("liveops_finish_won_postcard_arabic");
        }
        // Closing from code finishes the event as well, which is why the next pass may have to
        // restart it.
        Windows->Close<EventFinishedPopUpVc>(false);
        Frames(3);
    }
}

// Takes the items through their parser rather than filling the struct, so the JSON keys are
// checked along with the choice. The icon entry has no OffsetBefore, which is allowed.
TEST(LiveOpsFinishPopupItemsTest, TheMedalsBelongToAWonPostcardEventAndDamagedItemsAreRefused) {
    std::string error;
    const std::string good = R"({"EventIcon":{"Template":"icon"},"Medals":{"Template":"medals","OffsetBefore":12}})";
    const auto items = LiveOpsFinishPopupItemsScriptable::FromBundleBytes({good.begin(), good.end()}, error);
    ASSERT_TRUE(items);
    struct Case {
        Status status;
        LiveOpsEventType type;
        const char* name;
    };
    // The icon cases break the medals' rule in turn: a won event of another type, a postcard event
    // not fully won, and one where neither condition holds.
    for (const auto& c :
         {Case{Status::All, LiveOpsEventType::postcard, "medals"}, Case{Status::All, LiveOpsEventType::map, "icon"},
          Case{Status::Partially, LiveOpsEventType::postcard, "icon"},
          Case{Status::Nothing, LiveOpsEventType::map, "icon"}}) {
        EXPECT_EQ(items->GetTemplateAndOffset(c.status, c.type).Template, c.name);
    }
    EXPECT_EQ(items->Medals.OffsetBefore, 12);
    // In order: JSON that is not an object, text that breaks off, an entry that is not an object,
    // a Template that is not a string and an offset that is not a number.
    for (const std::string bad :
         {"[1]", "{", R"({"Medals":3})", R"({"EventIcon":{"Template":4}})", R"({"EventIcon":{"OffsetBefore":"x"}})"}) {
        SCOPED_TRACE(bad);
        // Cleared so that a message left by the previous case cannot pass for one from this case.
        error.clear();
        EXPECT_FALSE(LiveOpsFinishPopupItemsScriptable::FromBundleBytes({bad.begin(), bad.end()}, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace LiveOps
