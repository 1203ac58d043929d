/*
 * Checks the live-ops popup and postcard layouts against hand-computed numbers, and the alert
 * popup data by clicking its buttons on a running windows manager. The layout tests build
 * rectangles on a test canvas, wire them into a configurator by hand, run its calls and read sizes
 * and positions back from the rectangles. Several tests run one configurator repeatedly, so they
 * also show that a new layout replaces the state of the last one. The postcard test changes the
 * device profile, which is set outside the screen object, and puts a phone profile back at the
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/liveops/ui/sizing/live_ops_popup_configurators.h"
#include "sdk/liveops/ui/sizing/live_ops_postcard_screen_configurator.h"
#include "sdk/liveops/ui/sizing/live_ops_ui_helper.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace LiveOps {
namespace {

namespace Templates = Quillfern::UI::Templates;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Quillfern::UI::Testing::UiScreen;

// A popup rectangle centred on the canvas with its configurator.
template <typename T>
T& MakePopup(UiScreen& screen, Vector2 size = {100, 100}) {
    // The popup hangs under the screen's canvas object, so CanvasOf finds a canvas when given that
    // screen's manager. The returned reference is for use while the screen is in scope.
    auto popup = Templates::Centered(*screen.canvasObject, "Popup", size, {0, 0});
    auto configurator = popup->template AddComponent<T>();
    // Wired by hand, as no window template supplies the rectangle here.
    configurator->_popupRt = &Templates::Rect(*popup);
    return *configurator;
}

// The three widths cover both branches and their meeting point: 300 less 16 on each side is 268,
// 800 is capped at 327, and 359 less 32 is exactly 327.
TEST(LiveOpsPopupSizingTest, TheWidthIsTheCanvasLessBothMarginsUpToTheMaximum) {
    struct Case {
        int canvasWidth;
        float width;
    };
    for (const auto& c : {Case{300, 268}, Case{800, 327}, Case{359, 327}}) {
        SCOPED_TRACE(c.canvasWidth);
        UiScreen screen(c.canvasWidth, 700);
        // The starting size of 50 x 80 differs from every expected width, so a missed resize shows
        // up, while the 80 must come through untouched.
        auto& configurator = MakePopup<LiveOpsPopupDynamicConfigurator>(screen, {50, 80});
        configurator.ConfigureWidth(screen.manager.get());
        EXPECT_EQ(configurator.Width, c.width);
        EXPECT_EQ(configurator._popupRt->GetRect().width, c.width);
        EXPECT_EQ(configurator._popupRt->GetRect().height, 80) << "the height is left alone";
    }
    UiScreen screen(300, 700);
    // The popup does lie under a canvas here; it is the null manager that keeps ConfigureWidth
    // from finding one. The width falls back to the maximum while the rectangle stays 50 wide.
    auto& alone = MakePopup<LiveOpsPopupDynamicConfigurator>(screen, {50, 80});
    alone.ConfigureWidth(nullptr);
    EXPECT_EQ(alone.Width, 327);
    EXPECT_EQ(alone._popupRt->GetRect().width, 50) << "no canvas: not resized";

    // Setting the height needs no canvas, so it still works after the width step found none: 120 +
    // 35 = 155.
    alone._staticHeight = 120;
    alone.ConfigureHeight(35);
    EXPECT_EQ(alone.Height, 155);
    EXPECT_EQ(alone._popupRt->GetRect().height, 155);
}

TEST(LiveOpsPopupSizingTest, RewardAndTutorialPopupsGrowWithTheirTitleAndPages) {
    UiScreen screen(375, 667);
    auto& reward = MakePopup<LiveOpsRewardedPopupDynamicConfigurator>(screen);
    auto title = Templates::Centered(*reward._popupRt->GameObjectOrNull(), "Title", {100, 20}, {0, 0});
    // The viewer has to be stretched, because its insets are read back below as offsets from the
    // popup's edges.
    auto viewer = Templates::Stretched(*reward._popupRt->GameObjectOrNull(), "Viewer");
    reward._titleRt = &Templates::Rect(*title);
    reward._viewerRt = &Templates::Rect(*viewer);
    // The constants differ between the two paginator settings, so a mixed-up pair cannot pass: 180
    // goes with 110, and 150 with 90.
    reward._heightBeforeTitle = 24;
    reward._constHeightWithPaginator = 180;
    reward._constHeightWithoutPaginator = 150;
    reward._offsetWithPaginator = 110;
    reward._offsetWithoutPaginator = 90;
    struct Case {
        bool withPaginator;
        float height, bottom;
    };
    // Both cases run on the same popup, so the second must fully replace the first: the height
    // drops from 420 to 390 and the bottom inset from 110 to 90.
    for (const auto& c : {Case{true, 180 + 40 + 200, 110}, Case{false, 150 + 40 + 200, 90}}) {
        SCOPED_TRACE(c.withPaginator);
        reward.ConfigureHeight(40, 200, c.withPaginator);
        EXPECT_EQ(reward._popupRt->GetRect().height, c.height);
        EXPECT_EQ(reward._titleRt->GetRect().height, 40);
        EXPECT_EQ(reward._viewerRt->OffsetMax().y, -(24 + 40)) << "pages start below the title";
        EXPECT_EQ(reward._viewerRt->OffsetMin().y, c.bottom);
    }

    auto& tutorial = MakePopup<LiveOpsTutorialPopupDynamicConfigurator>(screen);
    // No title rectangle is wired for the tutorial. ConfigureHeight skips the null one but still
    // counts the 52 passed for it, in the popup's height and in the viewer's top edge.
    auto tutorialViewer = Templates::Stretched(*tutorial._popupRt->GameObjectOrNull(), "Viewer");
    tutorial._viewerRt = &Templates::Rect(*tutorialViewer);
    tutorial._heightBeforeTitle = 30;
    tutorial._constHeight = 160;
    tutorial.ConfigureHeight(52, 180);
    EXPECT_EQ(tutorial._popupRt->GetRect().height, 160 + 52 + 180);
    EXPECT_EQ(tutorial._viewerRt->OffsetMax().y, -(30 + 52));
}

// A finish popup with all of its parts, kept across several Build calls so that a test can change
// the text or drop a part and lay out again. `screen` is declared first because the constructor
// builds the parts on its canvas.
struct FinishLayout {
    UiScreen screen{375, 667};
    LiveOpsFinishPopupDynamicConfigurator* configurator = nullptr;
    Engine::UI::Text* title = nullptr;
    Engine::UI::Text* message = nullptr;
    RectTransform* main = nullptr;
    RectTransform* timer = nullptr;
    float singleLine = 0;

    FinishLayout() {
        configurator = &MakePopup<LiveOpsFinishPopupDynamicConfigurator>(screen, {327, 400});
        auto& popup = *configurator->_popupRt->GameObjectOrNull();
        title =
            Templates::Label(*Templates::Centered(popup, "Title", {200, 30}, {0, 0}), "Well done", 24, {0, 0, 0, 1});
        message = Templates::Label(*Templates::Centered(popup, "Message", {280, 30}, {0, 0}),
                                   "The event is over. See you next time!", 16, {0, 0, 0, 1});
        main = &Templates::Rect(*Templates::Centered(popup, "Main", {100, 100}, {0, 0}));
        timer = &Templates::Rect(*Templates::Centered(popup, "Timer", {100, 30}, {0, 0}));
        // Measured from the text itself, so the expected values don't depend on font metrics.
        singleLine = title->PreferredHeight();
        // One unit above the measured line, because ConfigureTitle treats a title as single-line
        // only when it is strictly lower than the reference.
        configurator->_titleSingleLineHeight = singleLine + 1;
        configurator->_heightBeforeMainAsset = 70;
        configurator->_timerHeight = 30;
        configurator->_constHeight = 300;
    }
    // Runs the calls in the order the configurator needs: the timer and the message read the title
    // offset and the main element's flag, and the total reads all the heights. A false flag passes
    // null for that part, which is how the configurator learns that it is absent.
    void Build(bool withTimer, float offset = 10, bool withMain = true) {
        configurator->ConfigureWidth(screen.manager.get());
        configurator->ConfigureTitle(*title);
        configurator->ConfigureMainElement(withMain ? main : nullptr, offset);
        configurator->ConfigureTimer(withTimer ? timer : nullptr);
        configurator->ConfigureMessage(*message);
        configurator->ConfigureTotalHeight();
    }
};

// Five layouts run on one configurator: one line, two lines, no timer, no main element, and
// everything again. Each must come out right whatever the one before it left in the members.
TEST(LiveOpsPopupSizingTest, TheFinishPopupPushesEverythingDownByTheTitlesExtraLines) {
    FinishLayout layout;
    ASSERT_GT(layout.singleLine, 0);
    layout.Build(true);
    const float message = layout.message->PreferredHeight();
    EXPECT_EQ(layout.configurator->TitleOffset(), 0);
    EXPECT_EQ(layout.main->AnchoredPosition(), (Vector2{0, -(70 + 10)}));
    // The main element's own offset of 10 moves only that element; the timer follows the whole
    // reserved space of 200.
    EXPECT_EQ(layout.timer->AnchoredPosition(), (Vector2{0, -(70 + 200)}));
    EXPECT_EQ(Templates::Rect(layout.message->GetGameObject()).AnchoredPosition(), (Vector2{0, -(70 + 200 + 30)}));
    // With a main element nothing is taken off `_constHeight`, and a one-line title adds 0, so
    // only the timer's 30 and the message are added.
    EXPECT_EQ(layout.configurator->Height, 300 + 30 + message);
    EXPECT_EQ(layout.configurator->_popupRt->GetRect().height, 300 + 30 + message);

    // The same title over two lines.
    layout.title->SetText("Well done\nthe event is complete");
    const float twoLines = layout.title->PreferredHeight();
    // If the second line did not pass the reference, ConfigureTitle would return early and the
    // checks below would test nothing new.
    ASSERT_GT(twoLines, layout.configurator->_titleSingleLineHeight);
    layout.Build(true);
    // The extra is counted from the configured reference, which is one unit more than the measured
    // line, not from the line itself.
    const float extra = twoLines - layout.configurator->_titleSingleLineHeight;
    EXPECT_EQ(layout.configurator->TitleOffset(), extra);
    EXPECT_EQ(Templates::Rect(layout.title->GetGameObject()).GetRect().height, twoLines);
    EXPECT_EQ(layout.main->AnchoredPosition(), (Vector2{0, -(70 + extra + 10)}));
    EXPECT_EQ(layout.timer->AnchoredPosition(), (Vector2{0, -(70 + extra + 200)}));
    EXPECT_EQ(layout.configurator->Height, 300 + extra + 30 + message);

    // A won event has no timer line: the message sits right after the main element's space.
    layout.Build(false);
    // The layout before left 30 here, so this shows that a null timer resets it.
    EXPECT_EQ(layout.configurator->TimerRealHeight(), 0);
    EXPECT_EQ(Templates::Rect(layout.message->GetGameObject()).AnchoredPosition(), (Vector2{0, -(70 + extra + 200)}));
    EXPECT_EQ(layout.configurator->Height, 300 + extra + message);

    // No main element (a package without its finish items): its space is left out, leaving no hole
    // between the title and the timer and message; the next layout with one takes the space again.
    layout.Build(true, 10, false);
    EXPECT_EQ(layout.timer->AnchoredPosition(), (Vector2{0, -(70 + extra)}));
    EXPECT_EQ(Templates::Rect(layout.message->GetGameObject()).AnchoredPosition(), (Vector2{0, -(70 + extra + 30)}));
    // Leaving out the main element takes its 200 off the constant height, the same amount by which
    // the timer and message moved up.
    EXPECT_EQ(layout.configurator->Height, 300 - 200 + extra + 30 + message);
    EXPECT_EQ(layout.configurator->_popupRt->GetRect().height, 300 - 200 + extra + 30 + message);
    // Passing the main element again sets the flag back, so the 200 returns to both the positions
    // and the total.
    layout.Build(true);
    EXPECT_EQ(layout.timer->AnchoredPosition(), (Vector2{0, -(70 + extra + 200)}));
    EXPECT_EQ(layout.configurator->Height, 300 + extra + 30 + message);
}

// One device with its expected layout. `cardsY` and `timerY` are negative, measured down from the
// top; `paginatorY` and `buttonY` are positive, measured up from the bottom.
struct PostcardCase {
    const char* profile;
    Vector2 root;
    float cardSize;
    float cardsY, paginatorY;
    float timerY, buttonY;  // tablets only
};

TEST(LiveOpsPostcardLayoutTest, TheCardAndTheSpacesFollowTheDevice) {
    // Phone 375 x 700: card 335, free 700 - 541 = 159, middle 24, the rest
    // 135 / 2.5 = 54 per share. Phone 375 x 560: free 19 all in the middle.
    // Tablet portrait 800 x 1000: card 500, free (1000 - 762) / 4 = 59.5.
    // Tablet landscape 1000 x 800: card 440, free (800 - 670) / 4 = 32.5.
    const std::vector<PostcardCase> cases = {
        {"phone-portrait", {375, 700}, 335, -(100 + 54 + 36), 1.5f * 54 + 50, 0, 0},
        {"phone-portrait", {375, 560}, 335, -(100 + 0 + 36), 0 + 50, 0, 0},
        {"tablet-portrait", {800, 1000}, 500, -(24 + 44 + 48 + 59.5f + 36), 3 * 59.5f + 50, -(24 + 44), 2 * 59.5f},
        {"tablet-landscape", {1000, 800}, 440, -(16 + 44 + 48 + 32.5f + 36), 3 * 32.5f + 50, -(16 + 44), 2 * 32.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.root.y));
        UiScreen screen(static_cast<int>(c.root.x), static_cast<int>(c.root.y));
        // Configure asks ScreenUtils for the device type and orientation, so the profile is
        // changed and ScreenUtils reset before it runs.
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(c.profile));
        Quillfern::Core::ScreenUtils::Reset();
        // The root takes its size from the case, and the layout reads only this rectangle's size,
        // not the canvas.
        auto root = Templates::Centered(*screen.canvasObject, "Root", c.root, {0, 0});
        auto configurator = root->AddComponent<LiveOpsPostcardScreenDynamicConfigurator>();
        configurator->_root = &Templates::Rect(*root);
        configurator->_cardsRoot = &Templates::Rect(*Templates::Stretched(*root, "Cards"));
        // Timer and button start at y = 3, a value no case expects from the tablet layout, so the
        // phone cases can tell that neither was moved.
        configurator->_timerRoot = &Templates::Rect(*Templates::Centered(*root, "Timer", {10, 10}, {3, 3}));
        configurator->_paginatorRoot = &Templates::Rect(*Templates::Centered(*root, "Dots", {10, 10}, {0, 0}));
        configurator->_buttonRoot = &Templates::Rect(*Templates::Centered(*root, "Button", {10, 10}, {3, 3}));
        configurator->Configure();
        EXPECT_FLOAT_EQ(configurator->CardSize, c.cardSize);
        EXPECT_FLOAT_EQ(configurator->_cardsRoot->SizeDelta().y, c.cardSize);
        EXPECT_FLOAT_EQ(configurator->_cardsRoot->AnchoredPosition().y, c.cardsY);
        EXPECT_FLOAT_EQ(configurator->_paginatorRoot->AnchoredPosition().y, c.paginatorY);
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        const bool tablet = std::string(c.profile).rfind("tablet", 0) == 0;
        EXPECT_FLOAT_EQ(configurator->_timerRoot->AnchoredPosition().y, tablet ? c.timerY : 3)
            << "phones leave the timer";
        EXPECT_FLOAT_EQ(configurator->_buttonRoot->AnchoredPosition().y, tablet ? c.buttonY : 3);
    }
    // Puts back a phone profile, as the last case leaves a landscape tablet set for whatever test
    // runs next in this process.
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
    Quillfern::Core::ScreenUtils::Reset();
}

// A support desk that records the ticket-list requests.
class RecordingDesk : public Quillfern::Native::IQuillZendesk {
public:
    // Theme ids in call order, one entry per request, so both the number of calls and their
    // argument can be checked.
    std::vector<int> ticketThemes;
    [[nodiscard]] bool IsInitialized() const override { return true; }
    Quillfern::Core::InitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    [[nodiscard]] std::int32_t MessagesCount() const override { return 0; }
    Quillfern::Core::Event<std::int32_t>& UpdateMessagesCount() override { return _count; }
    Quillfern::Core::Event<>& ZendeskClosed() override { return _closed; }
    void ShowUserTickets(std::int32_t themeId) override { ticketThemes.push_back(themeId); }
    void ShowHelpCenter(std::int32_t) override {}
    void SetCustomParameter(const std::string&, const std::string&) override {}
    void RequestUnreadMessagesCount() override {}
    void StartNewRequest(std::int32_t) override {}
    void StartNewRequestWithAdditionalKeys(std::int32_t, const Quillfern::Native::ZendeskFields&) override {}
    void SendTicketWithoutUI(std::int32_t, const std::optional<std::string>&,
                             const Quillfern::Native::ZendeskFields&) override {}

private:
    // The event getters return references, so the events have to be members that live as long as
    // the desk.
    Quillfern::Core::InitializedEvent _initialized;
    Quillfern::Core::Event<std::int32_t> _count;
    Quillfern::Core::Event<> _closed;
};

// The window under the alert. Its different ScreenId lets the test see from GetTop() alone that
// the alert has closed.
class Base : public Quillfern::UI::AbstractWindowViewController {
public:
    [[nodiscard]] std::string ScreenId() const override { return "base"; }
};
class Alert : public Quillfern::UI::AbstractWindowViewController {
public:
    [[nodiscard]] std::string ScreenId() const override { return "alert"; }
};

// Checks the keys for each alert type, then clicks every button it offers on a live manager. The
// three types give four clicks in all, since only SomethingWrong has a second button.
TEST(LiveOpsAlertPopupsTest, EachAlertHasItsKeysAndItsButtonsCloseItThroughTheHostsManager) {
    struct Case {
        LiveOpsAlertPopupType type;
        const char *screenId, *title, *text;
        bool second;
    };
    const std::vector<Case> cases = {
        {LiveOpsAlertPopupType::NoInternet, "no_internet_popup", "um_no_internet_popup_title",
         "um_no_internet_popup_text", false},
        {LiveOpsAlertPopupType::NoDiskSpace, "storage_full_popup", "um_storage_full_popup_title",
         "um_storage_full_popup_text", false},
        {LiveOpsAlertPopupType::SomethingWrong, "smth_wrong_popup", "um_smth_wrong_popup_title",
         "um_smth_wrong_popup_text", true},
    };
    UiScreen screen(375, 667);
    screen.AddViewController(Templates::TemplateRoot("Base")->AddComponent<Base>());
    screen.AddViewController(Templates::TemplateRoot("Alert")->AddComponent<Alert>());
    screen.Start();
    // One desk serves all the cases, so the tally at the end also proves that no OK button opened
    // the ticket list.
    auto desk = std::make_shared<RecordingDesk>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenId);
        const auto data = LiveOpsUiHelper::GetAlertPopupData(c.type, *screen.manager, desk);
        EXPECT_EQ(data.ScreenId, c.screenId);
        EXPECT_EQ(data.TitleKey, c.title);
        EXPECT_EQ(data.TextKey, c.text);
        // An ASSERT, because the optional is dereferenced right after and an empty one must stop
        // the test.
        ASSERT_TRUE(data.Button1Data);
        EXPECT_EQ(data.Button1Data->ButtonTextKey, "common_ok");
        EXPECT_EQ(data.Button2Data.has_value(), c.second);
        // The pointers lead into `data`, which stays in scope for the whole inner loop.
        std::vector<const Quillfern::UI::QuillPopupButtonData*> buttons = {&*data.Button1Data};
        if (data.Button2Data) buttons.push_back(&*data.Button2Data);
        for (const auto* button : buttons) {
            // Both windows are opened anew for each button, since the previous click closed the
            // alert.
            screen.manager->Open<Base>();
            screen.manager->Open<Alert>(true);
            // The manager gets two frames after opening and again after the click before its top
            // window is read.
            screen.Frames(2);
            ASSERT_EQ(screen.manager->GetTop()->ScreenId(), "alert");
            button->ButtonClick();
            screen.Frames(2);
            EXPECT_EQ(screen.manager->GetTop()->ScreenId(), "base") << button->ButtonTextKey << " closes the alert";
        }
    }
    // A vector with the single element 0, the theme id passed on by the second button, and not an
    // empty list.
    EXPECT_EQ(desk->ticketThemes, std::vector<int>{0}) << "only the second button opens the ticket list";
    // A plain try block instead of EXPECT_THROW, so that the exception's parameter name can be
    // checked too. Should nothing be thrown, the ADD_FAILURE line reports it.
    try {
        (void)LiveOpsUiHelper::GetAlertPopupData(static_cast<LiveOpsAlertPopupType>(3), *screen.manager, desk);
        ADD_FAILURE() << "an unknown alert type is refused";
    } catch (const Quillfern::Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "alertPopupType");
    }
}

}  // namespace
}  // namespace LiveOps
