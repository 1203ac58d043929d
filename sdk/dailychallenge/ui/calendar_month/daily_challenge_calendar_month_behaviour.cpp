/*
 * Binds a month's record to a reusable calendar page and keeps its header, weekday labels, day
 * cells, selection marker and cup in step with it. SetData looks up the parts on first use, fills
 * the day cells, whose completed count feeds the header, then rebuilds the weekday labels and sets
 * the cup. Cup and layout events go out through the callbacks of the record bound at that moment,
 * and day clicks come back through callbacks placed in the shown days. The record is borrowed and
 * dropped in WillRecycle, so the handlers test _data first.
 */
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cup_image.h"
#include "sdk/dailychallenge/ui/layout/daily_challenge_ui_utils.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::DailyChallenge {
namespace {

Engine::Color ThemeColor(const char* key) {
    return ThemedParts::Color(key);
}

// A null controller counts as not Arabic, so code that runs only after a true result may use the
// pointer without testing it again.
bool IsArabic(const Localization::LocalizationControllerBase* localization) {
    return localization && localization->IsArabic();
}

// Replaces every "{0}" in its own copy of the text: "March {0}" with "2024" gives "March 2024".
// The search resumes after the inserted value, so a value that itself holds "{0}" cannot make the
// loop run forever.
std::string Format(std::string format, const std::string& value) {
    for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size())) {
        format.replace(at, 3, value);
    }
    return format;
}

// The viewport points (0..1) of a rectangle's lower-left and upper-right
// corners. A screen overlay canvas is in screen pixels, whatever camera is
// main; a camera canvas goes through the main camera.
std::array<Engine::Vector2, 2> ViewportCorners(Engine::UI::RectTransform& rect, bool isArabic) {
    auto canvas = rect.GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    const bool overlay = !canvas || canvas->RootCanvas().renderMode == Engine::UI::RenderMode::ScreenSpaceOverlay;
    auto camera = Engine::Camera::Main();
    if (!overlay && camera) return DailyChallengeUiUtils::GetRectCorners(rect, camera.get(), isArabic);
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    // With no screen size there is nothing to divide by, so both points come back as zero.
    if (w <= 0 || h <= 0) return {};
    const auto world = rect.GetWorldCorners();
    std::array<Engine::Vector2, 2> corners{Engine::Vector2{world[0].x / w, world[0].y / h},
                                           Engine::Vector2{world[2].x / w, world[2].y / h}};
    // Mirrors each x about the middle of the screen: on a screen 1000 wide, a corner at 250 is
    // 0.25 and becomes 0.75. The two entries keep their places in the array.
    if (isArabic) {
        for (auto& corner : corners) corner.x = 1 - corner.x;
    }
    return corners;
}

int DaysInMonth(const Engine::DateTime& month) {
    return Engine::DateTime::DaysInMonth(month.Year(), month.Month());
}

}  // namespace

// ---- header

void DailyChallengeCalendarMonthInfo::Initialize() {
    if (_initialized) return;
    _initialized = true;
    _title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _progress = UI::FindPart<Engine::UI::Text>(*this, "Progress");
    _starIcon = UI::FindRect(*this, "StarIcon");
    // The authored offset is read once, before UpdateProgress moves the icon. Reading it again
    // after an Arabic pass would take the mirrored offset for the authored one.
    if (_starIcon) _starIconPosition = _starIcon->AnchoredPosition();
}

