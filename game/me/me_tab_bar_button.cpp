/*
 * Ties a count subscription to the time the button is active: enabling looks up the counter parts
 * and subscribes, disabling unsubscribes.
 */
#include "game/me/me_tab_bar_button.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "sdk/native/support/quill_zendesk.h"

namespace Harrowdeck::Ui {

void MeTabBarButton::OnEnable() {
    _messageCounter = Engine::FindPartObject(*this, "MessageCounter");
    _messageCounterText = Engine::FindPart<Engine::UI::Text>(*this, "MessageCounterText");
    if (_zendesk)
        _countToken =
            _zendesk->UpdateMessagesCount().Subscribe([this](std::int32_t count) { _zendeskMessagesCount = count; });
}

void MeTabBarButton::Follow(std::shared_ptr<Quillfern::Native::IQuillZendesk> zendesk) {
    // Unsubscribes before the assignment below may release the old desk. An inactive button only
    // stores the new one, and OnEnable subscribes later.
    _countToken.Reset();
    _zendesk = std::move(zendesk);
    if (IsActiveAndEnabled()) OnEnable();
}

void MeTabBarButton::OnDisable() {
    _countToken.Reset();
}

}  // namespace Harrowdeck::Ui
