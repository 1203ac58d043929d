/*
 * Runs the calendar window: a paged list of months with arrows, a play button with its loading
 * bubble, toasts and the first-run tutorial. Showing rebuilds the month records and places the
 * list; subscribing then connects the input, and unsubscribing takes it away again. The records
 * call back into the window for layout, cups and toasts, and the list works on the window's own
 * vector of them, so its views must be recycled before that vector changes. The calendar data
 * controller's OpeningMonthIndex names the current month. The jump and loading flags decide which
 * clicks and download answers count.
 */
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/net/network_reachability.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/fallback_data.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/daily_challenge_settings.h"
#include "sdk/dailychallenge/cups/daily_challenge_cups_provider.h"
#include "sdk/dailychallenge/opening/daily_challenge_quill_popup_data.h"
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"
#include "sdk/dailychallenge/packs/daily_challenge_cache_manager.h"
#include "sdk/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "sdk/dailychallenge/resources/package_fallback_data.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_day_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_template.h"
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_toast_settings.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/standard/toast_controller.h"
#include "sdk/ui/standard/toast_template.h"

namespace Quillfern::DailyChallenge {
namespace {

// Null when the component's transform is not a RectTransform.
Engine::UI::RectTransform* RectOf(Engine::Component& c) {
    return dynamic_cast<Engine::UI::RectTransform*>(&c.GetTransform());
}

// Tells only whether a network is reachable, not whether a server answers; a download can still
// fail after this returned true.
bool IsOnline() {
    return Engine::NetworkReachability::Current() != Engine::Reachability::NotReachable;
}

void PlayClick(const DailyChallengeServices& services) {
    if (services.Sound) services.Sound->PlayClick();
}

}  // namespace

// Copies the tuning values alone. The parts, records, tweens and subscriptions belong to the other
// window, so the copy starts without them and finds its own in OnInit.
DailyChallengeCalendarWindow::DailyChallengeCalendarWindow(const DailyChallengeCalendarWindow& other)
    : UI::AbstractWindowViewController(other),
      _widthButtonPhone(other._widthButtonPhone),
      _widthButtonTabletPortrait(other._widthButtonTabletPortrait),
      _widthButtonTabletLandscape(other._widthButtonTabletLandscape),
      _fadeBottomOffset(other._fadeBottomOffset),
      _fadeBottomOffsetForTablet(other._fadeBottomOffsetForTablet),
      _gradientRectSizeMultiplier(other._gradientRectSizeMultiplier),
      _flares1RectSizeMultiplier(other._flares1RectSizeMultiplier),
      _flares2RectSizeMultiplier(other._flares2RectSizeMultiplier) {}

std::shared_ptr<const DailyChallengeServices> DailyChallengeCalendarWindow::Services() const {
    return DailyChallengeServicesOf(*this);
}

// Finds the parts by name, then builds what depends on them. The controller and the colours have
// to be there before UpdateScrollData, because each month record is made from the one's months and
// keeps the other.
void DailyChallengeCalendarWindow::OnInit() {
    _list = UI::FindPart<DailyChallengeScrollController>(*this, "List");
    _listGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "List");
    _calendarRect = UI::FindRect(*this, "List");
    _prevArrow = UI::FindPart<Engine::UI::Button>(*this, "PrevArrow");
    _nextArrow = UI::FindPart<Engine::UI::Button>(*this, "NextArrow");
    _prevArrowGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "PrevArrow");
    _nextArrowGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "NextArrow");
    _playButton = UI::FindPart<Engine::UI::Button>(*this, "PlayButton");
    _playButtonParent = UI::FindRect(*this, "PlayButtonParent");
    _playButtonImage = UI::FindRect(*this, "PlayButton");
    _playProgress = UI::FindPart<Engine::UI::CanvasGroup>(*this, "PlayProgress");
    _popover = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Popover");
    _popoverRect = UI::FindRect(*this, "Popover");
    _top = UI::FindRect(*this, "Top");
    _bottom = UI::FindRect(*this, "Bottom");
    if (auto* fade = UI::FindRect(*this, "Fade")) {
        fade->SetOffsetMin({0, Core::ScreenUtils::IsTablet() ? _fadeBottomOffsetForTablet : _fadeBottomOffset});
    }
    _controller = Services()->Controller;
    _colors = std::make_shared<DailyChallengeCalendarDayColorConfig>();
    _colors->UpdateColors();
    // The handler holds a bare pointer to the window, so OnDestroyed drops this subscription.
    _themeChanged = Themes::ThemeManager::OnThemeChanged().Subscribe([this] { OnThemeChanged(); });
    if (_list) {
        // The list calls this factory when it needs a new month page. The space for the tab bar is
        // reserved on each page as it is made, since pages appear while the list scrolls and not
        // all at once.
        _list->_templates[static_cast<int>(DailyChallengeScrollCellType::CalendarMonth)] =
            [this](Engine::GameObject& parent) -> std::shared_ptr<DailyChallengeAbstractScrollElement> {
            auto month = BuildDailyChallengeCalendarMonth(parent);
            ReserveTabBarHeight(month->GetGameObject());
            return month;
        };
    }
    FindAnimationParts();
    CreateTabBar();
    ApplyLocalization("");
    UpdateScrollData();
}