void DailyChallengeCalendarMonthInfo::UpdateProgress(const Engine::DateTime& month,
                                                     const Localization::LocalizationControllerBase* localization,
                                                     int completedDays, bool /*useCustomImageForDays*/) {
    Initialize();
    char key[24];
    // The month is padded to two digits, so March asks for "month_03_year". Without a localization
    // controller the key itself becomes the title.
    std::snprintf(key, sizeof key, "month_%02d_year", month.Month());
    std::string title = Format(localization ? localization->GetValueByKey(key) : key, std::to_string(month.Year()));
    const bool arabic = IsArabic(localization);
    if (arabic) title = Localization::ArabicShaper::Shape(title, false, localization->UseHindu(), false, false);
    if (_title) _title->SetText(title);
    const int days = DaysInMonth(month);
    // The count is held between 0 and the month's length, so 35 completed days in a 30-day month
    // read "30/30".
    const std::string progress = std::to_string(std::clamp(completedDays, 0, days)) + "/" + std::to_string(days);
    if (_progress) {
        _progress->SetText(progress);
        // Measured after SetText, since the width depends on the new text. The template gives this
        // rectangle a left pivot, so moving it by half its width centres it: a text 40 wide runs
        // from -20 to 20 around its anchor.
        const float w = _progress->PreferredWidth();
        if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_progress->GetTransform())) {
            rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, w);
            rect->SetAnchoredPosition({-w / 2, rect->AnchoredPosition().y});
        }
    }
    if (_starIcon) {
        // The icon sits left of the text; in Arabic on its right.
        _starIcon->SetAnchors({arabic ? 1.0F : 0.0F, 0.5F}, {arabic ? 1.0F : 0.0F, 0.5F});
        // The pivot is the icon's edge nearest the text, so the offset is the gap between them.
        // With the template's x of -8 the icon ends 8 units before the text; in Arabic it starts 8
        // units after it.
        _starIcon->SetPivot({arabic ? 0.0F : 1.0F, 0.5F});
        _starIcon->SetAnchoredPosition(arabic ? Engine::Vector2{-_starIconPosition.x, -_starIconPosition.y}
                                              : _starIconPosition);
    }
}

// The new numbers are set at once and onComplete runs before this returns, so the caller must be
// ready for the callback during the call.
void DailyChallengeCalendarMonthInfo::UpdateProgressWithAnimation(
    const Engine::DateTime& month, const Localization::LocalizationControllerBase* localization, int completedDays,
    bool useCustomImageForDays, const std::function<void()>& onComplete) {
    UpdateProgress(month, localization, completedDays, useCustomImageForDays);
    if (onComplete) onComplete();
}

// ---- page

void DailyChallengeCalendarMonthBehaviour::Init() {
    // SetData calls this on every bind. The guard keeps the lookups and, above all, the
    // subscriptions from being made twice, which would deliver each event twice.
    if (_isInitialized) return;
    _isInitialized = true;
    const auto services = DailyChallengeServicesOf(*this);
    _localization = services->Localization;
    _sound = services->Sound;
    _controller = services->Controller;
    _cupImage = UI::FindPart<DailyChallengeCupImage>(*this, "Cup");
    _cupArea = UI::FindPart<Engine::UI::Image>(*this, "Cup");
    _monthInfo = UI::FindPart<DailyChallengeCalendarMonthInfo>(*this, "MonthInfo");
    _layout = GetComponent<DailyChallengeMonthContentLayoutController>().get();
    if (_layout) _layout->FindParts();
    _row = UI::FindPart<DailyChallengeCalendarRowLayoutController>(*this, "ShortDays");
    _shortDaysRect = UI::FindRect(*this, "ShortDays");
    _daysRect = UI::FindRect(*this, "Days");
    _selection = UI::FindObject(*this, "Selection");
    for (const char* debug : {"DebugDay1", "DebugDay30", "DebugDay31", "DebugReset"}) {
        if (auto* button = UI::FindObject(*this, debug)) button->SetActive(false);
    }
    // These handlers live as long as the page, not the month, so they read _data when the event
    // fires. An event that comes while no month is bound is dropped by the cup and layout
    // handlers, while a language change still renews the labels.
    if (_localization) {
        _subscriptions.push_back(_localization->OnLanguageChange().Subscribe([this] { UpdateShortDays(); }));
    }
    if (_cupImage) {
        _subscriptions.push_back(_cupImage->ToastRequest.Subscribe([this](DailyChallengeToastType type) {
            if (_data && _data->ToastRequest) _data->ToastRequest(_data->MonthDate, type);
        }));
        _subscriptions.push_back(_cupImage->CupImageStateChanged.Subscribe([this](bool state, bool immediate) {
            if (!_data) return;
            _data->CupImageState = state;
            if (_data->CupImageStateChanged) _data->CupImageStateChanged(_data->MonthDate, state, immediate);
        }));
    }
    if (_layout) {
        _subscriptions.push_back(_layout->UpdateButtonPosition.Subscribe([this](float top, float bottom, float y) {
            if (_data && _data->UpdateLayout) _data->UpdateLayout(top, bottom, y);
        }));
    }
}

