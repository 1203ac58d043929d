#pragma once
// The running app with its game screen open, for end-to-end tests of the
// game screen: opens a deal in a chosen mode, finds the window's parts,
// taps them, and reads the panel, the caption and the scene's top window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/coins/coins_controller.h"
#include "game/rules/model/card.h"
#include "game/rules/model/cards_column.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/time_text.h"
#include "game/session/core/game_mode_provider.h"
#include "game/table/widgets/new_hint_message.h"
#include "game/table/widgets/numbers_formatter.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App::Testing {

namespace fs = std::filesystem;
using GameScreen::GameScreenVc;

// The app's service of type T, or null.
template <typename T>
std::shared_ptr<T> Service() {
    return Quillfern::Core::ProjectContext::GetInstance<T>();
}

class GameScreenApp : public TableApp {
protected:
    // The app draws its canvases over the table as the executable does.
    void SetUp() override {
        TableApp::SetUp();
        Engine::UI::AttachCanvases(driver->Frames());
    }

    // Starts the app, then opens a Klondike deal in `mode`.
    void OpenIn(Core::GameMode mode, std::uint64_t seed = 424242) {
        if (!Scene()) {
            StartApp();
            // The remote config and the ads side answer after start-up.
            Deliver();
        }
        auto modes = Quillfern::Core::ProjectContext::GetInstance<Session::GameModeProvider>();
        ASSERT_NE(modes, nullptr);
        modes->SetGameMode(mode);
        OpenTable(Klondike(seed));
        ASSERT_NE(GameSceneUi::Current(), nullptr);
        ASSERT_NE(GameSceneUi::Current()->GameScreen(), nullptr);
    }
    GameScreenVc& Window() const { return *GameSceneUi::Current()->GameScreen(); }

    Engine::UI::RectTransform* Part(const std::string& name) const {
        auto* part = Engine::FindDescendant(Window().GetTransform(), name);
        return static_cast<Engine::UI::RectTransform*>(part);
    }
    // The screen point at the centre of a window part.
    Engine::Vector2 CentreOf(const std::string& name) const {
        auto* rect = Part(name);
        EXPECT_NE(rect, nullptr) << name;
        if (!rect) return {};
        const auto c = rect->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void TapPart(const std::string& name) {
        TapScreen(CentreOf(name));
        Settle();
    }
    [[nodiscard]] std::string Caption() const {
        return Window().HintMessage() ? Window().HintMessage()->Message() : std::string();
    }
    // The panel's texts are the rules engine's values in the panel's own format.
    void ExpectPanelMatchesTheRulesEngine() const {
        auto* stats = Window().Stats();
        ASSERT_NE(stats, nullptr);
        const auto& s = Game().Stats;
        const auto& services = Window().Services();
        const auto kind =
            GameScreen::ChooseStatsPanel(services.CurrentGameMode, services.NewLoopOn, services.ShopEnabled);
        if (kind != GameScreen::StatsPanelKind::Default) {
            EXPECT_EQ(stats->ScoreText(), kind == GameScreen::StatsPanelKind::NHSVariables2
                                              ? Widgets::NumbersFormatter::GetFormattedScoreMono(s.Score)
                                              : Widgets::NumbersFormatter::GetFormattedNumber(s.Score));
            EXPECT_EQ(stats->MovesText(), "<mspace=0.7em>" + std::to_string(s.MovesCount));
            EXPECT_EQ(stats->TimeText(), GameScreen::FloatExtension::ConvertToMMSS_Monospaced(s.TimeInSeconds));
        } else {
            EXPECT_EQ(stats->ScoreText(), "Score: " + Widgets::NumbersFormatter::GetFormattedNumber(s.Score));
            EXPECT_EQ(stats->MovesText(), "Moves: " + std::to_string(s.MovesCount));
            EXPECT_EQ(stats->TimeText(), "Time: " + GameScreen::FloatExtension::ConvertToMMSS(s.TimeInSeconds));
        }
    }
    // The scene's top window as `W`, or null.
    template <typename W>
    static W* Top() {
        auto* ui = GameSceneUi::Current();
        return ui && ui->Windows() ? dynamic_cast<W*>(ui->Windows()->GetTop()) : nullptr;
    }
    // Taps the middle of a part of `window` (a popup over the screen) and lets it close.
    void TapIn(Engine::Component& window, const std::string& name) {
        auto* part = Engine::FindDescendant(window.GetTransform(), name);
        ASSERT_NE(part, nullptr) << name;
        const auto c = static_cast<Engine::UI::RectTransform*>(part)->GetWorldCorners();
        TapScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        // Not settled: the tap may start a new deal.
        pump.StepFor(0.5);
    }
    // Starts the app with coins on (the new loop with a shop variant) and waits until the remote
    // config has switched them on.
    void StartWithCoins() {
        Settings.Config = {{"shop_variant", "1"}};
        StartApp();
        ASSERT_TRUE(pump.StepUntil(
            [&] {
                Sdk->WaitIdle();
                Quillfern::Core::MainThreadDispatcher::DrainQueue();
                auto coins = Service<Coins::CoinsController>();
                return coins && coins->CoinsEnabled();
            },
            600))
            << "coins did not come on";
    }
    // Lets the stand-in's answers (ads, videos) reach the app.
    void Deliver(int rounds = 4) {
        for (int i = 0; i < rounds; ++i) {
            Sdk->WaitIdle();
            Quillfern::Core::MainThreadDispatcher::DrainQueue();
            pump.Step(Frame);
        }
    }
    // Runs frames until the game scene is loaded again with a fresh deal.
    void WaitForAFreshDeal() {
        ASSERT_TRUE(pump.StepUntil(
            [&] {
                Sdk->WaitIdle();
                return Scene() && Scene()->GameController() && GameSceneUi::Current() &&
                       GameSceneUi::Current()->GameScreen() && Game().Moves.empty() &&
                       Game().State() != Core::GameState::Finished;
            },
            600));
        Settle();
    }
    [[nodiscard]] const Core::Card* JokerOnTable() const {
        for (const Core::ICardsColumn* tableau : Game().Tableaux()) {
            for (const Core::Card* card : tableau->Cards()) {
                if (card->IsJoker()) return card;
            }
        }
        return nullptr;
    }
    // Writes the frame on screen to build/<config>/game/app/screenshots/<name>.png.
    void Shoot(const std::string& name) { WriteFrame(name); }
};

}  // namespace Harrowdeck::App::Testing
