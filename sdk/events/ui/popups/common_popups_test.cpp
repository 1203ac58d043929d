/*
 * Opens the finish, promo and gradient promo popups on a test screen and checks their layout,
 * analytics events and callback order, then checks the width rule of the scalers on its own. The
 * tests let the popup settle after opening, read part positions as distances from the top, press a
 * button or the back key, and compare the callback log and the events taken since the last check.
 * Both the log and the event queue are shared by the cases of a loop, so each case has to start
 * with them empty.
 */
#include "sdk/events/ui/popups/common_popups.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/ui/popups/testing/popup_screen.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {
namespace {

using Testing::BlockContent;
using Event = std::pair<std::string, std::string>;

// The common start of both event bodies. It ends in a comma because a further field is always
// appended, and the bodies are compared as text, so the order of the fields matters.
constexpr const char* Id = R"("id":"quest_5","uid":5,"lo_type":"quest",)";

// The y axis points up, so a part below the top has a negative position; -44 becomes a distance of
// 44.
float Top(const Engine::Component& popup, const char* part) {
    return -UI::FindRect(popup, part)->AnchoredPosition().y;
}
float Height(const Engine::Component& popup, const char* part) {
    return UI::FindRect(popup, part)->GetRect().height;
}

// Builds the expected analytics events. A screen event carries the placement and no action, an
// action event the action and no placement.
class CommonPopupsTest : public Testing::PopupScreenTest {
protected:
    static Event Screen(const std::string& screen) {
        return {"lo_screen", std::string("{") + Id + R"("type":")" + screen +
                                 R"(","placement":"g_startscreen","segment_id":2,"module_ver":"2.0.0"})"};
    }
    static Event Action(const std::string& screen, const std::string& action) {
        return {"lo_screen_action", std::string("{") + Id + R"("type":")" + screen + R"(","action":")" + action +
                                        R"(","segment_id":2,"module_ver":"2.0.0"})"};
    }
};

// The finish popup lays out with or without the time-over line, reports under its fallback screen name,
// and its button reports, runs the caller's action, closes, and only then reports the close.
TEST_F(CommonPopupsTest, FinishPopupReportsLaysOutAndClosesThroughItsButton) {
    // The window id and the analytics screen are separate expectations because they treat an empty
    // screen id differently.
    struct Case {
        const char* name;
        bool timer;
        std::optional<std::string> screenId;
        const char* windowId;
        const char* analyticsScreen;
    };
    // No id gives the default window id and a fallback analytics name. An empty id is kept as the
    // window id but still falls back in analytics. An own id is used for both. The fallback
    // depends on the timer flag: g_event_win without it, g_event_time_over with it.
    const Case cases[] = {
        {"won, no screen id", false, std::nullopt, "events_finish_common", "g_event_win"},
        {"time over, empty screen id", true, std::string(), "", "g_event_time_over"},
        {"own screen id", true, std::string("quest_finish"), "quest_finish", "quest_finish"},
    };
    OpenScreen("phone-portrait");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left its button and close lines in the log, and the exact comparison
        // below would fail on them.
        log.clear();
        Take();
        ASSERT_TRUE(OpenCommonFinish(*ui, Finish(c.timer, c.screenId), true));
        Settle();
        auto* popup = Popup<CommonFinishPopupVc>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ScreenId(), c.windowId);
        EXPECT_EQ(log, (std::vector<std::string>{"open"}));
        EXPECT_EQ(Take(), (std::vector<Event>{Screen(c.analyticsScreen)}));
        EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*popup, "Title")->GetText(), Text("um_events_finish_popup_title"));
        ASSERT_NE(popup->Content(), nullptr);
        EXPECT_NE(&popup->Content()->GetGameObject(), &finishContent->GetGameObject()) << "a copy is shown";
        // The same number as the uid in the expected events, so the content was given the event id
        // of the settings.
        EXPECT_EQ(popup->Content()->EventId, 5u);

        // The bottom edge of the content, from which the parts below are measured. With a title 40
        // high the content starts at 32 + 40 + 24 = 96 and ends at 192; the timer line then starts
        // at 212, or without it the text at 216.
        const float contentEnd = Top(*popup, "ContentHolder") + Height(*popup, "ContentHolder");
        const float title = UI::FindPart<Engine::UI::Text>(*popup, "Title")->PreferredHeight();
        EXPECT_FLOAT_EQ(Top(*popup, "ContentHolder"), 32 + title + 24);
        EXPECT_FLOAT_EQ(Height(*popup, "ContentHolder"), 96);
        if (c.timer) {
            ASSERT_NE(popup->Timer(), nullptr);
            EXPECT_FLOAT_EQ(Top(*popup, "TimerHolder"), contentEnd + 20);
            EXPECT_FLOAT_EQ(Top(*popup, "Text"), contentEnd + 20 + Height(*popup, "TimerHolder") + 20);
        } else {
            EXPECT_EQ(popup->Timer(), nullptr);
            // The holder itself stays in the popup without the timer line; it just has no icon
            // inside.
            EXPECT_EQ(UI::FindObject(*UI::FindRect(*popup, "TimerHolder"), "Icon"), nullptr);
            EXPECT_FLOAT_EQ(Top(*popup, "Text"), contentEnd + 24);
        }
        // 106 is the room kept below the text, whether or not there is a timer line.
        EXPECT_FLOAT_EQ(Height(*popup, "Popup"), Top(*popup, "Text") + 106 + Height(*popup, "Text"));

        // Fetched before the click, because the check after the hide still reads it when the popup
        // is no longer on top.
        auto contentLog = std::dynamic_pointer_cast<BlockContent<CommonFinishPopupContent>>(popup->Content())->log;
        ASSERT_TRUE(screen->ClickOn(*popup, "Button"));
        // Checked before Settle: the event and the caller's action come at once with the click,
        // while the close has to wait for the end of the hide.
        EXPECT_EQ(Take(), (std::vector<Event>{Action(c.analyticsScreen, "ok")}));
        EXPECT_EQ(log.back(), std::string("button ") + c.windowId);
        EXPECT_EQ(contentLog->afterHides, 0) << "nothing closed before the hide ends";
        Settle();
        EXPECT_EQ(log.back(), "closed ") << "the close is reported after the popup left";
        EXPECT_EQ(contentLog->afterHides, 1);
        EXPECT_EQ(TopId(), "");
    }
}

