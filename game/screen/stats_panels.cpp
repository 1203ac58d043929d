#include "game/screen/stats_panels.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/model/game_base.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/rules/moves/move_executor.h"
#include "game/rules/scoring/score_provider.h"
#include "game/screen/find_in.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/harrowdeck_local_keys.h"
#include "game/screen/time_text.h"
#include "game/session/stages/high_score_provider.h"
#include "game/table/controller/game_controller.h"
#include "game/table/widgets/numbers_formatter.h"

namespace Harrowdeck::GameScreen {
namespace {

std::string Replace(std::string text, const std::string& token, const std::string& value) {
    if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

}  // namespace

std::string ScoreLabelKey(Core::GameMode mode, Core::ETypeScore scoreType) {
    const bool iqMode = mode == Core::GameMode::Random || mode == Core::GameMode::HighScore;
    return iqMode && scoreType == Core::ETypeScore::Prank ? HarrowdeckLocalKeys::GameIQ
                                                          : HarrowdeckLocalKeys::GameScore;
}

std::string DealCaptionKey(Core::GameMode mode) {
    switch (mode) {
        case Core::GameMode::LiveOps:
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::Bramble:
        case Core::GameMode::StoryBook:
            return HarrowdeckLocalKeys::GameScreenDealEvent;
        default:
            return HarrowdeckLocalKeys::GameScreenDealDaily;
    }
}

StatsPanelBase::StatsPanelBase(GameScreenVc& window, std::shared_ptr<Engine::GameObject> panel)
    : _window(window), _panel(std::move(panel)) {
    _score = FindIn<Engine::UI::Text>(*_panel, StatsParts::Score);
    _moves = FindIn<Engine::UI::Text>(*_panel, StatsParts::Moves);
    _time = FindIn<Engine::UI::Text>(*_panel, StatsParts::Time);
}

StatsPanelBase::~StatsPanelBase() = default;

void StatsPanelBase::Init() {
    if (_inited) return;
    _inited = true;
    InitStatic();
    // Moves and seconds are followed for the panel's whole life.
    if (auto* controller = _window.Services().Controller) {
        _movesChanged = controller->MoveExecutor().OnMovesCountChanged.Subscribe([this](int) { Refresh(); });
        _secondsChanged = controller->OnSecondsChanged.Subscribe([this](int) { Refresh(); });
    }
    Refresh();
}

void StatsPanelBase::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    // The score changes with undos and automatic moves too: read it after every finished move.
    if (auto* table = _window.Services().Table)
        _moveFinished = table->CardsMover().MoveFinished.Subscribe([this] { Refresh(); });
    // And without a move: the deal's own points (Vegas starts below zero), a hint's, the time's.
    auto* controller = _window.Services().Controller;
    auto* facade = controller ? controller->ScoreFacade() : nullptr;
    if (auto* keeper = facade ? facade->ScoreKeeper() : nullptr)
        _scoreChanged = keeper->OnTotalScoreChanged.Subscribe([this](int) { Refresh(); });
    Refresh();
}

void StatsPanelBase::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    _moveFinished.Reset();
    _scoreChanged.Reset();
}

void StatsPanelBase::OnLanguageChange() {
    InitStatic();
    Refresh();
}

void StatsPanelBase::Refresh() {
    const Core::GameBase* game = _window.Services().Game;
    if (game == nullptr) return;
    if (_score) _score->SetText(FormatScore(game->Stats.Score));
    if (_moves) _moves->SetText(FormatMoves(game->Stats.MovesCount));
    if (_time) _time->SetText(FormatTime(game->Stats.TimeInSeconds));
}

std::string StatsPanelBase::ScoreText() const {
    return _score ? _score->GetText() : std::string();
}
std::string StatsPanelBase::TimeText() const {
    return _time ? _time->GetText() : std::string();
}
std::string StatsPanelBase::MovesText() const {
    return _moves ? _moves->GetText() : std::string();
}

