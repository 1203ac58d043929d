// The booster bar laid out by the shipped layouts on a phone and a tablet, in
// its default and small variants, drawn over the app's table: pictures under
// the build's screenshots folder, pixel probes of the drawn parts and a tap
// on a button by window events.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/boosters/booster_count_providers.h"
#include "game/boosters/testing/player_stores.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/screen/boosters/booster_bar.h"
#include "game/screen/boosters/booster_buttons.h"
#include "game/screen/boosters/screen_parts.h"
#include "game/screen/boosters/testing/recording_screen.h"
#include "game/session/stages/configs_holder.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/layout/canvas_scaler_util.h"

namespace Harrowdeck::Boosters {
namespace {

using Engine::Vector2;
using GameScreen::Parts::Palette;
using UI::BoosterButtonState;

struct Device {
    const char* Profile;
    bool Small;
};

class BoosterBarLayout : public App::Testing::TableApp, public ::testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        TableApp::SetUp();
        // The device kind is read afresh: an earlier test's phone must not stay this one's kind.
        Quillfern::Core::ScreenUtils::Reset();
        UseProfile(GetParam().Profile);
        Resize(Engine::Screen::Width(), Engine::Screen::Height());
        StartApp();
        OpenTable(Klondike(77));
        stores.profile->Boosters.SetJokersBoosterCount(2);
        stores.profile->Boosters.SetUndoCount(0);
        stores.profile->Boosters.SetHintsCount(4);
        if (GetParam().Small) tutorial.FinishVariables2Tutorial();
        settings._tutorialProvider = &tutorial;
        Compose();
    }
    void TearDown() override {
        if (canvas) Engine::Destroy(*canvas);
        pump.Step();
        hintSearch.reset();
        TableApp::TearDown();
        Quillfern::Core::ScreenUtils::Reset();
    }

    // A screen-space canvas scaled like the game screen's, the bar at the bottom of its safe area.
    void Compose() {
        canvas = Engine::UI::RectTransform::Create("GameScreenCanvas");
        canvas->AddComponent<Engine::UI::Canvas>()->sortingOrder = 100;
        auto scaler = canvas->AddComponent<Engine::UI::CanvasScaler>();
        scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
        canvas->AddComponent<Quillfern::UI::CanvasScalerUtil>();
        canvas->AddComponent<Engine::UI::GraphicRaycaster>();
        Engine::UI::EventSystem::EnsureCurrent();
        pump.Step(Frame);
        auto& canvasRect = static_cast<Engine::UI::RectTransform&>(canvas->GetTransform());
        scale = static_cast<float>(Engine::Screen::Width()) / canvasRect.GetRect().width;
        const Engine::Rect area = Engine::Screen::SafeArea();
        safe = GameScreen::Parts::Fill("Safe", *canvas);
        auto& safeRect = static_cast<Engine::UI::RectTransform&>(safe->GetTransform());
        safeRect.SetOffsetMin({area.x / scale, area.y / scale});
        safeRect.SetOffsetMax({-(Engine::Screen::Width() - area.x - area.width) / scale,
                               -(Engine::Screen::Height() - area.y - area.height) / scale});
        auto texts = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::ILocalizationController>();
        ASSERT_NE(texts, nullptr);
        auto text = [texts](const std::string& key) { return texts->GetValueByKey(key); };
        bar = UI::BoosterBar::Build(*safe, text, settings);
        UI::BoosterButtonServices b;
        b.GameScreen = [this] { return &screen; };
        b.Analytics = &stores.hub;
        b.JokersCount = &jokers;
        b.HintsCount = &hints;
        b.UndoCount = &undoes;
        b.Game = &Game();
        b.Core = Scene()->CoreGameController();
        b.Table = &Table();
        hintSearch = Scripts::Klondike::Hint::HintProvider::Create(Game());
        b.Hints = hintSearch.get();
        b.Text = text;
        b.SaveGame = [] {};
        b.IsTablet = Quillfern::Core::ScreenUtils::IsTablet();
        bar.Init(b);
        bar.Subscribe();
        pump.Step(Frame);
    }

