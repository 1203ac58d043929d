#pragma once
// The top stats panels of the game screen: score, moves and time of the game
// in play, read from the rules engine after every move and every second.
//   StatsDefault         the classic panel with labelled texts ("Score: 1,250");
//   StatsDCLOVariables2  the newer panel of random, daily and event games (deal caption);
//   StatsNHSVariables2   the newer panel of the high-score mode (stage and score first).
// Each wraps the panel object made under the window's stats root and finds its
// texts there by name.

#include <memory>
#include <string>

#include "game/rules/model/card_enums.h"
#include "game/screen/game_screen_parts.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}
namespace Harrowdeck::Core {
class GameBase;
class CoreGameController;
}  // namespace Harrowdeck::Core

namespace Harrowdeck::GameScreen {

class GameScreenVc;

// Names of the panel parts the templates give and the panels look up.
struct StatsParts {
    static constexpr const char* Score = "ScoreText";
    static constexpr const char* Moves = "MovesText";
    static constexpr const char* Time = "TimeText";
    static constexpr const char* Deal = "DealText";
    static constexpr const char* Stage = "StageText";
    // The high-score panel's record to beat: its period ("Best today") and its score.
    static constexpr const char* LastHighScoreLabel = "LastHighScoreLabel";
    static constexpr const char* LastHighScore = "LastHighScoreText";
};

class StatsPanelBase : public IGameScreenStats {
public:
    StatsPanelBase(GameScreenVc& window, std::shared_ptr<Engine::GameObject> panel);
    ~StatsPanelBase() override;

    void Init() override;
    void Subscribe() override;
    void Unsubscribe() override;
    // Captions, labels and the stage line are written again in the new language, then the values.
    void OnLanguageChange() override;
    void TopLabelsShow() override { Refresh(); }
    void UpdatePadding() override {}
    [[nodiscard]] std::string ScoreText() const override;
    [[nodiscard]] std::string TimeText() const override;
    [[nodiscard]] std::string MovesText() const override;
    [[nodiscard]] Engine::GameObject& Object() const { return *_panel; }

    // Rewrites score, moves and time from the game's values.
    void Refresh();

protected:
    [[nodiscard]] virtual std::string FormatScore(int score) const = 0;
    [[nodiscard]] virtual std::string FormatMoves(int moves) const = 0;
    [[nodiscard]] virtual std::string FormatTime(int seconds) const = 0;
    // Texts written at Init and again on a language change (captions, labels, stage).
    virtual void InitStatic() {}

    GameScreenVc& _window;
    std::shared_ptr<Engine::GameObject> _panel;
    Engine::UI::Text* _score = nullptr;
    Engine::UI::Text* _moves = nullptr;
    Engine::UI::Text* _time = nullptr;

private:
    bool _inited = false;
    bool _subscribed = false;
    Quillfern::Core::Subscription _movesChanged, _secondsChanged, _moveFinished, _scoreChanged;
};

class StatsDefault final : public StatsPanelBase {
public:
    using StatsPanelBase::StatsPanelBase;

protected:
    void InitStatic() override;
    [[nodiscard]] std::string FormatScore(int score) const override;
    [[nodiscard]] std::string FormatMoves(int moves) const override;
    [[nodiscard]] std::string FormatTime(int seconds) const override;

private:
    std::string _scoreLabel, _movesLabel, _timeLabel;
};

class StatsDCLOVariables2 final : public StatsPanelBase {
public:
    using StatsPanelBase::StatsPanelBase;

protected:
    void InitStatic() override;
    [[nodiscard]] std::string FormatScore(int score) const override;
    [[nodiscard]] std::string FormatMoves(int moves) const override;
    [[nodiscard]] std::string FormatTime(int seconds) const override;
};

class NewHighScoreAnimationBase;

class StatsNHSVariables2 final : public StatsPanelBase {
public:
    // The record's period label is at most this wide (layout units), and this narrower when the
    // record's score is more than _OffsetHighScoreText wider than the label.
    static constexpr float _MaxWidthHighScoreLabel = 65;
    static constexpr float _NarrowWidthHighScoreLabel = 60;
    static constexpr float _MaxWidthHighScoreText = 75;
    static constexpr float _OffsetHighScoreText = 15;

    using StatsPanelBase::StatsPanelBase;

    // The celebration of a beaten record over this panel (set by the window), or null.
    [[nodiscard]] NewHighScoreAnimationBase* NHSBeatenAnimation() const { return _beaten; }
    void SetBeatenAnimation(NewHighScoreAnimationBase* animation) { _beaten = animation; }
    // The width of the period label from its own preferred width and the record score's.
    [[nodiscard]] static float HighScoreLabelWidth(float labelPreferredWidth, float scorePreferredWidth);
    // On phones, one frame later (the texts measured): FixHighScoreInstant.
    void FixHighScore();
    // Sizes the period label; nothing when the label or the score text is missing.
    void FixHighScoreInstant();

protected:
    void InitStatic() override;
    [[nodiscard]] std::string FormatScore(int score) const override;
    [[nodiscard]] std::string FormatMoves(int moves) const override;
    [[nodiscard]] std::string FormatTime(int seconds) const override;

private:
    static void FixHighScoreLabel(Engine::GameObject& panel);

    NewHighScoreAnimationBase* _beaten = nullptr;
};

// The score label key of the classic panel: "game_iq" for a Prank-scored random or high-score game.
[[nodiscard]] std::string ScoreLabelKey(Core::GameMode mode, Core::ETypeScore scoreType);
// The deal caption key of the daily-and-event panel.
[[nodiscard]] std::string DealCaptionKey(Core::GameMode mode);

}  // namespace Harrowdeck::GameScreen
