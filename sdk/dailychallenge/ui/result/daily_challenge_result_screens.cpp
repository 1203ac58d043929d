// The win and lose screens: their texts, opening analytics, and the lose
// screen's restart, back and calendar presses.

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_host_interfaces.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_lose_screen.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_win_screen.h"

namespace Quillfern::DailyChallenge {
namespace {

// The localized format's {0} replaced by the value; a text without it stays as it is.
std::string FormatFirst(std::string format, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains "{0}" is not
    // expanded again and the loop ends. An empty value is fine too, since the marker is gone by
    // then.
    for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size())) {
        format.replace(at, 3, value);
    }
    return format;
}

// Whole days from today to the date: 0 for today, negative for earlier days.
int DayDifference(const Engine::DateTime& date) {
    // A tick is 100 ns, which gives 864,000,000,000 of them in a day. Both sides are taken at
    // midnight, so the division leaves no remainder: March 12 seen from March 15 gives -3.
    constexpr std::int64_t TicksPerDay = 864000000000LL;
    return static_cast<int>((date.Date().Ticks() - DailyChallengeTimeManager::Today().Ticks()) / TicksPerDay);
}

// What the opening events of both screens say about the requested day. The defaults are also what
// gets reported when there is no controller: an empty level id, the current day and a difference
// of 0.
struct DayInfo {
    std::string LevelId;
    Engine::DateTime Date;
    SelectedDay Kind = SelectedDay::current;
    int Difference = 0;
};

DayInfo LastRequestedDay(const DailyChallengeController* controller) {
    DayInfo info;
    if (controller == nullptr) return info;
    // Without a sender the level id stays empty, but the date, kind and difference are still
    // filled in.
    if (auto sender = controller->AppStateSender()) info.LevelId = sender->LevelId();
    info.Date = controller->LastRequestedLevelDate;
    info.Kind = info.Date.Date() == DailyChallengeTimeManager::Today() ? SelectedDay::current : SelectedDay::past;
    info.Difference = DayDifference(info.Date);
    return info;
}

}  // namespace

// ---- the win screen ----

void DailyChallengeWinScreen::OnInit() {
    // The base class goes first here and in the other overrides of both screens, which then work
    // on the state it has set up.
    DailyChallengeGameResultScreen::OnInit();
    _description = Engine::FindPart<Engine::UI::Text>(*this, "Description");
}

void DailyChallengeWinScreen::Open(const DailyChallengeGameResultScreenSettingsPtr& settings) {
    DailyChallengeGameResultScreen::Open(settings);
    // Settings is checked after the base Open, not before it, and without settings no opening
    // event is sent.
    if (!Settings) return;
    const auto day = LastRequestedDay(Controller.get());
    DailyChallengeAnalytics::DailyChallengeWinScreen(GetWidgetsForAnalytics(), day.LevelId, day.Date, day.Kind,
                                                     day.Difference);
}

void DailyChallengeWinScreen::ShowLogic(UI::Callback onComplete) {
    DailyChallengeGameResultScreen::ShowLogic(std::move(onComplete));
    if (!_description || !Settings) return;
    char key[32];
    // The month picks a text key padded to two digits, so March gives "month_03_day". The result
    // needs 13 bytes with its terminator, well within the buffer.
    std::snprintf(key, sizeof key, "month_%02d_day", Settings->Month.Month());
    // Two formats are filled in turn: the day goes into the month's text ("March 12"), and that
    // goes into the sentence ("Challenge of March 12 complete!"). Word order is thus left to the
    // translations. Shaping comes last, over the finished sentence, so that right-to-left text is
    // treated as a whole.
    const auto date = FormatFirst(Localized(key), std::to_string(Settings->Month.Day()));
    _description->SetText(Shaped(FormatFirst(Localized(Constants::WinDescription), date)));
}

void DailyChallengeWinScreen::OnHidden() {
    DailyChallengeGameResultScreen::OnHidden();
    // The calendar opens after the hide, and just when the OK button caused it; a screen closed by
    // other means leads nowhere. The star's corners are passed along for the hand-over.
    if (IsOkButtonClicked && Settings && Settings->OpenDailyChallengeCalendar) {
        Settings->OpenDailyChallengeCalendar(GetStarRectTransformCorners());
    }
}

// ---- the lose screen ----

int DailyChallengeLoseScreen::CompletedPercent(float progress) {
    // Cut, not rounded, so 0.999 gives 99 and a day that is not finished does not read as 100.
    const float percent = std::floor(progress * 100);
    // Written as a negated comparison because NaN fails every comparison and so ends up here as 0,
    // together with negative progress. The upper bound is tested before the cast, since converting
    // a float too large for an int is undefined.
    if (!(percent > 0)) return 0;
    return percent >= 100 ? 100 : static_cast<int>(percent);
}

