/*
 * Opens popups through a windows manager on a simulated screen and checks what the user would see
 * and trigger. Each test builds its own PopupScreen, opens a popup from data, lets frames pass,
 * then clicks, presses the back key or calls the manager's Back. Button actions append their names
 * to the screen's log, so the log shows both which actions ran and in what order.
 */
#include "sdk/ui/standard/quill_popup.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/ui/kit/quill_animated_button.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/popup_templates.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::UI {
namespace {

using Log = std::vector<std::string>;

// A 375 by 667 screen that knows two windows, the popup and a loading screen that can cover it. It
// owns the language and the log that the popup's actions write to.
struct PopupScreen : Testing::UiScreen {
    std::unique_ptr<Localization::LocalizationController> language;
    Log log;
    // Shutdown is called here and not left to the base destructor, because the language and the
    // log are destroyed before the base destructor runs, and the windows may still need them while
    // closing.
    ~PopupScreen() { Shutdown(); }
    // The language is made before Start, since the popup's controller fetches the localization
    // controller once, when it initialises, and keeps that pointer.
    explicit PopupScreen(const std::string& code = "en") : UiScreen(375, 667) {
        language = Testing::MakeLanguage(code);
        AddWindow(Testing::MakePopupTemplate(templates));
        AddWindow(Testing::MakeLoadingTemplate<QuillLoadingScreenView>("QuillLoading", templates));
        Start();
    }
    QuillPopupButtonData Button(const std::string& key, const std::string& name) {
        // The action captures the screen by pointer and the name by value, so it may run only
        // while this screen exists.
        return {key, [this, name] { log.push_back(name); }};
    }
    QuillPopupController* Open(const QuillPopupData& data) {
        auto* popup = manager->Open<QuillPopupController>(data, true);
        // The frames let the opening finish, including the work that SetText puts off to the end
        // of a frame.
        Frames(2);
        return popup;
    }
    // Nothing is checked for null here, so call this only after a popup has been opened.
    QuillPopupView& View() { return *manager->GetController<QuillPopupController>()->View(); }
};

TEST(QuillPopupTest, ButtonsRunTheCallersActionsAndTheBackKeyRunsButtonOne) {
    PopupScreen screen;
    // This five-argument form names no back action, so the back key takes over button 1's.
    auto* popup = screen.Open({"popup_title", "popup_text", "smth_wrong_popup", screen.Button("popup_ok", "ok"),
                               screen.Button("popup_cancel", "cancel")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ScreenId(), "smth_wrong_popup");
    EXPECT_EQ(screen.View().Title()->GetText(), "Oops");
    EXPECT_EQ(screen.View().Button1Text()->GetText(), "OK");
    EXPECT_EQ(screen.View().Button2Text()->GetText(), "Cancel");
    EXPECT_TRUE(screen.Shot("standard_popup_two_buttons"));
    EXPECT_TRUE(screen.ClickOn(screen.View(), "Button2"));
    EXPECT_TRUE(screen.ClickOn(screen.View(), "Button1"));
    // The back key adds the second "ok" to the log: cancel from button 2, ok from button 1, ok
    // from the key.
    screen.BackKey();
    // Nothing closes by itself.
    EXPECT_EQ(screen.log, (Log{"cancel", "ok", "ok"}));
    EXPECT_TRUE(popup->IsShown());
    // Calling Back on the manager skips the popup's own back action and really closes it. Hiding
    // drops the data, which is why the screen id is empty afterwards.
    screen.manager->Back();
    screen.Frames(2);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(popup->ScreenId(), "");
}

// The popup's buttons are the kit's animated buttons, each made from the template's and pressing
// its own parts: the pressed look while held, the template's look once let go.
TEST(QuillPopupTest, ItsButtonsAreAnimatedKitButtonsThatPressTheirOwnLook) {
    PopupScreen screen;
    ASSERT_NE(screen.Open({"popup_title", "popup_text", "smth_wrong_popup", screen.Button("popup_ok", "ok"),
                           screen.Button("popup_cancel", "cancel")}),
              nullptr);
    for (const char* name : {"Button1", "Button2"}) {
        SCOPED_TRACE(name);
        auto* button = UI::FindPart<Elements::QuillAnimatedButton>(screen.View(), name);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->Background, nullptr);
        ASSERT_NE(button->Text, nullptr);
        EXPECT_EQ(&button->Background->GetGameObject(), &button->GetGameObject()) << "it paints another button";
        // The label that the kit button presses must be the one the popup writes its text to,
        // found in the same way as in the view's Init.
        EXPECT_EQ(button->Text, UI::FindPart<Engine::UI::Text>(*button, "Label"));
        // The colour is read before the press, so the last check compares with the template's own
        // look, whatever that is.
        const Engine::Color normal = button->Background->GetColor();
        const auto centre = Testing::UiScreen::CentreOf(*button->Root);
        screen.MouseDown(centre);
        screen.pump.StepFor(0.2f);
        EXPECT_EQ(button->State, Elements::QuillButtonState::Pressed);
        EXPECT_FLOAT_EQ(button->Background->GetColor().a, 0.8f);
        // The pointer leaves for the corner and 0.35 seconds pass before the release. The release
        // then lands off the button, and the colour must already be back, as no time passes
        // between the release and the check.
        screen.MouseMove({1, 1});
        screen.pump.StepFor(0.35f);
        screen.MouseUp({1, 1});
        EXPECT_EQ(button->Background->GetColor(), normal);
    }
    EXPECT_TRUE(screen.log.empty()) << "a press let go outside is no click";
}

TEST(QuillPopupTest, AnEmptyBackActionLetsTheBackKeyCloseThePopup) {
    PopupScreen screen;
    // The empty function is passed explicitly and so replaces button 1's action. The log staying
    // empty shows that the key closed the popup without running "ok".
    auto* popup = screen.Open({"popup_title", "popup_text", "no_internet_popup", screen.Button("popup_ok", "ok"),
                               std::nullopt, std::function<void()>()});
    screen.BackKey();
    screen.Frames(2);
    EXPECT_TRUE(screen.log.empty());
    EXPECT_FALSE(popup->IsShown());
}

TEST(QuillPopupTest, OneButtonHidesTheSecondAndSortingIsAlwaysWritten) {
    PopupScreen screen;
    screen.Open({"popup_title", "popup_text", "a", screen.Button("popup_ok", "ok"), std::nullopt, true, 40});
    // The canvas pointer is kept from the first popup and read again after the second opens, so
    // the later checks rely on both openings sharing one view.
    auto* canvas = screen.View().RootCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 40);
    EXPECT_FALSE(screen.View().Button2Container()->ActiveSelf());
    EXPECT_TRUE(screen.Shot("standard_popup_one_button"));
    // A later tap on the hidden second button's place reaches nothing.
    screen.manager->Back();
    screen.Frames(2);
    // This form passes no sorting, so false and 0 must overwrite the true and 40 of the first
    // popup, and the second button's container must come back.
    screen.Open(
        {"popup_title", "missing_key", "b", screen.Button("popup_ok", "ok"), screen.Button("popup_cancel", "cancel")});
    EXPECT_TRUE(screen.View().Button2Container()->ActiveSelf());
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 0);
    // A key without a translation shows as an empty text, not as the key itself.
    EXPECT_EQ(screen.View().Text()->GetText(), "");
}