// Sets every text of the Texts table again. Without a localization service the key itself is
// shown, and a part the window doesn't have is skipped. Arabic is shaped before it reaches the
// label.
void DailyChallengeCalendarWindow::ApplyLocalization(const std::string& languageCode) {
    UI::AbstractWindowViewController::ApplyLocalization(languageCode);
    auto localization = Services()->Localization;
    for (const auto& [part, key] : Texts) {
        auto* label = UI::FindPart<Engine::UI::Text>(*this, part);
        if (!label) continue;
        std::string text = localization ? localization->GetValueByKey(key) : key;
        if (localization && localization->IsArabic()) {
            text = Localization::ArabicShaper::Shape(text, false, localization->UseHindu(), false, false);
        }
        label->SetText(text);
    }
    // The base mirrors the window for a right-to-left language; its texts then undo that on themselves.
    _textDirection.Capture(GetGameObject());
    // A negative x scale is the sign of a mirrored window. It is set by the base call at the top,
    // so that call has to stay ahead of this line.
    _textDirection.Apply(GetTransform().LocalScale().x < 0);
}

void DailyChallengeCalendarWindow::LateUpdate() {
    UI::AbstractWindowViewController::LateUpdate();
    _textDirection.Keep(GetGameObject());
    // The day numbers are digit pictures: in a mirrored calendar each day's digits undo the mirror
    // on themselves, so that they read as written (the month pages are made as the list scrolls).
    const float sign = GetTransform().LocalScale().x < 0 ? -1.0F : 1.0F;
    for (const auto& day : GetGameObject().GetComponentsInChildren<DailyChallengeCalendarDayAbstractBehaviour>()) {
        auto* digits = UI::FindRect(*day, "Digits");
        if (!digits) continue;
        auto scale = digits->LocalScale();
        // Equal signs mean the digits already read correctly. In a mirrored window fresh digits
        // have scale 1 and 1 * -1 is negative, so they become -1; on the next frame -1 * -1 is
        // positive and they are left alone. When the mirror goes away, the same test turns them
        // back.
        if (scale.x * sign > 0) continue;
        scale.x = -scale.x;
        digits->SetLocalScale(scale);
    }
}

// The width of one month page. Without a window manager the portrait width is used. Both widths
// are measured by InitializeRectInfo, so records built before it ran have to be built again.
float DailyChallengeCalendarWindow::PageWidth() const {
    return _manager && _manager->Orientation() == UI::QuillScreenOrientation::Landscape ? _widthLandscape
                                                                                        : _widthPortrait;
}

// Throws the month records away and builds them anew from the calendar's data. Without a calendar
// the records stay empty, and the methods that place or move the list then return early. Placing
// the list is the caller's task, usually through SetDataToScroll.
void DailyChallengeCalendarWindow::UpdateScrollData() {
    if (GameObjectOrNull() == nullptr || GetGameObject().IsDestroyPending()) return;
    // The views let go of the old records before they go.
    if (_list) _list->RecycleAll();
    _scrollData.clear();
    auto calendar = _controller ? _controller->CalendarDataController() : nullptr;
    if (!calendar) return;
    const float width = PageWidth();
    for (const auto& month : calendar->GetMonthsData()) {
        auto record = std::make_shared<DailyChallengeCalendarMonthViewData>(month, _colors);
        record->ElementWidth = width;
        // These callbacks hold a bare pointer to the window, so a record must not be used after
        // the window is gone; OnDestroyed recycles the views for that reason.
        record->IsSubscribe = [this] { return GetSubscribeState(); };
        record->ToastRequest = [this](const Engine::DateTime& m, DailyChallengeToastType type) {
            OnToastRequest(m, type);
        };
        record->CupImageStateChanged = [this](const Engine::DateTime& m, bool state, bool immediate) {
            OnCupImageStateChanged(m, state, immediate);
        };
        record->UpdateLayout = [this](float top, float bottom, float y) { OnUpdateButtonPosition(top, bottom, y); };
        // A default date stands for no completed level. OnUnsubscribe clears IsLevelCompleted, so
        // records built after that carry no completed day.
        record->CompletedLevelDate = calendar->IsLevelCompleted ? calendar->CurrentLevelDate : Engine::DateTime();
        _scrollData.push_back(record);
    }
}

// Measures the window once and derives both page widths from its sides, whichever way it is held:
// 390 by 844 gives 844 for landscape and 390 for portrait. Later calls skip the measuring and just
// place the list.
void DailyChallengeCalendarWindow::InitializeRectInfo() {
    if (!_isInitializedRectInfo) {
        auto* rect = RectOf(*this);
        const auto r = rect ? rect->GetRect() : Engine::Rect{};
        _widthLandscape = std::max(r.width, r.height);
        _widthPortrait = std::min(r.width, r.height);
        _isInitializedRectInfo = true;
        // Equal sides, compared without their fractions, are taken for a layout that is not ready.
        // The counter limits the retries, so a window that really is square gets accepted in the
        // end.
        if (_ratioCheckCount <= 1 && std::trunc(_widthLandscape) == std::trunc(_widthPortrait)) {
            // The layout has not settled yet: measure again next frame.
            _isInitializedRectInfo = false;
            ++_ratioCheckCount;
            // The window is passed as an argument and not captured: a coroutine keeps its
            // parameters in its own frame, while the captures would die with the temporary lambda.
            StartRoutine([](DailyChallengeCalendarWindow* self) -> Engine::Routine {
                co_await Engine::Wait::NextFrame();
                self->InitializeRectInfo();
            }(this));
            return;
        }
        // The records made earlier in ShowLogic carry widths from before the measuring, so they
        // are built again with the right ones.
        UpdateScrollData();
    }
    SetDataToScroll(false);
}

