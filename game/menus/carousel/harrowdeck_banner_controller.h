#pragma once
// HarrowdeckBannerController: a simpler banner base than the carousel's,
// with a four-state life (hidden, showing, shown, hiding) that it reports on
// every change, and a show request its owner listens to. Nothing in the menu
// initialises or asks these banners to show; the live-ops variant below
// carries the live-ops view for an owner that does.

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Menus {
class ILiveOpsBannerView;
}

namespace Harrowdeck::Menus {

class HarrowdeckBannerController : public Engine::Behaviour {
public:
    enum class State { Hidden = 0, Showing = 1, Shown = 2, Hiding = 3 };

    bool ShouldShow = false;
    int ShowPriority = 0;

    HarrowdeckBannerController() = default;
    // A copy (made from a template) keeps the values and has listeners of its own.
    HarrowdeckBannerController(const HarrowdeckBannerController& other);
    ~HarrowdeckBannerController() override;

    void Init(int priority);
    // Raises ShowRequested.
    void RequestShow() { _showRequested.Raise(); }
    [[nodiscard]] State CurrentState() const { return _currentState; }
    // Raises OnStateChanged when the state changes.
    void SetCurrentState(State state);

    Quillfern::Core::Event<State>& OnStateChanged() { return _onStateChanged; }
    Quillfern::Core::Event<>& ShowRequested() { return _showRequested; }

    // Once: drops both events' listeners, then DisposeInternal.
    virtual void Dispose();
    virtual void Show(bool /*animated*/, std::function<void()> /*callback*/) {}
    virtual void Hide(bool /*animated*/, std::function<void()> /*callback*/) {}
    virtual void DoFinalize() {}
    [[nodiscard]] bool Disposed() const { return _disposed; }

protected:
    virtual void InitInternal() {}
    virtual void DisposeInternal() {}
    void OnDestroy() override { Dispose(); }

private:
    Quillfern::Core::Event<State> _onStateChanged;
    Quillfern::Core::Event<> _showRequested;
    State _currentState = State::Hidden;
    bool _disposed = false;
};

}  // namespace Harrowdeck::Menus

namespace Harrowdeck::Ui {

// The live-ops banner on the simpler base: the bound live-ops view (in
// "LiveOpsBannerRoot" when the banner has that part) is driven with this
// banner as its show and hide; a show first raises ShowRequested, then asks
// the view to show. A show the view calls back while it is showing only
// completes (the base plays no animation), so the two never call each
// other without end.
class LiveOpsBannerController final : public Menus::HarrowdeckBannerController {
public:
    void Show(bool animated, std::function<void()> callback) override;
    [[nodiscard]] Menus::ILiveOpsBannerView* LiveOpsBanner() const { return _liveOpsBanner.get(); }

protected:
    void InitInternal() override;

private:
    std::shared_ptr<Menus::ILiveOpsBannerView> _liveOpsBanner;
    bool _viewShowing = false;
};

}  // namespace Harrowdeck::Ui
