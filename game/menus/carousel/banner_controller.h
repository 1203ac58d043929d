#pragma once
// The base of every banner of the main menu's carousel, and the request
// that one show or hide of it is. A banner queues its own requests and hands
// the carousel one at a time: the next only when the current one completed.
// Parts: "Content" (the visible content, with a CanvasGroup on the banner);
// the banner's LayoutElement keeps its place in the strip.

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"

namespace Engine::UI {
class CanvasGroup;
class LayoutElement;
class RectTransform;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class BannerController;

class BannerAnimationRequest {
public:
    enum class State { Shown = 0, Hidden = 1 };

    BannerAnimationRequest(BannerController* banner, State state, bool animate, bool firstShow = false,
                           std::function<void()> callback = nullptr);

    bool Animate;
    bool FirstShow;
    State TargetState;
    BannerController* Banner;
    Engine::CallbackList<> OnFinished;
    [[nodiscard]] bool Completed() const { return _completed; }

    // Marks it completed, runs and drops its listeners.
    void Complete();
    // Drops the listeners unrun and marks it completed.
    void Dispose();

private:
    bool _completed = false;
};

using RequestPtr = std::shared_ptr<BannerAnimationRequest>;

class BannerController : public Engine::Behaviour {
public:
    using RequestCallback = std::function<void(const RequestPtr&)>;
    using Visibility = std::function<bool(const BannerController&)>;

    // Template values.
    int _priority = 0;
    int _order = 0;

    BannerController() = default;
    BannerController(const BannerController& other);
    ~BannerController() override;

    // Keeps the carousel's callbacks and visibility test; a priority of 0 or
    // more replaces the template's. The slot's size after InitInternal is the
    // one its visuals return to. Ends with the banner hidden.
    BannerController& Init(RequestCallback onShowRequest, RequestCallback onHideRequest, Visibility isFullyVisible,
                           int priority);
    void ResetVisualsState(bool enable);
    // Nothing when the banner should not show (the callback never runs).
    virtual void Show(bool animated, std::function<void()> callback);
    virtual void Hide(bool animated, std::function<void()> callback);
    virtual void Dispose();

    [[nodiscard]] int Priority() const { return _priority; }
    [[nodiscard]] int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] Engine::UI::CanvasGroup* CanvasGroup() const { return _canvasGroup; }
    [[nodiscard]] Engine::UI::RectTransform* ContentParent() const { return _bannerContent; }
    [[nodiscard]] Engine::UI::LayoutElement* LayoutElement() const { return _layoutElement; }
    [[nodiscard]] float DefaultMinWidth() const { return _defaultMinWidth; }
    [[nodiscard]] bool IsFullyVisible() const { return _isFullyVisible && _isFullyVisible(*this); }

    // Hooks of the kinds.
    virtual void OnScrollStopped() {}
    virtual void OnMainScreenShowing() {}
    virtual void OnMainScreenHiding() {}
    [[nodiscard]] virtual bool ShouldShow() const { return false; }
    [[nodiscard]] virtual bool FirstShow() const { return false; }
    [[nodiscard]] virtual bool ShouldAnimate() const { return true; }
    virtual void OnBannersAnimationsCompleted() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

protected:
    virtual void InitInternal() {}
    virtual void DisposeInternal() {}
    void OnDestroy() override { Dispose(); }

private:
    void Enqueue(RequestPtr request);
    void ProcessRequests();
    void FindParts();

    Engine::UI::RectTransform* _bannerContent = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::UI::LayoutElement* _layoutElement = nullptr;
    float _defaultMinWidth = 0, _defaultMinHeight = 0;
    RequestCallback _onShowRequest, _onHideRequest;
    Visibility _isFullyVisible;
    RequestPtr _currentRequest;
    std::deque<RequestPtr> _requests;
    bool _disposed = false;
};

}  // namespace Harrowdeck::Menus