// Places the list on the calendar's opening month at once, with no animation, and brings the
// arrows, flares and cup into line. The index is clamped, so a month index left over from a longer
// list still finds a page.
void DailyChallengeCalendarWindow::SetDataToScroll(bool clear) {
    auto calendar = _controller ? _controller->CalendarDataController() : nullptr;
    if (!_list || !calendar || _scrollData.empty()) return;
    const float w = _calendarRect ? _calendarRect->GetRect().width : 0;
    const int n = static_cast<int>(_scrollData.size());
    const int i = std::clamp(calendar->OpeningMonthIndex, 0, n - 1);
    // A single month has nowhere to move: it stands at the start.
    const float p = n > 1 && w > 0 ? (w * static_cast<float>(i)) / (w * static_cast<float>(n - 1)) : 0;
    // Turns the fraction back into pixels, here 300 * (0.67 * 3) = 600. GetActualScrollItemIndex
    // divides this value by the width to learn the page, so it must be kept in pixels and up to
    // date.
    _scrollPositionOnDragStarted = w * (p * static_cast<float>(n - 1));
    SetArrows(i, false);
    _list->SetData(&_scrollData, p, clear);
    UpdateBackFlaresAlpha(true);
    auto& record = static_cast<DailyChallengeCalendarMonthViewData&>(*_scrollData[static_cast<size_t>(i)]);
    record.SetCupImageRequired(true);
    DailyChallengeAnalytics::DailyChallengeMonthShow(record.MonthDate, CalendarMoving::show_calendar);
}

// ShowLogic calls this on each show, and the flag keeps a second handler from being added.
// HideLogic and OnUnload reset the flag together with the subscription; resetting one without the
// other would lose or double the updates.
void DailyChallengeCalendarWindow::SubscribeOnDataChanged() {
    auto calendar = _controller ? _controller->CalendarDataController() : nullptr;
    if (_isSubscribedOnDataChanged || !calendar) return;
    _isSubscribedOnDataChanged = true;
    _dataChanged = calendar->CalendarDataChanged.Subscribe([this] { OnCalendarDataChanged(); });
}

// A window that is not subscribed is simply rebuilt in place. A subscribed one first gives up its
// input, plays the show animation with the new data and subscribes again when that ends, so no
// click meets half-replaced months.
void DailyChallengeCalendarWindow::OnCalendarDataChanged() {
    if (!IsSubscribed()) {
        UpdateScrollData();
        SetDataToScroll(false);
        return;
    }
    // The show animation refreshes the months and, without a show logic,
    // places the list itself.
    Unsubscribe();
    PlayShow(nullptr, [this] { Subscribe(); });
}

// The colours are refreshed even while the window is hidden, but the records are not: ShowLogic
// builds them again on the next show.
void DailyChallengeCalendarWindow::OnThemeChanged() {
    if (!_colors) return;
    _colors->UpdateColors();
    if (GameObjectOrNull() == nullptr || !GetGameObject().ActiveInHierarchy()) return;
    UpdateScrollData();
    SetDataToScroll(false);
}