    [[nodiscard]] static Engine::UI::RectTransform& RectOf(const Engine::Component& c) {
        return static_cast<Engine::UI::RectTransform&>(c.GetTransform());
    }
    [[nodiscard]] static Engine::UI::RectTransform& RectOf(const Engine::GameObject& o) {
        return static_cast<Engine::UI::RectTransform&>(o.GetTransform());
    }
    // A rectangle's corners in screen pixels (x from the left, y from the bottom).
    [[nodiscard]] static std::array<Vector2, 2> Box(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return {Vector2{c[0].x, c[0].y}, Vector2{c[2].x, c[2].y}};
    }
    [[nodiscard]] static Vector2 Centre(const Engine::UI::RectTransform& rect) {
        const auto b = Box(rect);
        return {(b[0].x + b[1].x) / 2, (b[0].y + b[1].y) / 2};
    }
    [[nodiscard]] Engine::Color32 PixelAt(const Engine::Texture& shot, Vector2 at) const {
        return shot.GetPixel(static_cast<int>(at.x), shot.Height() - 1 - static_cast<int>(at.y));
    }
    // The drawn colour at a point of `rect` given in fractions of its size from its lower left is
    // `want` drawn at `opacity` over what lies under it (the felt or the icon: within 70).
    [[nodiscard]] ::testing::AssertionResult Drawn(const Engine::Texture& shot, const Engine::UI::RectTransform& rect,
                                                   Vector2 at, Engine::Color want, float opacity = 1) const {
        const auto b = Box(rect);
        const auto got = PixelAt(shot, {b[0].x + (b[1].x - b[0].x) * at.x, b[0].y + (b[1].y - b[0].y) * at.y});
        const float slack = opacity < 1 ? (1 - opacity) * 255 + 12 : 12;
        auto off = [&](std::uint8_t channel, float f) { return std::abs(channel - f * 255) >= slack; };
        if (!off(got.r, want.r) && !off(got.g, want.g) && !off(got.b, want.b)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << rect.GetGameObject().Name() << " drew " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
    [[nodiscard]] static Engine::UI::RectTransform& Part(const UI::BoosterButtonStateGO& look, const char* name) {
        return static_cast<Engine::UI::RectTransform&>(*look.GetTransform().Find(name));
    }
    void Shoot(const std::string& name) {
        std::string n = name;
        for (char& ch : n) ch = ch == '-' ? '_' : ch;
        TableApp::Shoot(n);
    }

    Testing::PlayerStores stores;
    JokersCountProvider jokers{*stores.profile, stores.hub};
    HintCountProvider hints{*stores.profile, stores.hub};
    UndoCountProvider undoes{*stores.profile, stores.hub};
    Testing::RecordingScreen screen;
    Core::Tutorial::TutorialProvider tutorial;
    Core::Data::BoosterButtonsSettingsContainer settings = Session::ConfigsHolder().BoosterButtonsSettingsContainer;
    std::unique_ptr<Scripts::Klondike::Hint::HintProvider> hintSearch;
    std::shared_ptr<Engine::GameObject> canvas, safe;
    UI::BoosterBar bar;
    float scale = 1;
};

TEST_P(BoosterBarLayout, TheButtonsTakeTheDevicesLayoutInsideTheSafeAreaAndAnswerATap) {
    const bool tablet = Quillfern::Core::ScreenUtils::IsTablet();
    ASSERT_EQ(tablet, std::string(GetParam().Profile).starts_with("tablet"));
    ASSERT_EQ(settings.SmallElement(), GetParam().Small);
    const auto& button = settings.ButtonSettings().Value();
    const UI::BoosterButton* buttons[] = {bar.Undo, bar.Hint, bar.Joker};

    // The row: each button as wide and high as the layout says, spaced by the middle row's
    // spacing, centred, and inside the safe area with the bar's height.
    const auto safeBox = Box(RectOf(*safe));
    const auto barBox = Box(RectOf(*bar.Root));
    EXPECT_NEAR((barBox[1].y - barBox[0].y) / scale, settings.BottomHeight().Value().preferredHeight, 0.5f);
    EXPECT_NEAR(barBox[0].y, safeBox[0].y, 0.5f);
    float previousRight = -1;
    for (const auto* b : buttons) {
        const auto box = Box(RectOf(*b));
        EXPECT_NEAR((box[1].x - box[0].x) / scale, button.preferredWidth, 0.5f) << b->AnalyticsName();
        EXPECT_NEAR((box[1].y - box[0].y) / scale, button.preferredHeight, 0.5f) << b->AnalyticsName();
        EXPECT_GE(box[0].x, safeBox[0].x);
        EXPECT_LE(box[1].x, safeBox[1].x);
        EXPECT_GE(box[0].y, barBox[0].y - 0.5f);
        EXPECT_LE(box[1].y, barBox[1].y + 0.5f);
        if (previousRight >= 0) {
            EXPECT_NEAR((box[0].x - previousRight) / scale, settings.Middle().Value().spacing, 0.5f);
        }
        previousRight = box[1].x;
    }
    const auto undoBox = Box(RectOf(*bar.Undo));
    const auto jokerBox = Box(RectOf(*bar.Joker));
    EXPECT_NEAR((undoBox[0].x + jokerBox[1].x) / 2, (safeBox[0].x + safeBox[1].x) / 2, 1.0f);

    // The looks: 4 hints active, no undo (nothing to take back: disabled, "+3"), 2 jokers that
    // no joker provider lets spawn (disabled).
    EXPECT_EQ(bar.Hint->State(), BoosterButtonState::Active);
    EXPECT_EQ(bar.Undo->State(), BoosterButtonState::DisabledAd);
    EXPECT_EQ(bar.Joker->State(), BoosterButtonState::Disabled);

    // Every counter has the layout's font size; the active count's badge its size and x.
    const auto& counter = settings.CounterSettings().Value();
    const auto* hintLook = bar.Hint->CurrentLook();
    ASSERT_NE(hintLook, nullptr);
    auto& badge = Part(*hintLook, "Badge");
    EXPECT_NEAR(badge.GetRect().width, counter.preferredWidth, 0.01f);
    EXPECT_NEAR(badge.GetRect().height, counter.preferredHeight, 0.01f);
    EXPECT_NEAR(badge.AnchoredPosition().x, settings.ActiveCounterPosX().Value(), 0.01f);
    EXPECT_NEAR(badge.AnchoredPosition().y, settings.ActiveCounterPosY().Value(), 0.01f);
    EXPECT_FLOAT_EQ(hintLook->Counter->Settings().fontSize, settings.CounterFontSize().Value());
    EXPECT_EQ(hintLook->Counter->GetText(), "4");
    const auto* undoLook = bar.Undo->CurrentLook();
    ASSERT_NE(undoLook, nullptr);
    EXPECT_NEAR(Part(*undoLook, "Badge").GetRect().width, settings.AdBadgeRectTransform().Value().sizeDelta.x, 0.01f);
    EXPECT_EQ(undoLook->Counter->GetText(), "+3");
    const auto* jokerLook = bar.Joker->CurrentLook();
    ASSERT_NE(jokerLook, nullptr);
    EXPECT_NEAR(Part(*jokerLook, "Badge").GetRect().width, settings.DisabledCounterRectTransform().Value().sizeDelta.x,
                0.01f);
    EXPECT_EQ(jokerLook->Counter->GetText(), "2");

    // Drawn: the icon's colour at its centre, the badge's ink at the count's badge, the ad mark's
    // white at the top-up badge's left, and the badges inside their buttons.
    Shoot(std::string("booster_bar_") + GetParam().Profile + (GetParam().Small ? "_small" : "_default"));
    auto shot = driver->Frames().Capture();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(Drawn(*shot, Part(*hintLook, "Background"), {0.15f, 0.5f}, Palette::Gold));
    EXPECT_TRUE(Drawn(*shot, badge, {0.12f, 0.85f}, Palette::Ink));
    auto& adBadge = Part(*undoLook, "Badge");
    // The top-up look is a disabled one, drawn at its 0.8 opacity.
    EXPECT_TRUE(Drawn(*shot, adBadge, {0.95f, 0.5f}, Palette::Red, 0.8f));
    EXPECT_TRUE(Drawn(*shot, static_cast<Engine::UI::RectTransform&>(*adBadge.Find("AdIcon")), {0.15f, 0.85f},
                      Palette::White, 0.8f));
    for (const auto* b : buttons) {
        const auto outer = Box(RectOf(*b));
        const auto inner = Box(Part(*b->CurrentLook(), "Badge"));
        EXPECT_GE(inner[0].x, outer[0].x - 0.5f) << b->AnalyticsName();
        EXPECT_LE(inner[1].x, outer[1].x + 0.5f) << b->AnalyticsName();
        EXPECT_LE(inner[1].y, outer[1].y + 0.5f) << b->AnalyticsName();
    }

    // A tap on the hint button's icon spends a hint: the row places the hit target too.
    const Vector2 at = Centre(Part(*hintLook, "Background"));
    for (auto kind : {Engine::WindowEvent::Kind::PointerDown, Engine::WindowEvent::Kind::PointerUp}) {
        Engine::WindowEvent e{kind};
        e.x = at.x;
        e.y = at.y;
        window.Inject(e);
        pump.Step(Frame);
    }
    EXPECT_EQ(hints.HintsCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Devices, BoosterBarLayout,
                         ::testing::Values(Device{"phone-portrait", false}, Device{"phone-portrait", true},
                                           Device{"tablet-portrait", false}, Device{"tablet-portrait", true},
                                           Device{"tablet-landscape", false}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.Profile) + (info.param.Small ? "Small" : "");
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::Boosters
