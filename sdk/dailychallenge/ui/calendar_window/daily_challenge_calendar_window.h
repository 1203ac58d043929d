#pragma once
// DailyChallengeCalendarWindow ("dc_calendar"): the daily challenge's
// calendar. One month per page in the recycling month list, previous and
// next arrows, and a play button under the month that starts the selected
// day through the host, or downloads its month's pack first (a progress
// bar, and a bubble after a second). The first opening shows the tutorial.
//
// Parts by name (see BuildDailyChallengeCalendarWindow): "Fade", "List"
// (the month list on the viewport, with "Content"), "PrevArrow" and
// "NextArrow" (buttons with canvas groups), "PlayButtonParent" with
// "PlayButton" (and its "Label" and "Image"), "PlayProgress" (canvas group)
// and "Popover" (canvas group), the rectangles "Top" and "Bottom", and
// "ToastParent" (under the title and the arrows: the toasts' place).
// The animations (daily_challenge_calendar_window_animations.cpp) use "Fade"
// (image), "Flares" with the "BackFlare" and "DynamicFlare" canvas groups,
// "Animation" (the parent of the star flight) and the hidden templates
// "StarTemplate", "PictureTemplate" and "MaskTemplate".

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_view_data.h"
#include "sdk/ui/standard/screen_text_direction.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {
enum class TabBarButtonType : std::int32_t;
class TabBarController;
class ToastController;
struct ToastControllerSettings;
}  // namespace Quillfern::UI
namespace Quillfern::Core {
class IFallbackData;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeController;
struct DailyChallengeServices;
class DailyChallengeCalendarMonthBehaviour;
class DailyChallengeScrollController;
class IDailyChallengeCalendarDayBehaviour;
struct DailyChallengeQuillPopupData;
class DailyChallengeAnimationBehaviour;
class DailyChallengeAnimationInvertedMask;

struct DailyChallengeCalendarWindowSettings {
    std::function<void(UI::TabBarButtonType)> OnTabBarClick;
    std::function<void()> OnBackEscape;
    // The viewport corners of the star that flies in; none when nothing flies.
    std::optional<std::array<Engine::Vector2, 2>> StarCorners;
    bool AutoClickPlay = false;
};

class DailyChallengeCalendarWindow : public UI::AbstractWindowViewController,
                                     public UI::IOpen<DailyChallengeCalendarWindowSettings>,
                                     public UI::IShowAnimation,
                                     public UI::IHideAnimation {
public:
    float _widthButtonPhone = -40;
    float _widthButtonTabletPortrait = 490;
    float _widthButtonTabletLandscape = 526;
    // Bottom inset of the fade image.
    float _fadeBottomOffset = 56;
    float _fadeBottomOffsetForTablet = 50;
    // Sizes of the gradient ("FlaresGradient", when the template has one)
    // and the two flare rectangles ("Flares1", "Flares2") per unit of the
    // height above the month.
    float _gradientRectSizeMultiplier = 1;
    float _flares1RectSizeMultiplier = 0.95F;
    float _flares2RectSizeMultiplier = 0.85F;

    DailyChallengeCalendarWindow() = default;
    DailyChallengeCalendarWindow(const DailyChallengeCalendarWindow& other);

    // The labels and their text keys.
    static constexpr std::array<std::pair<const char*, const char*>, 3> Texts{
        {{"Title", "dc_section_title"}, {"PlayLabel", "play_button"}, {"PopoverLabel", "dc_calendar_loading"}}};

    [[nodiscard]] std::string ScreenId() const override { return "dc_calendar"; }
    void Open(const DailyChallengeCalendarWindowSettings& settings) override { _settings = settings; }

    [[nodiscard]] bool GetSubscribeState() const { return IsSubscribed(); }
    [[nodiscard]] IDailyChallengeCalendarDayBehaviour* GetSelectedDay() const;
    [[nodiscard]] DailyChallengeCalendarMonthBehaviour* GetCurrentMonth() const;
    [[nodiscard]] Engine::UI::RectTransform* GetPlayButtonRect() const;
    [[nodiscard]] DailyChallengeScrollController* List() const { return _list; }
    [[nodiscard]] int CurrentMonthIndex() const;
    [[nodiscard]] bool IsLoadingActive() const { return _isLoadingActive; }
    [[nodiscard]] float PrevArrowAlpha() const;
    [[nodiscard]] float NextArrowAlpha() const;

    // The arrows turn transparent at either end; a move past an end stays.
    void MoveToNextPage(CalendarMoving moving);
    void MoveToPreviousPage(CalendarMoving moving);
    void MoveToPage(int index, CalendarMoving moving);
    // Starts the selected day through the host's RequestLevelStart with source "calendar".
    // Without its month's pack it downloads with a progress bar and, after a second, a bubble
    // (none while a toast is on screen); offline the host gets RequestLevelStartError with the
    // no-internet popup and a network fallback. While loading, a failed pack of another month
    // leaves the loading on; a content list without the selected day ends it with the resource
    // manager's popup of the moment and a package fallback.
    void OnPlayButtonClick();
    // A month's cup image asks for a toast; it shows for the month in view,
    // each kind once per showing, and waits while the window takes no input.
    // Its texts follow the reachability of the moment ("dc_toast_title" or
    // "dc_toast_offline_title" and their descriptions); it hides after 5 s. A
    // toast that goes at once with the window no longer counts as shown.
    void OnToastRequest(const Engine::DateTime& month, DailyChallengeToastType type);
    [[nodiscard]] UI::ToastController* Toast() const { return _toast; }
    [[nodiscard]] bool IsToastShown() const { return _isToastShown; }

    // The show and hide fades (0.1 s; none on showing with star corners); a
    // showing then flies the star of the day just completed from the win
    // screen's star corners (a dark mask whose hole opens over 0.6 s, a rise of
    // half the star's height in 0.2 s, a 0.6 s flight while it takes the cell's
    // size in 0.8 s; without corners the day is marked at once, a rotation ends
    // it at once) and plays the cup of every month complete and not rewarded,
    // the later month first: the month page's win pulse, the award saved and
    // "dc_calendar_cupGot" sent, the cup window opened as a popup. The back key
    // is swallowed meanwhile; the window takes input when the routine has run
    // its course. The back flares stand at 0.5 (1 for a completed month), the
    // dynamic flares glow while the month's cup picture is on screen. The
    // first-run tutorial opens one frame after the window first takes input,
    // and the module data's flag is saved.
    void PlayShow(UI::Callback showLogic, UI::Callback onComplete) override;
    void PlayHide(UI::Callback hideLogic, UI::Callback onComplete) override;
    void CompletedStarFlyAnimation();
    // The day's completed look shows on the month page (when given) and in
    // the calendar's records, so the next showing draws it at once.
    void MarkDayShown(DailyChallengeCalendarMonthBehaviour* view, const Engine::DateTime& date);
    void OnCupImageStateChanged(const Engine::DateTime& month, bool state, bool immediate);
    void UpdateFlaresAlphaAnimated(const DailyChallengeCalendarMonthViewData& record, bool immediate);
    void UpdateBackFlaresAlpha(bool immediate);
    [[nodiscard]] bool IsStarFlyAnimationPlaying() const { return _isStarFlyAnimationPlaying; }
    [[nodiscard]] DailyChallengeAnimationBehaviour* FlyingObject() const { return _flyingObject.get(); }
    [[nodiscard]] DailyChallengeAnimationInvertedMask* InvertedMask() const { return _invertedMask.get(); }
    [[nodiscard]] const std::vector<Engine::UI::CanvasGroup*>& Flares() const { return _flares; }
    [[nodiscard]] const std::vector<Engine::UI::CanvasGroup*>& DynamicFlares() const { return _dynamicFlares; }
    // The host's tab bar under "TabBarParent"; null when the host gave no template.
    [[nodiscard]] UI::TabBarController* TabBar() const { return _tabBar; }
    // A press on any tab but the daily one hides the window, then hands the
    // tab to the settings' OnTabBarClick.
    void OnTabBarButton(UI::TabBarButtonType button);

protected:
    void OnInit() override;
    void ApplyLocalization(const std::string& languageCode) override;
    void LateUpdate() override;
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;
    void OnUnload() override;
    void OnDestroyed() override;

private:
    // The services the module's root handed to this window's template.
    [[nodiscard]] std::shared_ptr<const DailyChallengeServices> Services() const;
    void CreateTabBar();
    void ShowTabBar();
    void SubscribeTabBar();
    // The month pages under `root` leave the bar's height free under the play button.
    void ReserveTabBarHeight(Engine::GameObject& root) const;
    void UpdateScrollData();
    void InitializeRectInfo();
    void SetDataToScroll(bool clear);
    void UpdateOrientation();
    [[nodiscard]] float PageWidth() const;
    [[nodiscard]] int GetActualScrollItemIndex(int step) const;
    void JumpCompleted(int index);
    void SetArrows(int index, bool animated);
    void FadeArrow(Engine::UI::CanvasGroup* group, std::optional<Engine::Anim::Tween>& tween, float alpha,
                   bool animated);
    void ShowLoadingAnimation(bool animated);
    void HideLoadingAnimation();
    void OnQfrDownloaded(bool success, uint32_t fileId);
    void OnContentUpdated();
    void OnDownloadError(const std::shared_ptr<const DailyChallengeQuillPopupData>& popup,
                         const std::shared_ptr<Core::IFallbackData>& fallback);
    void OnUpdateButtonPosition(float top, float bottom, float y);
    // The calendar's months changed: the list again and, when the window
    // takes input, the show animation again before it takes input anew.
    void OnCalendarDataChanged();
    // The days' colours of the new theme, on the months shown.
    void OnThemeChanged();
    void OpenTutorial();
    void SubscribeOnDataChanged();
    [[nodiscard]] UI::ToastControllerSettings GetToastSettings();
    [[nodiscard]] std::string GetLocalization(const std::string& key) const;
    void CloseToast();

    // Animations.
    void FindAnimationParts();
    Engine::Routine UpdateDataAndShowAnimations(Engine::DateTime date, bool isCompleted, UI::Callback onComplete);
    Engine::Routine StarFlyAnimation(Engine::DateTime date, bool isCompleted, int monthIndex);
    Engine::Routine CupAnimation(int monthIndex, UI::Callback onComplete);
    void InitializeAnimationInstances();
    void KillStarSequence();
    void OpenCupWindow(DailyChallengeCalendarMonthViewData& month, std::array<Engine::Vector2, 2> corners);
    void SendCupGotEvent(const Engine::DateTime& month);
    void OnHideCup() { _isOpenCupScreenAndLoadCup = true; }
    void OnCloseCupWindow() { _isCloseCupScreen = true; }
    [[nodiscard]] DailyChallengeCalendarMonthBehaviour* MonthViewAt(int index) const;
    [[nodiscard]] const DailyChallengeCalendarMonthViewData* RecordInView() const;
    [[nodiscard]] Engine::Vector2 RootCanvasSize() const;

    DailyChallengeCalendarWindowSettings _settings;
    std::shared_ptr<DailyChallengeController> _controller;
    // The days' colours, read from the theme again when it changes.
    std::shared_ptr<DailyChallengeCalendarDayColorConfig> _colors;
    // Mirrored for a right-to-left language, the texts read the right way round (the month pages'
    // too, made as the list scrolls) and the arrows point outwards.
    UI::ScreenTextDirection _textDirection;
    Core::Subscription _themeChanged;
    std::vector<std::shared_ptr<ICellData>> _scrollData;
    DailyChallengeScrollController* _list = nullptr;
    Engine::UI::Button *_prevArrow = nullptr, *_nextArrow = nullptr, *_playButton = nullptr;
    Engine::UI::CanvasGroup *_prevArrowGroup = nullptr, *_nextArrowGroup = nullptr, *_listGroup = nullptr,
                            *_playProgress = nullptr, *_popover = nullptr;
    Engine::UI::RectTransform *_playButtonParent = nullptr, *_playButtonImage = nullptr, *_popoverRect = nullptr,
                              *_calendarRect = nullptr, *_top = nullptr, *_bottom = nullptr;
    float _widthLandscape = 0, _widthPortrait = 0;
    bool _isInitializedRectInfo = false;
    int _ratioCheckCount = 0;
    float _scrollPositionOnDragStarted = 0;
    int _scrollMoveDirectionDataIndex = 0;
    bool _isJumpActive = false, _isLoadingActive = false;
    bool _isSubscribedOnDataChanged = false;
    std::optional<Engine::Anim::Tween> _popoverShow, _popoverMove, _progressShow, _nextArrowFade, _prevArrowFade;
    Engine::RoutineHandle _afterSubscribe;
    UI::ToastController* _toast = nullptr;
    bool _isToastOfflineAvailable = true, _isToastErrorAvailable = true, _isToastShown = false,
         _toastHideAnimationInProgress = false, _needToShowToastAfterSubscribe = false;
    Engine::DateTime _toastRequestActualMonth;
    std::optional<Engine::Anim::Tween> _toastAutoHide;
    Core::Subscription _dataChanged;
    std::vector<Core::Subscription> _subscriptions;
    UI::TabBarController* _tabBar = nullptr;
    float _tabBarHeight = 0;
    std::vector<std::size_t> _buttonTokens;

    // Animation state.
    bool _isLevelCompleted = false;
    Engine::DateTime _currentDateForAnimation;
    int _currentMonthIndex = -1;
    bool _isStarFlyAnimationPlaying = false, _isStarFlyAnimationPlayed = false;
    bool _isOpenCupScreenAndLoadCup = false, _isCloseCupScreen = false;
    std::vector<float> _dynamicFlaresDefaultValues;
    std::vector<Engine::UI::CanvasGroup*> _flares, _dynamicFlares;
    Engine::UI::Image* _fadeImage = nullptr;
    Engine::UI::RectTransform* _flaresRect = nullptr;
    Engine::UI::RectTransform *_gradientRect = nullptr, *_flares1Rect = nullptr, *_flares2Rect = nullptr;
    Engine::UI::RectTransform* _animationParent = nullptr;
    Engine::GameObject *_starTemplate = nullptr, *_pictureTemplate = nullptr, *_maskTemplate = nullptr;
    std::shared_ptr<DailyChallengeAnimationBehaviour> _flyingObject;
    std::shared_ptr<DailyChallengeAnimationInvertedMask> _invertedMask;
    std::optional<Engine::Anim::Tween> _fade;
    std::optional<Engine::Anim::Sequence> _starFlySequence, _starMaskSequence, _flaresStateChangeSequence,
        _backFlaresSequence;
    Engine::RoutineHandle _showAnimations;
};

}  // namespace Quillfern::DailyChallenge
