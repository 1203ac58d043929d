#pragma once
// MeTabBarButton: the Me tab's button. While it is active it follows the
// unread-reply count of the support desk it is given and keeps the last one; its counter
// parts ("MessageCounter" with "MessageCounterText") keep the state the
// template gave them.

#include <cstdint>
#include <memory>

#include "sdk/core/event.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Quillfern::Native {
class IQuillZendesk;
}
namespace Engine::UI {
class Text;
}

namespace Harrowdeck::Ui {

class MeTabBarButton : public Quillfern::UI::TabBarButton {
public:
    MeTabBarButton() = default;
    MeTabBarButton(const MeTabBarButton& other) : TabBarButton(other) {}

    void Follow(std::shared_ptr<Quillfern::Native::IQuillZendesk> zendesk);
    [[nodiscard]] std::int32_t ZendeskMessagesCount() const { return _zendeskMessagesCount; }
    // Leaves the counter parts as they are.
    void ShowMessageCounter() {}

    [[nodiscard]] Engine::GameObject* MessageCounter() const { return _messageCounter; }
    [[nodiscard]] Engine::UI::Text* MessageCounterText() const { return _messageCounterText; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::GameObject* _messageCounter = nullptr;
    Engine::UI::Text* _messageCounterText = nullptr;
    std::int32_t _zendeskMessagesCount = 0;
    std::shared_ptr<Quillfern::Native::IQuillZendesk> _zendesk;
    Quillfern::Core::Subscription _countToken;
};

}  // namespace Harrowdeck::Ui
