// Support desk, in-app update, storage facts and the ads module's crash
// and freeze intervals.

#include <sys/statvfs.h>

#include "nativesdk/internal/stand_in_class.h"
#include "nativesdk/native_screen_window.h"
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
    const auto screen = [](const char* title, const char* what) {
        return [title, what](NativeSdk& sdk, const JavaArgs&) {
            NativeScreenWindow::ShowFor(sdk, title,
                                        std::string("On a device the support desk shows ") + what +
                                            " here. This desktop build has no support desk.");
            return JavaValue{};
        };
    };
    zendesk->OnVoid("Initialize")
        .On("ShowUserTickets", screen("My tickets", "your support tickets"))
        .On("ShowHelpCenter", screen("Help center", "its help articles"))
        .On("StartNewRequest", screen("Contact us", "a new request to the support team"))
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
