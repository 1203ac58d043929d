// Support desk, in-app update, storage facts and the ads module's crash
// and freeze intervals.

#include <sys/statvfs.h>

#include "nativesdk/internal/stand_in_class.h"
#include "nativesdk/native_sdk.h"

namespace NativeSdk {

using Engine::Android::ArgAt;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

namespace {

std::int64_t FreeBytes(const std::filesystem::path& folder) {
    struct statvfs info {};
    const auto path = folder.empty() ? std::string(".") : folder.string();
    if (::statvfs(path.c_str(), &info) != 0) return -1;
    return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

void AddZendesk(ClassList& classes) {
    auto zendesk = std::make_shared<StandInClass>("com.quillfern.wrappers.ZendeskUtils");
    // A desk screen takes the focus away until it is closed.
    auto screen = [](NativeSdk& sdk, const JavaArgs&) {
        auto* self = &sdk;
        const auto delay = std::chrono::milliseconds(sdk.Settings().DeskFocusMs);
        sdk.Looper().Post([self] {
            if (self->FocusSimulator) self->FocusSimulator(false);
        });
        sdk.Looper().PostDelayed(delay, [self] {
            if (self->FocusSimulator) self->FocusSimulator(true);
        });
        return JavaValue{};
    };
    zendesk->OnVoid("Initialize")
        .On("ShowUserTickets", screen)
        .On("ShowHelpCenter", screen)
        .On("StartNewRequest", screen)
        .OnVoid("SendTicketWithoutUI")
        .On("CheckTickets", [](NativeSdk& sdk, const JavaArgs&) {
            const auto settings = sdk.Settings();
            if (settings.AnswerTickets) sdk.SendMessage("QTicketsCountUpdated", settings.TicketsCount);
            return JavaValue{};
        });
    classes.push_back(zendesk);
}

void AddAppUpdate(ClassList& classes) {
    auto update = std::make_shared<StandInClass>("com.quillfern.appupdate.engine.AppUpdatePlugin");
    update
        ->On("IsUpdateReadyToInstall",
             [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().UpdateReady); })
        .On("InstallUpdate",
            [](NativeSdk& sdk, const JavaArgs&) { return JavaValue(sdk.Settings().InstallUpdateAnswer); });
    classes.push_back(update);
}

void AddStability(ClassList& classes) {
    auto stability = std::make_shared<StandInClass>("com.quillfern.stability.engine.StabilityPlugin");
    stability->On("GetAvailableDiskMemoryBytes", [](NativeSdk& sdk, const JavaArgs&) {
        const auto configured = sdk.Settings().FreeDiskBytes;
        return JavaValue(configured >= 0 ? configured : FreeBytes(sdk.Options().DataFolder));
    });
    classes.push_back(stability);
}

}  // namespace

void AddServiceClasses(ClassList& classes) {
    AddZendesk(classes);
    AddAppUpdate(classes);
    AddStability(classes);
}

}  // namespace NativeSdk