// The subscribed lambdas capture this page, so they are released before it goes, and tweens tied
// to the page's object are stopped with them.
void DailyChallengeCalendarMonthBehaviour::OnDestroy() {
    _subscriptions.clear();
    _requiredChanged = {};
    Engine::Anim::Kill(GetGameObject());
}

void DailyChallengeCalendarMonthBehaviour::SetData(ICellData& data) {
    Init();
    auto* month = dynamic_cast<DailyChallengeCalendarMonthViewData*>(&data);
    // The old record's subscription is dropped before _data changes, so a change in the former
    // month cannot act on the new one. Data of another type leaves the page unbound and ends the
    // call here.
    _requiredChanged = {};
    _data = month;
    if (!_data) return;
    // The old selection is cleared before UpdateMonth, because UpdateDays may place the marker
    // again; hiding it afterwards would undo that.
    _selectedDay = nullptr;
    if (_selection) _selection->SetActive(false);
    _requiredChanged =
        _data->OnCupImageRequiredChanged.Subscribe([this](bool value) { OnCupImageRequiredChanged(value); });
    UpdateMonth();
    UpdateShortDays();
    // The subscription reports later changes; the value the record already holds is applied by
    // hand here.
    OnCupImageRequiredChanged(_data->CupImageRequired());
}

void DailyChallengeCalendarMonthBehaviour::WillRecycle() {
    if (_cupImage) _cupImage->ClearCupSprite();
    if (_data) _data->CupImageState = false;
    // The record may go before the page serves again.
    _requiredChanged = {};
    _data = nullptr;
    _selectedDay = nullptr;
}

// The record's cup state goes back to false on either path and turns true again only when the cup
// image reports it through CupImageStateChanged. While a cup animation runs the sprite is still
// loaded, but the cup object is not switched on.
void DailyChallengeCalendarMonthBehaviour::OnCupImageRequiredChanged(bool required) {
    if (!_data) return;
    _data->CupImageState = false;
    if (!_cupImage) return;
    if (required) {
        _cupImage->LoadCupSprite(_data->MonthDate);
        if (!_isCupAnimation) _cupImage->SetCupObjectActive(true);
        ApplyCupColor();
    } else {
        _cupImage->ClearCupSprite();
    }
}

// The unlocked colour needs both a completed month and a received award; a completed month whose
// award is still waiting keeps the locked colour.
void DailyChallengeCalendarMonthBehaviour::ApplyCupColor() {
    if (_isCupAnimation || !_cupImage || !_data) return;
    _cupImage->SetColor(ThemeColor(_data->IsCompletedMonth && _data->IsAwardReceived ? "cup_unlocked" : "cup_locked"));
}

void DailyChallengeCalendarMonthBehaviour::UpdateMonth() {
    const int completed = UpdateDays(_data->CompletedLevelDate);
    // The completed date is used for one pass only. Once it is reset, the next bind of this record
    // selects by the month's ordinary rule instead of returning to that day.
    _data->CompletedLevelDate = Engine::DateTime();
    if (_monthInfo) {
        _monthInfo->UpdateProgress(_data->MonthDate, _localization.get(), completed,
                                   _controller && _controller->UseCustomImageForDays());
    }
}

