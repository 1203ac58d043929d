// The welcome popup's layout: where the picture, its waves, the countdown and
// the body go and how tall the popup gets for measured title and body heights.

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/types/quest/ui/bramblerun_welcome_popup_scaler.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Events::Bramblerun {
namespace {

// Builds a bare popup with just the parts the scaler looks for, so the layout can be checked
// without the real template.
class WelcomePopupScalerTest : public ::testing::Test {
protected:
    WelcomePopupScalerTest() {
        window = UI::Templates::Stretched(*fixture.canvasObject, "Window");
        popup = UI::Templates::Centered(*window, "Popup", {327, 400});
        // The names must match the ones the scaler searches for; a part under another name would
        // not be found and so not be moved.
        for (const char* name : {"Title", "Timer", "Text"}) {
            auto part = fixture.MakeRect(name, *popup, {0, 0}, {280, 30});
            auto& rt = UI::Templates::Rect(*part);
            // Anchored to the top edge with the pivot at the top, so y runs from 0 downwards as a
            // negative number.
            rt.SetAnchorMin({0, 1});
            rt.SetAnchorMax({1, 1});
            rt.SetPivot({0.5f, 1});
            // The odd x of 5 is there to be noticed: the tests check that the layout leaves it
            // alone. The -32 equals the margin above the title.
            rt.SetAnchoredPosition({5, -32});
        }
        picture = fixture.MakeRect("Picture", *popup, {0, 0}, {200, 140});
        waves = fixture.MakeRect("Waves", *popup, {0, 0}, {327, 60});
        scaler = window->AddComponent<BramblerunWelcomePopupScaler>();
        // The scaler sits on the window, so it can serve as the root of its own search.
        scaler->Bind(*scaler);
    }
    static float Y(const std::shared_ptr<Engine::GameObject>& object) {
        return UI::Templates::Rect(*object).AnchoredPosition().y;
    }

    Engine::UI::Testing::UiFixture fixture{400, 700};
    std::shared_ptr<Engine::GameObject> window, popup, picture, waves;
    std::shared_ptr<BramblerunWelcomePopupScaler> scaler;
};

TEST_F(WelcomePopupScalerTest, PartsFollowTheMeasuredTitleAndBody) {
    struct Case {
        float title, text;
        float picture, waves, timer, body, height;
    };
    // First row: the picture is at 32 + 40 + 32 = 104, the waves at 1 - 104 = -103, the countdown
    // at 104 + 16 + 140 = 260 and the body at 260 + 16 + 28 = 304. The height is 304 + 158 + 100 =
    // 562.
    const Case cases[] = {
        {40, 100, -104, -103, -260, -304, 562},
        // A longer title pushes everything below it down and the popup grows by as much.
        {70, 100, -134, -133, -290, -334, 592},
        // A longer body only makes the popup taller.
        {40, 180, -104, -103, -260, -304, 642},
    };
    // The same objects are laid out again for each row, so the results must depend on the
    // arguments alone and not on the previous layout.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "title " << c.title << " body " << c.text);
        scaler->ConfigureHeight(&UI::Templates::Rect(*picture), &UI::Templates::Rect(*waves), c.title, c.text);
        EXPECT_FLOAT_EQ(Y(picture), c.picture);
        EXPECT_FLOAT_EQ(Y(waves), c.waves);
        EXPECT_FLOAT_EQ(scaler->_timerRt->AnchoredPosition().y, c.timer);
        EXPECT_FLOAT_EQ(scaler->_textRt->AnchoredPosition().y, c.body);
        EXPECT_FLOAT_EQ(scaler->_textRt->GetRect().height, c.text);
        EXPECT_FLOAT_EQ(scaler->_titleRt->GetRect().height, c.title);
        EXPECT_FLOAT_EQ(scaler->_titleRt->AnchoredPosition().y, -32) << "the title keeps its place";
        EXPECT_FLOAT_EQ(scaler->_textRt->AnchoredPosition().x, 5) << "horizontal positions stay";
        EXPECT_FLOAT_EQ(UI::Templates::Rect(*popup).GetRect().height, c.height);
    }
}

TEST_F(WelcomePopupScalerTest, AMissingPictureBlockStillLaysOutTheRest) {
    // Same title and body as the first row above, and the same -304 and 562 are expected: a
    // missing picture leaves its space empty instead of closing the gap.
    scaler->ConfigureHeight(nullptr, nullptr, 40, 100);
    EXPECT_FLOAT_EQ(scaler->_textRt->AnchoredPosition().y, -304);
    EXPECT_FLOAT_EQ(UI::Templates::Rect(*popup).GetRect().height, 562);
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
