// A divider under a canvas half as high as the screen's pixels is half a
// unit thick (one pixel); it keeps that when its own rect is resized.

#include "game/menus/tabbar/resolution_scale_fixer.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Harrowdeck::Menus {
namespace {

TEST(ResolutionDependedScaleFixer, KeepsALineOneScreenPixelThick) {
    Engine::UI::Testing::UiFixture ui(600, 1200);
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    Engine::Screen::SetSize(1200, 2400);
    auto canvas = Engine::UI::Testing::UiFixture::MakeRect("Canvas", *ui.canvasObject, {0, 0}, {600, 1200});
    canvas->AddComponent<Engine::UI::CanvasScaler>();
    auto line = Engine::UI::Testing::UiFixture::MakeRect("Line", *canvas, {0, 0}, {300, 5});
    line->SetActive(false);
    line->AddComponent<ResolutionDependedScaleFixer>();
    line->SetActive(true);
    ui.Step();
    auto& rect = static_cast<Engine::UI::RectTransform&>(line->GetTransform());
    EXPECT_FLOAT_EQ(rect.Size().y, 0.5f);
    EXPECT_FLOAT_EQ(rect.Size().x, 300);
    rect.SetSizeDelta({200, 10});
    EXPECT_FLOAT_EQ(rect.Size().y, 0.5f) << "a resized line lost its one-pixel height";
    Engine::Screen::SetSize(width, height);
}

}  // namespace
}  // namespace Harrowdeck::Menus
