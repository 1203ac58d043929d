/*
 * Passes notification work to the native class as static calls, with channel and reminder data
 * packed as JSON text. The constructor registers the channel that later posts name. The permission
 * answer sets a shared atomic flag, which AddNotification reads before it posts. Text ids become
 * numbers through IdOf on both the post and the cancel path, so both reach the same notification.
 */
#include "game/adapters/notifications/android_notification_adapter.h"

#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/android/android_java_class.h"
#include "sdk/core/q_debug.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Adapters::Notifications {

namespace {

// A native failure is logged; the game goes on without that notification.
template <typename Call>
void Native(const char* what, Call&& call) {
    try {
        // The class wrapper is created inside the try as well, so an exception from creating it is
        // logged like one from the call.
        call(Engine::Android::AndroidJavaClass(AndroidNotificationAdapter::NativeClass));
    } catch (const std::exception& error) {
        Quillfern::Core::QDebug::LogWarning(std::string("[notifications] ") + what + ": " + error.what());
    }
}

}  // namespace

AndroidNotificationAdapter::AndroidNotificationAdapter(std::shared_ptr<Quillfern::Native::IQuillUtils> utils)
    : _utils(std::move(utils)) {
    const nlohmann::json channel = {{"id", ChannelId},
                                    {"name", "Default Channel"},
                                    {"description", "Generic notifications"},
                                    {"importance", 4},
                                    {"show_badge", true}};
    Native("channel", [&](const auto& cls) { cls.CallStatic("RegisterChannel", channel.dump()); });
}

void AndroidNotificationAdapter::RequestNotificationsPermission() {
    if (_requested || !_utils) return;
    // Set before asking, so later calls return early whatever the answer was.
    _requested = true;
    // The answer comes once, on the native thread: the flag is shared with the handler.
    _permissionToken = _utils->RequestForNotificationsResult().Subscribe(
        [granted = _grantedShared](bool answer) { granted->store(answer); });
    // Asked after subscribing, so that an answer that comes at once still finds the handler.
    _utils->RequestPermissionForNotifications();
}

void AndroidNotificationAdapter::RemoveAllNotifications() {
    Native("cancel all", [](const auto& cls) { cls.CallStatic("CancelAll"); });
}

void AndroidNotificationAdapter::RemoveNotification(int id) {
    Native("cancel", [id](const auto& cls) {
        if (cls.template CallStatic<std::int32_t>("GetStatus", static_cast<std::int32_t>(id)) != 0)
            cls.CallStatic("Cancel", static_cast<std::int32_t>(id));
    });
}

void AndroidNotificationAdapter::RemoveNotification(const std::string& id) {
    RemoveNotification(IdOf(id));
}

void AndroidNotificationAdapter::AddNotification(NotificationParametersModel model) {
    // Without a granted permission the reminder is dropped, not queued.
    if (!_granted.load()) return;
    if (!model.StringId.empty()) model.Id = IdOf(model.StringId);
    const nlohmann::json notification = {{"id", model.Id},
                                         {"channel", ChannelId},
                                         {"title", model.Title},
                                         {"text", model.Text},
                                         {"small_icon", model.SmallIconId},
                                         {"large_icon", model.LargeIconId},
                                         {"fire_time", model.Date.ToInvariantString()},
                                         {"badge", 1}};
    Native("post", [&](const auto& cls) { cls.CallStatic("Post", notification.dump()); });
}

int AndroidNotificationAdapter::IdOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // Goes through unsigned char because a negative char would sign-extend and flip the upper
        // bits, giving non-ASCII text a different id.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Hashes from 2^31 up turn negative here: "a" hashes to 3826002220, becomes -468965076 and
    // ends as id 468965076.
    const auto value = static_cast<std::int32_t>(hash);
    // The absolute value of the lowest integer does not fit: it takes the highest.
    if (value == std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::max();
    return std::abs(value);
}

}  // namespace Harrowdeck::Adapters::Notifications