int DailyChallengeCalendarMonthBehaviour::UpdateDays(const Engine::DateTime& completedLevelDate) {
    // The pool is built on the first pass that has both a grid and a factory, and is then kept for
    // every later month. It holds 31 cells, enough for the longest month.
    if (_days.empty() && _daysRect && _dayFactory) {
        for (int i = 0; i < _DaysInMonth; ++i) _days.push_back(_dayFactory(_daysRect->GetGameObject()));
    }
    if (_layout) {
        _layout->DaysRects.clear();
        // The key is the cell's place in the grid, counted from the first column. If the month
        // starts in column 3, day 1 gets key 3 and day 31 gets key 33. With a start of 6, the last
        // key is 36, which still fits the 42 places of 7 x 6.
        for (int i = 0; i < static_cast<int>(_days.size()); ++i) {
            _layout->DaysRects[i + _data->FirstDayOfWeek] = _days[static_cast<size_t>(i)]->Rect();
        }
        _layout->UpdateLayout();
    }
    const auto today = DailyChallengeTimeManager::Today();
    auto& days = _data->Days;
    // The day to select: the just-completed day of this month, else the
    // latest playable day up to today by the month's rule.
    int selected = -1;
    const bool completedHere = completedLevelDate.Year() == _data->MonthDate.Year() &&
                               completedLevelDate.Month() == _data->MonthDate.Month() &&
                               completedLevelDate != Engine::DateTime();
    // Walks from the last day back and stops at the first match, so the latest fitting day wins.
    // Say today is the 10th, days 9 and 10 are done and day 8 is half done: an unfinished month
    // selects day 8, while a completed one selects day 10. With no match, selected stays -1 and no
    // cell is marked.
    for (int i = static_cast<int>(days.size()) - 1; i >= 0 && selected < 0; --i) {
        const auto& day = days[static_cast<size_t>(i)];
        if (completedHere) {
            if (day.Date == completedLevelDate) selected = i;
        } else if (day.Date <= today) {
            const bool wanted =
                (_data->IsCompletedMonth || _data->IsCompletedAllAvailableDays) ? day.IsComplete() : day.Progress < 1;
            if (wanted) selected = i;
        }
    }
    int completed = 0;
    const size_t shown = std::min(days.size(), _days.size());
    // The day numbers are written in the digits the page's titles use.
    const bool eastern = IsArabic(_localization.get()) && _localization->UseHindu();
    const auto digits = GetDailyChallengeNumberSprites(eastern ? NumberDigits::EasternArabic : NumberDigits::Western);
    for (size_t i = 0; i < shown; ++i) {
        auto& day = days[i];
        auto& cell = *_days[i];
        cell.NumberSprites = digits;
        // Set again on every pass, so the day's record calls the page that is showing it now.
        day.OnClick = [this](IDailyChallengeCalendarDayBehaviour& c, bool sound) { OnDayClick(c, sound); };
        day.OnUpdateSelection = [this](IDailyChallengeCalendarDayBehaviour& c, bool animate) { SelectDay(c, animate); };
        day.IsSubscribe = _data->IsSubscribe;
        cell.GetGameObject().SetActive(true);
        const bool isSelected = static_cast<int>(i) == selected;
        cell.SetData(&day, today, isSelected);
        if (isSelected) SelectDay(cell, false);
        // Progress is a fraction, so a day counts as completed when it is within Epsilon of 1 and
        // a small rounding error does not lose it.
        if (1 - day.Progress < Constants::Epsilon) ++completed;
    }
    // Cells beyond the month's days are hidden but kept in the pool: a 28-day month leaves the
    // last three unused.
    for (size_t i = shown; i < _days.size(); ++i) _days[i]->GetGameObject().SetActive(false);
    return completed;
}

// Gives a number from 1 to 7. For a week starting on Monday (1), column 0 gives 1 % 7 + 1 = 2,
// Monday, and column 6 gives 7 % 7 + 1 = 1, Sunday. Reversed, column 0 takes offset 6 and so gives
// Sunday.
int DailyChallengeCalendarMonthBehaviour::ShortDayOfColumn(int column, int firstDayOfWeek, bool reversed) {
    const int offset = reversed ? _DaysPerRow - 1 - column : column;
    return (firstDayOfWeek + offset) % _DaysPerRow + 1;
}

