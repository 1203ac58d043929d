/*
 * Drives the parts of a banner object from the host's current tournament: click handler,
 * countdown, score line, badge and the active or finished look. Bind finds the parts once, on the
 * first call that needs them, and a part that is missing stays null and is skipped. The tournament
 * is read again from the host on each update, so the view keeps no copy of it. Initialize has to
 * come before the timer, description and badge calls, which do nothing without a host. The
 * countdown calls back into the view until it is stopped.
 */
#include "sdk/tournaments/ui/banner/tournaments_banner_view.h"

#include <chrono>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/culture_number_formatter.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/banner/i_tournaments_banner_host.h"
#include "sdk/tournaments/ui/banner/tournament_banner_timer_size_fitter.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

TournamentsBannerView::~TournamentsBannerView() {
    // The countdown's callbacks capture this, so they have to end before the members they read are
    // destroyed.
    StopTimer();
}

void TournamentsBannerView::Bind() {
    // The flag is set even when parts are missing, so a part added later is not found. A copied
    // view starts unbound, because its copy constructor passes on only the base, and so it finds
    // its own parts rather than the source's.
    if (_bound) return;
    _bound = true;
    _button = GetComponent<Engine::UI::Button>().get();
    _descriptionAdditional = UI::FindObject(*this, "DescriptionAdditional");
    _description = UI::FindPart<Engine::UI::Text>(*this, "Description");
    _timerTextContainer = UI::FindObject(*this, "TimerContainer");
    _timerText = UI::FindPart<Engine::UI::Text>(*this, "Timer");
    _badgeContainer = UI::FindObject(*this, "Badge");
    _activeState = UI::FindObject(*this, "ActiveState");
    _finishedState = UI::FindObject(*this, "FinishedState");
}

void TournamentsBannerView::Initialize(ITournamentsBannerHost& host) {
    if (_controller != nullptr) return;
    // StartTimer and ResetTimer do not bind for themselves; they count on this call for the label.
    Bind();
    _controller = &host;
}

void TournamentsBannerView::Subscribe(std::function<void()> onClick) {
    Bind();
    // Handlers add up: two calls without Unsubscribe between them run both on one tap.
    if (_button != nullptr) _button->onClick.Add(std::move(onClick));
}

void TournamentsBannerView::Unsubscribe() {
    Bind();
    if (_button != nullptr) _button->onClick.Clear();
}

void TournamentsBannerView::StartTimer() {
    // Stopping comes before the checks, so a view without a host or tournament is left with no
    // countdown running on the old end date.
    StopTimer();
    if (_controller == nullptr) return;
    auto tournament = _controller->CurrentTournament();
    if (!tournament) return;
    // The end date is copied, while the server time is read at each tick: a finish of 1000 at
    // server time 940 leaves 60 seconds.
    const std::int64_t finishDate = tournament->FinishDate;
    // Whole seconds of the server's clock; a finish passed shows 0.
    _countdown.Start(*this,
                     {.Left =
                          [this, finishDate] {
                              if (_controller == nullptr) return Ui::TimeLeft::zero();
                              return Ui::TimeLeft(std::chrono::seconds(finishDate - _controller->ServerTimeStamp()));
                          },
                      .Show =
                          [this](Ui::TimeLeft left) {
                              if (_controller == nullptr) return false;
                              const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
                              if (_timerText != nullptr) _timerText->SetText(_controller->FormatTime(seconds.count()));
                              return true;
                          },
                      .First =
                          [this] {
                              if (_timerText != nullptr) _timerText->GetGameObject().SetActive(true);
                          },
                      .Overrun = Ui::Countdown::PastFinish::ShowZero});
    SetTimerSize();
}

void TournamentsBannerView::StopTimer() {
    _countdown.Stop();
}

void TournamentsBannerView::ResetTimer() {
    StopTimer();
    // Without a host there is nothing to format the zero with, so the label keeps its last text.
    if (_timerText != nullptr && _controller != nullptr) _timerText->SetText(_controller->FormatTime(0));
}

void TournamentsBannerView::UpdateDescription() {
    Bind();
    if (_description == nullptr || _controller == nullptr) return;
    auto tournament = _controller->CurrentTournament();
    if (!tournament) return;
    const auto key = _controller->BannerDescKey();
    if (key.empty()) {
        EnableAdditionalDescription(false);
        _description->SetText("");
        return;
    }
    const auto* localization = Localization::LocalizationControllerBase::Instance();
    // Without a localization controller the key itself is shown and the score stays in plain
    // digits.
    std::string text = localization != nullptr ? localization->GetValueByKey(key) : key;
    std::string score = std::to_string(tournament->Score);
    if (localization != nullptr && localization->NumberFormatter() != nullptr)
        score = localization->NumberFormatter()->FormatNumber(tournament->Score, "N0");
    // The search goes on behind the inserted score. With "{0} of {0}" and "1,500", the first hit
    // is at 0, the next search starts at 5 and finds the second at 9.
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + score.size()))
        text.replace(at, 3, score);
    // Shaping waits until the score is in, so the shaper gets the finished line and not the
    // placeholder.
    if (localization != nullptr && localization->IsArabic())
        text = Localization::ArabicShaper::Shape(text, false, localization->UseHindu(), false, true);
    EnableAdditionalDescription(true);
    _description->SetText(text);
}

void TournamentsBannerView::UpdateBadge() {
    Bind();
    if (_badgeContainer == nullptr || _controller == nullptr) return;
    auto tournament = _controller->CurrentTournament();
    // No tournament hides the badge.
    _badgeContainer->SetActive(tournament && tournament->NeedShowBannerBadge());
}

void TournamentsBannerView::EnableActiveState(bool active) {
    Bind();
    if (_activeState != nullptr) _activeState->SetActive(active);
    if (_finishedState != nullptr) _finishedState->SetActive(!active);
    // The label is switched only along with its container; without a container it keeps its state.
    if (_timerTextContainer != nullptr) {
        _timerTextContainer->SetActive(active);
        if (_timerText != nullptr) _timerText->GetGameObject().SetActive(active);
    }
}

void TournamentsBannerView::EnableAdditionalDescription(bool enabled) {
    Bind();
    if (_descriptionAdditional != nullptr) _descriptionAdditional->SetActive(enabled);
}

void TournamentsBannerRoundView::SetTimerSize() {
    if (auto fitter = GetComponent<TournamentBannerTimerSizeFitter>()) fitter->Apply();
}

}  // namespace Quillfern::Tournaments