// With the close button the promo popup moves its title down, needs room for one button only and hides ok;
// play, ok and close each report their action, run their callback and close; the back key is close.
TEST_F(CommonPopupsTest, PromoPopupButtonsAndLayoutFollowTheCloseButtonFlag) {
    OpenScreen("phone-portrait");
    // Title distance from the top, room below the text, and bottom padding of the button group.
    struct Layout {
        bool closeButton;
        float titleTop, afterText, bottomInset;
    };
    // The ok layout needs 158 below the text against 106, so 52 more for its second button, while
    // its title sits 12 higher as no close button is above it.
    for (const auto& l : {Layout{true, 44, 106, 24}, Layout{false, 32, 158, 16}}) {
        SCOPED_TRACE(l.closeButton ? "close button" : "ok button");
        ASSERT_TRUE(OpenCommonPromo(*ui, Promo(l.closeButton), true));
        Settle();
        auto* popup = Popup<CommonPromoPopupVc>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ScreenId(), "events_promo_common");
        EXPECT_EQ(Take(), (std::vector<Event>{Screen("g_promo_popup")}));
        EXPECT_FLOAT_EQ(Top(*popup, "Title"), l.titleTop);
        // The timer stands between content and text with a gap of 16 on both sides, in either
        // layout.
        EXPECT_FLOAT_EQ(Top(*popup, "Timer"), Top(*popup, "ContentHolder") + Height(*popup, "ContentHolder") + 16);
        EXPECT_FLOAT_EQ(Top(*popup, "Text"), Top(*popup, "Timer") + 16 + Height(*popup, "Timer"));
        EXPECT_FLOAT_EQ(Height(*popup, "Popup"), Top(*popup, "Text") + Height(*popup, "Text") + l.afterText);
        EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::VerticalLayoutGroup>(*popup, "Buttons")->padding.bottom,
                        l.bottomInset);
        EXPECT_EQ(UI::FindObject(*popup, "ButtonOk")->ActiveSelf(), !l.closeButton);
        EXPECT_EQ(UI::FindObject(*popup, "ButtonClose")->ActiveSelf(), l.closeButton);
        ASSERT_NE(popup->Timer(), nullptr);
        EXPECT_TRUE(popup->Timer()->IsRunning());
        EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*popup, "TimerText")->GetText(), "2h 15m");
        screen->BackKey();
        Settle();
        EXPECT_EQ(log, (std::vector<std::string>{"close", "closed"})) << "the back key is always close";
        EXPECT_EQ(Take(), (std::vector<Event>{Action("g_promo_popup", "close")}));
        // Taking the events empties their queue, but the log has to be cleared by hand before the
        // next round.
        log.clear();
    }

    struct Press {
        bool closeButton;
        const char* button;
        const char* action;
    };
    // Ok and close are never active together, so each is pressed under the flag value that shows
    // it.
    for (const auto& p :
         {Press{false, "ButtonPlay", "play"}, Press{false, "ButtonOk", "ok"}, Press{true, "ButtonClose", "close"}}) {
        SCOPED_TRACE(p.button);
        ASSERT_TRUE(OpenCommonPromo(*ui, Promo(p.closeButton), true));
        Settle();
        // Drops the screen event of the opening, so that the check below sees the action event
        // alone.
        Take();
        auto* popup = Popup<CommonPromoPopupVc>();
        ASSERT_TRUE(screen->ClickOn(*popup, p.button));
        Settle();
        // The order matters: the caller's action runs first and the close follows once the popup
        // has gone.
        EXPECT_EQ(log, (std::vector<std::string>{p.action, "closed"}));
        EXPECT_EQ(Take(), (std::vector<Event>{Action("g_promo_popup", p.action)}));
        EXPECT_EQ(TopId(), "");
        log.clear();
    }
}

