// The main menu window on a test screen with the game's texts: what it
// shows for each default mode, save and score, that its buttons start and
// continue games through the menu scene only after the click sound, the
// tab bar's navigation, the back key, and screenshots in English and Arabic.

#include "game/menus/main/main_screen_vc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/menus/main/main_screen_template.h"
#include "game/menus/main/menu_scene_port.h"
#include "game/menus/testing/menu_screen.h"
#include "game/save/save_validator.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/testing/app_stores.h"

namespace Harrowdeck::Menus {
namespace {

using Quillfern::UI::TabBarButtonType;

// Records what the window asks of the menu scene; the fade completes at once.
class RecordingScene final : public IMenuScene {
public:
    void StartNewDefaultModeGame(const std::string& placement) override { Calls.push_back("new " + placement); }
    bool ContinueGame() override {
        Calls.push_back("continue");
        return true;
    }
    void FadeIn(std::function<void()> onFaded) override {
        Calls.push_back("fade in");
        if (onFaded) onFaded();
    }
    void FadeOut() override { Calls.push_back("fade out"); }
    void CancelDelayedShowCrossPromo() override {}
    void DelayedTryShowCrossPromo(bool) override {}
    bool OpenCalendar() override {
        Calls.push_back("calendar");
        return true;
    }
    void OpenMe() override { Calls.push_back("me"); }
    void GoToBackground() override { Calls.push_back("background"); }
    [[nodiscard]] std::string CurrentUIPlacement() const override { return "main_screen"; }
    void OpenSettings() override { Calls.push_back("settings"); }
    void OpenAwards() override { Calls.push_back("awards"); }
    std::vector<std::string> Calls;
};

struct MainScreen : Testing::MenuScreen {
    Session::Testing::AppStores stores;
    Session::Testing::FixedAbTests ab;
    std::shared_ptr<RecordingScene> scene = std::make_shared<RecordingScene>();
    std::unique_ptr<Session::HighScoresGameSession> session;
    std::shared_ptr<Session::HighScoreProvider> highScores;
    std::shared_ptr<Session::GameModeProvider> modes = std::make_shared<Session::GameModeProvider>(ab);
    bool saveValid = false;
    std::shared_ptr<Utils::SaveValidator> validator;
    std::shared_ptr<Engine::GameObject> windowTemplate;

    explicit MainScreen(bool newLoop = false, int w = 375, int h = 812, const std::string& language = "en",
                        bool tablet = false)
        : MenuScreen(w, h, language) {
        Engine::Screen::SetSize(w, h);
        ab.Group = newLoop ? Session::NewLoopGroup::ab_newloop_on : Session::NewLoopGroup::ab_newloop_off;
        session = std::make_unique<Session::HighScoresGameSession>(stores.sessionStore, stores.values, stores.settings);
        highScores =
            std::make_shared<Session::HighScoreProvider>(*session, stores.recordStore, stores.values, stores.clock);
        highScores->InitInternal(nullptr);
        Utils::SaveValidator::Sources sources;
        sources.DefaultGameMode = [this] { return modes->DefaultGameMode(); };
        sources.HighScoreCurrentStage = [] { return 2; };
        sources.HighScoreFinished = [this] { return !saveValid; };
        sources.GetRandomSaveKey = [] { return std::string("random"); };
        sources.GetSave = [this](const std::string&) -> std::optional<Core::Data::GameSave> {
            if (!saveValid) return std::nullopt;
            Core::Data::GameSave save;
            save.GameWasStarted = true;
            save.GameModeInt = static_cast<std::int32_t>(modes->DefaultGameMode());
            save.ResultInt = static_cast<std::int32_t>(Core::GameResult::NoResult);
            return save;
        };
        validator = std::make_shared<Utils::SaveValidator>(std::move(sources));
        data.more.push_back([this](Testing::MenuTestRoot& root) {
            root.Add<IMenuScene>(scene);
            root.Add<Session::GameModeProvider>(modes);
            root.Add<Session::HighScoreProvider>(highScores);
            root.Add<Utils::SaveValidator>(validator);
            root.Add<Session::IAbTests>(std::shared_ptr<Session::IAbTests>(std::shared_ptr<void>(), &ab));
        });
        windowTemplate = MakeMainScreenTemplate(tablet);
        auto vc = windowTemplate->GetComponent<MainScreenViewController>();
        settings->phone.ViewControllers.insert(settings->phone.ViewControllers.begin(), vc);
        templates.push_back(windowTemplate);
    }