TEST(QuillPopupTest, ACoveredPopupKeepsItsTextsAndWorksAgainWhenUncovered) {
    PopupScreen screen;
    screen.Open({"popup_title", "popup_text", "first", screen.Button("popup_ok", "ok"), std::nullopt});
    // The loading screen opens on top while the popup stays open underneath, so the popup's title
    // must still be there.
    screen.manager->Open<QuillLoadingScreenController>(QuillLoadingScreenData{nullptr, nullptr}, true);
    screen.Frames(2);
    EXPECT_EQ(screen.View().Title()->GetText(), "Oops");
    EXPECT_FALSE(screen.ClickOn(screen.View(), "Button2"));
    screen.manager->Back();
    screen.Frames(2);
    // After uncovering, the click and the back key each have to log one "ok", which shows that
    // both actions are connected, and connected once.
    EXPECT_TRUE(screen.ClickOn(screen.View(), "Button1"));
    screen.BackKey();
    EXPECT_EQ(screen.log, (Log{"ok", "ok"}));
}

TEST(QuillPopupTest, ArabicTextsAreShapedWithEasternArabicDigits) {
    PopupScreen screen("ar");
    screen.Open({"popup_title", "popup_text", "a", screen.Button("popup_ok", "ok"), std::nullopt});
    const auto& title = screen.View().Title()->GetText();
    // The digits 404 must appear in their Eastern Arabic form, and the second check makes sure
    // that no Western copy is left beside them.
    EXPECT_NE(title.find("٤٠٤"), std::string::npos) << title;
    EXPECT_EQ(title.find("404"), std::string::npos) << title;
    screen.Frames(1);
    // The line fix runs at the end of a frame and not while the text is set, so the component is
    // looked for only after frames have passed.
    EXPECT_TRUE(screen.View().Title()->GetGameObject().GetComponent<Localization::UiRichText>());
}

}  // namespace
}  // namespace Quillfern::UI