// The gradient popup puts its content first and takes its colours from the settings.
TEST_F(CommonPopupsTest, GradientPromoPopupPutsTheContentFirstAndClosesOnPlay) {
    OpenScreen("phone-portrait");
    ASSERT_TRUE(OpenCommonPromoWithGradient(*ui, Gradient(), true));
    Settle();
    auto* popup = Popup<CommonPromoPopupWithGradientVc>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Take(), (std::vector<Event>{Screen("g_promo_popup")}));
    // The content begins at 34 and is 140 high, so the title starts at 34 + 140 + 22 = 196. With a
    // title 40 high the text would start at 196 + 40 + 16 = 252.
    EXPECT_FLOAT_EQ(Top(*popup, "ContentHolder"), 34);
    EXPECT_FLOAT_EQ(Top(*popup, "Title"), 34 + 140 + 22);
    EXPECT_FLOAT_EQ(Top(*popup, "Text"), 34 + 140 + 22 + Height(*popup, "Title") + 16);
    EXPECT_FLOAT_EQ(Height(*popup, "Popup"), Top(*popup, "Text") + 106 + Height(*popup, "Text"));
    auto* gradient = UI::FindPart<Engine::UI::Gradient>(*popup, "Gradient");
    // Top and bottom have different reds, so swapping the two ends of the gradient would fail
    // here.
    EXPECT_FLOAT_EQ(gradient->to.r, 0.55f);
    EXPECT_FLOAT_EQ(gradient->from.r, 0.15f);
    EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::Image>(*popup, "ButtonShadow")->GetColor().g, 0.3f);
    ASSERT_TRUE(screen->ClickOn(*popup, "ButtonPlay"));
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"play", "closed"}));
    EXPECT_EQ(Take(), (std::vector<Event>{Action("g_promo_popup", "play")}));
}

// Width: at most 327, 16 clear of each side of the parent; without a parent the full width is kept.
TEST(CommonPopupScalerTest, WidthIsTheSmallerOfTheMaximumAndTheParentLessIndents) {
    Engine::UI::Testing::UiFixture fixture(400, 300);
    struct Case {
        float parentWidth;
        float width;
    };
    // The indents take 32 in all: 300 gives 268, and 800 gives 768, which is cut to 327. 359 meets
    // the maximum exactly and 358 is the first whole width below it, giving 326.
    for (const auto& c : {Case{300, 268}, Case{800, 327}, Case{359, 327}, Case{358, 326}}) {
        SCOPED_TRACE(c.parentWidth);
        auto parent = fixture.MakeRect("Parent", *fixture.canvasObject, {0, 0}, {c.parentWidth, 600});
        auto popup = UI::Templates::Centered(*parent, "Popup", {100, 200});
        auto scaler = parent->AddComponent<CommonFinishPopupScaler>();
        // The scaler sits on the parent and is bound through itself; binding comes before the
        // width is set, as the popup's rect is checked too.
        scaler->Bind(*scaler);
        scaler->ConfigureWidth(&UI::Templates::Rect(*parent));
        EXPECT_FLOAT_EQ(scaler->Width, c.width);
        EXPECT_FLOAT_EQ(UI::Templates::Rect(*popup).GetRect().width, c.width);
        // Setting the width must leave the height of 200 as it was.
        EXPECT_FLOAT_EQ(UI::Templates::Rect(*popup).GetRect().height, 200);
        // Removes the parent with its popup, so the next case starts on a canvas without them.
        Engine::Destroy(*parent);
    }
    // Never bound and on no game object, so only the computed Width can be checked.
    auto alone = CommonPromoPopupScaler();
    alone.ConfigureWidth(nullptr);
    EXPECT_FLOAT_EQ(alone.Width, 327);
}

}  // namespace
}  // namespace Quillfern::Events::Core