// Prepares everything the show animation will reveal. The object is activated first so that its
// layout can be measured, the records are built before the list is placed, and the base starts the
// animation last.
void DailyChallengeCalendarWindow::ShowLogic(UI::Callback onComplete) {
    GetGameObject().SetActive(true);
    // Each kind of toast may appear once per show; OnToastRequest uses these flags up.
    _isToastOfflineAvailable = _isToastErrorAvailable = true;
    UpdateScrollData();
    SubscribeOnDataChanged();
    _isJumpActive = false;
    // The list takes no touches during the animation. OnSubscribe lets them through again.
    if (_listGroup) _listGroup->blocksRaycasts = false;
    ShowTabBar();
    if (_popover) _popover->GetGameObject().SetActive(false);
    GetTransform().SetAsLastSibling();
    InitializeRectInfo();
    UI::AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

// Connects the input once the window is ready for it. What is added here is undone in
// OnUnsubscribe, so a new subscription needs its counterpart there, or handlers pile up with each
// show.
void DailyChallengeCalendarWindow::OnSubscribe() {
    if (_listGroup) _listGroup->blocksRaycasts = true;
    if (_list) {
        _list->AcceptsDrag = true;
        _subscriptions.push_back(
            _list->DragStarted.Subscribe([this] { _scrollPositionOnDragStarted = _list->ScrollPosition(); }));
        _subscriptions.push_back(_list->DragEnded.Subscribe([this] {
            const float now = _list->ScrollPosition();
            // The direction alone decides, not the distance: a drag begun at 600 and released at
            // 640 goes to the next month, one released at 560 to the previous one. Released
            // exactly where it began, it moves nothing.
            if (now > _scrollPositionOnDragStarted) {
                MoveToNextPage(CalendarMoving::swipe);
            } else if (now < _scrollPositionOnDragStarted) {
                MoveToPreviousPage(CalendarMoving::swipe);
            }
        }));
    }
    if (_prevArrow) _prevArrow->onClick.Add([this] { MoveToPreviousPage(CalendarMoving::arrow_tap); });
    if (_nextArrow) _nextArrow->onClick.Add([this] { MoveToNextPage(CalendarMoving::arrow_tap); });
    if (_playButton) _playButton->onClick.Add([this] { OnPlayButtonClick(); });
    SubscribeTabBar();
    if (_manager) {
        _manager->SetOnEscape([this] {
            if (_settings.OnBackEscape) _settings.OnBackEscape();
        });
    }
    if (auto resources = Services()->Resources) {
        _subscriptions.push_back(resources->OnQfrDownloaded.Subscribe(
            [this](const DailyChallengeBackendFileModel& file, bool ok) { OnQfrDownloaded(ok, file.FileId); }));
        _subscriptions.push_back(resources->OnContentUpdated.Subscribe([this] { OnContentUpdated(); }));
        // Both error events share one handler. The first error it accepts ends the loading state,
        // so a second event for the same failure is ignored.
        for (auto* event : {&resources->OnDownloadError, &resources->OnDownloadAttemptError}) {
            _subscriptions.push_back(event->Subscribe(
                [this](const std::shared_ptr<const DailyChallengeQuillPopupData>& popup,
                       const std::shared_ptr<Core::IFallbackData>& fallback) { OnDownloadError(popup, fallback); }));
        }
    }
    const bool tutorialShown = _controller && _controller->Data().IsTutorialShown;
    // What follows a subscription waits a frame or two and then does one thing: the tutorial on a
    // first run, else the requested press of play, else a toast put off earlier. A first run
    // returns early and leaves the other two requests set for a later subscription.
    _afterSubscribe = StartRoutine([](DailyChallengeCalendarWindow* self, bool tutorial) -> Engine::Routine {
        if (!tutorial) {
            co_await Engine::Wait::NextFrame();
            self->OpenTutorial();
            co_return;
        }
        co_await Engine::Wait::Frames(2);
        if (self->_settings.AutoClickPlay) {
            // Cleared before the click, so that subscribing again doesn't press the button a
            // second time.
            self->_settings.AutoClickPlay = false;
            self->OnPlayButtonClick();
        } else if (self->_needToShowToastAfterSubscribe && self->IsSubscribed()) {
            self->_needToShowToastAfterSubscribe = false;
            // The kind of toast is chosen from the network state now, not from the request that
            // was put off.
            self->OnToastRequest(self->_toastRequestActualMonth,
                                 IsOnline() ? DailyChallengeToastType::error : DailyChallengeToastType::offline);
        }
    }(this, tutorialShown));
}

// Opens the tutorial through the host's window manager, or through the window's own when the host
// gives none. It is marked as shown and saved on opening, not on closing, so a player who leaves
// halfway doesn't get it again by itself.
void DailyChallengeCalendarWindow::OpenTutorial() {
    auto host = _controller ? _controller->AdapterUi() : nullptr;
    auto manager = host ? host->GetWindowsManager() : nullptr;
    UI::IWindowsManager* target = manager ? manager.get() : _manager;
    if (target != nullptr) OpenDailyChallengeTutorial(*target, {&GetDailyChallengeTutorialPages(), 0});
    if (auto data = _controller ? _controller->DataController() : nullptr) {
        data->Data().IsTutorialShown = true;
        data->SaveModuleData();
    }
    DailyChallengeAnalytics::DailyChallengeCalendarInfoShow();
}

// Takes back what OnSubscribe connected. Clear drops all the handlers of a button, so a handler
// added from elsewhere would be lost here too.
void DailyChallengeCalendarWindow::OnUnsubscribe() {
    if (_listGroup) _listGroup->blocksRaycasts = false;
    if (_list) _list->AcceptsDrag = false;
    _subscriptions.clear();
    for (auto* button : {_prevArrow, _nextArrow, _playButton}) {
        if (button) button->onClick.Clear();
    }
    if (_tabBar) _tabBar->Unsubscribe();
    if (_manager) _manager->SetOnEscape(nullptr);
    if (auto calendar = _controller ? _controller->CalendarDataController() : nullptr) {
        calendar->IsLevelCompleted = false;
    }
    // Without this the waiting routine could open the tutorial or press play in a window that no
    // longer takes input.
    _afterSubscribe.Stop();
}

void DailyChallengeCalendarWindow::HideLogic(UI::Callback onComplete) {
    if (_toast) {
        // The timer goes first, or it could try to close the toast after the window has hidden it.
        if (_toastAutoHide) _toastAutoHide->Kill();
        _toastAutoHide.reset();
        _toast->PlayHide(nullptr, false);
        // Hidden at once, without the completion that clears these: a toast
        // gone with the window must not hold the loading bubble back later.
        _isToastShown = false;
        _toastHideAnimationInProgress = false;
    }
    _afterSubscribe.Stop();
    // Data changes are not followed while the window is hidden; the next ShowLogic reads the
    // months afresh and subscribes again.
    _dataChanged.Reset();
    _isSubscribedOnDataChanged = false;
    if (_list) {
        for (int i = 0; i < _list->GetNumberOfCells(); ++i) {
            // A month without a live page gives null here and is passed over.
            if (auto* month = dynamic_cast<DailyChallengeCalendarMonthBehaviour*>(_list->GetCellViewAtDataIndex(i))) {
                month->UnloadCupSprite();
            }
        }
    }
    HideLoadingAnimation();
    UI::AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void DailyChallengeCalendarWindow::OnUnload() {
    if (_toast) _toast->OnUnload();
    _dataChanged.Reset();
    _isSubscribedOnDataChanged = false;
}

void DailyChallengeCalendarWindow::OnDestroyed() {
    // The tweens' callbacks may hold the window's owners: let go of them.
    _fade.reset();
    _starFlySequence.reset();
    _starMaskSequence.reset();
    _flaresStateChangeSequence.reset();
    _backFlaresSequence.reset();
    _dataChanged.Reset();
    _themeChanged.Reset();
    _subscriptions.clear();
    // The records' callbacks point at this window, so the views let go of them while it still
    // exists.
    if (_list) _list->RecycleAll();
    UI::AbstractWindowViewController::OnDestroyed();
}

void DailyChallengeCalendarWindow::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    UI::AbstractWindowViewController::OnOrientationChanged(orientation);
    // The flight's ends were measured for the old orientation: it ends at once.
    CompletedStarFlyAnimation();
    UpdateOrientation();
    // The sizes may still be the old ones at the moment of the turn, so the list is placed at once
    // and again two frames later.
    StartRoutine([](DailyChallengeCalendarWindow* self) -> Engine::Routine {
        co_await Engine::Wait::Frames(2);
        self->UpdateOrientation();
    }(this));
}

// Gives the records the new page width and reloads the list on the same month. The widths are set
// before ReloadData, which would otherwise lay the pages out at the old size.
void DailyChallengeCalendarWindow::UpdateOrientation() {
    auto calendar = _controller ? _controller->CalendarDataController() : nullptr;
    if (!_list || !calendar || _scrollData.empty()) return;
    const float w = PageWidth();
    for (auto& record : _scrollData) static_cast<DailyChallengeCalendarMonthViewData&>(*record).ElementWidth = w;
    // The scrollable length is all the pages less the visible part. With four pages of 800 and a
    // list 800 wide it is 2400, so index 2 gives 1600 / 2400. A single page leaves 0, and the
    // position is then 0 to avoid the division.
    const float size =
        w * static_cast<float>(_scrollData.size()) - (_calendarRect ? _calendarRect->GetRect().width : w);
    const float position = size > 0 ? w * static_cast<float>(calendar->OpeningMonthIndex) / size : 0;
    _list->ReloadData(position);
    _scrollPositionOnDragStarted =
        (_calendarRect ? _calendarRect->GetRect().width : w) * (position * static_cast<float>(_scrollData.size() - 1));
}

// Still names the old month during a jump, since JumpCompleted moves it on. It is -1 without a
// calendar.
int DailyChallengeCalendarWindow::CurrentMonthIndex() const {
    auto calendar = _controller ? _controller->CalendarDataController() : nullptr;
    return calendar ? calendar->OpeningMonthIndex : -1;
}

// Null when the list has no live page for the current month, so callers have to test it.
DailyChallengeCalendarMonthBehaviour* DailyChallengeCalendarWindow::GetCurrentMonth() const {
    if (!_list) return nullptr;
    return dynamic_cast<DailyChallengeCalendarMonthBehaviour*>(_list->GetCellViewAtDataIndex(CurrentMonthIndex()));
}

IDailyChallengeCalendarDayBehaviour* DailyChallengeCalendarWindow::GetSelectedDay() const {
    auto* month = GetCurrentMonth();
    return month ? month->SelectedDay() : nullptr;
}

Engine::UI::RectTransform* DailyChallengeCalendarWindow::GetPlayButtonRect() const {
    return _playButtonImage;
}

// Counts from where the drag began, not from where the finger let go, so even a long swipe moves
// one month.
int DailyChallengeCalendarWindow::GetActualScrollItemIndex(int step) const {
    const float w = _calendarRect ? _calendarRect->GetRect().width : 0;
    const int n = static_cast<int>(_scrollData.size());
    // With a width of 300 a start at 600 gives page 2, and a step of 1 leads to page 3. With four
    // months another step is held at 3.
    const float r = w > 0 ? std::nearbyint(_scrollPositionOnDragStarted / w) : 0;  // halves to even
    return std::clamp(static_cast<int>(r) + step, 0, std::max(0, n - 1));
}

void DailyChallengeCalendarWindow::MoveToNextPage(CalendarMoving moving) {
    MoveToPage(GetActualScrollItemIndex(1), moving);
}

void DailyChallengeCalendarWindow::MoveToPreviousPage(CalendarMoving moving) {
    MoveToPage(GetActualScrollItemIndex(-1), moving);
}

// Starts the animated move to a month, shared by the arrows and the swipes. A call during a jump
// is ignored. The current index is a valid target: a swipe past the last month comes here with the
// same index and the list slides back to its page.
void DailyChallengeCalendarWindow::MoveToPage(int index, CalendarMoving moving) {
    auto calendar = _controller ? _controller->CalendarDataController() : nullptr;
    if (_isJumpActive || !_list || !calendar || _scrollData.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(_scrollData.size()) - 1);
    _isJumpActive = true;
    HideLoadingAnimation();
    // Until the jump ends OpeningMonthIndex is the month being left, so OnToastRequest reads the
    // target from here.
    _scrollMoveDirectionDataIndex = index;
    auto& record = static_cast<DailyChallengeCalendarMonthViewData&>(*_scrollData[static_cast<size_t>(index)]);
    // Asked for before the move, so that the cup can load while the page slides in.
    record.SetCupImageRequired(true);
    // Sliding back to the same month makes no click and is not reported as a month shown.
    if (index != calendar->OpeningMonthIndex) {
        PlayClick(*Services());
        DailyChallengeAnalytics::DailyChallengeMonthShow(record.MonthDate, moving);
    }
    SetArrows(index, true);
    UpdateBackFlaresAlpha(false);
    // A turn of the screen would change the page width in the middle of the move. JumpCompleted
    // allows rotation again.
    if (_controller) _controller->DisableAutorotation();
    _list->JumpToDataIndex(index, Constants::CalendarPagesMovingTweenDuration, [this](int i) { JumpCompleted(i); });
}

// Makes the target the current month when the list arrives. The scroll position is stored as the
// start for the next step, which arrow taps use too, as they have no drag to set it.
void DailyChallengeCalendarWindow::JumpCompleted(int index) {
    auto calendar = _controller ? _controller->CalendarDataController() : nullptr;
    if (!calendar) return;
    _scrollPositionOnDragStarted = _list->ScrollPosition();
    calendar->OpeningMonthIndex = index;
    _isJumpActive = false;
    _controller->EnableAutorotation();
    if (auto cups = Services()->Cups) {
        cups->CacheHResCupForMonth(
            static_cast<DailyChallengeCalendarMonthViewData&>(*_scrollData[static_cast<size_t>(index)]).MonthDate);
    }
    // Only the month that was reached keeps its need for a cup picture; the others give theirs up.
    for (int i = 0; i < static_cast<int>(_scrollData.size()); ++i) {
        static_cast<DailyChallengeCalendarMonthViewData&>(*_scrollData[static_cast<size_t>(i)])
            .SetCupImageRequired(i == index);
    }
}

float DailyChallengeCalendarWindow::PrevArrowAlpha() const {
    return _prevArrowGroup ? _prevArrowGroup->alpha : 0;
}
float DailyChallengeCalendarWindow::NextArrowAlpha() const {
    return _nextArrowGroup ? _nextArrowGroup->alpha : 0;
}

// Hides the arrow that has no month to lead to. Of four months, index 3 hides next and index 0
// hides previous; a single month hides both.
void DailyChallengeCalendarWindow::SetArrows(int index, bool animated) {
    const int n = static_cast<int>(_scrollData.size());
    FadeArrow(_nextArrowGroup, _nextArrowFade, n == index + 1 ? 0.0F : 1.0F, animated);
    FadeArrow(_prevArrowGroup, _prevArrowFade, index == 0 ? 0.0F : 1.0F, animated);
}

void DailyChallengeCalendarWindow::FadeArrow(Engine::UI::CanvasGroup* group, std::optional<Engine::Anim::Tween>& tween,
                                             float alpha, bool animated) {
    if (!group) return;
    // An older fade would go on writing the same alpha against the new one. The new fade starts
    // from the present alpha, so quick taps cause no jump in brightness.
    if (tween) tween->Kill();
    tween.reset();
    if (!animated) {
        group->alpha = alpha;
        return;
    }
    tween = Engine::Anim::Float(group->alpha, alpha, 0.2F, [group](float a) { group->alpha = a; });
    // The tween holds a bare pointer to the group, so its life is tied to the group's object.
    tween->SetLink(group->GetGameObject());
}

// Starts the selected day's level if its pack is on the device, otherwise downloads it when online
// or reports the missing network. The download path comes back here: OnQfrDownloaded calls this
// method again, and that time the pack is found in the cache.
void DailyChallengeCalendarWindow::OnPlayButtonClick() {
    if (_isJumpActive) return;
    PlayClick(*Services());
    auto* day = GetSelectedDay();
    // A missing selection gets one chance: the months are rebuilt and placed again. If there is
    // still no selected day, the click does nothing more.
    if (!day || !day->Data()) {
        UpdateScrollData();
        SetDataToScroll(false);
        day = GetSelectedDay();
        if (!day || !day->Data()) return;
    }
    const auto date = day->Data()->Date;
    const float progress = day->Data()->Progress;
    const auto services = Services();
    auto settings = services->Settings;
    auto data = _controller ? _controller->DataController() : nullptr;
    auto cache = services->Cache;
    const bool local = settings && settings->UseCustomQfr();
    const auto file = data ? data->GetFileByDateWithRepeatableReplacement(date) : std::nullopt;
    auto sender = _controller ? _controller->AppStateSender() : nullptr;
    // A custom local file skips the cache check. Otherwise the date needs a known file, and that
    // file's data must be present.
    if (local || (cache && file && cache->IsFileAndDataExists(&*file))) {
        _controller->LastRequestedLevelDate = date;
        if (sender) sender->RequestLevelStart(date, progress, PlayClickSource::calendar, local);
        return;
    }
    if (IsOnline()) {
        // The loading state has to be on before the download starts, because the download handlers
        // ignore every answer that comes while it is off.
        ShowLoadingAnimation(true);
        if (auto resources = services->Resources) resources->DownloadContent();
        return;
    }
    if (sender && GetCurrentMonth()) {
        sender->RequestLevelStartError(date, DailyChallengeQuillPopupDataProvider::GetNoInternetPopupData(),
                                       std::make_shared<Core::NetworkFallbackData>());
    }
}

// Locks the play button and brings in the progress sign and the bubble. It does nothing during a
// jump or when loading already shows, so a repeated call can't restart the animation.
void DailyChallengeCalendarWindow::ShowLoadingAnimation(bool animated) {
    if (_isJumpActive || _isLoadingActive) return;
    for (auto* t : {&_popoverShow, &_popoverMove, &_progressShow}) {
        if (*t) (*t)->Kill();
        t->reset();
    }
    if (_playButton) _playButton->SetInteractable(false);
    _isLoadingActive = true;
    // A duration of 0 puts the parts in their final state without a visible fade.
    const float d = animated ? Constants::PopoverShowDuration : 0;
    if (_playProgress) {
        auto* group = _playProgress;
        _progressShow = Engine::Anim::Float(group->alpha, 1, d, [group](float a) { group->alpha = a; });
        _progressShow->SetLink(GetGameObject());
    }
    // One message at a time: while a toast is on screen the bubble stays away.
    if (_popover && _popoverRect && _playButtonImage && !_isToastShown) {
        auto* group = _popover;
        auto* rect = _popoverRect;
        group->alpha = 0;
        group->GetGameObject().SetActive(true);
        const float y = _playButtonImage->AnchoredPosition().y;
        // The bubble starts below its place and rises while it fades in. With an offset of 20 and
        // a button at 100 it stands at 80, then 90 halfway, then 100.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y - Constants::PopoverPositionOffset});
        _popoverShow = Engine::Anim::Float(0, 1, d, [group, rect, y](float t) {
            group->alpha = t;
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y - Constants::PopoverPositionOffset * (1 - t)});
        });
        // Unscaled time keeps the bubble moving when the game's time is slowed or stopped.
        _popoverShow->SetDelay(animated ? Constants::PopoverShowDelay : 0)
            .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
            .SetLink(GetGameObject());
    }
}

