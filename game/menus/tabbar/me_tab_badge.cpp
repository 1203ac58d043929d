/*
 * Shows or hides the dot and number on the Me tab button from two sources, the support desk's
 * unread count and the awards' unwatched count. A notice from either ends in OnCount, which reads
 * the desk afresh, sets dot and number from it, then lets the awards bring the dot back. Listening
 * lasts from OnEnable to OnDisable, and Awake has to come first because it finds the parts and
 * makes the updater.
 */
#include "game/menus/tabbar/me_tab_badge.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/common/menu_services.h"
#include "sdk/native/support/quill_zendesk.h"

namespace Harrowdeck::Menus {

ZendeskUnreadMessageUpdater::ZendeskUnreadMessageUpdater(std::shared_ptr<Quillfern::Native::IQuillZendesk> desk)
    : _desk(std::move(desk)) {}

void ZendeskUnreadMessageUpdater::Subscribe(std::function<void(std::int32_t)> onCount) {
    // A second call replaces the first callback instead of listening twice.
    Unsubscribe();
    _updateMethod = std::move(onCount);
    if (!_desk) return;
    _countChanged = _desk->UpdateMessagesCount().Subscribe([this](std::int32_t count) {
        _unreadMessageCountCached = count;
        if (_updateMethod) _updateMethod(count);
    });
    _desk->RequestUnreadMessagesCount();
    // The count known now is reported without waiting for an answer to the request; later changes
    // come through the event.
    _unreadMessageCountCached = _desk->MessagesCount();
    if (_updateMethod) _updateMethod(_unreadMessageCountCached);
}

void ZendeskUnreadMessageUpdater::Unsubscribe() {
    _countChanged.Reset();
    _updateMethod = nullptr;
}

MeBadgesController::MeBadgesController(std::shared_ptr<IUnwatchedAwards> awards) : _awards(std::move(awards)) {
    if (_awards) _unwatchedChanged = _awards->UnwatchedCountChanged().Subscribe([this] { _changed.Raise(); });
}

MeBadgesController::~MeBadgesController() = default;

MeTabButtonBadgeController::~MeTabButtonBadgeController() {
    // The handlers capture this object, so they must go before it does.
    OnDisable();
}

void MeTabButtonBadgeController::Awake() {
    _badge = Engine::FindPartObject(*this, "Badge");
    _badgeText = Engine::FindPart<Engine::UI::Text>(*this, "BadgeText");
    const auto services = HandedDown<MenuServices>(*this);
    _badges = services->meBadges;
    _desk = services->zendesk;
    _updater = std::make_unique<ZendeskUnreadMessageUpdater>(_desk);
    UpdateBadgeVisibility();
}

void MeTabButtonBadgeController::OnEnable() {
    UpdateBadgeVisibility();
    if (_updater) _updater->Subscribe([this](std::int32_t) { OnCount(); });
    if (_badges && !_badgesChanged) _badgesChanged = _badges->OnBadgesStateChanged().Subscribe([this] { OnCount(); });
}

void MeTabButtonBadgeController::OnDisable() {
    if (_updater) _updater->Unsubscribe();
    _badgesChanged.Reset();
}

void MeTabButtonBadgeController::OnCount() {
    // The desk's current count, whatever the notice carried.
    SetCount(_desk ? _desk->MessagesCount() : 0);
    // SetCount alone hides the dot at 0 replies; with 3 unwatched awards this turns it on again,
    // without a number.
    UpdateBadgeVisibility();
}

bool MeTabButtonBadgeController::UpdateBadgeVisibility() {
    const bool show = (_badges && _badges->ShowBadgeOnTab()) || (_desk && _desk->MessagesCount() > 0);
    if (_badge) _badge->SetActive(show);
    return show;
}

void MeTabButtonBadgeController::SetCount(std::int32_t count) {
    if (_badge) _badge->SetActive(count >= 1);
    if (_badgeText) {
        // From 99 on the number goes and the dot stays, so 98 is the last count written out.
        _badgeText->GetGameObject().SetActive(count >= 1 && count <= 98);
        if (count >= 1 && count <= 98) _badgeText->SetText(std::to_string(count));
    }
}

}  // namespace Harrowdeck::Menus
