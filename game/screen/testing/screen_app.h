#pragma once
// The app's table under a game screen opened with chosen services: the app
// deals the table and opens its own game screen; the test then opens a
// second game screen window (its own canvas, windows manager and event
// system, as the scene makes them) over the same game, rules engine and
// table with the services and hooks it wants, and hides the scene's one.
// Tests drive it only through window events and frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/coins/coins_controller.h"
#include "game/rules/hints/hint_provider.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/session/core/game_mode_provider.h"
#include "game/table/widgets/new_hint_message.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::GameScreen::Testing {

namespace fs = std::filesystem;

class ScreenApp : public App::Testing::TableApp {
protected:
    using Tweak = std::function<void(GameScreenServices&, GameScreenHooks&)>;

    void SetUp() override {
        TableApp::SetUp();
        Engine::UI::AttachCanvases(driver->Frames());
    }
    void TearDown() override {
        if (_languageChanged) SetLanguage("en");
        CloseScreen();
        pump.Step();
        jokers.reset();
        TableApp::TearDown();
        Quillfern::Core::ScreenUtils::Reset();
    }

    // The screen of another device: its size and insets, and its kind read afresh (an app reads
    // it once per run, and a phone never turns into a tablet), so that the canvases made next
    // take that device's reference resolution.
    void OnDevice(const std::string& profile) {
        UseProfile(profile);
        Resize(Engine::Screen::Width(), Engine::Screen::Height());
        Quillfern::Core::ScreenUtils::Reset();
    }

    // The app's language (the app started first when it is not running); English again after the test.
    void SetLanguage(const std::string& code) {
        if (!Scene()) StartApp();
        auto texts = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::LocalizationController>();
        ASSERT_NE(texts, nullptr);
        texts->SetLanguage(code);
        _languageChanged = true;
        pump.Step(Frame);
    }

    // Deals a Klondike table in `mode` and opens a game screen over it with the scene's
    // services changed by `tweak` (the joker provider and the coins are set beforehand).
    void OpenIn(Core::GameMode mode, const Tweak& tweak = nullptr, std::uint64_t seed = 424242) {
        CloseScreen();
        if (!Scene()) StartApp();
        auto modes = Quillfern::Core::ProjectContext::GetInstance<Session::GameModeProvider>();
        ASSERT_NE(modes, nullptr);
        modes->SetGameMode(mode);
        OpenTable(Klondike(seed));
        auto* ui = App::GameSceneUi::Current();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->GameScreen(), nullptr);
        GameScreenServices s = ui->GameScreen()->services;
        GameScreenHooks hooks = ui->GameScreen()->hooks;
        ui->GetGameObject().SetActive(false);

        Boosters::JokerProviderServices j;
        j.Game = &Game();
        j.Core = Scene()->CoreGameController();
        j.Table = &Table();
        j.Locker = &Scene()->InputLocker();
        j.Camera = Scene()->Camera();
        // Two jokers a game, whatever the mode.
        jokers = std::make_unique<Boosters::DefaultJokerProvider>(std::move(j));
        s.Jokers = jokers.get();
        s.Coins = Quillfern::Core::ProjectContext::GetInstance<Coins::CoinsController>().get();
        s.CurrentGameMode = mode;
        if (tweak) tweak(s, hooks);

        _canvas = Engine::UI::RectTransform::Create("TestGameScreenUI");
        _canvas->AddComponent<Engine::UI::Canvas>()->sortingOrder = App::GameSceneUi::CanvasOrder;
        auto scaler = _canvas->AddComponent<Engine::UI::CanvasScaler>();
        scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
        _canvas->AddComponent<Quillfern::UI::CanvasScalerUtil>();
        _canvas->AddComponent<Engine::UI::GraphicRaycaster>();
        Engine::UI::EventSystem::EnsureCurrent();
        _windows = _canvas->AddComponent<Quillfern::UI::WindowsManager>();
        _settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
        _template = GameScreenTemplates::BuildWindow();
        auto vc = _template->GetComponent<GameScreenVc>();
        vc->services = s;
        vc->hooks = hooks;
        _settings->phone.ViewControllers.push_back(vc);
        _settings->tablet.ViewControllers.push_back(vc);
        _windows->Initialize({_settings}, nullptr, nullptr);
        _screen = _windows->Open<GameScreenVc>();
        ASSERT_NE(_screen, nullptr);
        Settle();
    }
    void CloseScreen() {
        _screen = nullptr;
        if (_canvas) Engine::Destroy(*_canvas);
        if (_template) Engine::Destroy(*_template);
        _canvas.reset();
        _template.reset();
        _windows.reset();
    }

    GameScreenVc& Window() const { return *_screen; }
    Engine::UI::RectTransform* Part(const std::string& name) const {
        return static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(Window().GetTransform(), name));
    }
    Engine::Vector2 CentreOf(const Engine::UI::RectTransform& rect) const {
        const auto c = rect.GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void TapPart(const std::string& name) {
        auto* rect = Part(name);
        ASSERT_NE(rect, nullptr) << name;
        TapScreen(CentreOf(*rect));
        Settle();
    }
    [[nodiscard]] std::string Caption() const {
        return Window().HintMessage() ? Window().HintMessage()->Message() : std::string();
    }
    [[nodiscard]] std::string Text(const std::string& key) const { return Window().Text(key); }
    // A picture of the window under build/<config>/game/screen/screenshots/.
    void Shoot(const std::string& name) {
        pump.Step(Frame);
        auto picture = driver->Frames().Capture();
        ASSERT_NE(picture, nullptr);
        const fs::path dir = fs::path(HD_BUILD_DIR) / "game/screen/screenshots";
        fs::create_directories(dir);
        std::string error;
        EXPECT_TRUE(picture->WritePng((dir / (name + ".png")).string(), error)) << error;
    }

    std::unique_ptr<Boosters::IJokerProvider> jokers;

private:
    std::shared_ptr<Engine::GameObject> _canvas, _template;
    std::shared_ptr<Quillfern::UI::WindowsManager> _windows;
    std::shared_ptr<Quillfern::UI::UiSceneSettings> _settings;
    GameScreenVc* _screen = nullptr;
    bool _languageChanged = false;
};

}  // namespace Harrowdeck::GameScreen::Testing
