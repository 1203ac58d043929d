#pragma once
// The win screen of a won high-score game: the run's total, whether it beat
// one of the player's period records (the title names the longest period
// beaten), a table of the four period records with the difference to each,
// a new-game button (a new run in the same scene) and a main button.
// Parts are found by object name when the window is created.

#include <vector>

#include "game/menus/win/win_screen_vc.h"
#include "game/session/stages/high_score_period.h"

namespace Engine::UI {
class Image;
}
namespace Harrowdeck::Session {
class HighScoreProvider;
}

namespace Harrowdeck::Menus {

// One row of the records table.
struct NHSHighscoreCell {
    Session::HighScorePeriod period = Session::HighScorePeriod::Day;
    Engine::UI::Text* score = nullptr;
    Engine::UI::Text* diff = nullptr;
    Engine::GameObject* diffPanel = nullptr;
};

// The period-records table: each cell shows the larger of the total and the
// period's record, and the difference (its panel only when the total is above).
class NHSStats : public Engine::Behaviour {
public:
    std::vector<NHSHighscoreCell> _cells;

    void Init(const Session::HighScoreProvider* provider) { _highScoreProvider = provider; }
    void SetScores(std::int32_t totalScore);
    [[nodiscard]] std::int32_t GetPeriodScore(Session::HighScorePeriod period) const;

protected:
    void Awake() override;

private:
    const Session::HighScoreProvider* _highScoreProvider = nullptr;
};

class EndlessModeWinScreenVcNHS : public WinScreenVcBase {
public:
    static constexpr const char* DealKey = "deal_number";
    static constexpr const char* GameCompletedKey = "win_screen_title_game_completed";
    static constexpr float RaysScalePhone = 0.55f;
    static constexpr float RaysScalePhoneLong = 0.65f;
    static constexpr float RaysScaleTabletPortrait = 0.85f;
    static constexpr float RaysScaleTabletLandscape = 0.75f;

    // The win-screen title key of a period.
    [[nodiscard]] static const char* TitleKey(Session::HighScorePeriod period);

    [[nodiscard]] std::string ScreenId() const override { return _screen; }
    void Open(const WinScreenSettings& settings) override;
    [[nodiscard]] bool HighscoreBeaten() const { return _highscoreBeaten; }
    [[nodiscard]] float RaysScale() const;
    [[nodiscard]] Core::GameMode Mode() const override { return Core::GameMode::HighScore; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void HideLogic(Quillfern::UI::Callback onComplete) override;
    // A beaten record starts the particles once, as the picture nears its frame.
    void OnFlyInParticle() override;
    void OnDestroyed() override;
    [[nodiscard]] const char* ScrollTargetName() const override { return "Stats"; }
    void SendWinScreenShownEvent() override;
    void SendWinScreenActionEvent(const std::string& action) override;
    void SetDefaultScreenType() override;

private:
    void Fill();
    void OnNewGameButtonClick();
    void OnMainButtonClick();

    bool _particlesRequested = false;

    std::shared_ptr<Session::HighScoreProvider> _provider;
    std::string _screen = "endless_mode_win_screen_nhs";
    bool _highscoreBeaten = false;
    Engine::UI::Text* _dealText = nullptr;
    Engine::UI::Text* _scoreText = nullptr;
    Engine::UI::Text* _recordText = nullptr;
    Engine::GameObject* _highscoreIcon = nullptr;
    Engine::GameObject* _rays = nullptr;
    Engine::UI::Image* _topGradient = nullptr;
    NHSStats* _stats = nullptr;
};

}  // namespace Harrowdeck::Menus
