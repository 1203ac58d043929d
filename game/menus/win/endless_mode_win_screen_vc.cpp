#include "game/menus/win/endless_mode_win_screen_vc.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/win/localized_label.h"
#include "game/menus/win/nhs_win_screen_animation.h"
#include "game/menus/win/win_screen_decor.h"
#include "game/menus/win/win_screen_scroll.h"
#include "game/save/services/audio_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_score_provider.h"
#include "game/table/widgets/numbers_formatter.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::Menus {

using Quillfern::UI::QuillScreenOrientation;
using Session::HighScorePeriod;

namespace {

std::string Formatted(std::int32_t value) {
    return Widgets::NumbersFormatter::GetFormattedNumber(value);
}

}  // namespace

// ---- records table --------------------------------------------------------

void NHSStats::Awake() {
    for (auto& cell : _cells) {
        Engine::RebindPart(*this, cell.score);
        Engine::RebindPart(*this, cell.diff);
        Engine::RebindPart(*this, cell.diffPanel);
    }
}

std::int32_t NHSStats::GetPeriodScore(HighScorePeriod period) const {
    return _highScoreProvider ? _highScoreProvider->Record().GetCachedHighScoreForPeriod(period) : 0;
}

void NHSStats::SetScores(std::int32_t totalScore) {
    for (const auto& cell : _cells) {
        const std::int32_t record = GetPeriodScore(cell.period);
        if (cell.score) cell.score->SetText(Formatted(std::max(totalScore, record)));
        if (cell.diffPanel) cell.diffPanel->SetActive(totalScore - record > 0);
        if (cell.diff) cell.diff->SetText(Formatted(totalScore - record));
    }
}

// ---- window ---------------------------------------------------------------

const char* EndlessModeWinScreenVcNHS::TitleKey(HighScorePeriod period) {
    switch (period) {
        case HighScorePeriod::Day:
            return "win_screen_title_best_score_today";
        case HighScorePeriod::Week:
            return "win_screen_title_best_score_week";
        case HighScorePeriod::Month:
            return "win_screen_title_best_score_month";
        case HighScorePeriod::AllTime:
            return "win_screen_title_best_score_all_time";
    }
    return GameCompletedKey;
}

void EndlessModeWinScreenVcNHS::OnInit() {
    WinScreenVcBase::OnInit();
    _provider = Quillfern::Core::ProjectContext::GetInstance<Session::HighScoreProvider>();
    _dealText = Engine::FindPart<Engine::UI::Text>(*this, "DealText");
    _scoreText = Engine::FindPart<Engine::UI::Text>(*this, "ScoreText");
    _recordText = Engine::FindPart<Engine::UI::Text>(*this, "RecordText");
    _highscoreIcon = Engine::FindPartObject(*this, "HighscoreIcon");
    _rays = Engine::FindPartObject(*this, "Rays");
    _topGradient = Engine::FindPart<Engine::UI::Image>(*this, "TopGradient");
    _stats = Engine::FindPart<NHSStats>(*this, "Stats");
}

void EndlessModeWinScreenVcNHS::Open(const WinScreenSettings& settings) {
    WinScreenVcBase::Open(settings);
    Fill();
}

float EndlessModeWinScreenVcNHS::RaysScale() const {
    if (IsTablet())
        return _manager && _manager->Orientation() == QuillScreenOrientation::Portrait ? RaysScaleTabletPortrait
                                                                                       : RaysScaleTabletLandscape;
    return _aspectRatio > 0.56f ? RaysScalePhone : RaysScalePhoneLong;
}