void DailyChallengeLoseScreen::OnInit() {
    DailyChallengeGameResultScreen::OnInit();
    _title = Engine::FindPart<Engine::UI::Text>(*this, "Title");
    _restartButton = Engine::FindPart<Engine::UI::Button>(*this, "RestartButton");
    // The flares are optional: without them the pointer keeps its value and UpdateFlaresScale
    // returns early.
    if (auto* flares = Engine::FindPartObject(*this, "Flares")) _flaresTransform = &flares->GetTransform();
    UpdateFlaresScale();
}

void DailyChallengeLoseScreen::UpdateFlaresScale() {
    if (!_flaresTransform) return;
    // The value is read again on each call, so a call after a turn of the device applies whatever
    // _flaresScale then gives.
    const float v = _flaresScale.Value();
    _flaresTransform->SetLocalScale({v, v, 1});
}

void DailyChallengeLoseScreen::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    DailyChallengeGameResultScreen::OnOrientationChanged(orientation);
    UpdateFlaresScale();
}

void DailyChallengeLoseScreen::Open(const DailyChallengeGameResultScreenSettingsPtr& settings) {
    // The same window object can be opened again, so both flags are reset first. A _backing left
    // over from an earlier back press would keep NextLevel from reporting the calendar press.
    _backing = false;
    _navigatingToCalendar = false;
    DailyChallengeGameResultScreen::Open(settings);
    // Plain result settings give null here. The screen still opens and shows its title, but sends
    // no opening event, and a restart press finds no callbacks to run.
    _loseSettings = std::dynamic_pointer_cast<const DailyChallengeLoseScreenSettings>(settings);
    if (!_loseSettings) return;
    const auto day = LastRequestedDay(Controller.get());
    DailyChallengeAnalytics::DailyChallengeLoseScreen(GetWidgetsForAnalytics(),
                                                      static_cast<float>(CompletedPercent(_loseSettings->Ui.Progress)),
                                                      day.LevelId, day.Date, day.Kind, day.Difference);
}

void DailyChallengeLoseScreen::OnSubscribe() {
    DailyChallengeGameResultScreen::OnSubscribe();
    if (_restartButton) _restartButton->onClick.Add(Guard([this] { OnRestart(); }));
}

void DailyChallengeLoseScreen::OnUnsubscribe() {
    DailyChallengeGameResultScreen::OnUnsubscribe();
    // Clears the listeners added in OnSubscribe; otherwise a second subscription would make one
    // press restart twice.
    if (_restartButton) _restartButton->onClick.Clear();
}

void DailyChallengeLoseScreen::ShowLogic(UI::Callback onComplete) {
    DailyChallengeGameResultScreen::ShowLogic(std::move(onComplete));
    if (!_title || !Settings) return;
    // The percent comes from the base Settings, so the title is written for plain settings too. It
    // uses the same function as the opening event, so the two agree: 0.25 shows as 25.
    _title->SetText(Shaped(FormatFirst(Localized(Constants::LoseScreenProgressTitle),
                                       std::to_string(CompletedPercent(Settings->Ui.Progress)))));
}

void DailyChallengeLoseScreen::NextLevel() {
    // Set before the base call, so that OnHidden already finds it should the hide finish inside
    // that call.
    _navigatingToCalendar = true;
    DailyChallengeGameResultScreen::NextLevel();
    // OnBack comes through here as well and reports its own action, so _backing keeps one back
    // press from being counted as a calendar press too.
    if (!_backing)
        DailyChallengeAnalytics::DailyChallengeLoseScreenClose(GetWidgetsForAnalytics(), LoseScreenAction::calendar);
}

void DailyChallengeLoseScreen::OnBack() {
    _backing = true;
    // Back leaves the same way as the calendar button, and so ends in the calendar as well.
    if (IsSubscribed()) NextLevel();
    DailyChallengeAnalytics::DailyChallengeLoseScreenClose(GetWidgetsForAnalytics(), LoseScreenAction::back);
}

void DailyChallengeLoseScreen::OnRestart() {
    // While the widgets are still coming in, a press is dropped with no event and no click sound.
    if (IsWidgetAnimationInProgress()) return;
    DailyChallengeAnalytics::DailyChallengeLoseScreenClose(GetWidgetsForAnalytics(), LoseScreenAction::restart);
    PlayClick();
    // Both the settings and the callback may be absent; the screen then stays open and subscribed.
    const bool mayClose = _loseSettings && _loseSettings->OnCheckForRestart && _loseSettings->OnCheckForRestart();
    if (mayClose) {
        // Unsubscribing before the hide keeps further presses from being handled while the screen
        // goes away.
        Unsubscribe();
        Hide(false, true, nullptr);
    }
    // Called whether or not OnCheckForRestart let the screen close.
    if (_loseSettings && _loseSettings->OnRestart) _loseSettings->OnRestart();
}

void DailyChallengeLoseScreen::OnHidden() {
    DailyChallengeGameResultScreen::OnHidden();
    // Decided by the flag from NextLevel, which covers both the calendar button and the back key.
    if (_navigatingToCalendar && Settings && Settings->OpenDailyChallengeCalendar) {
        Settings->OpenDailyChallengeCalendar(GetStarRectTransformCorners());
    }
}

}  // namespace Quillfern::DailyChallenge
