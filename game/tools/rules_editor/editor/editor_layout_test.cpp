// Where the editor's table is drawn: beside the rule panel (above it on a
// narrow screen), below the layout tabs' toggles and clear of the layout page
// shown, inside the safe area, with
// the layout's whole visible rectangle in its frame. Checked on the drawn
// frame (the pixel under each column is the column's own sign) and by
// presses on the columns.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "game/table/input/gameplay_input.h"
#include "game/tools/rules_editor/editor/editor_table_frame.h"
#include "game/tools/rules_editor/known_controls.h"
#include "game/tools/rules_editor/layout/view_tabs.h"
#include "game/tools/rules_editor/testing/editor_scene_screen.h"
#include "game/tools/rules_editor/value_widgets.h"

namespace Harrowdeck::Tools {
namespace {

using Kind = Engine::Input::InputEvent::Kind;
using Testing::EditorScreen;

Engine::Rect ScreenRect(Engine::GameObject& part) {
    const auto c = static_cast<Engine::UI::RectTransform&>(part.GetTransform()).GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

bool Overlap(Engine::Rect a, Engine::Rect b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

bool Inside(Engine::Rect inner, Engine::Rect outer) {
    constexpr float Slack = 0.5f;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.XMax() <= outer.XMax() + Slack &&
           inner.YMax() <= outer.YMax() + Slack;
}

bool SameColour(Engine::Color32 a, Engine::Color32 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

TEST(EditorLayout, EveryColumnIsDrawnBesideThePanelsInsideTheSafeArea) {
    for (const std::string profile :
         {"desktop", "tablet-landscape", "phone-landscape", "tablet-portrait", "phone-portrait"}) {
        for (const std::string page : {"", "CameraTab", "CardPlacesTab"}) {
            SCOPED_TRACE(profile + " " + page);
            EditorScreen screen(profile);
            ASSERT_NE(screen.window, nullptr);
            auto& c = *screen.controller;
            const auto& views = c.ColumnViews();
            ASSERT_EQ(views.size(), 12u);  // klondike: 4 foundations, 7 tableaux, the stock
            if (!page.empty()) {
                auto* toggle = screen.Part<KnownToggle>(*screen.window, page + "Toggle");
                ASSERT_NE(toggle, nullptr);
                screen.Click(*toggle);
                ASSERT_TRUE(screen.Part<GameEditorViewTab>(*screen.window, page)->GetGameObject().ActiveInHierarchy());
            }
            screen.Step(3);
            auto frameOwner = screen.window->GetGameObject().GetComponent<EditorTableFrame>();
            ASSERT_NE(frameOwner, nullptr);
            const auto frame = frameOwner->Frame();
            ASSERT_GT(frame.height, 40);

            // The frame keeps clear of the panels and inside the safe area.
            EXPECT_TRUE(Inside(frame, Engine::Screen::SafeArea()));
            EXPECT_FALSE(Overlap(frame, ScreenRect(*Engine::FindPartObject(*screen.window, "LeftPanel"))));
            for (const char* part : {"CameraTabToggle", "CardPlacesTabToggle", "CameraTab", "CardPlacesTab"}) {
                auto* o = Engine::FindPartObject(*screen.window, part);
                if (o->ActiveInHierarchy()) {
                    EXPECT_FALSE(Overlap(frame, ScreenRect(*o))) << part;
                    EXPECT_TRUE(Inside(ScreenRect(*o), Engine::Screen::SafeArea())) << part;
                }
            }

            // The layout's visible rectangle is the frame.
            auto& view = *c._input->Camera();
            const auto low = view.WorldToScreenPoint({c.MinPosition().x, c.MinPosition().y, 0});
            const auto high = view.WorldToScreenPoint({c.MaxPosition().x, c.MaxPosition().y, 0});
            EXPECT_NEAR(low.x, frame.x, 0.5);
            EXPECT_NEAR(low.y, frame.y, 0.5);
            EXPECT_NEAR(high.x, frame.XMax(), 0.5);
            EXPECT_NEAR(high.y, frame.YMax(), 0.5);

            // Each column shows its own sign where it stands: nothing is drawn over it.
            const auto drawn = screen.Capture();
            ASSERT_NE(drawn, nullptr);
            for (const auto& column : views) {
                const auto p = view.WorldToScreenPoint(column->GetTransform().Position());
                EXPECT_TRUE(frame.Contains({p.x, p.y})) << column->GetGameObject().Name() << " at " << p.x;
                // Looked at a quarter of the column's width in from its centre, towards the frame's
                // middle: on a tall phone the frame (the layout's camera on the screen's own aspect)
                // ends at the outer columns' centres, and its outline runs over them there.
                const auto& world = column->GetTransform().Position();
                const float quarter = view.WorldToScreenPoint({world.x + column->Extents().x / 2, world.y, 0}).x - p.x;
                const float x = p.x < frame.x + frame.width / 2 ? p.x + quarter : p.x - quarter;
                const auto sign = column->_skin(column->ColumnType())->GetTexture()->GetPixel(0, 0);
                const auto seen = EditorScreen::PixelAt(*drawn, {x, p.y});
                EXPECT_TRUE(SameColour(seen, sign))
                    << column->GetGameObject().Name() << " at (" << x << ", " << p.y << ") is covered";
            }
            std::string error;
            EXPECT_TRUE(screen.Shoot("RulesEditorTable-" + profile + (page.empty() ? "" : "-" + page), error)) << error;

            // A press on the leftmost and on the rightmost column picks it.
            for (auto* column : {views.front().get(), views[10].get()}) {
                const auto p = view.WorldToScreenPoint(column->GetTransform().Position());
                screen.Click(Engine::Vector2{p.x, p.y});
                EXPECT_EQ(c.Selected(), column) << column->GetGameObject().Name();
            }
        }
    }
}

// The table follows the camera tab: a new camera size or position keeps the
// layout's visible rectangle in the frame.
TEST(EditorLayout, TheFrameFollowsTheLayoutsCamera) {
    EditorScreen screen;
    auto& c = *screen.controller;
    screen.Click(*screen.Part<KnownToggle>(*screen.window, "CameraTabToggle"));
    auto* camera = screen.Part<GameEditorCameraSettings>(*screen.window, "CameraTab");
    ASSERT_NE(camera, nullptr);
    screen.Type(*camera->SizeField(), "5");
    screen.Type(*camera->PositionField()->_xField, "2");
    screen.Step(2);
    EXPECT_FLOAT_EQ(c._camera->OrthographicSize(), 5);
    EXPECT_FLOAT_EQ(c._camera->GetTransform().Position().x, 2);
    const auto frame = screen.window->GetGameObject().GetComponent<EditorTableFrame>()->Frame();
    auto& view = *c._input->Camera();
    const auto low = view.WorldToScreenPoint({c.MinPosition().x, c.MinPosition().y, 0});
    const auto high = view.WorldToScreenPoint({c.MaxPosition().x, c.MaxPosition().y, 0});
    EXPECT_NEAR(c.MaxPosition().x - c.MinPosition().x, 2 * 5 * 1280.0f / 720, 1e-3);
    EXPECT_NEAR(low.x, frame.x, 0.5);
    EXPECT_NEAR(low.y, frame.y, 0.5);
    EXPECT_NEAR(high.x, frame.XMax(), 0.5);
    EXPECT_NEAR(high.y, frame.YMax(), 0.5);
}

}  // namespace
}  // namespace Harrowdeck::Tools
