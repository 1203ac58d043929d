#pragma once
// DailyChallengeGameResultScreen: the common base of the daily challenge's
// win and lose screens. One window that is its own show and hide animation:
// the day's star filled to the progress, light rays behind it, a preview of
// the deal, a scrolling column of other features' widgets, and the calendar
// button. The screen never opens the calendar itself: after it hid through
// that button it hands the star's viewport corners to the settings'
// OpenDailyChallengeCalendar.
//
// Parts by name (see BuildDailyChallengeWinScreen): "Canvas" (the root's
// canvas), "CalendarButton", "Buttons" (canvas group), "ProgressBar" (the
// fill, stretched in the star) in "Star", "HiddenElements" (the graphics of
// every object of that name's subtree), "WindowParent", "Scroll" (with
// "Viewport" and "Content"), "TopGradient" and "BottomGradient" (canvas
// groups), "EmptySpace" (the spacer template), "PreviewFrame" with "Preview",
// "Rays" (parent with a canvas group and the ray images), "ForegroundFade",
// "DynamicSpace" and "WidgetsDependent" components anywhere, and the particle
// templates "ParticlesPortrait" and "ParticlesLandscape".
//
// Main thread only; every tween and delayed step is bound to the screen.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_result_screen_settings.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_widget_adapters.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class Button;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace Engine::UI
namespace Quillfern::UI {
class SafeAreaBase;
}
namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeController;
class DailyChallengeSoundController;
class DailyChallengeWinScreenDynamicEmptySpace;
class DailyChallengeWinScreenWidgetsDependentLayoutElement;

