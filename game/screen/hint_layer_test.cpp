// The hint caption's drawing layer, by the pixels drawn: a full-screen canvas over the game screen
// (as a popup's) hides the caption until the caption is moved to a later sorting layer, and the
// caption goes back under it when its own canvas is taken away.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/screen/testing/screen_app.h"

namespace Harrowdeck::GameScreen {
namespace {

class HintLayer : public Testing::ScreenApp {
protected:
    Engine::Color32 Pixel(Engine::Vector2 at) {
        // A canvas taken away goes at the end of a frame: the next one is drawn without it.
        pump.Step(Frame);
        pump.Step(Frame);
        const auto frame = driver->Frames().Capture();
        return frame->GetPixel(static_cast<int>(at.x), frame->Height() - 1 - static_cast<int>(at.y));
    }
    static bool Magenta(Engine::Color32 c) { return c.r > 230 && c.g < 30 && c.b > 230; }
    static int LayerIndex(const std::string& name) {
        const auto& names = Engine::SortingLayers::Names();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    }
    // A full-screen magenta sheet on a canvas drawn after the game screen's, in the default layer.
    void CoverScreen() {
        _cover = Engine::UI::RectTransform::Create("Cover");
        auto canvas = _cover->AddComponent<Engine::UI::Canvas>();
        canvas->sortingOrder = App::GameSceneUi::CanvasOrder + 50;
        auto sheet = Engine::UI::RectTransform::Create("Sheet", &_cover->GetTransform());
        auto& rect = static_cast<Engine::UI::RectTransform&>(sheet->GetTransform());
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        sheet->AddComponent<Engine::UI::Image>()->SetColor({1, 0, 1, 1});
    }
    void TearDown() override {
        if (_cover) Engine::Destroy(*_cover);
        _cover.reset();
        ScreenApp::TearDown();
    }
    // Inside the caption's backdrop, left of its text.
    [[nodiscard]] Engine::Vector2 CaptionSpot() const {
        const auto c =
            static_cast<Engine::UI::RectTransform&>(Window().HintMessage()->GetTransform()).GetWorldCorners();
        return {c[0].x + 4, (c[0].y + c[2].y) / 2};
    }

    std::shared_ptr<Engine::GameObject> _cover;
};

TEST_F(HintLayer, ALaterLayerDrawsTheCaptionOverAPopupUntilItsCanvasGoes) {
    OpenIn(Core::GameMode::HighScore);
    auto* caption = Window().HintMessage();
    ASSERT_NE(caption, nullptr);
    caption->ShowInstant(Text("hint_open_new_card"));
    const int ui = LayerIndex("UI");
    ASSERT_GT(ui, 0) << "the game scene defines its drawing layers";
    CoverScreen();
    EXPECT_TRUE(Magenta(Pixel(CaptionSpot()))) << "the popup's sheet covers the caption";

    Window().SetHintLayerId(ui);
    const auto over = Pixel(CaptionSpot());
    EXPECT_FALSE(Magenta(over)) << "the caption draws in the later layer, over the sheet";
    EXPECT_LT(over.g, 40);
    EXPECT_LT(over.r, 160) << "the caption's dark backdrop over the sheet";
    Shoot("hint_caption_layer_phone-portrait");

    Window().SetHintLayerId(0);
    EXPECT_TRUE(Magenta(Pixel(CaptionSpot()))) << "back in the default layer, under the later canvas";
    Window().SetHintLayerId(ui);
    Window().RemoveCanvasFromHint();
    EXPECT_TRUE(Magenta(Pixel(CaptionSpot()))) << "without its own canvas it draws with the game screen";
}

TEST_F(HintLayer, AnIdNoLayerHasIsRefusedAndLeavesTheCaptionAsItWas) {
    OpenIn(Core::GameMode::HighScore);
    auto* caption = Window().HintMessage();
    ASSERT_NE(caption, nullptr);
    caption->ShowInstant(Text("hint_open_new_card"));
    CoverScreen();
    const int count = static_cast<int>(Engine::SortingLayers::Names().size());
    for (int id : {-1, count}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(Window().SetHintLayerId(id), std::out_of_range);
        EXPECT_EQ(caption->GetGameObject().GetComponent<Engine::UI::Canvas>(), nullptr);
        EXPECT_TRUE(Magenta(Pixel(CaptionSpot())));
    }
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
