#include "game/screen/stats_panels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/model/game_base.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/rules/moves/move_executor.h"
#include "game/rules/scoring/score_facade.h"
#include "game/rules/scoring/score_provider.h"
#include "game/screen/find_in.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/harrowdeck_local_keys.h"
#include "game/screen/time_text.h"
#include "game/session/stages/high_score_provider.h"
#include "game/table/controller/game_controller.h"
#include "game/table/widgets/numbers_formatter.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::GameScreen {
namespace {

std::string Replace(std::string text, const std::string& token, const std::string& value) {
    if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

// Sizes a caption that may take a second line between its words, never inside one: it is at most
// as large as lets its widest word fit the box. A caption without spaces (Chinese, Japanese) keeps
// to one line and only shrinks.
void FitCaption(Engine::UI::Text& text) {
    auto settings = text.Settings();
    const std::string& value = text.GetText();
    settings.wrap = value.find(' ') != std::string::npos;
    settings.maxSize = settings.fontSize;
    const float box =
        static_cast<const Engine::UI::RectTransform&>(text.GetGameObject().GetTransform()).GetRect().width;
    if (settings.wrap && box > 0) {
        float widest = 0;
        for (std::size_t from = 0; from < value.size();) {
            const std::size_t to = std::min(value.find(' ', from), value.size());
            widest = std::max(widest, text.PreferredWidthOf(std::string_view(value).substr(from, to - from)));
            from = to + 1;
        }
        if (widest > box) settings.maxSize = std::max(settings.minSize, std::floor(settings.fontSize * box / widest));
    }
    text.SetSettings(settings);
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
    OnRefreshed();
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
    if (auto* deal = FindIn<Engine::UI::Text>(*_panel, StatsParts::Deal)) {
        deal->SetText(_window.Text(DealCaptionKey(_window.Services().CurrentGameMode)));
        FitCaption(*deal);
    }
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

// --- the high-score panel's bottom elements and multipliers ----------------------------------

void StatsNHSVariables2Multiplier::Init(const std::string& languageCode) {
    if (!_text) return;
    static constexpr std::array<const char*, 4> centred{"ja", "ko", "zh", "zhhant"};
    if (std::find(centred.begin(), centred.end(), languageCode) == centred.end()) return;
    auto settings = _text->Settings();
    settings.horizontal = Engine::HorizontalAlignment::Center;
    settings.vertical = Engine::VerticalAlignment::Middle;
    _text->SetSettings(settings);
}

std::string StatsNHSVariables2Multiplier::Format(float multiplier) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), multiplier);
    if (error != std::errc()) return "1";
    return std::string(buffer.data(), end);
}

void StatsNHSVariables2Multiplier::SetValue(float multiplier) {
    if (_text) _text->SetText(Format(multiplier));
}

Engine::Transform* StatsNHSVariables2BottomElement::Transform() const {
    return _text ? &_text->GetTransform() : nullptr;
}

HighlightTuple StatsNHSVariables2BottomElement::GetHighlightTuple() const {
    auto* text = _text ? static_cast<Engine::UI::RectTransform*>(&_text->GetTransform()) : nullptr;
    if (!text) return {};
    const float textWidth = text->GetRect().width;
    if (!_multiplier || textWidth > _multiplier->GetRect().width) {
        const float preferred = _text->PreferredWidth();
        const float x = preferred > textWidth ? textWidth - preferred + _TextOffset : _TextOffsetMin.x;
        return {text, {x, _TextOffsetMin.y}, _TextOffsetMax};
    }
    return {_multiplier, _MultiplierOffsetMin, _MultiplierOffsetMax};
}

StatsNHSVariables2::StatsNHSVariables2(GameScreenVc& window, std::shared_ptr<Engine::GameObject> panel)
    : StatsPanelBase(window, std::move(panel)) {
    struct Part {
        StatsElementType type;
        const char* text;
        const char* multiplier;
    };
    static constexpr Part parts[] = {{StatsElementType::Stage, StatsParts::Stage, StatsParts::StageMultiplier},
                                     {StatsElementType::Time, StatsParts::Time, StatsParts::TimeMultiplier},
                                     {StatsElementType::Move, StatsParts::Moves, StatsParts::MovesMultiplier},
                                     {StatsElementType::HighScore, StatsParts::Score, nullptr}};
    for (const auto& part : parts) {
        auto* text = FindIn<Engine::UI::Text>(*_panel, part.text);
        if (!text) continue;
        StatsNHSVariables2BottomElement element;
        element._type = part.type;
        element._text = text;
        element._multiplier = part.multiplier ? FindIn<Engine::UI::RectTransform>(*_panel, part.multiplier) : nullptr;
        // This panel's highlights hug the value and the badge.
        element._TextOffsetMin = {-6, -3};
        element._TextOffsetMax = {6, 3};
        element._MultiplierOffsetMin = {-3, -3};
        element._MultiplierOffsetMax = {3, 3};
        _bottom.push_back(element);
    }
}

StatsNHSVariables2Multiplier* StatsNHSVariables2::Multiplier(const char* name) const {
    auto* object = FindIn<Engine::UI::RectTransform>(*_panel, name);
    return object ? object->GetGameObject().GetComponent<StatsNHSVariables2Multiplier>().get() : nullptr;
}

// The stage's multiplier is written once; the badges show only when there is a record to beat and the run
// does not hide them.
void StatsNHSVariables2::InitMultipliers() {
    _multipliersInited = true;
    const auto& s = _window.Services();
    const std::string language = _window.Menu().localization ? _window.Menu().localization->GetActual() : "";
    _multipliersShown = s.CachedAllTimeHighScore >= 1 && !(s.HighScore && s.HighScore->HideVariables2Multipliers());
    const auto* facade =
        s.Controller ? dynamic_cast<const Core::Score::ScoreFacade*>(s.Controller->ScoreFacade()) : nullptr;
    for (const char* name : {StatsParts::StageMultiplier, StatsParts::TimeMultiplier, StatsParts::MovesMultiplier}) {
        auto* multiplier = Multiplier(name);
        if (!multiplier) continue;
        multiplier->Init(language);
        multiplier->GetGameObject().SetActive(_multipliersShown);
    }
    if (auto* stage = Multiplier(StatsParts::StageMultiplier))
        stage->SetValue(facade ? facade->CurrentStageMultiplier() : 1.0f);
}

void StatsNHSVariables2::OnRefreshed() {
    const auto* controller = _window.Services().Controller;
    const auto* facade =
        controller ? dynamic_cast<const Core::Score::ScoreFacade*>(controller->ScoreFacade()) : nullptr;
    if (auto* moves = Multiplier(StatsParts::MovesMultiplier))
        moves->SetValue(facade ? facade->CurrentMovesMultiplier() : 1.0f);
    if (auto* time = Multiplier(StatsParts::TimeMultiplier))
        time->SetValue(facade ? facade->CurrentTimeMultiplier() : 1.0f);
}

void StatsNHSVariables2::InitStatic() {
    if (!_multipliersInited) InitMultipliers();
    if (auto* stage = FindIn<Engine::UI::Text>(*_panel, StatsParts::Stage))
        stage->SetText(Replace(_window.Text("newloop_stage"), "{0}",
                               Widgets::NumbersFormatter::GetFormattedNumber(_window.Services().HighScoreStage)));
    WriteLastHighScore();
}

void StatsNHSVariables2::WriteLastHighScore() {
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
