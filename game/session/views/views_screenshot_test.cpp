// The session's views and the small interface components on one screen,
// drawn offscreen in phone portrait and tablet landscape and kept as a
// screenshot: the high-score panel with its cup and record, the record
// celebration half way, floating points, the tutor pointer over the table,
// the unread mark, the spinner and the sliding panel.

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/app/components/interface_components.h"
#include "game/session/views/new_high_score_view.h"
#include "game/session/views/score_views.h"
#include "game/session/views/scores_visualizer.h"
#include "game/session/views/tutor_effect_view.h"
#include "game/table/widgets/monospace_size_text_fitter.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/layout/canvas_scaler_util.h"

namespace Harrowdeck::Session::Views {
namespace {

using Engine::Color;
using Engine::UI::Image;
using Engine::UI::Text;
using Engine::UI::Testing::UiFixture;

// Every colour is opaque, so a fully shown element drawn on top leaves exactly its own colour in
// the screenshot, and the pixel checks at the end can compare against these constants.
const Color kPanel{0.13f, 0.2f, 0.3f, 1}, kInk{1, 1, 1, 1}, kGold{0.95f, 0.75f, 0.2f, 1}, kRays{1, 0.9f, 0.5f, 1},
    kPointer{0.95f, 0.3f, 0.6f, 1}, kBadge{0.85f, 0.2f, 0.2f, 1}, kSheet{0.96f, 0.94f, 0.9f, 1};

// Makes a one-line text, centred vertically and without wrapping. The returned raw pointer is not
// an owner: the text lives as long as its game object, here until the root is destroyed at the end
// of a pass.
Text* Label(Engine::GameObject& parent, const std::string& name, Engine::Vector2 at, Engine::Vector2 size,
            const std::string& value, float fontSize, Color color,
            Engine::HorizontalAlignment align = Engine::HorizontalAlignment::Center) {
    auto text = UiFixture::MakeTarget<Text>(name, parent, at, size)->GetComponent<Text>();
    auto settings = text->Settings();
    settings.fontSize = fontSize;
    settings.horizontal = align;
    settings.vertical = Engine::VerticalAlignment::Middle;
    settings.wrap = false;
    text->SetSettings(settings);
    text->SetColor(color);
    text->SetText(value);
    return text.get();
}

Image* Box(Engine::GameObject& parent, const std::string& name, Engine::Vector2 at, Engine::Vector2 size, Color c) {
    auto image = UiFixture::MakeTarget<Image>(name, parent, at, size)->GetComponent<Image>();
    image->SetColor(c);
    return image.get();
}

// The middle of an object's rectangle, taken from two opposite corners: (100, 40) and (180, 100)
// give (140, 70). The results are used as screen pixels, both for the safe area and for reading
// the screenshot.
Engine::Vector2 Centre(Engine::GameObject& object) {
    const auto c = UiFixture::RectOf(object).GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

struct ViewsGallery : ::testing::Test, UiFixture {};

TEST_F(ViewsGallery, ScorePanelCelebrationPointsAndComponentsOnPhoneAndTablet) {
    auto scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    auto util = canvasObject->AddComponent<Quillfern::UI::CanvasScalerUtil>();
    // A white sprite shows its tint unchanged, so the pointer's pixel can be compared with
    // kPointer directly. The small cup works the other way round, with gold art under a white
    // tint.
    auto white = Engine::Texture::Create(8, 8, "white");
    white->Fill({255, 255, 255, 255});
    auto gold = Engine::Texture::Create(8, 8, "gold");
    gold->Fill(kGold.ToColor32());
    // The canvas, its scaler and the textures are shared by both passes; everything else is built
    // anew for each device and destroyed at the end of the loop body.
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        // ScreenUtils is static, so it is reset and given a detector again after the profile
        // changes and before the reference resolution is applied for the new screen.
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
        util->ApplyDefaultReferenceResolution();
        // Gives the scaler a frame with the new screen before ScaleFactor is read; the layout
        // below depends on that value.
        Step();
        const auto safe = Engine::Screen::SafeArea();
        const float k = canvas->ScaleFactor();
        // The safe area's top and bottom in canvas units from the centre.
        const float top = (safe.y + safe.height - Engine::Screen::Height() / 2.0f) / k;
        // For example, on a screen 800 pixels high with a safe area from 40 to 760 and a scale of
        // 2, top is (760 - 400) / 2 = 180 and bottom is (40 - 400) / 2 = -180.
        const float bottom = (safe.y - Engine::Screen::Height() / 2.0f) / k;

        // The table behind, with the tutor pointer over a pile at world (0, -1).
        auto table = Engine::GameObject::Create("Table");
        auto camera = table->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor({0.05f, 0.35f, 0.2f, 1});
        // Moved back along z so that the pointer, which stands at z 0, is in front of the camera.
        table->GetTransform().SetPosition({0, 0, -10});
        auto pointerTemplate = Engine::GameObject::Create("Pointer");
        // The template itself must not be drawn; TutorEffectView activates each copy it makes.
        pointerTemplate->SetActive(false);
        auto sprite = pointerTemplate->AddComponent<Engine::SpriteRenderer>();
        sprite->SetSprite(Engine::Sprite::FromTexture(white, 8));
        sprite->SetColor(kPointer);
        pointerTemplate->AddComponent<TutorEffect>();
        struct Places final : ITutorEffectPlaces {
            std::optional<TutorEffectPlace> TopCardOrColumn(ColumnType, std::int32_t) const override {
                // The same spot for any pile, with no parent view, so the pointer goes under the
                // "Pointers" object handed to the view.
                return TutorEffectPlace{{0, -1, 0}};
            }
            std::optional<TutorEffectPlace> Column(ColumnType, std::int32_t) const override { return std::nullopt; }
            std::optional<TutorEffectPlace> Card(std::int32_t) const override { return std::nullopt; }
        } places;
        auto pointers = Engine::GameObject::Create("Pointers");
        TutorEffectView pointerView(pointerTemplate, pointers->GetTransform(), places);
        // Not the first of a series, so there is no lead-in. With one, the pointer would be only
        // (0.75 - 0.5) / 0.35, about 71 percent, through its fade at capture time and would miss
        // its colour check.
        const int pointer = pointerView.CreateTutorEffect(ColumnType::Tableau, 3, false);

        auto root = MakeRect("Screen", *canvasObject, {0, 0}, {0, 0});
        // Anchored to all four corners with a zero size of its own, the root fills the canvas, and
        // children are placed from its centre like top and bottom above.
        RectOf(*root).SetAnchors({0, 0}, {1, 1});

        // The high-score top panel: moves, the score with its cup, the record.
        auto panel = Box(*root, "Panel", {0, top - 60}, {340, 110}, kPanel);
        Label(panel->GetGameObject(), "Moves", {-120, 20}, {90, 30}, "Moves 42", 16, kInk);
        auto scoreObject = MakeRect("Score", panel->GetGameObject(), {60, 20}, {200, 40});
        auto score = scoreObject->AddComponent<CurrentScoreView>();
        score->ScoreText = Label(*scoreObject, "ScoreText", {0, 0}, {60, 40}, "", 26, kInk);
        score->_scoreTextFitter =
            score->ScoreText->GetGameObject().AddComponent<Widgets::MonospaceSizeTextFitterWithSeparators>().get();
        auto slot = MakeRect("CupSlot", *scoreObject, {-70, 0}, {30, 30});
        score->IconContainer = &RectOf(*slot);
        // The cup's art is gold; the view tints it opaque white.
        score->Icon = Box(*slot, "Cup", {0, 0}, {30, 30}, kInk);
        score->Icon->SetSprite(Engine::Sprite::FromTexture(gold, 8));
        // The cup starts hidden, so the gold pixel expected beside the score also shows that
        // setting the values made it visible.
        score->Icon->GetGameObject().SetActive(false);
        score->SetValues(18250, true);
        auto recordObject = MakeRect("Record", panel->GetGameObject(), {60, -25}, {200, 30});
        auto record = recordObject->AddComponent<LastHighScoreView>();
        record->CanvasGroup = recordObject->AddComponent<Engine::UI::CanvasGroup>().get();
        record->PeriodText = Label(*recordObject, "Period", {-50, 0}, {90, 30}, "", 16, kInk);
        record->PeriodLayoutElement =
            record->PeriodText->GetGameObject().AddComponent<Engine::UI::LayoutElement>().get();
        record->HighScoreText = Label(*recordObject, "Best", {40, 0}, {100, 30}, "", 18, kGold);
        record->SetValues("This week", 21400, false);

        // The celebration, caught at 0.75 s: cup up, label shown, rays turning.
        auto celebration = MakeRect("Celebration", *root, {0, top - 250}, {300, 240});
        auto view = celebration->AddComponent<NewHighScoreView>();
        auto rays = Box(*celebration, "Rays", {0, 20}, {140, 140}, kRays);
        view->RaysTransform = &rays->Rect();
        view->RaysCanvasGroup = rays->GetGameObject().AddComponent<Engine::UI::CanvasGroup>().get();
        auto backing = Box(*celebration, "Backing", {0, 20}, {90, 90}, kPanel);
        view->CupBackgroundTransform = &backing->Rect();
        view->CupCanvasGroup = backing->GetGameObject().AddComponent<Engine::UI::CanvasGroup>().get();
        view->CupIcon = Box(backing->GetGameObject(), "BigCup", {0, 0}, {60, 60}, kGold);
        view->CupIconTransform = &view->CupIcon->Rect();
        // The flight target is the cup slot in the score panel, so that panel has to be built
        // before the celebration.
        view->CupFlightTarget = &RectOf(*slot);
        auto label = Label(*celebration, "Label", {0, -95}, {220, 40}, "New weekly record!", 22, kGold);
        view->LabelTransform = &label->Rect();
        view->LabelCanvasGroup = label->GetGameObject().AddComponent<Engine::UI::CanvasGroup>().get();
        // The view is put in its starting state before it is activated and before its animation is
        // added to the sequence.
        view->ResetState();
        celebration->SetActive(true);
        auto sequence = Engine::Anim::Sequence::Create();
        view->AddAnimation(sequence);

        // Floating points rising over the table.
        auto points = MakeRect("Points", *root, {0, 0}, {0, 0});
        auto poolObject = MakeRect("Pool", *points, {0, 0}, {0, 0});
        auto visualizer = points->AddComponent<ScoresVisualizer>();
        visualizer->_poolRoot = &poolObject->GetTransform();
        visualizer->_animationConfig = {0, 2, 20, 1};
        auto floating = MakeRect("Plus", *poolObject, {0, 0}, {60, 30});
        auto scoreView = floating->AddComponent<ScoreView>();
        scoreView->_text = Label(*floating, "PlusText", {0, 0}, {60, 30}, "", 48, kInk);
        visualizer->_scoresInPool = {scoreView.get()};
        // Children of an inactive object are not drawn, so a view parked in the pool stays out of
        // sight.
        poolObject->SetActive(false);
        // A position in screen pixels, so the canvas offsets of 100 right and 40 down are
        // multiplied by the scale factor.
        const auto pointsAt = Engine::Vector3{Centre(*root).x + 100 * k, Centre(*root).y - 40 * k, 0};
        visualizer->VisualizePoints(pointsAt, 15, 0);

        // The bottom sheet that slid in, with a help button, its unread mark and a spinner.
        auto sheet = Box(*root, "Sheet", {0, bottom + 70}, {340, 120}, kSheet);
        auto moving = sheet->GetGameObject().AddComponent<App::Components::MovingObject>();
        auto help = Box(sheet->GetGameObject(), "Help", {-60, 0}, {140, 50}, kPanel);
        Label(help->GetGameObject(), "HelpText", {0, 0}, {120, 40}, "Support", 18, kInk);
        // The button is 140 by 50, so its upper right corner is at (70, 25) from its centre and
        // the mark sits almost centred on it.
        auto markObject = MakeRect("Unread", help->GetGameObject(), {68, 22}, {28, 28});
        auto mark = markObject->AddComponent<App::Components::ZendeskUnreadMessagesMark>();
        mark->_image = Box(*markObject, "MarkBg", {0, 0}, {28, 28}, kBadge);
        mark->_countText = Label(*markObject, "MarkCount", {0, 0}, {28, 28}, "", 16, kInk);
        mark->SetCount(5);
        auto spinner = Box(sheet->GetGameObject(), "Spinner", {90, 0}, {40, 40}, kGold);
        spinner->GetGameObject().AddComponent<App::Components::ImageRotate>()->_speed = 30;
        moving->MoveInstant();

        // The pointer fades in until 0.35 s and holds until 0.95 s, so 0.75 s falls inside the
        // hold. Changing the number of steps or the effect's default times can move the capture
        // into a fade, where the table's green mixes into the pointer.
        for (int i = 0; i < 45; ++i) Step();  // 0.75 s: the pointer is fully shown
        const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
        // Captured at the screen's own size, so screen positions can be used as pixel positions
        // without scaling.
        auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("SessionViews-") + profile, error)) << error;