// Frees the play button and stops the running tweens in any case, so it may be called when nothing
// is loading. The fades below run only if loading was on.
void DailyChallengeCalendarWindow::HideLoadingAnimation() {
    if (_playButton) _playButton->SetInteractable(true);
    for (auto* t : {&_popoverShow, &_popoverMove, &_progressShow}) {
        if (*t) (*t)->Kill();
        t->reset();
    }
    if (!_isLoadingActive) return;
    _isJumpActive = false;
    _isLoadingActive = false;
    const float d = Constants::PopoverShowDuration;
    if (_playProgress) {
        auto* group = _playProgress;
        // Fades from the present alpha, as loading may end before the sign was fully visible.
        _progressShow = Engine::Anim::Float(group->alpha, 0, d, [group](float a) { group->alpha = a; });
        _progressShow->SetLink(GetGameObject());
    }
    // The bubble was not switched on if a toast was up when loading began; then there is nothing
    // to fade.
    if (_popover && _popover->GetGameObject().ActiveSelf()) {
        auto* group = _popover;
        _popoverShow = Engine::Anim::Float(group->alpha, 0, d, [group](float a) { group->alpha = a; });
        _popoverShow->SetLink(GetGameObject());
    }
}

// Answers a finished pack download while the player waits. Downloads of other files go unnoticed,
// as does one that ends during a jump or when nobody pressed play.
void DailyChallengeCalendarWindow::OnQfrDownloaded(bool success, uint32_t fileId) {
    if (!_isLoadingActive || _isJumpActive) return;
    auto* month = GetCurrentMonth();
    auto data = _controller ? _controller->DataController() : nullptr;
    if (!month || !month->Data() || !data) return;
    const auto file = data->GetFileByDateWithRepeatableReplacement(month->Data()->MonthDate);
    if (!file || file->FileId != fileId) return;
    // The loading state ends before play is pressed again; with it still on, ShowLoadingAnimation
    // would return at once if another download were needed.
    HideLoadingAnimation();
    if (success) {
        OnPlayButtonClick();
        return;
    }
    auto resources = Services()->Resources;
    auto sender = _controller->AppStateSender();
    auto* day = month->SelectedDay();
    if (sender && resources && day && day->Data()) {
        sender->RequestLevelStartError(day->Data()->Date, resources->LastErrorPopupData(),
                                       resources->LastErrorFallbackData());
        // The popup data may be missing, and without it there is no reason to report.
        if (resources->LastErrorPopupData()) {
            DailyChallengeAnalytics::DailyChallengeNoContent(resources->LastErrorPopupData()->Reason);
        }
    }
}

