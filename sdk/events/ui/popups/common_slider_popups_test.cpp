/*
 * Drives the paged popups with clicks, drags and back keys on a simulated screen, then checks the
 * page index, the row's offset, the callbacks' log and the analytics sent. Paged builds settings
 * whose callbacks write to `log`, and Reward and Tutorial call it with their text keys. A test
 * opens the screen first, then the popup, and calls Settle before it reads anything that an
 * animation changes. Two tests do without the popup and lay out a scaler or a single counted page
 * on a bare fixture. The last one opens and closes the other common popups too.
 */
#include "sdk/events/ui/popups/common_slider_popups.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/ui/popups/testing/popup_screen.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {
namespace {

using Event = std::pair<std::string, std::string>;
using UI::Templates::Rect;

// The parameters are compared as whole strings, so the order of the fields counts, and the values
// must agree with `meta` in the base fixture.
constexpr const char* Id = R"("id":"quest_5","uid":5,"lo_type":"quest",)";

// A page template on the shelf: a picture block over its description.
template <typename TPage>
std::shared_ptr<TPage> MakePage(std::vector<std::shared_ptr<Engine::GameObject>>& keep, const std::string& key,
                                float pictureHeight, Engine::Color color) {
    auto object = UI::Templates::Stretched(UI::Templates::Shelf(), "Page");
    // The template itself stays inactive.
    object->SetActive(false);
    // 16 clear of the title above.
    auto picture = UI::Templates::Child(*object, "Picture", {0.5f, 1}, {0.5f, 1}, {200, pictureHeight}, {0, -16});
    // With the pivot on the top edge, the offset of -16 places the picture's top and not its
    // middle.
    Rect(*picture).SetPivot({0.5f, 1});
    UI::Templates::Paint(*picture, color);
    // A picture 110 high spans 16 to 126 below the top, and the description starts at 138, which
    // leaves a gap of 12. The width of -48 against stretched anchors leaves 24 free on each side.
    auto description =
        UI::Templates::Child(*object, "Description", {0, 1}, {1, 1}, {-48, 60}, {0, -pictureHeight - 28});
    Rect(*description).SetPivot({0.5f, 1});
    auto* text = UI::Templates::Label(*description, "", 17, {1, 1, 1, 1});
    // Settings() is changed as a local value and handed back through SetSettings. With wrap on,
    // the text's height depends on the page's width.
    auto settings = text->Settings();
    settings.wrap = true;
    text->SetSettings(settings);
    auto page = object->AddComponent<TPage>();
    page->_localizationKey = key;
    // Equal to the description's offset from the top: the part of the page's height that does not
    // come from its text.
    page->_additionalHeight = pictureHeight + 28;
    // Holds the object until CloseScreen empties the list.
    keep.push_back(object);
    return page;
}

class SliderPopupsTest : public Testing::PopupScreenTest {
protected:
    // Call after OpenScreen: Text needs the language loaded there, and opening a screen clears the
    // page objects held in `contents`.
    template <typename TPage>
    CommonSliderPopupSettings<TPage> Paged(const std::string& title, std::vector<std::string> keys, int start) {
        CommonSliderPopupSettings<TPage> s;
        s.LocalizedTitle = Text(title);
        s.LocalizedButtonNext = Text("um_events_popup_next");
        s.LocalizedButtonDone = Text("common_done");
        const Engine::Color colors[] = {
            {0.9f, 0.7f, 0.3f, 1}, {0.4f, 0.7f, 0.9f, 1}, {0.8f, 0.4f, 0.5f, 1}, {0.5f, 0.8f, 0.5f, 1}};
        // Picture heights alternate between 110 and 130, so that the pages are not all alike and
        // the tallest one has to be found.
        for (std::size_t i = 0; i < keys.size(); ++i)
            s.PagesTemplates.push_back(
                MakePage<TPage>(contents, keys[i], 110 + 20.0f * static_cast<float>(i % 2), colors[i % 4]));
        s.OnPageChanged = [this](int page) { log.push_back("page " + std::to_string(page)); };
        // TopId is read at the moment of the call, so the entry also shows which window was on top
        // when the popup reported its close.
        s.OnClosed = [this] { log.push_back("closed " + TopId()); };
        s.SoundClick = [this] { log.push_back("click"); };
        s.Translator = [this](const std::string& key) { return std::pair{Text(key), false}; };
        s.StartIndex = start;
        s.AnalyticsEventMeta = meta;
        s.Segment = 2;
        return s;
    }
    // Two texts take turns, so any number of pages can be asked for.
    CommonRewardPopupSettings Reward(int pages, int start = 0) {
        std::vector<std::string> keys;
        for (int i = 0; i < pages; ++i)
            keys.push_back(i % 2 == 0 ? "um_events_reward_page_1" : "um_events_reward_page_2");
        return Paged<CommonRewardSliderPage>("um_events_reward_popup_title", keys, start);
    }
    CommonTutorialPopupSettings Tutorial() {
        return Paged<CommonTutorialSliderPage>(
            "um_events_tutorial_popup_title",
            {"um_events_tutorial_page_1", "um_events_tutorial_page_2", "um_events_tutorial_page_3"}, 0);
    }
    // Lets the show animation end before the popup is handed back, so callers can read its layout
    // at once.
    CommonRewardPopupVc& OpenReward(const CommonRewardPopupSettings& settings) {
        EXPECT_TRUE(OpenCommonReward(*ui, settings, true));
        Settle();
        return *Popup<CommonRewardPopupVc>();
    }
    std::string ButtonText(const Engine::Component& popup) {
        return UI::FindPart<Engine::UI::Text>(*UI::FindRect(popup, "Button"), "Label")->GetText();
    }
    // The tests take this as the page width too: page n is expected at minus n times this value.
    static float PopupWidth(const Engine::Component& popup) { return UI::FindRect(popup, "Popup")->GetRect().width; }
    static float PopupHeight(const Engine::Component& popup) { return UI::FindRect(popup, "Popup")->GetRect().height; }
    float RowX(const Engine::Component& popup) { return UI::FindRect(popup, "Row")->AnchoredPosition().x; }
    // The screen id is fixed, so this serves the reward popup only. The segment of 2 is the one
    // Paged sets.
    static Event Action(const std::string& action) {
        return {"lo_screen_action", std::string("{") + Id + R"("type":"events_reward_common","action":")" + action +
                                        R"(","segment_id":2,"module_ver":"2.0.0"})"};
    }
    // A drag over the viewer by dx screen pixels.
    void Drag(const Engine::Component& popup, float dx) {
        // Four even moves: a dx of -120 goes through -30, -60, -90 and -120. The release is at the
        // last point, so it adds no movement of its own.
        const auto at = UI::Testing::UiScreen::CentreOf(*UI::FindRect(popup, "Viewer"));
        screen->MouseDown(at);
        for (int i = 1; i <= 4; ++i) screen->MouseMove({at.x + dx * static_cast<float>(i) / 4, at.y});
        screen->MouseUp({at.x + dx, at.y});
    }

    // Hides the base fixture's member of the same name. The paged settings write here, while
    // Finish, Promo and Gradient still write to the base's log.
    std::vector<std::string> log;
};

