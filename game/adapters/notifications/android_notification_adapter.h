#pragma once
// AndroidNotificationAdapter: the device's local notifications. It registers
// the app's one channel ("channel_id": "Default Channel", importance 4, with
// badge) as it is made; posts wait for the notification permission, asked
// once per run through the native utilities (their answer comes on the native
// thread). A reminder with a text id is posted and cancelled under the fixed
// 32-bit hash of that text. The stand-in keeps them in
// native_notifications.json.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/adapters/notifications/i_notification_adapter.h"
#include "sdk/core/event.h"

namespace Quillfern::Native {
class IQuillUtils;
}

namespace Harrowdeck::Adapters::Notifications {

class AndroidNotificationAdapter final : public INotificationAdapter {
public:
    static constexpr const char* ChannelId = "channel_id";
    // The native class of the device's notifications.
    static constexpr const char* NativeClass = "com.quillfern.notifications.LocalNotifications";

    explicit AndroidNotificationAdapter(std::shared_ptr<Quillfern::Native::IQuillUtils> utils);

    void RequestNotificationsPermission() override;
    void RemoveAllNotifications() override;
    void RemoveNotification(int id) override;
    void RemoveNotification(const std::string& id) override;
    void AddNotification(NotificationParametersModel model) override;

    [[nodiscard]] bool IsPermissionGranted() const { return _granted.load(); }
    // The non-negative id a text id is posted under (FNV-1a, then its absolute value).
    [[nodiscard]] static int IdOf(std::string_view text);

private:
    std::shared_ptr<Quillfern::Native::IQuillUtils> _utils;
    bool _requested = false;
    std::shared_ptr<std::atomic<bool>> _grantedShared = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool>& _granted = *_grantedShared;
    Quillfern::Core::Subscription _permissionToken;
};

}  // namespace Harrowdeck::Adapters::Notifications