void DailyChallengeCalendarWindow::OnContentUpdated() {
    if (!_isLoadingActive || _isJumpActive) return;
    auto* day = GetSelectedDay();
    auto data = _controller ? _controller->DataController() : nullptr;
    // If the new content has the day, the wait for its pack goes on. If it doesn't, no pack for
    // that day can be expected and the player gets the error now.
    if (!day || !day->Data() || !data || data->GetContentByDate(day->Data()->Date)) return;
    _isLoadingActive = false;
    HideLoadingAnimation();
    auto resources = Services()->Resources;
    auto sender = _controller->AppStateSender();
    if (!resources || !sender) return;
    auto popup = resources->DefineErrorPopupData();
    sender->RequestLevelStartError(day->Data()->Date, popup, std::make_shared<PackageFallbackData>());
    if (popup) DailyChallengeAnalytics::DailyChallengeNoContent(popup->Reason);
}

// Ends the wait with the popup and fallback that came with the error. An error that isn't about
// one pack, such as a lost network, counts for whichever month is shown.
void DailyChallengeCalendarWindow::OnDownloadError(const std::shared_ptr<const DailyChallengeQuillPopupData>& popup,
                                                   const std::shared_ptr<Core::IFallbackData>& fallback) {
    if (!_isLoadingActive || _isJumpActive) return;
    auto* month = GetCurrentMonth();
    if (!month || !month->Data()) return;
    // A pack of another month failed: the loading of this one goes on.
    if (const auto* package = dynamic_cast<const PackageFallbackData*>(fallback.get())) {
        auto data = _controller ? _controller->DataController() : nullptr;
        const auto file = data ? data->GetFileByDate(month->Data()->MonthDate) : std::nullopt;
        if (!file || file->FileId != package->FileId) return;
    }
    HideLoadingAnimation();
    auto sender = _controller ? _controller->AppStateSender() : nullptr;
    auto* day = month->SelectedDay();
    if (sender && day && day->Data()) sender->RequestLevelStartError(day->Data()->Date, popup, fallback);
    if (popup) DailyChallengeAnalytics::DailyChallengeNoContent(popup->Reason);
}

