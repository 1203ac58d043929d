/*
 * Drives a real popup on a test screen through its button, the back key and drags, and checks
 * where the row rests and what was reported. The popup logs sounds and steps into one shared list,
 * which PagesScreen clears when it is made and tests empty with Take. Pages are 300 wide, so page
 * n rests at x = -300 * (n - 1). Slides take time, so frames are run before a resting position is
 * checked.
 */
#include "sdk/ui/standard/slided_pop_up.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace Quillfern::UI {
namespace {

using Log = std::vector<std::string>;

// A function static, so that popups the manager creates and the test itself reach the same log.
Log& Steps() {
    static Log log;
    return log;
}

class TutorialPopUp : public SlidedPopUpVc<PagesSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "tutorial"; }

protected:
    void RequestButtonSound() override { Steps().push_back("sound"); }
    void SendOnBoardingStep(int stepNumber, int fromPage) override {
        // Logged as step, "<" and the page it came from: "2<1" is a move from page 1 to page 2.
        Steps().push_back(std::to_string(stepNumber) + "<" + std::to_string(fromPage));
    }
};

// A screen with the popup's template registered and three page templates at hand. The part names
// given here are the ones SlidedPopUpBase looks up in OnInit.
struct PagesScreen : Testing::UiScreen {
    std::vector<std::shared_ptr<Engine::GameObject>> pages;
    TutorialPopUp* popup = nullptr;

    PagesScreen() : UiScreen(375, 667) {
        Steps().clear();
        auto root = Testing::TemplateRoot("Tutorial");
        root->SetActive(false);
        root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<Engine::UI::GraphicRaycaster>();
        Testing::Paint(*root, {0, 0, 0, 0.6f});
        auto drag = Testing::Centered(*root, "DragArea", {300, 300}, {0, 40});
        drag->AddComponent<DragListener>();
        drag->AddComponent<Engine::UI::RectMask2D>();
        auto row = Testing::Child(*drag, "SlidesContent", {0, 0}, {0, 1}, {900, 0});
        Testing::Rect(*row).SetPivot({0, 0.5f});
        auto group = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        // The group must leave widths alone: PositionOf adds up the pages' own widths, 300 each.
        group->childControlWidth = group->childForceExpandWidth = false;
        auto dots = Testing::Centered(*root, "Dots", {60, 10}, {0, -140});
        auto dotsGroup = dots->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        dotsGroup->spacing = 6;
        Testing::Paint(*Testing::Centered(*dots, "ActiveDot", {10, 10}), {1, 1, 1, 1});
        // With a single plain dot in the template, opening three pages has to copy one.
        Testing::Paint(*Testing::Centered(*dots, "Dot", {10, 10}), {1, 1, 1, 0.4f});
        auto button = Testing::ButtonIn(*root, "ActiveButton", {200, 44}, {0, -200}, {0.18f, 0.49f, 0.2f, 1});
        Testing::Label(*Testing::Stretched(*button, "NextText"), "Next", 16, {1, 1, 1, 1});
        Testing::Label(*Testing::Stretched(*button, "OkText"), "OK", 16, {1, 1, 1, 1});
        auto view = root->AddComponent<TutorialPopUp>();
        templates.push_back(root);
        AddViewController(view);
        Start();
        for (int i = 0; i < 3; ++i) {
            auto page = Testing::TemplateRoot("Page" + std::to_string(i));
            Testing::Rect(*page).SetAnchors({0, 0}, {0, 1});
            Testing::Rect(*page).SetSizeDelta({300, 0});
            Testing::Paint(*page, {0.3f + 0.2f * static_cast<float>(i), 0.4f, 0.6f, 1});
            Testing::Label(*Testing::Stretched(*page, "Text"), "Page " + std::to_string(i + 1), 20, {1, 1, 1, 1});
            pages.push_back(page);
        }
    }
    ~PagesScreen() { Shutdown(); }
    PagesSettings With(int count) {
        PagesSettings settings;
        settings.Pages = std::make_shared<SlidedPages>();
        // Ids follow the position, 1 to `count`, so opening again with the same count asks for the
        // same ids and finds its pages built.
        for (int i = 0; i < count; ++i) settings.Pages->Pages.push_back({i + 1, pages[static_cast<std::size_t>(i)]});
        return settings;
    }
    void Open(int count) {
        popup = manager->Open<TutorialPopUp>(With(count), true);
        Frames(2);
    }
    void Press() {
        ClickOn(*popup, "ActiveButton");
        // Enough frames for the slide to end, so the next press or check starts from a row at
        // rest.
        Frames(25);
    }
    static Log Take() {
        // A moved-from vector has no promised content, so the log is cleared explicitly.
        auto log = std::move(Steps());
        Steps().clear();
        return log;
    }
};

