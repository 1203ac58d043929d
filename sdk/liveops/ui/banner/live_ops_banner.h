#pragma once
// LiveOpsBanner: the live-ops event's entry on the host's start screen. The
// host initializes it once and then shows, hides, subscribes and
// unsubscribes it with its start screen. It makes the event's own banner
// view from the banner package, keeps it in step with the event's state,
// opens the event screen on a tap (or the alert or loading screen the tap
// calls for), and asks the host to show the finish popup once the event has
// ended.

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/liveops/ui/banner/live_ops_banner_animation.h"

namespace Engine::UI {
class CanvasGroup;
}  // namespace Engine::UI

namespace Quillfern::UI {
class WindowsManager;
}  // namespace Quillfern::UI

namespace Engine::Assets {
class ComponentRegistry;
}  // namespace Engine::Assets

namespace LiveOps {

class ILiveOpsUiAdapter;
class LiveOpsBannerVcBase;
class LiveOpsController;
class LiveOpsStartScreenPopupProvider;

enum class LiveOpsBannerState : std::int32_t { None = 0, Hidden = 1, Active = 4 };

class LiveOpsBanner : public Engine::Behaviour {
public:
    // The object the animation shows and hides; the component's own when unset.
    Engine::GameObject* _rootBannerObject = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;

    LiveOpsBanner() = default;
    LiveOpsBanner(const LiveOpsBanner& other)
        : Engine::Behaviour(other), _rootBannerObject(other._rootBannerObject), _canvasGroup(other._canvasGroup) {}

    // Once, with the module's controller (borrowed; none: the banner stays
    // off). Without an animation the default one runs over the root object.
    void Initialize(LiveOpsController* controller, std::shared_ptr<IBannerAnimation> bannerAnimation,
                    std::function<void()> recalculateFocus);
    void Subscribe();
    void Show();
    void Hide();
    void Unsubscribe();
    void FocusChanged(bool isFocus);

    [[nodiscard]] Engine::GameObject& GetRoot() const {
        return _rootBannerObject ? *_rootBannerObject : GetGameObject();
    }
    [[nodiscard]] Engine::UI::CanvasGroup* GetCanvasGroup() const { return _canvasGroup; }
    [[nodiscard]] bool IsBannerActive() const { return _state == LiveOpsBannerState::Active; }
    [[nodiscard]] bool IsBannerVisible() const;
    [[nodiscard]] LiveOpsBannerState State() const { return _state; }
    [[nodiscard]] const std::shared_ptr<LiveOpsStartScreenPopupProvider>& StartScreenPopupProvider() const {
        return _startScreenPopupProvider;
    }
    [[nodiscard]] LiveOpsBannerVcBase* BannerView() const { return _eventBannerVc.get(); }

    // Throws Quillfern::Core::ArgumentOutOfRangeException "state" for None.
    void SetBannerState(LiveOpsBannerState state, bool animated, std::function<void()> callback = nullptr);
    void UpdateBannerState();

protected:
    void OnDestroy() override { Unsubscribe(); }
    void OnApplicationFocus(bool hasFocus) override;

private:
    void SubscribeInternal();
    void UnsubscribeInternal();
    bool TryCreateBanner();
    void DestroyBanner();
    void SubscribeView();
    void OnBannerClick();
    void OnFinishTimer();
    void OnFinishPopupOpened();
    void OnFinishPopupClosed(std::function<void()> continuation);
    static void Report(const char* subject, const std::string& message);

    LiveOpsController* _liveOpsController = nullptr;
    ILiveOpsUiAdapter* _adapter = nullptr;
    std::shared_ptr<Quillfern::UI::WindowsManager> _windowsManagerLiveOps;
    std::shared_ptr<IBannerAnimation> _animation;
    std::function<void()> _recalculateFocus;
    std::shared_ptr<LiveOpsBannerVcBase> _eventBannerVc;
    std::shared_ptr<Engine::GameObject> _eventBannerObject;
    std::shared_ptr<LiveOpsStartScreenPopupProvider> _startScreenPopupProvider;
    LiveOpsBannerState _state = LiveOpsBannerState::None;
    bool _isLiveOpsInitialized = false;
    bool _isShown = false;
    bool _isBannerShown = false;
    bool _isSubscribed = false;
    bool _isSubscribedInternal = false;
    bool _isNeedUpdate = false;
    Quillfern::Core::Subscription _eventChanged, _initChanged, _stateChanged;
};

// The banner view's components under the names banner templates use.
void RegisterLiveOpsBannerComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace LiveOps
