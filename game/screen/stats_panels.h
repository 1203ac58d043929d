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
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "game/rules/model/card_enums.h"
#include "game/screen/game_screen_parts.h"
#include "game/screen/tutorial/tutorial_vc_variables2.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI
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
    // The high-score panel's multiplier badges (each with its "Value" text).
    static constexpr const char* StageMultiplier = "StageMultiplier";
    static constexpr const char* TimeMultiplier = "TimeMultiplier";
    static constexpr const char* MovesMultiplier = "MovesMultiplier";
    // The coin balance widget of the shop layouts (a Shop::CoinsBankView).
    static constexpr const char* CoinsBank = "CoinsBank";
};

// A multiplier badge's text; in Japanese, Korean and Chinese it is centred on the text's midline.
class StatsNHSVariables2Multiplier final : public Engine::Behaviour {
public:
    Engine::UI::Text* _text = nullptr;  // set on the template

    void Init(const std::string& languageCode);
    void SetValue(float multiplier);
    // "1.5", "2", "1.25": the shortest text that reads back as the value.
    [[nodiscard]] static std::string Format(float multiplier);
};

enum class StatsElementType { Stage = 0, Time = 1, Move = 2, HighScore = 3 };

// One statistic under the high-score panel: its value text and the rectangle of its multiplier badge.
struct StatsNHSVariables2BottomElement {
    static constexpr float _TextOffset = -4;

    StatsElementType _type = StatsElementType::Stage;
    Engine::UI::Text* _text = nullptr;
    Engine::UI::RectTransform* _multiplier = nullptr;  // none for the score
    // Highlight margins (layout units); the template may set others.
    Engine::Vector2 _TextOffsetMin{-4, -21};
    Engine::Vector2 _TextOffsetMax{4, -2};
    Engine::Vector2 _MultiplierOffsetMin{-4, -1};
    Engine::Vector2 _MultiplierOffsetMax{4, 16};

    [[nodiscard]] Engine::Transform* Transform() const;
    // Around the value text when it is wider than the badge (its overflow to the left included),
    // else around the badge.
    [[nodiscard]] HighlightTuple GetHighlightTuple() const;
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
    // After the score, moves and time were written.
    virtual void OnRefreshed() {}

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

    StatsNHSVariables2(GameScreenVc& window, std::shared_ptr<Engine::GameObject> panel);

    // Stage, time, moves and score, in this order (those the template has).
    [[nodiscard]] const std::vector<StatsNHSVariables2BottomElement>& BottomElements() const { return _bottom; }
    // The badges are shown when a record exists and the run does not hide them.
    [[nodiscard]] bool MultipliersShown() const { return _multipliersShown; }

    // The celebration of a beaten record over this panel (set by the window), or null.
    [[nodiscard]] NewHighScoreAnimationBase* NHSBeatenAnimation() const { return _beaten; }
    void SetBeatenAnimation(NewHighScoreAnimationBase* animation) { _beaten = animation; }
    // The width of the period label from its own preferred width and the record score's.
    [[nodiscard]] static float HighScoreLabelWidth(float labelPreferredWidth, float scorePreferredWidth);
    // On phones, one frame later (the texts measured): FixHighScoreInstant.
    void FixHighScore();
    // Sizes the period label; nothing when the label or the score text is missing.
    void FixHighScoreInstant();
    // Names the next record to beat for the run's total: its period and its score.
    void WriteLastHighScore();

protected:
    void InitStatic() override;
    [[nodiscard]] std::string FormatScore(int score) const override;
    [[nodiscard]] std::string FormatMoves(int moves) const override;
    [[nodiscard]] std::string FormatTime(int seconds) const override;

    void OnRefreshed() override;

private:
    static void FixHighScoreLabel(Engine::GameObject& panel);
    [[nodiscard]] StatsNHSVariables2Multiplier* Multiplier(const char* name) const;
    void InitMultipliers();

    NewHighScoreAnimationBase* _beaten = nullptr;
    std::vector<StatsNHSVariables2BottomElement> _bottom;
    bool _multipliersInited = false;
    bool _multipliersShown = false;
};

// The score label key of the classic panel: "game_iq" for a Prank-scored random or high-score game.
[[nodiscard]] std::string ScoreLabelKey(Core::GameMode mode, Core::ETypeScore scoreType);
// The deal caption key of the daily-and-event panel.
[[nodiscard]] std::string DealCaptionKey(Core::GameMode mode);

}  // namespace Harrowdeck::GameScreen