TEST(SlidedPopUpTest, TheButtonGoesPageByPageAndClosesOnTheLast) {
    PagesScreen screen;
    screen.Open(3);
    ASSERT_NE(screen.popup, nullptr);
    EXPECT_EQ(screen.popup->SlidesCount(), 3);
    EXPECT_EQ(screen.popup->DotCount(), 3u);
    EXPECT_TRUE(FindObject(*screen.popup, "NextText")->ActiveSelf());
    EXPECT_TRUE(screen.Shot("slide_popup_page1"));
    screen.Press();
    screen.Press();
    // Two presses from page 1 lead to page 3, with two pages of 300 to its left.
    EXPECT_NEAR(screen.popup->SlidesContent()->AnchoredPosition().x, -600, 0.01);
    EXPECT_TRUE(FindObject(*screen.popup, "OkText")->ActiveSelf());
    EXPECT_TRUE(screen.Shot("slide_popup_page3"));
    screen.Press();
    // The third press adds only a sound: on the last page the button closes, and no move means no
    // step.
    EXPECT_EQ(PagesScreen::Take(), (Log{"sound", "2<1", "sound", "3<2", "sound"}));
    EXPECT_FALSE(screen.popup->IsShown());
    // Shown again: page 1, the pages kept, the same dots.
    screen.Open(3);
    EXPECT_EQ(screen.popup->CurrentSlideIndex(), 0);
    // Still three and not six, as the ids match those already built.
    EXPECT_EQ(screen.popup->BuiltPages(), 3u);
    EXPECT_EQ(screen.popup->DotCount(), 3u);
    EXPECT_NEAR(screen.popup->SlidesContent()->AnchoredPosition().x, 0, 0.01);
}

TEST(SlidedPopUpTest, TheBackKeyGoesOnePageBackButNeverCloses) {
    PagesScreen screen;
    screen.Open(3);
    screen.Press();
    // Drops the entries of the press, so the log below holds the back key's alone.
    PagesScreen::Take();
    screen.BackKey();
    screen.Frames(25);
    EXPECT_EQ(PagesScreen::Take(), (Log{"sound", "1<2"}));
    screen.BackKey();
    screen.Frames(5);
    // On page 1 the back key makes no sound and reports no step.
    EXPECT_TRUE(PagesScreen::Take().empty());
    EXPECT_TRUE(screen.popup->IsShown());
}

TEST(SlidedPopUpTest, OnePageShowsOkAtOnceWithoutDots) {
    PagesScreen screen;
    screen.Open(1);
    // ShowLogic hides the whole dot row when there are fewer than two pages.
    EXPECT_FALSE(FindObject(*screen.popup, "Dots")->ActiveSelf());
    EXPECT_TRUE(FindObject(*screen.popup, "OkText")->ActiveSelf());
    screen.Press();
    EXPECT_FALSE(screen.popup->IsShown());
}

TEST(SlidedPopUpTest, DragsDecideWhereThePagesSettle) {
    PagesScreen screen;
    screen.Open(2);
    auto* row = screen.popup->SlidesContent();
    // Dragged left: the next page.
    screen.popup->OnDragStarted();
    // The test moves the row itself, in place of a scroll view. Going from 0 to -40 is a drag to
    // the left, and the slide then runs on from -40 to -300.
    row->SetAnchoredPosition({-40, 0});
    screen.popup->OnDragEnded();
    screen.Frames(25);
    EXPECT_NEAR(row->AnchoredPosition().x, -300, 0.01);
    // On the last page a drag to the left with no move running changes nothing.
    PagesScreen::Take();
    screen.popup->OnDragStarted();
    row->SetAnchoredPosition({-340, 0});
    screen.popup->OnDragEnded();
    // The row went from -300 to -340, but there is no next page, no slide was stopped and
    // SnapBackAtEnds is off, so no hook is called.
    EXPECT_TRUE(PagesScreen::Take().empty());
    // A drag that interrupts a move and ends where it began settles on the current page.
    screen.BackKey();
    // Few enough frames that the slide back to page 1 is still running when the drag starts.
    screen.Frames(5);
    screen.popup->OnDragStarted();
    // The row has not moved since the start, so only the stopped slide makes the pager call Move,
    // which takes the row on to 0.
    screen.popup->OnDragEnded();
    screen.Frames(25);
    EXPECT_EQ(screen.popup->CurrentSlideIndex(), 0);
    EXPECT_NEAR(row->AnchoredPosition().x, 0, 0.01);
}

}  // namespace
}  // namespace Quillfern::UI