// The start page is clamped to the pages; the button shows done on the last page.
TEST_F(SliderPopupsTest, StartPageIsClampedToThePages) {
    OpenScreen("phone-portrait");
    struct Case {
        int start, page;
        const char* button;
    };
    // One start past the end, one before the beginning and one in range, which must be left as it
    // is.
    for (const auto& c :
         {Case{5, 2, "common_done"}, Case{-1, 0, "um_events_popup_next"}, Case{1, 1, "um_events_popup_next"}}) {
        SCOPED_TRACE(c.start);
        log.clear();
        auto& popup = OpenReward(Reward(3, c.start));
        EXPECT_EQ(popup.CurrentSlideIndex(), c.page);
        EXPECT_EQ(ButtonText(popup), Text(c.button));
        // Opening reports exactly one page, the clamped one, and plays no click.
        EXPECT_EQ(log, (std::vector<std::string>{"page " + std::to_string(c.page)}));
        EXPECT_FLOAT_EQ(RowX(popup), -static_cast<float>(c.page) * PopupWidth(popup));
        // Closes the popup, so that the next start index is tried on a new opening.
        screen->manager->Back();
        Settle();
    }
}

// Two pages: the button continues to the last page, then reports ok, clicks and closes; the back key steps
// back one page and never closes.
TEST_F(SliderPopupsTest, ButtonContinuesThenClosesAndTheBackKeyStepsBack) {
    OpenScreen("phone-portrait");
    auto& popup = OpenReward(Reward(2));
    // Take also moves its mark on, so the screen event cannot turn up in the check of the button's
    // event below.
    EXPECT_EQ(Take().size(), 1u) << "lo_screen";
    log.clear();
    ASSERT_TRUE(screen->ClickOn(popup, "Button"));
    Settle();
    // The sound comes before the page change, and one press moves one page.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "page 1"}));
    EXPECT_EQ(Take(), (std::vector<Event>{Action("continue")}));
    EXPECT_EQ(ButtonText(popup), Text("common_done"));
    EXPECT_FLOAT_EQ(RowX(popup), -PopupWidth(popup));

    log.clear();
    screen->BackKey();
    Settle();
    // A step by the back key makes the same click as the button.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "page 0"}));
    EXPECT_FLOAT_EQ(RowX(popup), 0);
    log.clear();
    screen->BackKey();
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{})) << "the back key on the first page does nothing";
    EXPECT_EQ(TopId(), "events_reward_common");

    // The popup is on the first page again, so this press only leads back to the last one. Its log
    // entries and its "continue" event are dropped before the press that matters.
    ASSERT_TRUE(screen->ClickOn(popup, "Button"));
    Settle();
    log.clear();
    Take();
    ASSERT_TRUE(screen->ClickOn(popup, "Button"));
    // Checked before Settle on purpose: the press clicks and reports at once, but the close
    // callback must wait for the hide to end.
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
    EXPECT_EQ(Take(), (std::vector<Event>{Action("ok")}));
    Settle();
    // The empty id after "closed" shows that the popup had already left the manager's top when
    // OnClosed ran.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "closed "}));
    EXPECT_EQ(TopId(), "");
}

