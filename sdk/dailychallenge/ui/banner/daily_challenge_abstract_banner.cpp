/*
 * Drives the banner from set-up to click. OnInitialize fetches the collaborators, Subscribe
 * attaches the session, date and click handlers, and Show works out the month, reports readiness
 * and draws. The language handler follows Show and Hide instead of Subscribe and Unsubscribe.
 * Nearly every collaborator may be null, and without a controller Show hides the banner again and
 * clicks do nothing.
 */
#include "sdk/dailychallenge/ui/banner/daily_challenge_abstract_banner.h"

#include <cmath>

#include "engine/core/handle.h"
#include "engine/net/network_reachability.h"
#include "engine/ui/controls.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/ui/calendar_opener/daily_challenge_calendar_opener.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::DailyChallenge {

void DailyChallengeAbstractBanner::OnInitialize() {
    if (_isInitialized) return;
    const auto services = DailyChallengeServicesOf(*this);
    Controller = services->Controller;
    DataController = services->DataController;
    AppStateSender = services->AppStateSender;
    Localization = services->Localization;
    SoundController = services->Sound;
    ResourceManager = services->Resources;
    CacheManager = services->Cache;
    Settings = services->Settings;
    QuillAppController = services->AppController;
    // Before `::` only namespaces and types are looked up, so this is the Localization namespace,
    // not the member assigned above.
    FontsController = Localization::RichTextFontsControllerBase::Instance();
    _isInitialized = true;
}

// Call after OnInitialize: until then QuillAppController and Controller are null, and only the
// click would be attached. The callbacks hold a handle instead of `this`, so one that arrives
// after the banner is gone does nothing.
void DailyChallengeAbstractBanner::Subscribe() {
    Engine::Handle<DailyChallengeAbstractBanner> self(*this);
    if (QuillAppController) {
        _session = QuillAppController->SessionStateChanged().Subscribe([self](Native::QuillSessionState state) {
            if (auto banner = self.Get()) banner->HandleSessionChanged(state);
        });
    }
    if (Controller) {
        _dateChanged = Controller->OnDateChanged.Subscribe([self] {
            if (auto banner = self.Get()) banner->OnDateChanged();
        });
    }
    // A token of 0 means not attached. The test keeps a second Subscribe from adding the click
    // twice, which would start two actions per click.
    if (Button && _click == 0) {
        _click = Button->onClick.Add([self] {
            if (auto banner = self.Get()) banner->BannerClick();
        });
    }
}

void DailyChallengeAbstractBanner::Unsubscribe() {
    if (!Controller) return;
    _session.Reset();
    _dateChanged.Reset();
    if (Button && _click != 0) Button->onClick.Remove(_click);
    // Back to 0 so that a later Subscribe attaches the click again.
    _click = 0;
}

void DailyChallengeAbstractBanner::Show() {
    _showed = true;
    if (!_isInitialized) OnInitialize();
    if (!Controller) {
        // Also takes back the _showed set above.
        Hide();
        return;
    }
    // Must come before the state check, which looks up the content file by _monthDate.
    SetMonthDate();
    CheckBannerState();
    UpdateView();
    // Show may be called repeatedly while visible; the flag keeps it to one language subscription
    // until Hide clears it.
    if (!_subscribeOnLanguageChange && Localization) {
        _subscribeOnLanguageChange = true;
        Engine::Handle<DailyChallengeAbstractBanner> self(*this);
        _languageChanged = Localization->OnLanguageChange().Subscribe([self] {
            if (auto banner = self.Get()) banner->OnLanguageChanged();
        });
    }
}

void DailyChallengeAbstractBanner::Hide() {
    _showed = false;
    _subscribeOnLanguageChange = false;
    if (Controller) _languageChanged.Reset();
}

void DailyChallengeAbstractBanner::OnLanguageChanged() {
    UpdateView();
}

void DailyChallengeAbstractBanner::OnDateChanged() {
    // The month is renewed before the redraw, so the view can read the new one.
    SetMonthDate();
    UpdateView();
}

void DailyChallengeAbstractBanner::SetMonthDate() {
    _monthDate = DateTimeExtensions::GetMonthDate(DailyChallengeTimeManager::Today());
}

