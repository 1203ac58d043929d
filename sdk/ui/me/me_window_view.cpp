/*
 * Lays out and animates a window made of a scrolling control column, a content pane and a tab bar.
 * Tablets show column and pane side by side, while phones park the pane one column width to the
 * right and slide it in. Init looks up the named parts; a missing one is null and is tested for
 * before use. The bar's height feeds the layout, so the bar should be spawned before the Configure
 * methods run. Placement remembers the rows with their heights, and LateUpdate compares against
 * them.
 */
#include "sdk/ui/me/me_window_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/me/me_window_controls.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/standard/toast_controller.h"

namespace Quillfern::UI {

using Engine::UI::Axis;
using Engine::UI::RectTransform;

namespace {
// The parameters are taken by value because the coroutine outlives the call that started it. The
// weak pointer lets the host be freed during the wait, and the action, which may hold a raw
// `this`, is then skipped.
Engine::Routine AfterFrames(int frames, std::weak_ptr<Engine::Object> host, std::function<void()> action) {
    co_await Engine::Wait::Frames(frames);
    if (auto live = host.lock(); live && !live->IsDestroyed()) action();
}
}  // namespace

// ---- layout configurator -----------------------------------------------------------

void MeWindowLayoutConfigurator::FindParts() {
    // The flag is set before the lookups, so a part that was missing stays null and is not
    // searched for again. That makes it cheap for the other methods to call this first.
    if (_found) return;
    _found = true;
    _controlsRectTransform = FindRect(*this, "Controls");
    _controlsScrollRect = FindPart<Engine::UI::ScrollRect>(*this, "Controls");
    _controlsViewport = FindRect(*this, "ControlsViewport");
    _innerControlsParent = FindRect(*this, "ControlsParent");
    _verticalSeparator = FindObject(*this, "VerticalSeparator");
    _contentRectTransform = FindRect(*this, "ContentArea");
    _innerContentParent = FindRect(*this, "ContentPadded");
    _fadeImageRect = FindRect(*this, "FadeImage");
    _fullRect = FindRect(*this, ".");
    if (_controlsScrollRect && _innerControlsParent) {
        _controlsScrollRect->content =
            std::static_pointer_cast<RectTransform>(_innerControlsParent->shared_from_this());
        if (_controlsViewport)
            _controlsScrollRect->viewport =
                std::static_pointer_cast<RectTransform>(_controlsViewport->shared_from_this());
        _controlsScrollRect->horizontal = false;
    }
}

void MeWindowLayoutConfigurator::Configure(float tabBarHeight, const MeWindowLayoutSettings& layoutSettings) {
    FindParts();
    if (_contentRectTransform) _contentRectTransform->GetGameObject().SetActive(true);
    // Raising the viewport's lower edge by the bar's height keeps the last rows from ending behind
    // the tab bar; a bar of 50 gives a bottom offset of 50.
    if (_controlsViewport) _controlsViewport->SetOffsetMin({_controlsViewport->OffsetMin().x, tabBarHeight});
    if (_innerControlsParent)
        _innerControlsParent->SetAnchoredPosition({_innerControlsParent->AnchoredPosition().x, 0});
    // The scroll test compares rect sizes, so it waits two frames for the layout to settle.
    // Without a RoutineManager this deferred check does not run.
    if (auto host = Core::RoutineManager::Instance())
        host->StartCor(AfterFrames(2, shared_from_this(), [this] { UpdateScrollAvailability(); }));
    const auto stretch = [](RectTransform* rect, Engine::Vector2 min, Engine::Vector2 max) {
        if (!rect) return;
        rect->SetAnchors(min, max);
        rect->SetSizeDelta({0, 0});
    };
    if (Core::ScreenUtils::IsTablet()) {
        // p is the share of the width given to the controls. With 0.4 the column spans 0 to 0.4
        // and the content 0.4 to 1, so the two meet without gap or overlap.
        const float p = Core::ScreenUtils::IsLandscape() ? layoutSettings.TabletLandscapeScreenPartControls
                                                         : layoutSettings.TabletPortraitScreenPartControls;
        if (_verticalSeparator) _verticalSeparator->SetActive(true);
        stretch(_controlsRectTransform, {0, 0}, {p, 1});
        stretch(_contentRectTransform, {p, 0}, {1, 1});
        if (_contentRectTransform) _contentRectTransform->SetAnchoredPosition({0, 0});
    } else {
        if (_verticalSeparator) _verticalSeparator->SetActive(false);
        stretch(_controlsRectTransform, {0, 0}, {1, 1});
        stretch(_contentRectTransform, {0, 0}, {1, 1});
        // The column is stretched first because its new width is the offset: a column 390 wide
        // puts the content at x = 390, just outside the window, where PlayShowModalContent starts.
        if (_contentRectTransform && _controlsRectTransform)
            _contentRectTransform->SetAnchoredPosition({_controlsRectTransform->Size().x, 0});
    }
}

void MeWindowLayoutConfigurator::UpdateFadeImageSize(float tabBarHeight) {
    FindParts();
    if (!_fadeImageRect || !_fullRect) return;
    const auto size = _fullRect->Size();
    const auto safe = Core::ScreenUtils::ScaledSafeArea({0, 0, size.x, size.y});
    // On vertically stretched anchors a negative delta shortens the image: a safe-area y of 34 and
    // a bar of 50 give -84.
    _fadeImageRect->SetSizeDelta({0, -(safe.y + tabBarHeight)});
}

// OverridePadding decides, not the value: an override of 0 gives no padding, while an absent
// padding or a cleared flag falls back to the window's default. The tablet variants follow the
// same rule.
float MeWindowLayoutConfigurator::GetPaddingPhones(const std::optional<MeWindowElementContentPaddingSettings>& padding,
                                                   const MeWindowLayoutSettings& layoutSettings) {
    return padding && padding->OverridePadding ? padding->PhoneValue : layoutSettings.PhonesDefaultPaddingContent;
}
float MeWindowLayoutConfigurator::GetPaddingTabletPortrait(
    const std::optional<MeWindowElementContentPaddingSettings>& padding, const MeWindowLayoutSettings& layoutSettings) {
    return padding && padding->OverridePadding ? padding->TabletPortraitValue
                                               : layoutSettings.TabletPortraitDefaultPaddingContent;
}
float MeWindowLayoutConfigurator::GetPaddingTabletLandscape(
    const std::optional<MeWindowElementContentPaddingSettings>& padding, const MeWindowLayoutSettings& layoutSettings) {
    return padding && padding->OverridePadding ? padding->TabletLandscapeValue
                                               : layoutSettings.TabletLandscapeDefaultPaddingContent;
}

void MeWindowLayoutConfigurator::UpdateInnerContentLayout(
    float tabBarHeight, const std::optional<MeWindowElementContentPaddingSettings>& padding,
    const MeWindowLayoutSettings& layoutSettings) {
    FindParts();
    if (!_innerContentParent) return;
    float p = GetPaddingPhones(padding, layoutSettings);
    if (Core::ScreenUtils::IsTablet())
        p = Core::ScreenUtils::IsLandscape() ? GetPaddingTabletLandscape(padding, layoutSettings)
                                             : GetPaddingTabletPortrait(padding, layoutSettings);
    auto& area = *_innerContentParent;
    area.SetAnchors({0, 0}, {1, 1});
    // The height stays; the bottom edge moves to the tab bar's top.
    const float height = area.SizeDelta().y;
    // The anchored position marks the pivot, so adding height times pivot cancels the pivot's
    // share. With height -60, pivot 0.5 and a bar of 50, y is 20 and the lower edge lands at 20 +
    // 30 = 50.
    area.SetSizeDelta({-2 * p, height});
    area.SetAnchoredPosition({0, tabBarHeight + height * area.Pivot().y});
}

void MeWindowLayoutConfigurator::UpdateScrollAvailability() {
    FindParts();
    if (!_innerControlsParent || !_controlsViewport) return;
    const bool scrolls = _innerControlsParent->Size().y >= _controlsViewport->Size().y;
    if (_controlsScrollRect) _controlsScrollRect->vertical = scrolls;
    // A list that no longer scrolls goes back to the top, since an earlier offset would otherwise
    // stay with no way to drag it back.
    if (!scrolls) _innerControlsParent->SetAnchoredPosition({0, 0});
}

void MeWindowLayoutConfigurator::ResetScrollPosition() {
    FindParts();
    if (_innerControlsParent) _innerControlsParent->SetAnchoredPosition({0, 0});
}

// ---- view --------------------------------------------------------------------------

MeWindowView::MeWindowView(const MeWindowView& other)
    : AbstractWindowView(other),
      _fadeAlpha(other._fadeAlpha),
      _controlsLeftPadding(other._controlsLeftPadding),
      _controlsRightPadding(other._controlsRightPadding),
      IsFadeAnimation(other.IsFadeAnimation),
      FadeAnimationDuration(other.FadeAnimationDuration),
      FadeAnimationEase(other.FadeAnimationEase) {}

// The copy constructor carries over only template values, so a cloned view has no parts until this
// has run.
void MeWindowView::Init() {
    AbstractWindowView::Init();
    _canvas = FindPart<Engine::UI::Canvas>(*this, ".");
    _tabBarContainer = FindRect(*this, "TabBarContainer");
    _layoutConfigurator = FindPart<MeWindowLayoutConfigurator>(*this, ".");
    _fadeImage = FindPart<Engine::UI::Image>(*this, "FadeImage");
    _toastParent = FindRect(*this, "ToastParent");
    _controlsParent = FindRect(*this, "ControlsParent");
    _controlsParentRoot = FindRect(*this, "Controls");
    _contentParent = FindRect(*this, "ContentPadded");
    _contentParentRoot = FindRect(*this, "ContentArea");
    _contentHeaderTextField = FindPart<Engine::UI::Text>(*this, "ContentTitle");
    _contentBackButton = FindPart<Engine::UI::Button>(*this, "ContentBackButton");
    _contentHeaderSeparator = FindObject(*this, "ContentHeaderSeparator");
    if (_layoutConfigurator) _layoutConfigurator->FindParts();
    _showHideCurve = Engine::Anim::CubicBezier{0.25f, 0.1f, 0.25f, 1};
    // A tablet shows both panes at once, so only phones get a way back from the content page.
    if (_contentBackButton) _contentBackButton->GetGameObject().SetActive(!Core::ScreenUtils::IsTablet());
    if (_fadeImage) _fadeImage->GetGameObject().SetActive(false);
}

void MeWindowView::SetSorting(bool overrideSorting, int sortingOrder) {
    if (!_canvas) return;
    _canvas->overrideSorting = overrideSorting;
    _canvas->sortingOrder = sortingOrder;
}

// A second call keeps the first bar. Until a bar exists, GetTabBarHeight returns 0 and the layouts
// reserve no room for it.
void MeWindowView::SpawnTabBar(const std::shared_ptr<Engine::GameObject>& tabBarTemplate) {
    if (_tabBarController || !tabBarTemplate || !_tabBarContainer) return;
    auto object = Spawn(*tabBarTemplate, _tabBarContainer);
    _tabBarController = object->GetComponent<TabBarController>().get();
}

float MeWindowView::GetTabBarHeight() const {
    return _tabBarController ? _tabBarController->GetPreferredHeight() : 0;
}

void MeWindowView::ShowTabBar(const std::vector<TabBarButtonType>& buttons, TabBarButtonType active) {
    if (!_tabBarController) return;
    _tabBarController->SetButtons(buttons, active);
    _tabBarController->Show();
    if (_tabBarContainer) _tabBarContainer->SetSizeWithCurrentAnchors(Axis::Vertical, GetTabBarHeight());
    if (_layoutConfigurator) _layoutConfigurator->UpdateFadeImageSize(GetTabBarHeight());
}

void MeWindowView::HideTabBar() {
    if (_tabBarController) _tabBarController->Hide();
}

void MeWindowView::ConfigureWindowLayout(const MeWindowLayoutSettings& layoutSettings) {
    if (!_layoutConfigurator) return;
    _layoutConfigurator->Configure(GetTabBarHeight(), layoutSettings);
    _layoutConfigurator->UpdateFadeImageSize(GetTabBarHeight());
}

void MeWindowView::ConfigureContentLayout(const std::optional<MeWindowElementContentPaddingSettings>& padding,
                                          const MeWindowLayoutSettings& layoutSettings) {
    if (_layoutConfigurator) _layoutConfigurator->UpdateInnerContentLayout(GetTabBarHeight(), padding, layoutSettings);
}

void MeWindowView::UpdateScrollAvailability() {
    if (_layoutConfigurator) _layoutConfigurator->UpdateScrollAvailability();
}
void MeWindowView::ResetScrollPosition() {
    if (_layoutConfigurator) _layoutConfigurator->ResetScrollPosition();
}

void MeWindowView::Subscribe(std::function<void(TabBarButtonType)> onTabBarClicked, std::function<void()> onTabBarSound,
                             std::function<void()> onContentBackClick) {
    if (_tabBarController) _tabBarController->Subscribe(std::move(onTabBarClicked), std::move(onTabBarSound));
    if (_contentBackButton && onContentBackClick) _contentBackButton->onClick.Add(std::move(onContentBackClick));
}

void MeWindowView::OnUnsubscribe() {
    if (_tabBarController) _tabBarController->Unsubscribe();
    if (_contentBackButton) _contentBackButton->onClick.Clear();
    if (_toastControllerInstance) _toastControllerInstance->OnUnsubscribe();
}

// Returns null without settings, template or parent, or when the spawned object has no
// MeWindowControl. The row is not placed here; that takes UpdateControlsSizeAndPosition.
MeWindowControl* MeWindowView::SpawnControl(MeWindowElementModel& model) {
    if (!model.Settings || !model.Settings->ControlTemplate || !_controlsParent) return nullptr;
    auto object = Spawn(*model.Settings->ControlTemplate, _controlsParent);
    auto* control = object->GetComponent<MeWindowControl>().get();
    if (control) control->Initialize(&model);
    return control;
}

// The control hides and drops its subscriptions while its object still exists. Destruction is
// immediate, so the pointer must not be used after this call.
void MeWindowView::DespawnControl(MeWindowControl* control) {
    if (!control) return;
    control->HideLogic();
    control->Unsubscribe();
    Engine::DestroyImmediate(control->GetGameObject());
}

AbstractWindowContent* MeWindowView::SpawnContent(MeWindowElementModel& model) {
    if (!model.Settings || !model.Settings->GetContentTemplateFunc || !_contentParent) return nullptr;
    auto contentTemplate = model.Settings->GetContentTemplateFunc(model);
    if (!contentTemplate) return nullptr;
    auto object = Spawn(*contentTemplate, _contentParent);
    auto* content = object->GetComponent<AbstractWindowContent>().get();
    if (!content) return nullptr;
    // OnInit runs before the panel is stretched, so it should not rely on the final size. The cast
    // below needs a template built on a RectTransform.
    content->OnInit(model.Settings->ContentSettings);
    static_cast<RectTransform&>(object->GetTransform()).StretchToParent();
    return content;
}

// Teardown keeps a fixed order of hide, unsubscribe, unload and destroy, so each hook still finds
// a live object.
void MeWindowView::DespawnContent(AbstractWindowContent* content) {
    if (!content) return;
    content->HideLogic();
    content->OnUnsubscribe();
    content->OnUnload();
    Engine::DestroyImmediate(content->GetGameObject());
}

void MeWindowView::SetContentKey(const std::string& key) {
    if (!_contentHeaderTextField) return;
    _contentHeaderTextField->GetGameObject().SetActive(!key.empty());
    if (key.empty()) return;
    auto* localization = Localization::LocalizationControllerBase::Instance();
    _contentHeaderTextField->SetText(localization ? localization->GetValueByKey(key) : key);
}

void MeWindowView::SetContentSeparatorState(bool state) {
    if (_contentHeaderSeparator) _contentHeaderSeparator->SetActive(state);
}

// Stacks the visible rows from the top in the order of `models`. Heights of 60 and 80 give y
// positions 0 and -60 and a list height of 140; absent or inactive controls take no room.
void MeWindowView::UpdateControlsSizeAndPosition(const std::vector<std::shared_ptr<MeWindowElementModel>>& models) {
    if (!_controlsParent) return;
    // Stretched anchors give each control the width W - (L + R).
    const float l = _controlsLeftPadding, r = _controlsRightPadding;
    float y = 0;
    std::vector<float> heights;
    for (const auto& model : models) {
        auto* control = model->SpawnedControl;
        if (!control || !control->GetGameObject().ActiveSelf()) continue;
        auto& rect = control->Rect();
        // Top anchors and a top pivot make y the row's upper edge and leave its height in the size
        // delta. With both paddings at 16, a list 390 wide gives rows 358 wide.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({l - r, -y});
        rect.SetSizeDelta({-(l + r), rect.SizeDelta().y});
        y += rect.Size().y;
        heights.push_back(rect.Size().y);
    }
    _controlsParent->SetSizeWithCurrentAnchors(Axis::Vertical, y);
    // LateUpdate passes _placedModels itself, and the address test then skips copying the list
    // onto itself. Otherwise the copy keeps the models alive until the next placement or OnUnload.
    if (&models != &_placedModels) _placedModels = models;
    _placedHeights = std::move(heights);
    UpdateScrollAvailability();
}

void MeWindowView::LateUpdate() {
    if (_placedModels.empty()) return;
    // i counts the visible rows that still match their stored height. With 60 and 80 stored, a
    // second row grown to 100 stops the walk at i = 1, and a newly shown third row stops it at 2.
    std::size_t i = 0;
    for (const auto& model : _placedModels) {
        auto* control = model->SpawnedControl;
        if (!control || !control->GetGameObject().ActiveSelf()) continue;
        if (i >= _placedHeights.size() || std::fabs(control->Rect().Size().y - _placedHeights[i]) > 0.01f) break;
        ++i;
    }
    const std::size_t visible = static_cast<std::size_t>(std::count_if(
        _placedModels.begin(), _placedModels.end(), [](const std::shared_ptr<MeWindowElementModel>& model) {
            return model->SpawnedControl && model->SpawnedControl->GetGameObject().ActiveSelf();
        }));
    // i below the visible count means that the walk broke off; more stored heights than matches
    // means that a row went away. Hiding the last of two rows gives one match, one visible and two
    // stored, so the rows are placed again.
    if (i == visible && i == _placedHeights.size()) return;
    UpdateControlsSizeAndPosition(_placedModels);
}

float MeWindowView::ColumnWidth() const {
    return _controlsParentRoot ? _controlsParentRoot->Size().x : 0;
}

// The onComplete of a dropped request is never called, so a caller that depends on it should check
// IsSliding first.
void MeWindowView::Slide(Engine::Vector2 from, Engine::Vector2 to, std::function<void()> onComplete) {
    if (_showHideTween.IsActive() || !_contentParentRoot) return;  // a running slide drops the request
    _contentParentRoot->SetAnchoredPosition(from);
    _showHideTween = Engine::UI::Tweens::AnchorPos(*_contentParentRoot, to, _ShowHideAnimationDuration)
                         .SetEase(_showHideCurve)
                         .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
                         .OnComplete([this, onComplete = std::move(onComplete)] {
                             // The handle is cleared before the callback, so the callback can
                             // start the next slide without having it dropped.
                             _showHideTween = {};
                             if (onComplete) onComplete();
                         });
}

void MeWindowView::PlayShowModalContent(std::function<void()> onComplete) {
    Slide({ColumnWidth(), 0}, {0, 0}, std::move(onComplete));
}

void MeWindowView::PlayHideModalContent(std::function<void()> onComplete) {
    Slide({0, 0}, {ColumnWidth(), 0}, std::move(onComplete));
}

void MeWindowView::ShowModalContentImmediately() {
    if (_contentParentRoot) _contentParentRoot->SetAnchoredPosition({0, 0});
}

// The cover starts at _fadeAlpha and showLogic runs beneath it, so the window appears as the cover
// clears. With fading off or no image, both callbacks run at once in the same order.
void MeWindowView::PlayShow(Callback showLogic, Callback onComplete) {
    if (!IsFadeAnimation || !_fadeImage) {
        Run(showLogic);
        Run(onComplete);
        return;
    }
    // The earlier fade is finished before the image is switched on, because a fade's completion
    // step switches it off. An interrupted hide also gets to run its hideLogic before this show.
    _fadeTween.Kill(Engine::Anim::Complete::Yes);
    _fadeImage->GetGameObject().SetActive(true);
    auto color = _fadeImage->GetColor();
    color.a = _fadeAlpha;
    _fadeImage->SetColor(color);
    Run(showLogic);
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(Engine::UI::Tweens::Fade(*_fadeImage, 0, FadeAnimationDuration).SetEase(FadeAnimationEase));
    sequence.SetLink(GetGameObject());
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        if (_fadeImage) _fadeImage->GetGameObject().SetActive(false);
        Run(onComplete);
    });
    _fadeTween = sequence;
}

