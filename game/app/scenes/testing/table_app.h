#pragma once
// The whole app on a headless window for table tests: the native SDK
// stand-in, real storage in a temporary folder, the composition root, and
// the game scene it opens. Tests drive it only through window events
// (pointer, resize, focus) and frames of a chosen length.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "engine/core/vector.h"
#include "engine/input/window_input.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/render/color.h"
#include "engine/render/headless_window_backend.h"
#include "engine/render/window_driver.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/root/start_application.h"
#include "game/app/root/testing/outside_answers.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "hd_source_dir.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App::Testing {

namespace fs = std::filesystem;
using Core::Vector3;

inline fs::path RulesDir() {
    return fs::path(HD_SOURCE_DIR) / "data/rules";
}
inline fs::path ArtDir() {
    return fs::path(HD_BUILD_DIR) / "data/art";
}

class TableApp : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        NativeSdkFixture::SetUp();
        // Ads answer at once: the stand-in's ad windows and banner strip would
        // cover the table and the buttons these tests tap (its own tests show them).
        Settings.Ads["window"] = false;
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::ProjectContext::ResetStatic();
        Quillfern::Core::ProjectContext::SetHost(nullptr);
        Quillfern::Core::ScreenUtils::Reset();
        UseProfile("phone-portrait");
        std::string error;
        ASSERT_TRUE(window.Open({"test", Engine::Screen::Width(), Engine::Screen::Height()}, error)) << error;
        driver = std::make_unique<Engine::WindowDriver>(pump.GetWorld(), window);
        driver->onResized = [](int w, int h) { Engine::Screen::SetSize(w, h); };
        Engine::Input::ConnectWindow(*driver, pump.GetWorld());
        pump.SetBeforeFrame([this] { AwaitOutsideAnswers(Sdk.get()); });
    }
    void TearDown() override {
        // The running scene goes first, while the native SDK is still installed: its windows
        // manager closes its windows on the way out and tells the native side which screen shows.
        LeaveRunningScene();
        Quillfern::Core::ProjectContext::ResetStatic();
        if (auto* root = ProjectContextHarrowdeck::Instance()) Engine::Destroy(root->GetGameObject());
        pump.Step();
        driver.reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
        NativeSdkFixture::TearDown();
        Quillfern::Native::WrapperContext::Reset();
    }

    // Swaps the running scene for an empty one and lets its objects go.
    void LeaveRunningScene() {
        if (!HarrowdeckSceneManager::IsSceneRegistered(ClosedScene))
            Engine::SceneManager::RegisterScene(ClosedScene, [] {});
        Engine::SceneManager::LoadScene(ClosedScene);
        pump.Step(Frame);
    }

    // The device's back key, pressed and let go over two frames.
    void PressBackKey() {
        Engine::WindowEvent e{Engine::WindowEvent::Kind::KeyDown};
        e.text = "Escape";
        window.Inject(e);
        pump.Step(Frame);
        e.kind = Engine::WindowEvent::Kind::KeyUp;
        window.Inject(e);
        pump.Step(Frame);
    }

    static void UseProfile(const std::string& name) { Engine::Screen::SetProfile(*Engine::FindDeviceProfile(name)); }

    // The new loop's menus (with the tab bar) on a device profile, in a language
    // (none: the device's); called from a fixture's SetUp, before the app starts.
    void UseNewLoopScreen(const std::string& profile, const std::optional<std::string>& language = std::nullopt) {
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
        Language = language;
        // The device kind is classified once per run: an earlier test's
        // phone must not stay the class of this test's tablet.
        Quillfern::Core::ScreenUtils::Reset();
        UseProfile(profile);
        Resize(Engine::Screen::Width(), Engine::Screen::Height());
    }

    // Starts the app and runs frames until a table is dealt: a first launch
    // lands on the tutorial's table, a later one plays on from the main menu
    // by a tap (continue when it offers it, else a new game).
    void StartApp() {
        StartAtMenu();
        // A first launch goes straight to the tutorial's table.
        if (GameSceneContext::Current() != nullptr) {
            Settle();
            return;
        }
        ASSERT_NE(MainMenu(), nullptr) << "the app did not open the main menu";
        const char* button = MainMenu()->ContinueVisible() ? "ContinueButton" : "NewGameButton";
        WaitUntilTheMenuTakesTapsOn(button);
        TapUi(*MainMenuPart(button));
        ASSERT_TRUE(pump.StepUntil([] { return GameSceneContext::Current() != nullptr; }, 600));
        Settle();
    }

    // Starts the app and runs frames until the main menu window is on screen.
    void StartAtMenu() {
        Install();
        RootSettings s;
        s.PersistentDataPath = (Folder / "data").string();
        s.LocalizationDir = fs::path(HD_SOURCE_DIR) / "data/localization";
        s.LocalizationBinaryDir = fs::path(HD_BUILD_DIR) / "data/localization/Binary";
        s.RulesDir = RulesDir();
        s.ArtDir = ArtDir();
        s.TemplatesDir = fs::path(HD_SOURCE_DIR) / "data/templates";
        s.ThemesCatalogFile = fs::path(HD_SOURCE_DIR) / "data/themes/catalog.json";
        s.AppVersion = "4.1.0";
        s.Language = Language;
        s.ServicesUrl = ServicesUrl;
        if (Audio) {
            s.Audio = Audio;
            s.SoundSettingsFile = fs::path(HD_SOURCE_DIR) / "data/sound/sound_settings.json";
            s.SoundsDir = fs::path(HD_BUILD_DIR) / "data/sounds";
        }
        StartApplication(s);
        ASSERT_TRUE(
            pump.StepUntil([] { return MainMenu() != nullptr || GameSceneContext::Current() != nullptr; }, 600));
        pump.Step(Frame);
    }

    // Frames until `done`, at most `frames` of them; a stand-in server answers between the
    // frames (every frame waits for the answers to what the app asked before it).
    bool RunUntilAnswered(const std::function<bool()>& done, int frames = 1800) {
        return done() || pump.StepUntil(done, frames, Frame);
    }

    // Starts the app and runs frames until the main menu is on screen; a first launch's
    // tutorial is finished at once and left for the menu.
    void StartAtMenuPastTheTutorial() {
        StartAtMenu();
        if (GameSceneContext::Current() == nullptr) return;
        Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>()->FinishTutorial();
        BackToMenu();
    }
    // Back to the menu as the table leaves it (what the game screen's back button calls), then
    // frames until the main menu is on screen.
    void BackToMenu() {
        auto navigator = Quillfern::Core::ProjectContext::GetInstance<Session::IMenuNavigator>();
        ASSERT_NE(navigator, nullptr) << "no way back to the menu is bound";
        navigator->GoToMenu(std::nullopt, "game_screen");
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 600)) << "the main menu did not come back";
        pump.StepFor(0.6);
    }
    // Taps the main menu's new-game button and runs frames until the new table is dealt.
    void NewGameFromTheMenu() {
        ASSERT_NE(MainMenu(), nullptr);
        WaitUntilTheMenuTakesTapsOn("NewGameButton");
        TapUi(*MainMenuPart("NewGameButton"));
        ASSERT_TRUE(pump.StepUntil([] { return GameSceneContext::Current() != nullptr; }, 600))
            << "the new-game button did not open the table";
        Settle();
    }

    // The main menu window when it is the menu scene's top window and shown.
    static Menus::MainScreenViewController* MainMenu() {
        auto* menu = MenuSceneContext::Current();
        auto* windows = menu ? menu->Windows() : nullptr;
        auto* top = windows ? dynamic_cast<Menus::MainScreenViewController*>(windows->GetTop()) : nullptr;
        return top && top->IsShown() && top->IsSubscribed() ? top : nullptr;
    }
    static Engine::UI::RectTransform* MainMenuPart(const char* name) {
        auto* menu = MainMenu();
        auto* part = menu ? Engine::FindDescendant(menu->GetTransform(), name) : nullptr;
        return part ? static_cast<Engine::UI::RectTransform*>(part) : nullptr;
    }
    // The object a tap at the middle of `rect` reaches first.
    static Engine::GameObject* FirstHitAt(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        Engine::UI::PointerEventData data;
        data.position = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        auto* events = Engine::UI::EventSystem::Current();
        const auto hits = events ? events->RaycastAll(data) : std::vector<Engine::UI::RaycastResult>{};
        return hits.empty() ? nullptr : hits.front().gameObject.Get().get();
    }
    static bool IsUnder(const Engine::GameObject* object, const Engine::Component& root) {
        for (const Engine::Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent())
            if (at == &root.GetTransform()) return true;
        return false;
    }
    // A tap on `part` reaches it: the part shows, its button takes clicks, and nothing (a fade,
    // a popup, a window opened late, the input lock's block of the windows) lies over its middle.
    static bool TakesTaps(const Engine::UI::RectTransform& part) {
        if (!part.GetGameObject().ActiveInHierarchy()) return false;
        if (auto button = part.GetGameObject().GetComponent<Engine::UI::Button>(); button && !button->IsInteractable())
            return false;
        return IsUnder(FirstHitAt(part), part);
    }
    // The main menu is the shown top window and takes a tap on its part `name`.
    static bool MenuTakesTapsOn(const char* name) {
        auto* part = MainMenuPart(name);
        return part != nullptr && TakesTaps(*part);
    }
    // Frames until the main menu takes a tap on its part `name` (see MenuTakesTapsOn), the
    // native side's answers taken between them.
    void WaitUntilTheMenuTakesTapsOn(const char* name) {
        ASSERT_TRUE(RunUntilAnswered([name] { return MenuTakesTapsOn(name); }, 1800))
            << "the main menu never took a tap on " << name;
    }
    // One pointer event at a screen point, then a frame.
    void SendScreen(Engine::WindowEvent::Kind kind, Engine::Vector2 at) {
        Engine::WindowEvent e{kind};
        e.x = at.x;
        e.y = at.y;
        window.Inject(e);
        pump.Step(Frame);
    }
    // A press and release at a screen point, a frame after each.
    void TapScreen(Engine::Vector2 at) {
        SendScreen(Engine::WindowEvent::Kind::PointerDown, at);
        SendScreen(Engine::WindowEvent::Kind::PointerUp, at);
    }
    // A mouse click as short as a real one: press and release arrive in the same frame.
    void ClickScreen(Engine::Vector2 at) {
        for (auto kind : {Engine::WindowEvent::Kind::PointerDown, Engine::WindowEvent::Kind::PointerUp}) {
            Engine::WindowEvent e{kind};
            e.x = at.x;
            e.y = at.y;
            window.Inject(e);
        }
        pump.Step(Frame);
    }
    // A press at `from`, `steps` moves a frame apart to `to`, and the release there.
    void SwipeScreen(Engine::Vector2 from, Engine::Vector2 to, int steps) {
        SendScreen(Engine::WindowEvent::Kind::PointerDown, from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            SendScreen(Engine::WindowEvent::Kind::PointerMove,
                       {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        SendScreen(Engine::WindowEvent::Kind::PointerUp, to);
    }
    // A tap (press and release) on the middle of a screen element.
    void TapUi(const Engine::UI::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        TapScreen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }

    // Closes the app as a player would (the running scene is left, the root and the SDK go),
    // then starts it again over the same data folder and waits for its table.
    void RestartApp() {
        QuitApp();
        StartApp();
    }
    // Ends the app as its process would end (the running scene, the root and the SDK go); the
    // data folder stays for the next start.
    void QuitApp() {
        LeaveRunningScene();
        if (Sdk) Sdk->WaitIdle();
        Quillfern::Core::ProjectContext::ResetStatic();
        if (auto* root = ProjectContextHarrowdeck::Instance()) Engine::Destroy(root->GetGameObject());
        pump.Step(Frame);
        Quillfern::Core::MainThreadDispatcher::Clear();
        Sdk.reset();
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::ProjectContext::SetHost(nullptr);
    }
    static constexpr const char* ClosedScene = "ClosedApp";

    // Opens the game scene again with `settings` (a chosen game and deal) and waits for the deal.
    void OpenTable(GameSceneSettings settings) {
        if (settings.ArtDir.empty()) settings.ArtDir = ArtDir();
        GameSceneContext::Register(settings);
        Engine::SceneManager::LoadScene(GameSceneContext::SceneName);
        pump.Step(Frame);
        pump.Step(Frame);
        ASSERT_NE(Scene(), nullptr);
        Settle();
    }
    static GameSceneSettings Klondike(std::uint64_t seed) {
        GameSceneSettings s;
        s.RulesFile = RulesDir() / "klondike.json";
        s.Seed = seed;
        return s;
    }

    GameSceneContext* Scene() const { return GameSceneContext::Current(); }
    GameView::GameController& Table() const { return *Scene()->GameController(); }
    Core::GameBase& Game() const { return *Scene()->Game(); }
    GameView::CardView& ViewOf(const Core::Card* card) const { return *Table().Table().ViewOf(card); }

    // ---- window events ----
    Engine::Vector2 ToScreen(Vector3 world) const {
        const Engine::Vector3 p = Scene()->Camera()->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    void Send(Engine::WindowEvent::Kind kind, Vector3 world, double frame = Frame) {
        const Engine::Vector2 p = ToScreen(world);
        Engine::WindowEvent e{kind};
        e.x = p.x;
        e.y = p.y;
        window.Inject(e);
        pump.Step(frame);
    }
    void Tap(Vector3 world) {
        Send(Engine::WindowEvent::Kind::PointerDown, world);
        Send(Engine::WindowEvent::Kind::PointerUp, world);
    }
    // Presses at `from`, slides to `to` over half a second and lets go there.
    void Drag(Vector3 from, Vector3 to) {
        Send(Engine::WindowEvent::Kind::PointerDown, from);
        constexpr int Steps = 30;
        for (int i = 1; i <= Steps; ++i) {
            const float t = static_cast<float>(i) / Steps;
            Send(Engine::WindowEvent::Kind::PointerMove,
                 {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
        }
        Send(Engine::WindowEvent::Kind::PointerUp, to);
    }
    void Resize(int width, int height) {
        Engine::WindowEvent e{Engine::WindowEvent::Kind::Resized};
        e.width = width;
        e.height = height;
        window.Inject(e);
        pump.Step(Frame);
    }
    void LoseFocus() {
        window.Inject(Engine::WindowEvent{Engine::WindowEvent::Kind::FocusLost});
        pump.Step(Frame);
        window.Inject(Engine::WindowEvent{Engine::WindowEvent::Kind::FocusGained});
        pump.Step(Frame);
    }

    // ---- waiting and checking ----
    [[nodiscard]] bool Busy() const {
        auto& table = Table();
        if (table.CardsMover().IsAnimating || table.CardsMover().IsMoving || table.Runner().IsRunning() ||
            table.AutoFoundationStarted())
            return true;
        for (const auto& view : table.Table().Cards()) {
            if (view->IsMoving) return true;
        }
        return false;
    }
    // Runs frames until every card has landed and the piles' slides are over.
    // Presses the game screen's auto-solve button (shown once the table can be solved); false when it is not shown.
    bool TapAutoSolveButton() {
        auto* ui = GameSceneUi::Current();
        auto* screen = ui ? ui->GameScreen() : nullptr;
        auto* part =
            screen ? Engine::FindDescendant(screen->GetTransform(), GameScreen::GameScreenTemplates::AutoSolveButton)
                   : nullptr;
        auto* rect = dynamic_cast<Engine::UI::RectTransform*>(part);
        if (!rect || !rect->GetGameObject().ActiveInHierarchy()) return false;
        const auto c = rect->GetWorldCorners();
        TapScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        return true;
    }
    // Without automatic moves to the foundations (the player's setting off, or outside the new loop) a tap
    // that sends a card home ends there: the player then presses auto-solve.
    void AutoSolveIfStillOpen() {
        pump.StepFor(1.0);
        if (Game().Result == Core::GameResult::Won || Table().AutoFoundationStarted() || Game().IsAutoSolveStarted)
            return;
        EXPECT_TRUE(TapAutoSolveButton()) << "no auto-solve button";
    }
    void Settle() {
        // The game runs some frames after the scene loads (the table's fit and the start interstitial first).
        ASSERT_TRUE(pump.StepUntil([&] { return Scene() != nullptr && Scene()->Running(); }, 600))
            << "the game never ran";
        ASSERT_TRUE(pump.StepUntil([&] { return !Busy(); }, 3000)) << "the table never came to rest";
        pump.StepFor(0.5);
        ASSERT_FALSE(Busy());
    }
    // A tap that makes one move: the top card of a tableau pile that has a target, else the stock.
    void TapOneMove() {
        auto& controller = *Scene()->CoreGameController();
        for (Core::ICardsColumn* column : Game().Tableaux()) {
            Core::Card* top = column->TopCard();
            if (top == nullptr || !top->IsOpened() || !controller.CanTakeCard(top)) continue;
            auto move = column->GetMove(top);
            if (!move || controller.FindTarget(*move) == nullptr) continue;
            Tap(Table().Table().ColumnViewOf(column)->GetCardPosition(*top));
            return;
        }
        Tap(Table().Table().ColumnViewOf(Game().FirstWaste())->Position());
    }
    // One move by a tap, and the table at rest after it.
    void PlayOneMove() {
        TapOneMove();
        Settle();
    }

    // Every drawn card lies inside the safe area.
    void ExpectTableInsideTheSafeArea() const {
        const Engine::Rect safe = Engine::Screen::SafeArea();
        for (const auto& view : Table().Table().Cards()) {
            if (!view->IsActive()) continue;
            const Core::Vector3 p = view->Position();
            for (float dx : {-0.5f, 0.5f}) {
                for (float dy : {-0.7f, 0.7f}) {
                    const Engine::Vector2 s = ToScreen({p.x + dx, p.y + dy, 0});
                    EXPECT_GE(s.x, safe.x - 1) << view->Object().Name();
                    EXPECT_LE(s.x, safe.XMax() + 1) << view->Object().Name();
                    EXPECT_GE(s.y, safe.y - 1) << view->Object().Name();
                    EXPECT_LE(s.y, safe.YMax() + 1) << view->Object().Name();
                }
            }
        }
    }

    // Every card view stands where its model pile and place put it and shows its side.
    void ExpectViewsAgreeWithModel() const {
        auto& table = Table().Table();
        for (const Core::ICardsColumn* column : Game().ColumnProvider->GetColumns()) {
            const GameView::ColumnView* pile = table.ColumnViewOf(column);
            ASSERT_NE(pile, nullptr);
            for (const Core::Card* card : column->Cards()) {
                SCOPED_TRACE(testing::Message() << "pile " << column->Id() << " place " << card->Place());
                const GameView::CardView* view = table.ViewOf(card);
                ASSERT_NE(view, nullptr);
                const Vector3 slot = pile->GetCardPosition(*card);
                EXPECT_NEAR(view->Position().x, slot.x, 1e-3);
                EXPECT_NEAR(view->Position().y, slot.y, 1e-3);
                EXPECT_EQ(view->ShowsFace(), card->IsOpened());
                EXPECT_EQ(view->SortingLayerName(), GameView::CardView::SortingLayer);
                EXPECT_FALSE(view->IsMoving);
            }
        }
    }

    // The frame as the app draws it (the table, then the UI canvases over it), for looking at:
    // "<name>.png" in the build's screenshots folder.
    void Shoot(const std::string& name) {
        if (!_canvasesAttached) Engine::UI::AttachCanvases(driver->Frames());
        _canvasesAttached = true;
        WriteFrame(name);
    }
    // Steps a frame and writes what the frame renderer draws as "<name>.png" in the build's
    // screenshots folder.
    void WriteFrame(const std::string& name) {
        pump.Step(Frame);
        auto picture = driver->Frames().Capture();
        ASSERT_NE(picture, nullptr);
        const fs::path dir = fs::path(HD_BUILD_DIR) / "game/app/screenshots";
        fs::create_directories(dir);
        std::string error;
        EXPECT_TRUE(picture->WritePng((dir / (name + ".png")).string(), error)) << error;
    }

    // The colour drawn at a screen point (y up) on the next frame; the UI is in the frames once a
    // Shoot drew them.
    Engine::Color32 Pixel(Engine::Vector2 at) {
        pump.Step(Frame);
        return CapturedPixel(at);
    }
    // The colour drawn at `fx`, `fy` of the rect (0, 0 its lower left corner) on the next frame.
    Engine::Color32 PixelIn(const Engine::UI::RectTransform& rect, float fx, float fy) {
        pump.Step(Frame);
        const auto c = rect.GetWorldCorners();
        return CapturedPixel({c[0].x + (c[2].x - c[0].x) * fx, c[0].y + (c[2].y - c[0].y) * fy});
    }
    // The whole of the last frame drawn, as a screen area.
    [[nodiscard]] Engine::Rect FrameArea() const {
        const auto frame = driver->Frames().Capture();
        return {0, 0, static_cast<float>(frame->Width()), static_cast<float>(frame->Height())};
    }

    // The device language the app starts in (none: the default).
    std::optional<std::string> Language;
    // The back-end services' base address. Nothing listens on the discard port, so every request
    // fails at once, whatever else runs on the machine (the app's own default is a local port
    // that a stand-in server started by hand may hold).
    std::optional<std::string> ServicesUrl = "http://127.0.0.1:9";
    // The audio system the app plays the packaged sounds through; null: a silent one of its own, without clips.
    std::shared_ptr<Engine::AudioSystem> Audio;
    Engine::FramePump pump;
    Engine::HeadlessWindowBackend window;
    std::unique_ptr<Engine::WindowDriver> driver;

private:
    Engine::Color32 CapturedPixel(Engine::Vector2 at) const {
        const auto frame = driver->Frames().Capture();
        return frame->GetPixel(static_cast<int>(at.x), frame->Height() - 1 - static_cast<int>(at.y));
    }

    bool _canvasesAttached = false;
};

}  // namespace Harrowdeck::App::Testing
