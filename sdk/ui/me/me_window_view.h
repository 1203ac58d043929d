#pragma once
// The Me hub window's view: the control column, the content pane with its
// header, the tab bar, the fade, the toast slot and the phone's sliding
// content page, with the layout rules for phones and tablets.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "sdk/ui/me/me_window_settings.h"
#include "sdk/ui/windows/abstract_window_view.h"

namespace Engine::UI {
class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {

class TabBarController;
class ToastController;

// The layout rules. Parts: "Controls" (the control column, with the list's
// ScrollRect), "ControlsViewport", "ControlsParent" (the list content),
// "VerticalSeparator", "ContentArea", "ContentPadded", "FadeImage"; the full
// rect is the view's own.
class MeWindowLayoutConfigurator : public Engine::Behaviour {
public:
    MeWindowLayoutConfigurator() = default;
    MeWindowLayoutConfigurator(const MeWindowLayoutConfigurator& other) : Engine::Behaviour(other) {}

    void Configure(float tabBarHeight, const MeWindowLayoutSettings& layoutSettings);
    void UpdateFadeImageSize(float tabBarHeight);
    void UpdateInnerContentLayout(float tabBarHeight,
                                  const std::optional<MeWindowElementContentPaddingSettings>& padding,
                                  const MeWindowLayoutSettings& layoutSettings);
    static float GetPaddingPhones(const std::optional<MeWindowElementContentPaddingSettings>& padding,
                                  const MeWindowLayoutSettings& layoutSettings);
    static float GetPaddingTabletPortrait(const std::optional<MeWindowElementContentPaddingSettings>& padding,
                                          const MeWindowLayoutSettings& layoutSettings);
    static float GetPaddingTabletLandscape(const std::optional<MeWindowElementContentPaddingSettings>& padding,
                                           const MeWindowLayoutSettings& layoutSettings);
    // Vertical scrolling only when the list is at least as high as its viewport.
    void UpdateScrollAvailability();
    void ResetScrollPosition();

    void FindParts();
    Engine::UI::RectTransform *_controlsRectTransform = nullptr, *_innerControlsParent = nullptr,
                              *_controlsViewport = nullptr, *_contentRectTransform = nullptr,
                              *_innerContentParent = nullptr, *_fadeImageRect = nullptr, *_fullRect = nullptr;
    Engine::UI::ScrollRect* _controlsScrollRect = nullptr;
    Engine::GameObject* _verticalSeparator = nullptr;

private:
    bool _found = false;
};

// Parts besides the configurator's: "TabBarContainer", "FadeImage",
// "ToastParent", "ContentTitle", "ContentBackButton",
// "ContentHeaderSeparator"; the canvas on its own object. The content root
// of the page slide is "ContentArea".
class MeWindowView : public AbstractWindowView, public IShowAnimation, public IHideAnimation {
public:
    static constexpr float _ShowHideAnimationDuration = 0.3f;
    // Template values.
    float _fadeAlpha = 1;
    float _controlsLeftPadding = 16;
    float _controlsRightPadding = 16;
    bool IsFadeAnimation = true;
    float FadeAnimationDuration = 0.2f;
    Engine::Anim::Ease FadeAnimationEase = Engine::Anim::Ease::InOutQuad;

    MeWindowView() = default;
    MeWindowView(const MeWindowView& other);
    using AbstractWindowView::Subscribe;