// The reverse of PlayShow: the cover fades in from 0, and hideLogic waits until it has reached
// _fadeAlpha, so the window disappears behind it.
void MeWindowView::PlayHide(Callback hideLogic, Callback onComplete) {
    if (!IsFadeAnimation || !_fadeImage) {
        Run(hideLogic);
        Run(onComplete);
        return;
    }
    _fadeTween.Kill(Engine::Anim::Complete::Yes);
    _fadeImage->GetGameObject().SetActive(true);
    auto color = _fadeImage->GetColor();
    color.a = 0;
    _fadeImage->SetColor(color);
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(
        Engine::UI::Tweens::Fade(*_fadeImage, _fadeAlpha, FadeAnimationDuration).SetEase(FadeAnimationEase));
    sequence.SetLink(GetGameObject());
    sequence.OnComplete([this, hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
        Run(hideLogic);
        if (_fadeImage) _fadeImage->GetGameObject().SetActive(false);
        Run(onComplete);
    });
    _fadeTween = sequence;
}

void MeWindowView::HideLogic(Callback onComplete) {
    // A slide still running ends at once, its completion steps first.
    if (_showHideTween.IsActive()) _showHideTween.CompleteNow();
    _showHideTween = {};
    if (_toastControllerInstance) _toastControllerInstance->PlayHide(nullptr, false);
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void MeWindowView::OnUnload() {
    // An empty list makes LateUpdate return at once and releases this view's hold on the models.
    _placedModels.clear();
    _placedHeights.clear();
    if (_toastControllerInstance) _toastControllerInstance->OnUnload();
    AbstractWindowView::OnUnload();
}

ToastController* MeWindowView::ToastInstance() {
    // An existing toast is returned as it is, and without a template or parent the pointer is
    // still null. No failure is recorded, so a later call can succeed once SetToastTemplate has
    // run.
    if (_toastControllerInstance || !_toastControllerTemplate || !_toastParent) return _toastControllerInstance;
    auto object = Spawn(*_toastControllerTemplate, _toastParent);
    _toastControllerInstance = object->GetComponent<ToastController>().get();
    if (_toastControllerInstance) {
        _toastControllerInstance->Rect().SetAnchoredPosition({0, 0});
        _toastControllerInstance->PlayHide(nullptr, false);
    }
    return _toastControllerInstance;
}

}  // namespace Quillfern::UI
