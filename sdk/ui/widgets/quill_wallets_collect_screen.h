/*
 * Splits the screen into the data passed to Open, a view that finds its parts and holds the
 * template settings, and a controller that does the work. Open puts the controller's animations
 * and resize handling into the view's callbacks; showing creates the badges and rows, hiding plays
 * them towards the caller's chips. Badges and chips are paired by index alone. Chips, badges, rows
 * and the widget's rect are held by raw pointer, so code that destroys one must also drop it here.
 */
#pragma once
// The wallet collect screen ("g_wallets_collect"): over a dimmed background
// one reward badge per wallet. When a reward can still be doubled by a
// rewarded video, doublable badges carry an ad badge and a Collect button
// shows; otherwise the screen closes by itself. Closing plays the collect
// animation: the badges rise, fly into their chips, and the chips count up.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "sdk/core/lifetime.h"
#include "sdk/ui/widgets/quill_reward_badge.h"
#include "sdk/ui/widgets/quill_wallet_chips.h"
#include "sdk/ui/windows/abstract_window_controller.h"

namespace Engine::UI {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Ui::Widgets {

using UI::Callback;

struct QuillWalletsCollectScreenData {
    std::shared_ptr<QuillWalletsWidgetData> Data;
    // Gives the height the badges rise to; when null, the block of rows is not shifted.
    Engine::UI::RectTransform* WidgetRect = nullptr;
    // The chips belong to the caller and must live until the collect animation has ended, since
    // its callbacks still use them.
    std::vector<QuillWalletChipsBehaviour*> ChipsList;
    std::function<void()> ClickSound;
    // Runs on each update of the collect animation, so the rows can follow chips that change their
    // width.
    std::function<void()> UpdateRowsLayout;
    // Runs at the end of the collect animation, also when that is cut short.
    std::function<void()> OnAnimationComplete;
    WinScreenButtonsAction HideWinScreenButtons, ShowWinScreenButtons;
};

// Parts: its own canvas; "Items" (the items area), "ItemsParent" (the rows'
// block), "Background" (canvas group), "WidgetEmpty" (the placeholder),
// "ButtonParent", "Collect" (button with a canvas group).
class QuillWalletsCollectScreenView : public UI::AbstractWindowView,
                                      public UI::IShowAnimation,
                                      public UI::IHideAnimation {
public:
    // Only Large and Small are ever looked up, so an entry for Medium has no effect.
    struct LayoutSettings {
        QuillWalletLayoutType LayoutType = QuillWalletLayoutType::Large;
        std::pair<int, int> Space{12, 12};
        int ElementsPerRow = 3;
        // Where the items area begins at its lower left; the default with a button leaves 120 free
        // below.
        Engine::Vector2 OffsetMinFullscreen{0, 0}, OffsetMinButton{0, 120};
        int OneRowOffset = 56, FewRowOffset = 20;
    };
    struct AnimationParams {
        float BackgroundFadeInDuration = 0.4f, ScaleDelay = 0.2f, ScaleStepDelay = 0.1f, MoveUpDelay = 0.3f,
              MoveUpDuration = 0.3f, MoveToChipsInterval = 0.1f, ButtonFadeDuration = 0.3f;
    };

    AnimationParams Animation;
    std::vector<LayoutSettings> LayoutSettingsList;
    std::shared_ptr<Engine::GameObject> RowTemplate;
    float LargeItemScreenWidth = 360;
    float ButtonMaxSize = 295;
    float ButtonPadding = 16;
    // The Collect button's label ("Label" under it), shown in the current language when the screen shows.
    std::string ButtonTextKey;
    // Bound to the controller that opened the screen. While they are empty, the window shows and
    // hides without animation.
    std::function<void(Callback, Callback)> ShowAnimationCallback, HideAnimationCallback;
    std::function<void()> SizeChangedCallback;

    QuillWalletsCollectScreenView() = default;
    // Copies the template values only. A copy has no parts until its own Init and no callbacks
    // until Open.
    QuillWalletsCollectScreenView(const QuillWalletsCollectScreenView& other);
    using AbstractWindowView::Subscribe;

    void Init() override;
    void PlayShow(Callback showStep, Callback onComplete) override;
    void PlayHide(Callback hideStep, Callback onComplete) override;
    void UpdateButtonText();
    [[nodiscard]] QuillWalletLayoutType GetLayoutType(float fullScreenWidth) const;
    [[nodiscard]] const LayoutSettings* SettingsFor(float width) const;

    Engine::UI::Canvas* Canvas = nullptr;
    Engine::UI::RectTransform *Items = nullptr, *ItemsParent = nullptr, *WidgetEmptyRect = nullptr,
                              *ButtonParentRect = nullptr, *ButtonRect = nullptr, *RootRect = nullptr;
    Engine::UI::CanvasGroup *Background = nullptr, *ButtonGroup = nullptr;
    Engine::UI::Button* Button = nullptr;

protected:
    void OnUnsubscribe() override;

private:
    Engine::CallbackList<>::Token _resizeToken = 0;
    Engine::Vector2 _lastSize{};
};

class QuillWalletsCollectScreenController : public UI::AbstractWindowController<QuillWalletsCollectScreenView>,
                                            public UI::IOpen<QuillWalletsCollectScreenData> {
public:
    ~QuillWalletsCollectScreenController() override;
    [[nodiscard]] std::string ScreenId() const override { return "g_wallets_collect"; }
    void Open(const QuillWalletsCollectScreenData& data) override;
    void OnWidgetTerminationRequest(const QuillWidgetId& id);

    [[nodiscard]] bool IsAdsEnable() const { return _isAdsEnable; }
    [[nodiscard]] bool IsHideWinScreenButtons() const { return _isHideWinScreenButtons; }
    [[nodiscard]] bool IsRewardedRequested() const { return _isRewardedRequested; }
    [[nodiscard]] bool PlayHideAnimation() const { return _playHideAnimation; }
    [[nodiscard]] const std::vector<QuillRewardBadgeBehaviour*>& RewardBadgeInstances() const { return _badges; }
    void OnCollectClick();
    void OnRewardedBadgeClick(QuillRewardBadgeBehaviour& badge);

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, UI::Callback onComplete) override;
    void AfterHide() override;
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;

private:
    void PlayShow(UI::Callback onShow, UI::Callback onComplete);
    void PlayHide(UI::Callback onHide, UI::Callback onComplete);
    void MoveToTargetSequence(UI::Callback onHide, UI::Callback onComplete);
    void CloseWindowIfIsAdsDisable();
    void UpdateAsdAvailability();
    void UpdateLayout();
    void UpdateButtonLayout();
    void UpdateWidgetsLayout();
    void CreateWallets();
    void UpdateRows();
    void StopAll();
    QuillWalletChipsBehaviour* ChipOf(const QuillRewardBadgeBehaviour& badge) const;
    [[nodiscard]] int PerRow() const;

    std::shared_ptr<QuillWalletsCollectScreenData> _data;
    // Ads count as enabled for the whole screen, not per wallet. A rewarded request lasts from the
    // click until its outcome has been handled, and the hide flag stays set from the start of
    // closing until the next Open.
    bool _isAdsEnable = false, _isHideWinScreenButtons = false, _isRewardedRequested = false,
         _playHideAnimation = false;
    // Not owning, and kept in the order of the badges' indexes.
    std::vector<QuillRewardBadgeBehaviour*> _badges;
    std::vector<Engine::UI::RectTransform*> _rows;
    Engine::Anim::Tween _sequence;
    // Points into the view's settings list, so that list must not change while the screen is in
    // use. Null when no entry fits the width.
    const QuillWalletsCollectScreenView::LayoutSettings* _layout = nullptr;
    Engine::RoutineHandle _closeRoutine;
    // Wraps callbacks handed to tweens, badges and the ad manager, which can fire late. As the
    // last member it is destroyed before the members those callbacks use.
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Ui::Widgets
