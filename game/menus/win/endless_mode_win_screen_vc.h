#pragma once
// The win screens of a won high-score game. EndlessModeWinScreenVcNHS is the
// one the game opens: the run's total, whether it beat one of the player's
// period records (the title names the longest period beaten), a table of the
// four period records with the difference to each, a new-game button (a new
// run in the same scene) and a main button. EndlessModeWinScreenVc is the
// older screen: the total against the all-time record only, in one of two
// layouts (with the tournaments widget: the scrolled layout of the other win
// screens; without: three nodes that slide in around the table's picture).
// Parts are found by object name when the window is created.

#include <utility>
#include <vector>

#include "game/menus/win/win_screen_vc.h"
#include "game/session/stages/high_score_period.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI
namespace Harrowdeck::Session {
class HighScoreProvider;
}

namespace Harrowdeck::Menus {

class EndlessModeWinScreenAnimation;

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

// What both high-score screens share: the run's provider, the screen id
// ("new_highscore" or "no_highscore" once filled), the rays' scale, the two
// buttons and the analytics.
class HighScoreWinScreenBase : public WinScreenVcBase {
public:
    static constexpr const char* DealKey = "deal_number";
    static constexpr float RaysScalePhone = 0.55f;
    static constexpr float RaysScalePhoneLong = 0.65f;
    static constexpr float RaysScaleTabletPortrait = 0.85f;
    static constexpr float RaysScaleTabletLandscape = 0.75f;

    [[nodiscard]] std::string ScreenId() const override { return _screen; }
    [[nodiscard]] bool HighscoreBeaten() const { return _highscoreBeaten; }
    // Tablets by orientation; phones wider than 0.56 the phone scale, else the long-phone one.
    [[nodiscard]] float RaysScale() const;
    [[nodiscard]] Core::GameMode Mode() const override { return Core::GameMode::HighScore; }

protected:
    explicit HighScoreWinScreenBase(std::string screen) : _screen(std::move(screen)) {}

    void OnInit() override;
    void SendWinScreenShownEvent() override;
    void SendWinScreenActionEvent(const std::string& action) override;
    void SetDefaultScreenType() override;
    // The "best_score_scroll" the action events report.
    [[nodiscard]] virtual bool BestScoreScrolled() const = 0;
    // "deal_number" with the deal's number.
    [[nodiscard]] std::string DealText() const;
    void SetBeaten(bool beaten);
    // The scrolled layout: the picture's frame, the spacings, the top edge clear.
    void PrepareScrolledLayout();
    void PlayResultSound() const;
    // The first steps of a way out: the action event, the click, the placement, unsubscribed.
    void Leave(const std::string& action);
    void OnNewGameButtonClick();
    void OnMainButtonClick();

    std::shared_ptr<Session::HighScoreProvider> _provider;
    Engine::UI::Image* _topGradient = nullptr;

private:
    std::string _screen;
    bool _highscoreBeaten = false;
};

class EndlessModeWinScreenVcNHS : public HighScoreWinScreenBase {
public:
    static constexpr const char* GameCompletedKey = "win_screen_title_game_completed";

    EndlessModeWinScreenVcNHS() : HighScoreWinScreenBase("endless_mode_win_screen_nhs") {}

    // The win-screen title key of a period.
    [[nodiscard]] static const char* TitleKey(Session::HighScorePeriod period);

    void Open(const WinScreenSettings& settings) override;

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void HideLogic(Quillfern::UI::Callback onComplete) override;
    // A beaten record starts the particles once, as the picture nears its frame.
    void OnFlyInParticle() override {
        if (HighscoreBeaten()) OnPlayParticles();
    }
    // The first frame past the fly-in's particle offset: the particles start (once).
    void OnPlayParticles();
    void OnDestroyed() override;
    [[nodiscard]] const char* ScrollTargetName() const override { return "Stats"; }
    [[nodiscard]] bool BestScoreScrolled() const override { return IsTargetRectShown(); }

private:
    void Fill();