    MainScreenViewController* Open() {
        validator->Validate();
        auto* window = MainScreenViewController::OpenIn(*manager, {windowTemplate});
        Step();
        Step();
        return window;
    }
    [[nodiscard]] Engine::UI::RectTransform& Part(MainScreenViewController& window, const char* name) const {
        auto* part = Engine::FindDescendant(window.GetTransform(), name);
        EXPECT_NE(part, nullptr) << name;
        return static_cast<Engine::UI::RectTransform&>(*part);
    }
    [[nodiscard]] std::string TextOf(MainScreenViewController& window, const char* name) const {
        auto text = Part(window, name).GetGameObject().GetComponent<Engine::UI::Text>();
        return text ? text->GetText() : std::string();
    }
    void Tap(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
};

TEST(MainScreenWindow, ShowsContinueAndTheHighScoreByModeSaveAndScore) {
    struct Case {
        const char* what;
        bool newLoop;
        bool saveValid;
        int totalScore;
        bool continueShown;
        bool panelShown;
        bool captionShown;
        std::string score;
    };
    const Case cases[] = {
        {"random mode without a save", false, false, 0, false, false, false, ""},
        {"random mode with a valid save", false, true, 0, true, false, false, ""},
        {"new loop off hides the score whatever it is", false, false, 1200, false, false, false, ""},
        {"high-score mode with no score yet", true, false, 0, false, false, false, ""},
        {"high-score mode with a run to go on", true, true, 1200, true, true, true, "1,200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MainScreen screen(c.newLoop);
        screen.saveValid = c.saveValid;
        screen.highScores->LoadHighScore();
        screen.highScores->SetTotalScore(c.totalScore);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(screen.TextOf(*window, "Title"), "Solitaire");
        EXPECT_EQ(window->ContinueVisible(), c.continueShown);
        EXPECT_EQ(window->HighscoreVisible(), c.panelShown);
        EXPECT_EQ(screen.Part(*window, "AllTimeScore").GetGameObject().ActiveSelf(), c.captionShown);
        EXPECT_EQ(window->HighscoreText(), c.score);
        if (c.panelShown) {
            EXPECT_EQ(screen.TextOf(*window, "HighscoreText"), c.score);
        }
        // The new-game button stands alone in its single colours, else in its normal ones.
        const auto back = screen.Part(*window, "NewGameButton")
                              .GetGameObject()
                              .GetComponent<MainScreenBigButton>()
                              ->_colorSettings[c.continueShown ? 0 : 1]
                              .backColor;
        auto* image = Engine::FindPart<Engine::UI::Image>(
            *screen.Part(*window, "NewGameButton").GetGameObject().GetComponent<MainScreenBigButton>(), "Back");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetColor(), back);
    }
}

TEST(MainScreenWindow, NewGameAndContinueStartOnlyOnceTheClickSoundHasEnded) {
    MainScreen screen;
    screen.saveValid = true;
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    screen.Tap(screen.Part(*window, "NewGameButton"));
    EXPECT_TRUE(screen.scene->Calls.empty()) << "started before the click sound ended";
    EXPECT_EQ(screen.data.playback.Played.size(), 1u);
    screen.data.playback.FinishAll();
    screen.Tap(screen.Part(*window, "ContinueButton"));
    screen.data.playback.FinishAll();
    EXPECT_EQ(screen.scene->Calls, (std::vector<std::string>{"new main_screen_new_game", "continue"}));
    EXPECT_EQ(screen.data.Actions(), (std::vector<std::pair<std::string, std::string>>{
                                         {"new_game", "main_screen"}, {"continue_game", "main_screen"}}));
    EXPECT_EQ(screen.data.navigator->Placement, "main_screen");
}

TEST(MainScreenWindow, TheTabBarLeavesForTheOtherTabsBehindTheFade) {
    MainScreen screen;
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    window->OnTabBarButtonClick(TabBarButtonType::Main);
    EXPECT_TRUE(screen.scene->Calls.empty());
    EXPECT_TRUE(screen.data.playback.Played.empty());

    window->OnTabBarButtonClick(TabBarButtonType::DailyChallenge);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(screen.scene->Calls, (std::vector<std::string>{"fade in", "calendar", "fade out"}));
    EXPECT_EQ(screen.data.Actions().back(), (std::pair<std::string, std::string>{"dc_tab", "main_screen"}));
    EXPECT_EQ(screen.data.navigator->Placement, "daily_challenge");
}

TEST(MainScreenWindow, TheBackKeyWaitsTwoFramesAndTheAwardsBlocker) {
    MainScreen screen;
    auto* window = MainScreenViewController::OpenIn(*screen.manager, {screen.windowTemplate});
    ASSERT_NE(window, nullptr);
    window->GoToBackground();
    EXPECT_TRUE(screen.scene->Calls.empty()) << "the back key counted right after the window was enabled";
    screen.Step();
    screen.Step();
    window->SetTouchBlockerActive(true);
    window->GoToBackground();
    EXPECT_TRUE(screen.scene->Calls.empty()) << "the back key counted under the awards blocker";
    window->SetTouchBlockerActive(false);
    window->GoToBackground();
    EXPECT_EQ(screen.scene->Calls, (std::vector<std::string>{"background"}));
}

// Screenshots for looking at: phone portrait (with the Me tab) and tablet landscape (with the
// navigation bar), English and Arabic (mirrored).
TEST(MainScreenWindow, IsDrawnOnPhonesAndTabletsInEnglishAndArabic) {
    struct Shot {
        const char* name;
        int width, height;
        bool tablet;
        const char* language;
    };
    const Shot shots[] = {{"MainMenu-phone-en", 375, 812, false, "en"},
                          {"MainMenu-phone-ar", 375, 812, false, "ar"},
                          {"MainMenu-tablet-en", 1082, 812, true, "en"},
                          {"MainMenu-tablet-ar", 1082, 812, true, "ar"}};
    for (const auto& s : shots) {
        SCOPED_TRACE(s.name);
        MainScreen screen(true, s.width, s.height, s.language, s.tablet);
        if (!s.tablet) {
            auto me = std::make_shared<MeButtonProvider>();
            me->Init(true);
            screen.data.more.push_back([me](Testing::MenuTestRoot& root) { root.Add<MeButtonProvider>(me); });
        }
        screen.saveValid = true;
        screen.highScores->LoadHighScore();
        screen.highScores->SetTotalScore(12480);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        screen.RunFor(0.3f);
        // Arabic mirrors the navigation bar (awards on the right) and the tabs (home on the right).
        const char* first = s.tablet ? "AwardsButton" : "tab_bar_main(Clone)";
        auto* part = Engine::FindDescendant(window->GetTransform(), first);
        ASSERT_NE(part, nullptr) << first;
        const auto corners = static_cast<Engine::UI::RectTransform*>(part)->GetWorldCorners();
        const bool onTheRight = corners[0].x > static_cast<float>(s.width) / 2;
        EXPECT_EQ(onTheRight, std::string(s.language) == "ar");
        auto shot = Engine::UI::Testing::CaptureCanvases(s.width, s.height);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, s.name, error)) << error;
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