void EndlessModeWinScreenVcNHS::Fill() {
    if (_provider) _provider->Record().ValidateHighscores();
    const std::int32_t total = _provider ? _provider->TotalScore() : 0;
    const auto* localization = _services.localization.get();
    if (_dealText)
        _dealText->SetText(
            WithFirstArgument(LocalizedLabel::TextOf(localization, DealKey), std::to_string(_settings.LevelNumber)));
    std::string titleKey = GameCompletedKey;
    _highscoreBeaten = false;
    if (_provider && total >= 1) {
        for (HighScorePeriod period : _provider->Record().Periods) {
            if (_provider->IsHighScoreBeaten(period) || _provider->Record().GetCachedHighScoreForPeriod(period) == 0) {
                _highscoreBeaten = true;
                titleKey = TitleKey(period);
                break;
            }
        }
    }
    _screen = _highscoreBeaten ? "new_highscore" : "no_highscore";
    if (_highscoreIcon) _highscoreIcon->SetActive(_highscoreBeaten);
    if (_rays) {
        _rays->SetActive(_highscoreBeaten);
        const float scale = RaysScale();
        _rays->GetTransform().SetLocalScale({scale, scale, 1});
    }
    if (_scoreText) _scoreText->SetText(Formatted(total));
    if (_recordText) _recordText->SetText(LocalizedLabel::TextOf(localization, titleKey));
    if (_gameView) _gameView->texture = _settings.Picture;
    ResizeGameView();
    ApplySpacings();
    if (_topGradient) {
        auto color = _topGradient->GetColor();
        color.a = 0;
        _topGradient->SetColor(color);
    }
    SendWinScreenShownEvent();
    if (_stats) {
        _stats->Init(_provider.get());
        _stats->SetScores(total);
    }
    if (_services.audio)
        _services.audio->PlaySound(_highscoreBeaten ? Core::Data::SoundType::WinScreenHighscore
                                                    : Core::Data::SoundType::WinScreenNoHighscore);
}

void EndlessModeWinScreenVcNHS::ShowLogic(Quillfern::UI::Callback onComplete) {
    ShowTournamentsWidget(0);
    WinScreenVcBase::ShowLogic(std::move(onComplete));
}

void EndlessModeWinScreenVcNHS::OnFlyInParticle() {
    if (!_highscoreBeaten || _particlesRequested) return;
    _particlesRequested = true;
    RunParticles();
}

void EndlessModeWinScreenVcNHS::HideLogic(Quillfern::UI::Callback onComplete) {
    if (_provider) _provider->Record().ValidateHighscores();
    WinScreenVcBase::HideLogic(std::move(onComplete));
}

void EndlessModeWinScreenVcNHS::OnSubscribe() {
    _links.Add(_newGameButton, [this] { OnNewGameButtonClick(); });
    _links.Add(_mainButton, [this] { OnMainButtonClick(); });
    AddAppStateListener();
    if (_manager) _manager->SetOnEscape([] {});
    SubscribeTournaments();
}

void EndlessModeWinScreenVcNHS::OnUnsubscribe() {
    if (_manager) _manager->SetOnEscape(nullptr);
    _links.Clear();
    RemoveAppStateListener();
    UnsubscribeTournaments();
}

void EndlessModeWinScreenVcNHS::OnNewGameButtonClick() {
    if (_animating) return;
    SendWinScreenActionEvent("new_game");
    _services.Click();
    SetCurrentPlacement();
    Unsubscribe();
    Hide(false, false, nullptr);
    if (_settings.StartNewHighScore)
        _settings.StartNewHighScore(_highscoreBeaten ? "new_highscore_screen" : "no_highscore_screen");
}

void EndlessModeWinScreenVcNHS::OnMainButtonClick() {
    if (_animating) return;
    SendWinScreenActionEvent("main_screen");
    _services.Click();
    SetCurrentPlacement();
    Unsubscribe();
    SetDefaultScreenType();
    Hide(false, false, nullptr);
    if (_settings.GoToMenu) _settings.GoToMenu();
}

void EndlessModeWinScreenVcNHS::SetDefaultScreenType() {
    // The menu opens on its main window.
    if (_settings.SetMenuFirstWindow) _settings.SetMenuFirstWindow(0);
}

void EndlessModeWinScreenVcNHS::SendWinScreenShownEvent() {
    if (_services.analytics)
        _services.analytics->SendWinScreenShown(_provider ? _provider->TotalScore() : 0, Core::GameMode::HighScore,
                                                _screen);
}

void EndlessModeWinScreenVcNHS::SendWinScreenActionEvent(const std::string& action) {
    if (_services.analytics)
        _services.analytics->SendWinScreenAction(action, Core::GameMode::HighScore, _screen,
                                                 IsTargetRectShown() ? 1 : 0, 0);
}

void EndlessModeWinScreenVcNHS::OnDestroyed() {
    if (_gameView) _gameView->texture.reset();
    WinScreenVcBase::OnDestroyed();
}

}  // namespace Harrowdeck::Menus