void StatsDefault::InitStatic() {
    const auto* game = _window.Services().Game;
    _scoreLabel = _window.Text(
        ScoreLabelKey(_window.Services().CurrentGameMode, game ? game->ScoreMode : Core::ETypeScore::Standard));
    _movesLabel = _window.Text(HarrowdeckLocalKeys::GameMoves);
    _timeLabel = _window.Text(HarrowdeckLocalKeys::GameTime);
}
std::string StatsDefault::FormatScore(int score) const {
    return _scoreLabel + ": " + Widgets::NumbersFormatter::GetFormattedNumber(score);
}
std::string StatsDefault::FormatMoves(int moves) const {
    return _movesLabel + ": " + std::to_string(moves);
}
std::string StatsDefault::FormatTime(int seconds) const {
    return _timeLabel + ": " + FloatExtension::ConvertToMMSS(seconds);
}

void StatsDCLOVariables2::InitStatic() {
    if (auto* deal = FindIn<Engine::UI::Text>(*_panel, StatsParts::Deal))
        deal->SetText(_window.Text(DealCaptionKey(_window.Services().CurrentGameMode)));
}
std::string StatsDCLOVariables2::FormatScore(int score) const {
    return Widgets::NumbersFormatter::GetFormattedNumber(score);
}
std::string StatsDCLOVariables2::FormatMoves(int moves) const {
    return "<mspace=0.7em>" + std::to_string(moves);
}
std::string StatsDCLOVariables2::FormatTime(int seconds) const {
    return FloatExtension::ConvertToMMSS_Monospaced(seconds);
}

void StatsNHSVariables2::InitStatic() {
    if (auto* stage = FindIn<Engine::UI::Text>(*_panel, StatsParts::Stage))
        stage->SetText(Replace(_window.Text("newloop_stage"), "{0}",
                               Widgets::NumbersFormatter::GetFormattedNumber(_window.Services().HighScoreStage)));
    // The next record to beat and its period.
    if (auto* highScore = _window.Services().HighScore) {
        Session::HighScorePeriod period = Session::HighScorePeriod::AllTime;
        const int record = highScore->GetNextHighScore(period);
        if (auto* label = FindIn<Engine::UI::Text>(*_panel, StatsParts::LastHighScoreLabel))
            label->SetText(_window.Text(HarrowdeckLocalKeys::TargetHighscoreKeys(period).GameScreen));
        if (auto* value = FindIn<Engine::UI::Text>(*_panel, StatsParts::LastHighScore))
            value->SetText(Widgets::NumbersFormatter::GetFormattedScoreMono(record));
    }
    FixHighScore();
}

float StatsNHSVariables2::HighScoreLabelWidth(float labelPreferredWidth, float scorePreferredWidth) {
    const float width = std::min(labelPreferredWidth, _MaxWidthHighScoreLabel);
    return scorePreferredWidth - width > _OffsetHighScoreText ? _NarrowWidthHighScoreLabel : width;
}

void StatsNHSVariables2::FixHighScore() {
    if (_window.Services().IsTablet) return;
    // The texts are measured once they have been laid out; the call goes with the panel's object.
    Engine::GameObject* panel = _panel.get();
    Engine::Anim::DelayedCall(0, [panel] { FixHighScoreLabel(*panel); }).SetLink(*panel);
}

void StatsNHSVariables2::FixHighScoreInstant() {
    FixHighScoreLabel(*_panel);
}

void StatsNHSVariables2::FixHighScoreLabel(Engine::GameObject& panel) {
    auto* label = FindIn<Engine::UI::Text>(panel, StatsParts::LastHighScoreLabel);
    auto* value = FindIn<Engine::UI::Text>(panel, StatsParts::LastHighScore);
    if (!label || !value) return;
    auto& rect = static_cast<Engine::UI::RectTransform&>(label->GetTransform());
    rect.SetSizeDelta({HighScoreLabelWidth(label->PreferredWidth(), value->PreferredWidth()), rect.SizeDelta().y});
}

std::string StatsNHSVariables2::FormatScore(int score) const {
    return Widgets::NumbersFormatter::GetFormattedScoreMono(score);
}
std::string StatsNHSVariables2::FormatMoves(int moves) const {
    return "<mspace=0.7em>" + std::to_string(moves);
}
std::string StatsNHSVariables2::FormatTime(int seconds) const {
    return FloatExtension::ConvertToMMSS_Monospaced(seconds);
}

}  // namespace Harrowdeck::GameScreen