    void Init() override;
    void SetSorting(bool overrideSorting, int sortingOrder);
    void SpawnTabBar(const std::shared_ptr<Engine::GameObject>& tabBarTemplate);
    [[nodiscard]] float GetTabBarHeight() const;
    void ShowTabBar(const std::vector<TabBarButtonType>& buttons, TabBarButtonType active);
    void HideTabBar();
    void ConfigureWindowLayout(const MeWindowLayoutSettings& layoutSettings);
    void ConfigureContentLayout(const std::optional<MeWindowElementContentPaddingSettings>& padding,
                                const MeWindowLayoutSettings& layoutSettings);
    void UpdateScrollAvailability();
    void ResetScrollPosition();
    void Subscribe(std::function<void(TabBarButtonType)> onTabBarClicked, std::function<void()> onTabBarSound,
                   std::function<void()> onContentBackClick);
    MeWindowControl* SpawnControl(MeWindowElementModel& model);
    void DespawnControl(MeWindowControl* control);
    AbstractWindowContent* SpawnContent(MeWindowElementModel& model);
    void DespawnContent(AbstractWindowContent* content);
    void SetContentKey(const std::string& key);
    void SetContentSeparatorState(bool state);
    void UpdateControlsSizeAndPosition(const std::vector<std::shared_ptr<MeWindowElementModel>>& models);
    void PlayShowModalContent(std::function<void()> onComplete);
    void PlayHideModalContent(std::function<void()> onComplete);
    void ShowModalContentImmediately();
    void PlayShow(Callback showLogic, Callback onComplete) override;
    void PlayHide(Callback hideLogic, Callback onComplete) override;
    // Built on first request from the toast template, placed at (0, 0) and
    // hidden at once; none without a template.
    ToastController* ToastInstance();
    void SetToastTemplate(std::shared_ptr<Engine::GameObject> toastTemplate) {
        _toastControllerTemplate = std::move(toastTemplate);
    }

    [[nodiscard]] TabBarController* TabBar() const { return _tabBarController; }
    [[nodiscard]] MeWindowLayoutConfigurator* Configurator() const { return _layoutConfigurator; }
    [[nodiscard]] Engine::UI::RectTransform* ContentRoot() const { return _contentParentRoot; }
    [[nodiscard]] Engine::UI::RectTransform* ControlsRoot() const { return _controlsParentRoot; }
    [[nodiscard]] Engine::UI::Text* ContentHeader() const { return _contentHeaderTextField; }
    [[nodiscard]] Engine::GameObject* ContentHeaderSeparator() const { return _contentHeaderSeparator; }
    [[nodiscard]] bool IsSliding() const { return _showHideTween.IsActive(); }

protected:
    void OnUnsubscribe() override;
    void HideLogic(Callback onComplete) override;
    void OnUnload() override;
    // A control whose height changed after it was placed (a title that took a second line at the
    // end of a frame) moves the controls under it, so that no two rows overlap.
    void LateUpdate() override;

private:
    void Slide(Engine::Vector2 from, Engine::Vector2 to, std::function<void()> onComplete);
    [[nodiscard]] float ColumnWidth() const;

    Engine::UI::Canvas* _canvas = nullptr;
    Engine::UI::RectTransform* _tabBarContainer = nullptr;
    MeWindowLayoutConfigurator* _layoutConfigurator = nullptr;
    Engine::UI::Image* _fadeImage = nullptr;
    Engine::UI::RectTransform *_toastParent = nullptr, *_controlsParent = nullptr, *_controlsParentRoot = nullptr,
                              *_contentParent = nullptr, *_contentParentRoot = nullptr;
    Engine::UI::Text* _contentHeaderTextField = nullptr;
    Engine::UI::Button* _contentBackButton = nullptr;
    Engine::GameObject* _contentHeaderSeparator = nullptr;
    Engine::Anim::CubicBezier _showHideCurve{0.25f, 0.1f, 0.25f, 1};
    TabBarController* _tabBarController = nullptr;
    Engine::Anim::Tween _showHideTween, _fadeTween;
    std::shared_ptr<Engine::GameObject> _toastControllerTemplate;
    ToastController* _toastControllerInstance = nullptr;
    // The controls as last placed, and the height each visible one had then.
    std::vector<std::shared_ptr<MeWindowElementModel>> _placedModels;
    std::vector<float> _placedHeights;
};

}  // namespace Quillfern::UI