        const auto colourAt = [&](Engine::Vector2 at) {
            // Screen positions count y from the bottom and the image counts rows from the top, so
            // y 0 reads row h - 1.
            return shot->GetPixel(static_cast<int>(at.x), h - 1 - static_cast<int>(at.y));
        };
        // Checks one point for its place and its colour. Each channel may differ by 4 of 255:
        // kGold's red of 0.95 becomes 242, so 238 to 246 passes. Alpha is not compared.
        const auto expectColour = [&](Engine::Vector2 at, Color want, const char* what) {
            SCOPED_TRACE(what);
            EXPECT_TRUE(safe.Contains(at)) << "outside the safe area";
            const auto got = colourAt(at), c = want.ToColor32();
            EXPECT_NEAR(got.r, c.r, 4);
            EXPECT_NEAR(got.g, c.g, 4);
            EXPECT_NEAR(got.b, c.b, 4);
        };
        expectColour(Centre(score->Icon->GetGameObject()), kGold, "the cup beside the score");
        expectColour(Centre(view->CupIcon->GetGameObject()), kGold, "the celebration's cup");
        // Read 9 units left of and below the centre: still inside the 28-unit square, whose half
        // is 14, but away from the digit drawn in the middle.
        expectColour(Centre(mark->_image->GetGameObject()) + Engine::Vector2{-9 * k, -9 * k}, kBadge, "unread mark");
        // The pointer stands in the world and not on the canvas, so its position goes through the
        // table's camera to become a pixel.
        const auto pointerScreen = camera->WorldToScreenPoint(pointerView.Pointer(pointer)->GetTransform().Position());
        expectColour({pointerScreen.x, pointerScreen.y}, kPointer, "tutor pointer");
        EXPECT_EQ(mark->_countText->GetText(), "5");
        EXPECT_TRUE(floating->ActiveSelf());
        // The sheet has to end up where it was laid out, with the canvas offset turned into pixels
        // and one pixel of tolerance.
        EXPECT_NEAR(Centre(sheet->GetGameObject()).y, Centre(*root).y + (bottom + 70) * k, 1);
        for (auto* object : {&panel->GetGameObject(), celebration.get(), &sheet->GetGameObject()}) {
            SCOPED_TRACE(object->Name());
            const auto c = RectOf(*object).GetWorldCorners();
            EXPECT_TRUE(safe.Contains({c[0].x, c[0].y}));
            // The upper right corner lies just past the last pixel, so one is taken off; an object
            // flush with the edge of the safe area still passes.
            EXPECT_TRUE(safe.Contains({c[2].x - 1, c[2].y - 1}));
        }
        // Stopped before the root goes, because the sequence animates objects under it.
        sequence.Kill();
        Engine::DestroyImmediate(*root);
        Engine::DestroyImmediate(*table);
        // This takes the tutor pointer with it while pointerView is still alive; the view's
        // destructor runs at the end of the loop body and skips pointers that are already
        // destroyed.
        Engine::DestroyImmediate(*pointers);
        Engine::DestroyImmediate(*pointerTemplate);
    }
    // Leaves no detector or screen state from the last profile behind for other tests in the same
    // process.
    Quillfern::Core::ScreenUtils::Reset();
}

}  // namespace
}  // namespace Harrowdeck::Session::Views