// Sizes: with several pages the dots show and the popup is 198 + title + tallest page, the viewer inset
// 32 + title from the top and 134 from the bottom; one page hides the dots and uses 162 and 98.
TEST_F(SliderPopupsTest, RewardPopupSizesItselfToTheTallestPage) {
    OpenScreen("phone-portrait");
    struct Case {
        int pages;
        int dots;
        float constHeight, bottomInset;
    };
    // Both lengths differ by 36 between the cases, 198 to 162 and 134 to 98: the height that goes
    // with the dots is taken from below the viewer.
    for (const auto& c : {Case{3, 3, 198, 134}, Case{1, 0, 162, 98}}) {
        SCOPED_TRACE(c.pages);
        auto& popup = OpenReward(Reward(c.pages));
        const float title = UI::FindPart<Engine::UI::Text>(popup, "Title")->PreferredHeight();
        float tallest = 0;
        // Asks each page for its height again and does not rely on the value the popup used.
        for (const auto& page : popup.Slider()->Pages()) tallest = std::max(tallest, page->ShowAndGetHeight());
        // With a title of 30 and a tallest page of 200, three pages give 428 and one page gives
        // 392.
        EXPECT_FLOAT_EQ(PopupHeight(popup), c.constHeight + title + tallest);
        // Negative because the offset runs down from the parent's top edge.
        EXPECT_FLOAT_EQ(UI::FindRect(popup, "Viewer")->OffsetMax().y, -(32 + title));
        EXPECT_FLOAT_EQ(UI::FindRect(popup, "Viewer")->OffsetMin().y, c.bottomInset);
        EXPECT_EQ(popup.Paginator()->VisibleDots(), c.dots);
        // The only page is first and last at once: the button starts with done, and the back key
        // has no page to go back to.
        if (c.pages == 1) {
            EXPECT_EQ(ButtonText(popup), Text("common_done"));
            log.clear();
            screen->BackKey();
            EXPECT_EQ(log, (std::vector<std::string>{}));
        }
        screen->manager->Back();
        Settle();
    }
}

