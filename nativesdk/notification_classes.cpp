// The device's local notifications (NotificationTray): channels, posts by
// id, status, cancels. The requests are JSON texts; one that does not read as
// a JSON object, or a post without a numeric "id", is refused with an
// IllegalArgumentException.

#include "nativesdk/internal/json_checks.h"
#include "nativesdk/internal/stand_in_class.h"
#include "nativesdk/native_sdk.h"
#include "nativesdk/notification_tray.h"

namespace NativeSdk {

using Engine::Android::ArgAt;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

namespace {

NotificationTray& Tray(NativeSdk& sdk) {
    return sdk.Notifications();
}

nlohmann::json ObjectArg(const JavaArgs& args, const char* what) {
    auto parsed = ParseBounded(ArgAt<std::string>(args, 0));
    if (!parsed || !parsed->is_object())
        Engine::Android::ThrowJava(Engine::Android::JavaErrors::IllegalArgument,
                                   std::string(what) + " is not a JSON object");
    return *parsed;
}

}  // namespace

void AddNotificationClasses(ClassList& classes) {
    auto notifications = std::make_shared<StandInClass>(NativeSdk::LocalNotificationsClass);
    notifications
        ->On("RegisterChannel",
             [](NativeSdk& sdk, const JavaArgs& args) {
                 Tray(sdk).RegisterChannel(ObjectArg(args, "the channel"));
                 return JavaValue{};
             })
        .On("Post",
            [](NativeSdk& sdk, const JavaArgs& args) {
                auto notification = ObjectArg(args, "the notification");
                if (!notification.contains("id") || !JsonNumberAs<std::int32_t>(notification["id"]))
                    Engine::Android::ThrowJava(Engine::Android::JavaErrors::IllegalArgument,
                                               "the notification has no 32-bit \"id\"");
                Tray(sdk).Post(notification);
                return JavaValue{};
            })
        .On("GetStatus",
            [](NativeSdk& sdk, const JavaArgs& args) {
                return JavaValue(static_cast<std::int32_t>(Tray(sdk).Status(ArgAt<std::int32_t>(args, 0))));
            })
        .On("Cancel",
            [](NativeSdk& sdk, const JavaArgs& args) {
                Tray(sdk).Cancel(ArgAt<std::int32_t>(args, 0));
                return JavaValue{};
            })
        .On("CancelAll", [](NativeSdk& sdk, const JavaArgs&) {
            Tray(sdk).CancelAll();
            return JavaValue{};
        });
    classes.push_back(notifications);
}

}  // namespace NativeSdk