void DailyChallengeCalendarMonthBehaviour::UpdateShortDays() {
    if (!_shortDaysRect) return;
    // The row keeps plain pointers to the labels' rectangles, so its map is emptied before those
    // labels are destroyed.
    if (_row) _row->Rects.clear();
    for (auto* label : _shortDays) Engine::Destroy(label->GetGameObject());
    _shortDays.clear();
    const int first = DailyChallengeCalendarDataController::GetFirstDayOfWeek();
    const bool arabic = IsArabic(_localization.get());
    // A right-to-left week reads from the right: a page drawn mirrored (its window mirrored for the
    // language) has its first column there already; one drawn as authored takes the names the other way.
    const auto corners = _shortDaysRect->GetWorldCorners();
    const bool reversed = arabic && corners[0].x <= corners[2].x;
    // A language change can come while no month is bound; the labels then take a default colour
    // until the next SetData rebuilds them.
    const auto color = _data && _data->ColorConfig ? _data->ColorConfig->TextCalendarDayShort : Engine::Color{};
    for (int column = 0; column < _DaysPerRow; ++column) {
        auto object = Engine::UI::RectTransform::Create("ShortDay", &_shortDaysRect->GetTransform());
        auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetPivot({0.5F, 0.5F});
        rect.SetSizeDelta({_row ? _row->_rectWidth : 34, 0});
        auto text = object->AddComponent<Engine::UI::Text>();
        const std::string key = "dc_short_" + std::to_string(ShortDayOfColumn(column, first, reversed));
        std::string value = _localization ? _localization->GetValueByKey(key) : key;
        if (arabic) value = Localization::ArabicShaper::Shape(value, false, false, false, false);
        auto settings = text->Settings();
        settings.fontSize = 13;
        settings.horizontal = Engine::HorizontalAlignment::Center;
        settings.vertical = Engine::VerticalAlignment::Middle;
        text->SetSettings(settings);
        text->SetText(value);
        text->SetColor(color);
        _shortDays.push_back(text.get());
        if (_row) _row->Rects[column] = &rect;
    }
    if (_row) {
        // The row is given its current width before the forced layout, after all seven labels have
        // been entered by column.
        _row->_width = _shortDaysRect->GetRect().width;
        _row->UpdateLayout(true);
    }
}

// Returns null only while the pool is still empty. The fallback is stored, so a later click
// compares against that first cell.
IDailyChallengeCalendarDayBehaviour* DailyChallengeCalendarMonthBehaviour::SelectedDay() {
    if (!_selectedDay && !_days.empty()) _selectedDay = _days.front().get();
    return _selectedDay;
}

void DailyChallengeCalendarMonthBehaviour::SelectDay(IDailyChallengeCalendarDayBehaviour& day, bool needAnimation) {
    if (!_selection) return;
    _selection->SetActive(true);
    auto* cell = day.Rect();
    if (!cell) return;
    auto& marker = _selection->GetTransform();
    // One marker serves the whole page and moves from cell to cell. Its world position is not
    // kept, and the anchored position is set to zero below so that it sits at its anchor in the
    // new cell.
    marker.SetParent(cell, Engine::WorldPositionStays::No);
    // The default sprite behind the cell; the picture's frame in front of it.
    const bool useDefault = day.UseDefaultSelection();
    if (auto disc = _selection->GetComponent<Engine::UI::Image>()) disc->SetEnabled(useDefault);
    if (auto* frame = UI::FindObject(*this, "PictureFrame")) frame->SetActive(!useDefault);
    // Later siblings are drawn over earlier ones, so the disc goes first, under the number, and
    // the frame goes last, over the picture.
    if (useDefault) {
        marker.SetAsFirstSibling();
    } else {
        marker.SetAsLastSibling();
    }
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&marker)) rect->SetAnchoredPosition({0, 0});
    if (needAnimation) {
        auto group = _selection->GetComponent<Engine::UI::CanvasGroup>();
        if (!group) return;
        // A fade still running from an earlier click is stopped first; otherwise two tweens would
        // write the same alpha.
        Engine::Anim::Kill(*_selection);
        group->alpha = 0;
        Engine::Anim::Float(0, 1, Constants::DaySelectedDayFadeDuration, [group](float a) { group->alpha = a; })
            .SetTarget(*_selection)
            .SetLink(*_selection);
    }
}

void DailyChallengeCalendarMonthBehaviour::OnDayClick(IDailyChallengeCalendarDayBehaviour& day, bool needSound) {
    SelectDay(day, true);
    // The former cell is told to drop its selection only when it is another cell and shows another
    // date. _selectedDay is replaced after this test, which needs the old value.
    if (_selectedDay && _selectedDay != &day && _selectedDay->Data() && day.Data() &&
        _selectedDay->Data()->Date != day.Data()->Date) {
        _selectedDay->DisableSelection();
    }
    _selectedDay = &day;
    if (needSound && _data && _data->IsSubscribe && _data->IsSubscribe() && _sound) _sound->PlayClick();
}