// A drag that ends further left moves to the next page, further right to the previous one.
TEST_F(SliderPopupsTest, DraggingThePagesMovesByOnePage) {
    OpenScreen("phone-portrait");
    auto& popup = OpenReward(Reward(3));
    // Settle is needed between drags, so that each starts from a row at rest on its page.
    Drag(popup, -120);
    Settle();
    EXPECT_EQ(popup.CurrentSlideIndex(), 1);
    EXPECT_FLOAT_EQ(RowX(popup), -PopupWidth(popup));
    Drag(popup, -120);
    Settle();
    EXPECT_EQ(popup.CurrentSlideIndex(), 2);
    // A longer drag to the right still moves by a single page.
    Drag(popup, 150);
    Settle();
    EXPECT_EQ(popup.CurrentSlideIndex(), 1);
    EXPECT_FLOAT_EQ(RowX(popup), -PopupWidth(popup));
}

// Taps on the dots walk forward to the last page, then back to the first; a paginator disabled and enabled
// again still moves one page per tap.
TEST_F(SliderPopupsTest, DotTapsWalkToTheEndAndBack) {
    OpenScreen("phone-portrait");
    auto& popup = OpenReward(Reward(4));
    std::vector<int> pages;
    // With four pages the direction turns at the ends: the fourth tap goes from 3 to 2, and the
    // seventh from 0 to 1.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(screen->ClickOn(popup, "PaginatorButton"));
        Settle();
        pages.push_back(popup.CurrentSlideIndex());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 2, 1, 0, 1}));
    // The walk stands on page 1 and is going forward. If enabling the paginator again added a
    // second handler, one tap would end on page 3 and not on 2.
    popup.Paginator()->SetEnabled(false);
    popup.Paginator()->SetEnabled(true);
    ASSERT_TRUE(screen->ClickOn(popup, "PaginatorButton"));
    Settle();
    EXPECT_EQ(popup.CurrentSlideIndex(), 2);
}

// The tutorial popup counts a short title as 28 high and has no paginator-dependent lengths.
TEST_F(SliderPopupsTest, TutorialPopupKeepsAMinimumTitleHeight) {
    Engine::UI::Testing::UiFixture fixture(400, 800);
    auto root = UI::Templates::Stretched(*fixture.canvasObject, "Window");
    // The height of 400 is only a start value, which ConfigureHeight replaces.
    auto body = UI::Templates::Centered(*root, "Popup", {327, 400});
    auto title = UI::Templates::Child(*body, "Title", {0, 1}, {1, 1}, {0, 30});
    auto viewer = UI::Templates::Stretched(*body, "Viewer");
    auto scaler = root->AddComponent<CommonTutorialPopupScaler>();
    // The scaler finds its parts from the component it is given. Here it is its own root, where
    // the popup would pass itself.
    scaler->Bind(*scaler);
    // One title below the minimum and one above it, which must be kept as measured.
    for (const auto& [measured, counted] : {std::pair{20.0f, 28.0f}, std::pair{40.0f, 40.0f}}) {
        SCOPED_TRACE(measured);
        scaler->ConfigureHeight(measured, 300);
        EXPECT_FLOAT_EQ(Rect(*title).GetRect().height, counted);
        EXPECT_FLOAT_EQ(Rect(*viewer).OffsetMax().y, -(counted + 32));
        // The two heights are 28 + 198 + 300 = 526 and 40 + 198 + 300 = 538.
        EXPECT_FLOAT_EQ(Rect(*body).GetRect().height, counted + 198 + 300);
    }
}