// The month page reports its layout here through the record's UpdateLayout, and the parts outside
// the list follow it. The first test covers a report that arrives while the window is being
// destroyed.
void DailyChallengeCalendarWindow::OnUpdateButtonPosition(float top, float bottom, float y) {
    if (GameObjectOrNull() == nullptr || GetGameObject().IsDestroyPending()) return;
    if (_top) _top->SetSizeDelta({0, top});
    if (_flaresRect) _flaresRect->SetSizeDelta({0, top});
    for (auto [rect, m] : {std::pair{_gradientRect, _gradientRectSizeMultiplier},
                           {_flares1Rect, _flares1RectSizeMultiplier},
                           {_flares2Rect, _flares2RectSizeMultiplier}}) {
        if (!rect) continue;
        const auto size = rect->GetRect();
        const float ratio = size.height > 0 ? size.width / size.height : 1;
        rect->SetSizeDelta({m * top, m * top * ratio});
    }
    if (_bottom) _bottom->SetSizeDelta({0, bottom});
    if (!_playButtonParent) return;
    // The page gives y as a distance downwards, while anchored positions grow upwards: 120 becomes
    // -120.
    _playButtonParent->SetAnchoredPosition({0, -y});
    const bool tablet = Core::ScreenUtils::IsTablet();
    if (tablet) {
        // Joining both horizontal anchors in the middle makes the size set below the real width.
        // The vertical anchors stay as they were.
        _playButtonParent->SetAnchors({0.5F, _playButtonParent->AnchorMin().y},
                                      {0.5F, _playButtonParent->AnchorMax().y});
    }
    const float width = !tablet                            ? _widthButtonPhone
                        : Core::ScreenUtils::IsLandscape() ? _widthButtonTabletLandscape
                                                           : _widthButtonTabletPortrait;
    _playButtonParent->SetSizeDelta({width, _playButtonParent->SizeDelta().y});
}

}  // namespace Quillfern::DailyChallenge

