#pragma once
// The carousel's live-event banners. EventsBannersAdapter gives the
// framework's banner host (IEventsBannersHost) a new EventsBannerHolder
// slot in the strip for each event it shows, made from the holder template,
// and passes the main window's show and subscription on to the host.
//
// EventsBannerHolder: always shown when the host asks; a first show as the
// host says; animated unless the event's banner was shown before in this
// run of the app. Its strip order follows the event's type (preparation
// 101, story book 103, quest 106). It is focused while at least 90 % of its
// content lies inside the strip's view, and reports each change of focus.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "game/menus/carousel/banner_controller.h"
#include "game/menus/carousel/event_banner_host.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::Menus {

class BannersController;
class BannersScroll;

class EventsBannerHolder : public BannerController, public IBannerHolder {
public:
    static constexpr std::uint32_t PreparationEventType = 101;
    static constexpr std::uint32_t StoryBookEventType = 103;
    static constexpr std::uint32_t BrambleEventType = 106;
    static constexpr float CheckFocusDelay = 1.0f;

    // Template values: the strip orders of the event types' banners.
    int _preparationEventOrder = 15;
    int _brambleOrder = 25;
    int _storyBookOrder = 35;

    // Per event id: whether its banner was shown in this run of the app.
    static std::map<std::uint32_t, bool>& ShownEvents();

    EventsBannerHolder() = default;
    EventsBannerHolder(const EventsBannerHolder& other);
    ~EventsBannerHolder() override;

    void SetEventDate(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t startDate);
    void UpdateOrder();
    // Listens to the strip's scrolling (once) to follow the focus.
    void SetScroller(BannersScroll* scroller);
    void CheckFocus();
    void SetFocus(bool focus);
    [[nodiscard]] std::uint32_t EventId() const { return _eventId; }
    [[nodiscard]] std::uint32_t EventType() const { return _eventType; }
    // The share of the content's area inside the strip's view (0 when apart or unknown).
    [[nodiscard]] float VisibleShare() const;

    // IBannerHolder
    [[nodiscard]] Engine::UI::RectTransform* ContentParent() const override {
        return BannerController::ContentParent();
    }
    [[nodiscard]] bool IsFocus() const override;
    Quillfern::Core::Event<bool>& OnFocusChanged() override { return _onFocusChanged; }
    void DoAnimationShow(bool isFirstShow, std::function<void()> done) override;
    void DoAnimationHide(std::function<void()> done) override;
    void DoDestroy() override;

    // BannerController
    [[nodiscard]] bool ShouldShow() const override { return true; }
    [[nodiscard]] bool FirstShow() const override { return _isFirstShow; }
    [[nodiscard]] bool ShouldAnimate() const override;
    void OnShown() override;
    void OnHidden() override;

    // Called back when the holder leaves the strip for good.
    std::function<void(EventsBannerHolder&)> OnDestroyed;

protected:
    void OnEnable() override;
    void DisposeInternal() override;

private:
    // The focus check CheckFocusDelay seconds after the show.
    void StartFocusCheck();

    BannersScroll* _scroller = nullptr;
    Engine::CallbackList<Engine::Vector2>::Token _scrollToken = 0;
    Quillfern::Core::Event<bool> _onFocusChanged;
    Engine::RoutineHandle _pendingCheck;
    std::uint32_t _eventId = 0, _eventType = 0;
    bool _isFocusLast = false;
    bool _isFirstShow = false;
    bool _destroyed = false;
    // Shown while the slot was not up yet: the focus check waits for it.
    bool _focusCheckDue = false;
};

class EventsBannersAdapter : public Engine::Behaviour {
public:
    // The slot template (inactive; an EventsBannerHolder on a banner slot).
    std::shared_ptr<Engine::GameObject> HolderTemplate;

    EventsBannersAdapter() = default;
    EventsBannersAdapter(const EventsBannersAdapter& other);
    ~EventsBannersAdapter() override;

    // Hands the bound host the slot factory; nothing without a host.
    void Init(BannersController& carousel);
    void Subscribe();
    void Unsubscribe();
    void Show();
    void Hide();
    // Asks the host again as the window stands (shown, subscribed): the
    // framework that was not up at the window's show has started since.
    void Refresh();
    // The slot for an event: made under the strip's content, dated and added to the carousel.
    IBannerHolder* BannerHolderProvider(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t startDate);
    [[nodiscard]] const std::vector<std::shared_ptr<Engine::GameObject>>& Holders() const { return _holders; }
    [[nodiscard]] bool HasHost() const { return _host != nullptr; }

private:
    void InitHost();

    std::shared_ptr<IEventsBannersHost> _host;
    BannersController* _carousel = nullptr;
    std::vector<std::shared_ptr<Engine::GameObject>> _holders;
    Quillfern::Core::Subscription _bannerShown;
    bool _shown = false, _subscribed = false;
};

}  // namespace Harrowdeck::Menus