    bool _particlesRequested = false;
    Engine::UI::Text* _dealText = nullptr;
    Engine::UI::Text* _scoreText = nullptr;
    Engine::UI::Text* _recordText = nullptr;
    Engine::GameObject* _highscoreIcon = nullptr;
    Engine::GameObject* _rays = nullptr;
    NHSStats* _stats = nullptr;
};

// The older screen's layout without widgets on a tablet in one orientation.
struct TabletLayoutSettings {
    Quillfern::UI::QuillScreenOrientation orientation = Quillfern::UI::QuillScreenOrientation::Portrait;
    // The final vertical position of each node, top first.
    std::vector<float> positions;
    float middleNodeHeight = 0;
    float gameViewHeight = 0;
};

class EndlessModeWinScreenVc final : public HighScoreWinScreenBase {
public:
    static constexpr const char* NewRecordKey = "win_screen_new_record";
    static constexpr const char* ScoreKey = "game_score";
    static constexpr Engine::Vector2 PhonePositions{-65, 16};
    static constexpr Engine::Vector2 PhoneLongPositions{-101, 52};
    static constexpr Engine::Vector2 ShadowMultipliers{1.216f, 1.272f};

    // One entry per orientation a tablet can take (template data).
    std::vector<TabletLayoutSettings> _tabletLayoutSettings;

    EndlessModeWinScreenVc() : HighScoreWinScreenBase("endless_mode_win_screen") {}

    void Open(const WinScreenSettings& settings) override;
    void PlayAnimations(std::function<void()> onComplete) override;
    // The layout with the tournaments widget (a tournament is on and visible).
    [[nodiscard]] bool IsWidgets() const { return _isWidgets; }
    // The nodes' final vertical positions (top, bottom).
    [[nodiscard]] std::pair<float, float> GetFinalPositions() const;
    [[nodiscard]] EndlessModeWinScreenAnimation* NodeAnimation() const { return _nodeAnimation; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void HideLogic(Quillfern::UI::Callback onComplete) override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void OnDestroyed() override;
    [[nodiscard]] const char* ScrollTargetName() const override { return "Head"; }
    // The older screen reports no scroll.
    [[nodiscard]] bool BestScoreScrolled() const override { return false; }

private:
    void SetIsWidgets();
    // The layout with the tournaments widget (active) or the one without.
    void SetWidgetsActive(bool active);
    void SetHighscoreIconsActive(bool active);
    void SetRaysActive(bool active);
    void OnLanguageChange();
    void SetRecordText();
    // The scrolled layout: the picture's frame, the spacings, the top edge clear.
    void InitWidgets();
    void InitNoWidgets();
    // The nodes have come to rest: the popups follow.
    void OnHighscoreAnimationComplete() { TryShowPopups(); }
    void ResizeLayout(Quillfern::UI::QuillScreenOrientation orientation);
    void SetRaysScale();
    void ReleasePictures();

    bool _isWidgets = false;
    bool _nodesPrepared = false;
    std::vector<Engine::UI::Button*> _newGameButtons, _mainButtons;
    std::vector<Engine::UI::RawImage*> _gameViews;
    std::vector<Engine::UI::Text*> _dealTexts, _scoreTexts, _recordTexts;
    std::vector<Engine::GameObject*> _highscoreIcons, _rays;
    Engine::GameObject* _widgetsRoot = nullptr;
    Engine::GameObject* _defaultRoot = nullptr;
    Engine::UI::RectTransform* _gameViewFake = nullptr;
    Engine::UI::RectTransform* _gameViewRoot = nullptr;
    Engine::UI::RectTransform* _middleNode = nullptr;
    Engine::UI::RectTransform* _defaultShadow = nullptr;
    std::vector<Engine::UI::RectTransform*> _nodes;
    WinScreenTransitionAnimation* _transitionAnimationNoWidgets = nullptr;
    EndlessModeWinScreenAnimation* _nodeAnimation = nullptr;
    Engine::CallbackList<>::Token _nodesToken = 0;
    Quillfern::Core::Subscription _languageChange;
};

}  // namespace Harrowdeck::Menus
