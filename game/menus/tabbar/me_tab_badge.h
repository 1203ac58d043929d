#pragma once
// The Me tab's badge: a dot, with a number from 1 to 98, for unwatched
// awards and unread support replies. ZendeskUnreadMessageUpdater relays the
// support desk's unread count; MeBadgesController tells whether awards wait.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"

namespace Engine::UI {
class Text;
}
namespace Quillfern::Native {
class IQuillZendesk;
}

namespace Harrowdeck::Menus {

class ZendeskUnreadMessageUpdater {
public:
    explicit ZendeskUnreadMessageUpdater(std::shared_ptr<Quillfern::Native::IQuillZendesk> desk);
    ~ZendeskUnreadMessageUpdater() { Unsubscribe(); }
    // Keeps the callback, listens to the desk, asks it for the count and
    // reports the current count at once.
    void Subscribe(std::function<void(std::int32_t)> onCount);
    void Unsubscribe();
    [[nodiscard]] std::int32_t Cached() const { return _unreadMessageCountCached; }

private:
    std::shared_ptr<Quillfern::Native::IQuillZendesk> _desk;
    std::function<void(std::int32_t)> _updateMethod;
    std::int32_t _unreadMessageCountCached = 0;
    Quillfern::Core::Subscription _countChanged;
};

// The awards module's count of unwatched awards (bound with that module).
class IUnwatchedAwards {
public:
    virtual ~IUnwatchedAwards() = default;
    [[nodiscard]] virtual std::int32_t GetTotalUnwatched() const = 0;
    virtual Quillfern::Core::Event<>& UnwatchedCountChanged() = 0;
};

class MeBadgesController {
public:
    // Follows the awards for the app's lifetime; without awards no badge is asked for.
    explicit MeBadgesController(std::shared_ptr<IUnwatchedAwards> awards);
    ~MeBadgesController();
    MeBadgesController(const MeBadgesController&) = delete;
    MeBadgesController& operator=(const MeBadgesController&) = delete;
    [[nodiscard]] bool ShowBadgeOnTab() const { return _awards && _awards->GetTotalUnwatched() > 0; }
    Quillfern::Core::Event<>& OnBadgesStateChanged() { return _changed; }

private:
    std::shared_ptr<IUnwatchedAwards> _awards;
    Quillfern::Core::Event<> _changed;
    Quillfern::Core::Subscription _unwatchedChanged;
};

// On the Me tab button. Parts: "Badge" (the dot) with "BadgeText" (its number).
class MeTabButtonBadgeController : public Engine::Behaviour {
public:
    MeTabButtonBadgeController() = default;
    MeTabButtonBadgeController(const MeTabButtonBadgeController& other) : Engine::Behaviour(other) {}
    ~MeTabButtonBadgeController() override;

    bool UpdateBadgeVisibility();
    void SetCount(std::int32_t count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCount();

    Engine::GameObject* _badge = nullptr;
    Engine::UI::Text* _badgeText = nullptr;
    std::shared_ptr<MeBadgesController> _badges;
    std::shared_ptr<Quillfern::Native::IQuillZendesk> _desk;
    std::unique_ptr<ZendeskUnreadMessageUpdater> _updater;
    Quillfern::Core::Subscription _badgesChanged;
};

}  // namespace Harrowdeck::Menus