class DailyChallengeGameResultScreen : public UI::AbstractWindowViewController,
                                       public UI::IShowAnimation,
                                       public UI::IHideAnimation,
                                       public UI::IOpen<DailyChallengeGameResultScreenSettingsPtr> {
public:
    static constexpr float AlphaStep = 100;
    static constexpr float SpaceBetweenWidgets = 24;
    // The button labels and their text keys.
    static constexpr std::array<std::pair<const char*, const char*>, 2> ButtonTexts{
        {{"CalendarLabel", "main_screen_continue"}, {"RestartLabel", "game_screen_button_restart"}}};

    DailyChallengeGameResultScreen() = default;
    DailyChallengeGameResultScreen(const DailyChallengeGameResultScreen& other)
        : UI::AbstractWindowViewController(other) {}

    // Keeps the settings and gives the canvas their sorting.
    void Open(const DailyChallengeGameResultScreenSettingsPtr& settings) override;
    [[nodiscard]] bool IsInternalSubscribed() const { return _isInternalSubscribed; }

    // The show animation: builds the column and runs the widgets' entrance
    // on the first animated show; later shows only show.
    void PlayShow(UI::Callback showLogic, UI::Callback onComplete) override;
    // The hide animation: after the calendar button, with NeedHideAnimation,
    // fades everything out in 0.4 s and finishes at 0.8 s; else at once.
    void PlayHide(UI::Callback hideLogic, UI::Callback onComplete) override;

    // The calendar button and the back key.
    virtual void NextLevel();
    virtual void OnBack();
    // The star's lower-left and upper-right corners in main-camera viewport
    // coordinates; (0, 0) twice without a main camera.
    [[nodiscard]] std::array<Engine::Vector2, 2> GetStarRectTransformCorners() const;

    // The widget column.
    void UpdateWidgets(const DailyChallengeGameResultScreenSettings& settings);
    void ShowWidgetsAnimation(UI::Callback onSubscribe, UI::Callback onFinallyDone);
    void SubscribeWidgets();
    void UnsubscribeWidgets();
    void WidgetTerminationRequest(const Ui::Widgets::QuillWidgetId& id);
    void UpdateDynamicEmptySpace();
    // The scene-object names of the created widgets, in column order; empty
    // without settings.
    [[nodiscard]] std::vector<std::string> GetWidgetsForAnalytics() const;
    void OnWidgetStateChanged();
    // Fade the buttons in or out for a wallet widget that takes them over.
    void ShowWinScreenButtons(float duration, const Engine::Anim::CubicBezier& curve);
    void HideWinScreenButtons(float duration, const Engine::Anim::CubicBezier& curve);
    // The vertical normalized position that brings the target's centre to the
    // view's centre, as far as the content allows (0..1).
    [[nodiscard]] static float GetVerticalNormalizedPositionOnElement(Engine::UI::ScrollRect& scrollRect,
                                                                      const Engine::UI::RectTransform& target);
    // The box around the source's world corners in the target's space; an
    // empty box at the origin without a source.
    [[nodiscard]] static Engine::Rect TransformBoundsTo(const Engine::UI::RectTransform* source,
                                                        const Engine::Transform& target);
    // distance over the scrollable extent on an axis (0, 1 or 2). Throws
    // std::out_of_range for any other axis.
    [[nodiscard]] static float NormalizeScrollDistance(Engine::UI::ScrollRect& scrollRect, int axis, float distance);
    // The scroll view's viewport, or its own rectangle without one.
    [[nodiscard]] static Engine::UI::RectTransform& ViewOf(const Engine::UI::ScrollRect& scrollRect);

    [[nodiscard]] const std::vector<std::unique_ptr<DailyChallengeWidgetAdapterBase>>& WidgetsList() const {
        return _widgetsList;
    }
    [[nodiscard]] const std::vector<Engine::GameObject*>& EmptySpaces() const { return _emptySpaces; }
    [[nodiscard]] bool IsWidgetAnimationInProgress() const { return _isWidgetAnimationInProgress; }
    [[nodiscard]] Engine::GameObject* ParticleSystemInstance() const { return _particleSystemInstance.Get().get(); }
    [[nodiscard]] float CachedRaysAlpha() const { return _cachedRaysAlpha; }

protected:
    void InitShowHideAnimations() override;
    void OnInit() override;
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;
    void OnUnload() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void OnDestroyed() override;
    void Update() override { OnFrame(); }

    virtual void OnFrame();
    virtual void OnHidden();
    void InternalSubscribe();
    void InternalUnsubscribe();
    void KillAllSequences();
    // The shaped text of a key (right-to-left languages shaped for display).
    [[nodiscard]] std::string Localized(const std::string& key) const;
    [[nodiscard]] std::string Shaped(const std::string& text) const;
    void PlayClick() const;
    // A callback that does nothing once the screen is destroyed.
    template <typename F>
    auto Guard(F f) {
        return Engine::Guarded(Engine::Handle<DailyChallengeGameResultScreen>(*this), std::move(f));
    }

    DailyChallengeGameResultScreenSettingsPtr Settings;
    std::shared_ptr<Localization::LocalizationControllerBase> LocalizationProvider;
    std::shared_ptr<DailyChallengeSoundController> SoundController;
    std::shared_ptr<DailyChallengeController> Controller;
    bool IsOkButtonClicked = false;

    Engine::UI::Button* _buttonCollect = nullptr;

private:
    void UpdateWidgetLayout(bool hasWidgets);
    void PlayWidgetsIsolatedAnimations(UI::Callback onFinallyDone);
    void ScrollToWidget(DailyChallengeWidgetAdapterBase& widget, UI::Callback onComplete);
    void CalculateScrollGradientsAlpha();
    void CalculateRaysAlpha();
    void CalculateLevelPreviewScale();
    void UpdateRaysPosition();
    void FirstShow();
    void PlaceRays();
    void RunParticles();
    void FadeButtons(float alpha, float duration, const Engine::Anim::CubicBezier& curve);
    void AddWidget(std::unique_ptr<DailyChallengeWidgetAdapterBase> adapter, bool& anyVisible, bool spacer);
    void KillWidgetShowSequence();
    void KillHideSequence();
    void KillShowSequence();
    // A new sequence bound to the screen that forgets `slot` when killed.
    Engine::Anim::Sequence NewSequence(std::optional<Engine::Anim::Sequence>& slot);
    [[nodiscard]] Engine::Transform& ScrollContent() const;

    Engine::UI::Canvas* _canvas = nullptr;
    Engine::UI::RectTransform* _rect = nullptr;
    Engine::UI::CanvasGroup* _buttonsCanvasGroup = nullptr;
    Engine::UI::RectTransform *_progressBar = nullptr, *_progressBarRect = nullptr;
    std::vector<Engine::UI::Graphic*> _hiddenElements;
    std::vector<UI::SafeAreaBase*> _safeAreas;
    Engine::UI::ScrollRect* _scrollRect = nullptr;
    Engine::UI::VerticalLayoutGroup* _scrollLayoutGroup = nullptr;
    Engine::UI::ContentSizeFitter* _contentSizeFitter = nullptr;
    Engine::UI::RectTransform* _windowParentRectTransform = nullptr;
    Engine::UI::CanvasGroup *_topGradientCanvasGroup = nullptr, *_bottomGradientCanvasGroup = nullptr;
    Engine::GameObject* _emptySpaceTemplate = nullptr;
    Engine::UI::RectTransform* _levelPreviewFrame = nullptr;
    Engine::Transform* _levelPreviewTransform = nullptr;
    std::vector<Engine::UI::Image*> _rays;
    Engine::UI::CanvasGroup* _raysCanvasGroup = nullptr;
    Engine::Transform* _raysParentTransform = nullptr;
    Engine::UI::Image* _foregroundFadeImage = nullptr;
    std::vector<DailyChallengeWinScreenDynamicEmptySpace*> _dynamicEmptySpaces;
    std::vector<DailyChallengeWinScreenWidgetsDependentLayoutElement*> _widgetsDependentLayoutElements;
    Engine::GameObject *_particleSystemPortraitTemplate = nullptr, *_particleSystemLandscapeTemplate = nullptr;

    bool _isInternalSubscribed = false;
    bool _needPlayShowAnimation = true;
    bool _isWidgetAnimationInProgress = false, _isWidgetAnimationSubscribed = false, _isWidgetAnimationStarted = false;
    float _cachedRaysAlpha = 0;
    float _topScrollPosition = 0;
    float _raysParentStartPositionY = 0;
    Engine::Vector3 _startStarPosition{};
    std::optional<Engine::Anim::Sequence> _showSequence, _hideSequence, _widgetShowSequence;
    std::optional<Engine::Anim::Sequence> _buttonsSequence;
    std::vector<std::unique_ptr<DailyChallengeWidgetAdapterBase>> _widgetsList;
    std::vector<Engine::GameObject*> _emptySpaces;
    std::optional<std::vector<DailyChallengeWidgetAdapterBase*>> _animatedWidgets;
    std::vector<Core::Subscription> _widgetEvents;
    Engine::Handle<Engine::GameObject> _particleSystemInstance;
    std::vector<Engine::RoutineHandle> _delayed;
    std::vector<std::size_t> _buttonTokens;
};

}  // namespace Quillfern::DailyChallenge