// A counted page's box is its text's width plus 16, at least 38; a datum of another type is ignored.
TEST(CommonRewardSliderPageCountedTest, CounterBoxGrowsWithItsText) {
    Engine::UI::Testing::UiFixture fixture(400, 800);
    auto object = UI::Templates::Stretched(*fixture.canvasObject, "Page");
    auto box = UI::Templates::Centered(*object, "CounterRoot", {20, 30});
    auto counter = UI::Templates::Centered(*box, "CounterText", {200, 30});
    auto* text = UI::Templates::Label(*counter, "", 16, {1, 1, 1, 1});
    auto page = object->AddComponent<CommonRewardSliderPageCounted>();
    // A short text to meet the minimum and a long one to grow the box: text 10 wide gives 38, text
    // 60 wide gives 76.
    for (const std::string value : {"1", "x12345678"}) {
        SCOPED_TRACE(value);
        // The datum must hold a std::string, which is what std::any stores here.
        page->ShowAndGetHeight(std::any(value));
        EXPECT_EQ(text->GetText(), value);
        EXPECT_FLOAT_EQ(Rect(*box).GetRect().width, std::max(text->PreferredWidth() + 16, 38.0f));
        EXPECT_FLOAT_EQ(Rect(*box).GetRect().height, 30);
    }
    // An unsigned number is not a string, so the text from the last round of the loop must still
    // be there.
    page->ShowAndGetHeight(std::any(7u));
    EXPECT_EQ(text->GetText(), "x12345678");
}

// Each paged popup on a phone held upright and a tablet on its side.
TEST_F(SliderPopupsTest, ScreensOfThePagedPopups) {
    for (const std::string profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        // OpenScreen closes the screen of the previous profile, so the tutorial popup left open at
        // the end of a round needs no closing.
        OpenScreen(profile.c_str());
        OpenReward(Reward(3));
        EXPECT_TRUE(screen->Shot("events_reward_popup_" + profile));
        screen->manager->Back();
        Settle();
        ASSERT_TRUE(OpenCommonTutorial(*ui, Tutorial(), true));
        Settle();
        auto* popup = Popup<CommonTutorialPopupVc>();
        // Moves on one page, so that the picture shows the tutorial on its second page.
        ASSERT_TRUE(screen->ClickOn(*popup, "Button"));
        Settle();
        EXPECT_TRUE(screen->Shot("events_tutorial_popup_" + profile));
    }
}

// Each common popup closes through its own close call, which answers false once it is gone.
TEST_F(SliderPopupsTest, EachCommonPopupClosesThroughItsCloseCall) {
    // The popups have different settings and window types, so each case wraps its own calls in
    // functions of the same shape.
    struct Case {
        const char* name;
        std::function<bool()> open;
        std::function<bool(bool)> close;
        std::function<bool()> shown;
    };
    // Built before the screen is open, which works because the lambdas capture by reference: `ui`,
    // the texts and the clock are read only when a case runs.
    const Case cases[] = {
        {"finish", [&] { return OpenCommonFinish(*ui, Finish(), true); },
         [&](bool previous) { return CloseCommonFinish(*ui, previous); },
         [&] { return Popup<CommonFinishPopupVc>() != nullptr; }},
        {"promo", [&] { return OpenCommonPromo(*ui, Promo(), true); },
         [&](bool previous) { return CloseCommonPromo(*ui, previous); },
         [&] { return Popup<CommonPromoPopupVc>() != nullptr; }},
        {"promo with gradient", [&] { return OpenCommonPromoWithGradient(*ui, Gradient(), true); },
         [&](bool previous) { return CloseCommonPromoWithGradient(*ui, previous); },
         [&] { return Popup<CommonPromoPopupWithGradientVc>() != nullptr; }},
        {"reward", [&] { return OpenCommonReward(*ui, Reward(2), true); },
         [&](bool previous) { return CloseCommonReward(*ui, previous); },
         [&] { return Popup<CommonRewardPopupVc>() != nullptr; }},
        {"tutorial", [&] { return OpenCommonTutorial(*ui, Tutorial(), true); },
         [&](bool previous) { return CloseCommonTutorial(*ui, previous); },
         [&] { return Popup<CommonTutorialPopupVc>() != nullptr; }},
    };
    OpenScreen("phone-portrait");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.open());
        Settle();
        ASSERT_TRUE(c.shown());
        // True while the popup is shown. After Settle nothing is on top, and the same call must
        // answer false.
        EXPECT_TRUE(c.close(false));
        Settle();
        EXPECT_EQ(TopId(), "");
        EXPECT_FALSE(c.close(false));
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core
