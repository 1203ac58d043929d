#pragma once
// LiveOpsMenuBanner: the live-ops event's banner as the main menu's carousel
// shows it (the view its live-ops slot asks for). It holds the module's
// LiveOpsBanner on an object of its own, made on first use and again when the
// main window that held it is gone; the banner decides on its showing and
// hiding, which the carousel's slot animates. The banner's components must be
// registered for templates first (RegisterLiveOpsBannerComponents, done by the
// root). Main thread only.

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/handle.h"
#include "game/menus/carousel/banner_sources.h"
#include "sdk/liveops/ui/banner/live_ops_banner.h"

namespace LiveOps {
class LiveOpsController;
}  // namespace LiveOps

namespace Harrowdeck::Adapters::LiveOps {

class LiveOpsMenuBanner final : public Menus::ILiveOpsBannerView {
public:
    explicit LiveOpsMenuBanner(std::weak_ptr<::LiveOps::LiveOpsController> controller);
    ~LiveOpsMenuBanner() override;
    LiveOpsMenuBanner(const LiveOpsMenuBanner&) = delete;
    LiveOpsMenuBanner& operator=(const LiveOpsMenuBanner&) = delete;

    [[nodiscard]] Engine::GameObject* ViewObject() override;
    // The current event's id while the module is on and the event may show a banner.
    [[nodiscard]] std::optional<int> CurrentEventId() const override;
    void Initialize(std::function<void(bool, std::function<void()>)> show,
                    std::function<void(bool, std::function<void()>)> hide) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    void FocusChanged(bool focused) override;

    // The module's banner, while it lives.
    [[nodiscard]] std::shared_ptr<::LiveOps::LiveOpsBanner> Banner() const { return _banner.Get(); }
    // Runs `request` each time the banner asks the start screen to show its finish popup; set
    // before Initialize, which hands it to the banner's popup provider.
    void SetPopupRequest(std::function<void()> request) { _popupRequest = std::move(request); }

private:
    // The banner; made when there is none (the first time, or its window is gone).
    ::LiveOps::LiveOpsBanner* Make();

    std::weak_ptr<::LiveOps::LiveOpsController> _controller;
    std::shared_ptr<Engine::GameObject> _shelf;
    Engine::Handle<::LiveOps::LiveOpsBanner> _banner;
    std::function<void()> _popupRequest;
};

}  // namespace Harrowdeck::Adapters::LiveOps