namespace Quillfern::DailyChallenge {

// Looks a text up for the toast in the same way as ApplyLocalization does for the labels, the key
// standing in when there is no localization.
std::string DailyChallengeCalendarWindow::GetLocalization(const std::string& key) const {
    auto localization = Services()->Localization;
    if (!localization) return key;
    std::string text = localization->GetValueByKey(key);
    if (localization->IsArabic()) {
        text = Localization::ArabicShaper::Shape(text, false, localization->UseHindu(), false, false);
    }
    return text;
}

UI::ToastControllerSettings DailyChallengeCalendarWindow::GetToastSettings() {
    // The texts follow the reachability of the moment, not the kind asked for.
    const bool online = IsOnline();
    return DailyChallengeToastSettings(
        GetLocalization(online ? "dc_toast_title" : "dc_toast_offline_title"),
        GetLocalization(online ? "dc_toast_description" : "dc_toast_offline_description"), [this] {
            PlayClick(*Services());
            CloseToast();
        });
}

// Shows a toast for the month in view, at most once per show for each kind. A request that comes
// before the window takes input is remembered and shown after subscribing.
void DailyChallengeCalendarWindow::OnToastRequest(const Engine::DateTime& month, DailyChallengeToastType type) {
    if (type == DailyChallengeToastType::offline && !_isToastOfflineAvailable) return;
    if (type == DailyChallengeToastType::error && !_isToastErrorAvailable) return;
    // During a jump the month being moved to counts as the one in view.
    const int index = _isJumpActive ? _scrollMoveDirectionDataIndex : CurrentMonthIndex();
    if (index < 0 || index >= static_cast<int>(_scrollData.size())) return;
    const auto* record =
        dynamic_cast<DailyChallengeCalendarMonthViewData*>(_scrollData[static_cast<size_t>(index)].get());
    if (!record) return;
    if (!IsSubscribed()) {
        // Only the month in view is remembered; a request for a neighbouring page is dropped, here
        // and below.
        if (month == record->MonthDate) {
            _toastRequestActualMonth = month;
            _needToShowToastAfterSubscribe = true;
        }
        return;
    }
    if (month != record->MonthDate) return;
    if (!_toast) {
        // Under the title and the arrows (the template's "ToastParent"), else at the window's top.
        auto* parent = UI::FindRect(*this, "ToastParent");
        _toast = MakeDailyChallengeToast(parent != nullptr ? *parent : *RectOf(*this), Constants::ToastTopOffset);
    }
    (type == DailyChallengeToastType::offline ? _isToastOfflineAvailable : _isToastErrorAvailable) = false;
    DailyChallengeAnalytics::DailyChallengeToastShow(ToastScreen::calendar, type);
    // Set before the animation starts, so that a loading bubble asked for meanwhile already stays
    // away.
    _isToastShown = true;
    _toast->GetGameObject().SetActive(true);
    // The toast object is made once and used again, so its texts are given anew each time to match
    // the present network state.
    _toast->OnInit(GetToastSettings());
    _toast->PlayShow([this] { _toast->OnSubscribe(); }, true);
    // The new toast gets its full showing time; the old timer would cut it short.
    if (_toastAutoHide) _toastAutoHide->Kill();
    _toastAutoHide = Engine::Anim::DelayedCall(Constants::ToastShowingDuration, [this] {
        _toastAutoHide.reset();
        // The player may have closed the toast before the timer ran out, and closing it twice
        // would start a second hide animation.
        if (!_toastHideAnimationInProgress && _toast && _toast->GetGameObject().ActiveInHierarchy()) CloseToast();
    });
    _toastAutoHide->SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(GetGameObject());
}

// The toast gives up its input first, so a second tap can't close it again. It counts as shown
// until the hide animation has ended, which keeps the loading bubble away up to then.
void DailyChallengeCalendarWindow::CloseToast() {
    if (!_toast) return;
    _toast->OnUnsubscribe();
    _toastHideAnimationInProgress = true;
    _toast->PlayHide(
        [this] {
            _isToastShown = false;
            _toastHideAnimationInProgress = false;
        },
        true);
}

}  // namespace Quillfern::DailyChallenge