// Both callbacks are taken by value, so the routine owns them across its waits. _isCupAnimation is
// still set when the routine ends; EnableCupAfterCupAnimation clears it.
Engine::Routine DailyChallengeCalendarMonthBehaviour::CupAnimation(std::function<void()> onComplete,
                                                                   OpenCupScreen openCupScreen) {
    _isCupAnimation = true;
    for (auto& cell : _days) {
        // The wait comes before each cell, so the cells start one after another. Hidden cells of
        // the pool are counted too, so a full pool takes 31 delays whatever the month's length.
        co_await Engine::Wait::Seconds(Constants::DayShowAnimationDelay);
        cell->ShowWinAnimation(Constants::DayShowAnimationDuration);
        if (cell.get() == _selectedDay && _selection) {
            if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_selection->GetTransform())) {
                const auto from = rect->SizeDelta();
                const auto to = _selectionWinAnimationSize;
                // Two yoyo loops of 0.4 seconds grow the marker to the win size and bring it back
                // to its starting size, 0.8 seconds in all.
                Engine::Anim::Float(0, 1, 0.4F,
                                    [rect, from, to](float t) { rect->SetSizeDelta(from + (to - from) * t); })
                    .SetEase(Engine::Anim::Ease::InOutCubic)
                    .SetLoops(2, Engine::Anim::LoopType::Yoyo)
                    .SetLink(GetGameObject());
            }
        }
    }
    // Lets the last cell's animation run its full time before onComplete is called.
    co_await Engine::Wait::Seconds(Constants::DayShowAnimationDuration);
    if (onComplete) onComplete();
    co_await Engine::Wait::EndOfFrame();
    // The page may have been recycled during the waits, so the record is tested again. Without a
    // cup area the screen still opens, with both corners at zero.
    if (openCupScreen && _data) {
        std::array<Engine::Vector2, 2> corners{};
        if (_cupArea) {
            if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_cupArea->GetTransform())) {
                corners = ViewportCorners(*rect, false);
            }
        }
        openCupScreen(*_data, corners);
    }
}

void DailyChallengeCalendarMonthBehaviour::DisableCupForCupAnimation() {
    if (_cupImage) _cupImage->SetCupObjectActive(false);
}

void DailyChallengeCalendarMonthBehaviour::EnableCupAfterCupAnimation() {
    // Cleared first, because ApplyCupColor does nothing while the flag is set.
    _isCupAnimation = false;
    ApplyCupColor();
    if (_cupImage) _cupImage->SetCupObjectActive(true);
}

std::array<Engine::Vector2, 2> DailyChallengeCalendarMonthBehaviour::GetDayCorners(const Engine::DateTime& date) const {
    for (const auto& cell : _days) {
        const auto* data = cell->Data();
        // Only the day of the month is compared, so the date must belong to the month on the page.
        // Hidden cells are skipped, as they may still hold the data of a longer month. If no cell
        // fits, both corners are zero.
        if (!data || data->Date.Day() != date.Day() || !cell->GetGameObject().ActiveSelf()) continue;
        return ViewportCorners(*cell->Rect(), IsArabic(_localization.get()));
    }
    return {Engine::Vector2{0, 0}, Engine::Vector2{0, 0}};
}

void DailyChallengeCalendarMonthBehaviour::UpdateDayStateAfterStarAnimation(const Engine::DateTime& date) {
    if (!_data) return;
    for (auto& day : _data->Days) {
        if (day.Date == date) day.IgnoreProgressForAnimation = false;
    }
    // An empty completed date makes the refresh choose the selected day by the month's ordinary
    // rule. The returned count is not used, so the header keeps its text.
    UpdateDays(Engine::DateTime());
}

void DailyChallengeCalendarMonthBehaviour::UnloadCupSprite() {
    if (_cupImage) _cupImage->Purge();
    if (_data) _data->CupImageState = false;
}

}  // namespace Quillfern::DailyChallenge