float DailyChallengeAbstractBanner::TodayProgress() const {
    return DataController ? DataController->GetProgressForDay(DailyChallengeTimeManager::Today()) : 0.0f;
}

bool DailyChallengeAbstractBanner::IsTodayContentReady() const {
    if (!DataController || !CacheManager) return false;
    // Looks up the file by the month date, not by today's, so the answer is for the month set by
    // the last Show or date change.
    const auto file = DataController->GetFileByDateWithRepeatableReplacement(_monthDate);
    return file && CacheManager->IsFileAndDataExists(&*file);
}

void DailyChallengeAbstractBanner::CheckBannerState() {
    const bool ready = IsTodayContentReady();
    const int session = AppStateSender ? AppStateSender->SessionNumber() : 0;
    // The last report is kept in static fields shared by all banners. Session 3 reported as
    // loading is not reported again by a second Show, but is once more when the content becomes
    // ready.
    if (session == CheckedBannerSessionId && ready == IsPackageExistOnShow) return;
    const bool local = Settings && Settings->UseCustomQfr();
    DailyChallengeAnalytics::DailyChallengeBanner(local   ? LoadingState::local
                                                  : ready ? LoadingState::ready
                                                          : LoadingState::loading);
    // Stores the real readiness even when `local` was reported, as the test above compares against
    // that.
    IsPackageExistOnShow = ready;
    CheckedBannerSessionId = session;
}

void DailyChallengeAbstractBanner::HandleSessionChanged(Native::QuillSessionState state) {
    if (state != Native::QuillSessionState::started || !Controller) return;
    // Forgets the last report, so the new session reports even with unchanged readiness. A hidden
    // banner leaves that to its next Show.
    CheckedBannerSessionId = -1;
    if (_showed) CheckBannerState();
}

void DailyChallengeAbstractBanner::BannerClick() {
    if (!Controller) return;
    // Progress and readiness are read before listeners are told of the click, so a listener cannot
    // change which branch is taken.
    const float progress = TodayProgress();
    const bool ready = IsTodayContentReady();
    OpenCalendarRequest request;
    request.Placement = ShowCalendarPlacement::banner;
    request.ResetSelectedMonth = true;
    // Compared with a tolerance because progress is a float. This comes before the content check:
    // a finished day opens the calendar even when its deal could be played.
    if (std::abs(1 - progress) < Constants::Epsilon) {
        OnBannerClickInvoke(true);
        if (SoundController) SoundController->PlayClick();
        DailyChallengeCalendarOpener::OpenCalendar(request);
        return;
    }
    if ((Settings && Settings->UseCustomQfr()) || ready) {
        OnBannerClickInvoke(false);
        if (SoundController) SoundController->PlayClick();
        RequestLevelStart();
        return;
    }
    OnBannerClickInvoke(true);
    // Being offline only adds a report; the calendar opens either way.
    if (!Engine::NetworkReachability::HasInternet()) {
        DailyChallengeAnalytics::DailyChallengeNoContent(PopupReason::no_internet);
    }
    request.AutoPlay = true;
    DailyChallengeCalendarOpener::OpenCalendar(request);
}

// Needs a non-null Controller, which BannerClick has checked. The requested date is recorded
// before the host is called, so the host's handling already finds it set.
void DailyChallengeAbstractBanner::RequestLevelStart() {
    const auto today = DailyChallengeTimeManager::Today();
    Controller->LastRequestedLevelDate = today;
    if (AppStateSender) {
        AppStateSender->RequestLevelStart(today, TodayProgress(), PlayClickSource::banner,
                                          Settings && Settings->UseCustomQfr());
    }
}

// Releases whatever is still attached, in case the banner is destroyed without Hide or
// Unsubscribe; the token test avoids removing the click twice.
void DailyChallengeAbstractBanner::OnDestroy() {
    _languageChanged.Reset();
    _dateChanged.Reset();
    _subscribeOnLanguageChange = false;
    _session.Reset();
    if (Button && _click != 0) Button->onClick.Remove(_click);
    _click = 0;
}

}  // namespace Quillfern::DailyChallenge
