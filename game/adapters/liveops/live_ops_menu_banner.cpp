/*
 * Supplies the menu carousel with one live-ops banner, building it on demand and passing the
 * slot's calls on to it. Make is the central step: it returns the existing banner or builds one
 * under a hidden-away parent, from which the slot moves it into its own content. Initialize ties
 * the banner to the controller and to the slot's show and hide steps. Subscribe and Show build a
 * banner when there is none, while Unsubscribe, Hide and FocusChanged act only on an existing one.
 */
#include "game/adapters/liveops/live_ops_menu_banner.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/ui/banner/live_ops_banner.h"
#include "sdk/liveops/ui/screens/live_ops_start_screen_popup_provider.h"

namespace Harrowdeck::Adapters::LiveOps {

namespace {

// The carousel slot's own show and hide as the banner's animation.
class SlotAnimation final : public ::LiveOps::IBannerAnimation {
public:
    SlotAnimation(std::function<void(bool, std::function<void()>)> show,
                  std::function<void(bool, std::function<void()>)> hide)
        : _show(std::move(show)), _hide(std::move(hide)) {}
    void Show(bool animated, Quillfern::UI::Callback callback) override { Run(_show, animated, std::move(callback)); }
    void Hide(bool animated, Quillfern::UI::Callback callback) override { Run(_hide, animated, std::move(callback)); }
    void DoFinalize() override {}

private:
    static void Run(const std::function<void(bool, std::function<void()>)>& step, bool animated,
                    Quillfern::UI::Callback callback) {
        // A step that exists takes over the duty to call the callback. Without one the callback
        // runs at once, so that a caller waiting for the end of the animation is not left hanging.
        if (step) {
            step(animated, std::move(callback));
        } else if (callback) {
            callback();
        }
    }
    std::function<void(bool, std::function<void()>)> _show, _hide;
};

}  // namespace

LiveOpsMenuBanner::LiveOpsMenuBanner(std::weak_ptr<::LiveOps::LiveOpsController> controller)
    : _controller(std::move(controller)) {}

LiveOpsMenuBanner::~LiveOpsMenuBanner() {
    if (auto banner = _banner.Get()) {
        // Done before the object is destroyed, so the banner no longer reacts to events while its
        // destruction is pending.
        banner->Unsubscribe();
        Engine::Destroy(banner->GetGameObject());
    }
    // The shelf is destroyed separately because the banner may have moved into the slot and no
    // longer be its child.
    if (_shelf && !_shelf->IsDestroyPending()) Engine::Destroy(*_shelf);
}

::LiveOps::LiveOpsBanner* LiveOpsMenuBanner::Make() {
    // A banner already marked for destruction counts as gone, and a new one is built. The returned
    // pointer does not own the banner.
    if (auto banner = _banner.Get(); banner && !banner->GetGameObject().IsDestroyPending()) return banner.get();
    // Made on a shelf of its own; the carousel's slot takes it into its content.
    if (!_shelf || _shelf->IsDestroyPending()) _shelf = Engine::UI::RectTransform::Create("LiveOpsBannerShelf");
    auto object = Engine::UI::RectTransform::Create("LiveOpsBanner", &_shelf->GetTransform());
    auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
    // Anchors on the parent's opposite corners with a zero size delta make the banner fill its
    // parent, so it takes the slot's size once moved there.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto banner = object->AddComponent<::LiveOps::LiveOpsBanner>();
    banner->_canvasGroup = object->AddComponent<Engine::UI::CanvasGroup>().get();
    _banner = banner;
    return banner.get();
}

Engine::GameObject* LiveOpsMenuBanner::ViewObject() {
    auto* banner = Make();
    return banner ? &banner->GetGameObject() : nullptr;
}

std::optional<int> LiveOpsMenuBanner::CurrentEventId() const {
    // The locked pointer keeps the controller alive while the event reference below is in use. A
    // missing or disabled controller, no event, or an event that may not show a banner all give
    // none.
    const auto controller = _controller.lock();
    if (!controller || !controller->IsEnabled) return std::nullopt;
    const auto& event = controller->CurrentEvent();
    if (!event || !event->CanShowBanner()) return std::nullopt;
    return event->Id();
}

void LiveOpsMenuBanner::Initialize(std::function<void(bool, std::function<void()>)> show,
                                   std::function<void(bool, std::function<void()>)> hide) {
    auto* banner = Make();
    if (!banner) return;
    banner->Initialize(_controller.lock().get(), std::make_shared<SlotAnimation>(std::move(show), std::move(hide)), {});
    // The lambda takes a copy of _popupRequest as it is now, so it does not depend on this object
    // staying alive.
    if (const auto& provider = banner->StartScreenPopupProvider(); provider && _popupRequest)
        provider->SetRequestToShowPopup(
            [request = _popupRequest](::LiveOps::IStartScreenPopupProvider& /*provider*/) { request(); });
}

void LiveOpsMenuBanner::Subscribe() {
    if (auto* banner = Make()) banner->Subscribe();
}

void LiveOpsMenuBanner::Unsubscribe() {
    if (auto banner = _banner.Get()) banner->Unsubscribe();
}

void LiveOpsMenuBanner::Show() {
    if (auto* banner = Make()) banner->Show();
}

void LiveOpsMenuBanner::Hide() {
    if (auto banner = _banner.Get()) banner->Hide();
}

void LiveOpsMenuBanner::FocusChanged(bool focused) {
    if (auto banner = _banner.Get()) banner->FocusChanged(focused);
}

}  // namespace Harrowdeck::Adapters::LiveOps
