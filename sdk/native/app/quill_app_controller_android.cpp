#include "sdk/native/app/quill_app_controller_android.h"

#include <nlohmann/json.hpp>

#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/bridge/android_invoker.h"

namespace Quillfern::Native {

namespace {

// A member of a message record: exact name, absent or unreadable -> nothing.
std::optional<nlohmann::json> Member(const std::string& data, const char* name) {
    const auto record = nlohmann::json::parse(data, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    auto it = record.find(name);
    if (it == record.end()) return std::nullopt;
    return *it;
}

std::optional<std::string> StateText(const std::string& data) {
    auto state = Member(data, "state");
    if (!state || !state->is_string()) return std::nullopt;
    return state->get<std::string>();
}

}  // namespace

QuillAppControllerAndroid::QuillAppControllerAndroid(std::filesystem::path persistentFolder)
    : _installDate(std::move(persistentFolder)) {}

void QuillAppControllerAndroid::OnInitialize() {
    std::weak_ptr<QuillAppControllerAndroid> weak = weak_from_this();
    _listener = QuillDispatcher::MakeListener([weak](const std::string& message, const std::string& data) {
        if (auto self = weak.lock()) self->OnMessage(message, data);
    });
    QuillDispatcher::RegisterListener(_listener);
    _consentShown.Raise();
    AndroidInvoker::CallStatic(AndroidModule::Consent, "ConsentInit", Tag);
    AndroidInvoker::CallStatic(AndroidModule::Lifecycle, "LifecycleInit", Tag);
    AndroidInvoker::CallStatic(AndroidModule::Consent, "SubscribeOnConsentChanges", Tag);
    AndroidInvoker::CallStatic(AndroidModule::Consent, "SubscribeOnDeleteUserData", Tag);
}

void QuillAppControllerAndroid::OnMessage(const std::string& message, const std::string& data) {
    std::weak_ptr<QuillAppControllerAndroid> weak = weak_from_this();
    if (message == "QConsent") {
        auto consent = Member(data, "consent");
        const bool accepted = consent && consent->is_boolean() && consent->get<bool>();
        if (!consent || !consent->is_boolean()) {
            QuillFernAnalytics::WrappersException(Tag, HandledExceptionReason::parse_error, "QConsent", data);
        }
        if (!_initialized.exchange(true)) SetInitialized();
        _consentAccepted.Raise(accepted);
    } else if (message == "QLApplicationStateChanged") {
        if (!_appStateChanged.HasSubscribers()) return;
        auto text = StateText(data);
        auto state = text ? ParseAppState(*text) : std::nullopt;
        if (!state) return;
        if (*state == QuillAppState::foreground) {
            Core::MainThreadDispatcher::EnqueueStatic([weak] {
                if (auto self = weak.lock()) self->_appStateChanged.Raise(QuillAppState::foreground);
            });
        } else {
            _appStateChanged.Raise(*state);
        }
    } else if (message == "QLSessionStateChanged") {
        if (!_sessionStateChanged.HasSubscribers()) return;
        auto text = StateText(data);
        auto state = text ? ParseSessionState(*text) : std::nullopt;
        if (!state) return;
        if (*state == QuillSessionState::started || *state == QuillSessionState::merged) {
            const auto value = *state;
            Core::MainThreadDispatcher::EnqueueStatic([weak, value] {
                if (auto self = weak.lock()) self->_sessionStateChanged.Raise(value);
            });
        } else {
            _sessionStateChanged.Raise(*state);
        }
    } else if (message == "QContactSupport") {
        _contactSupport.Raise();
    } else if (message == "QDeleteUserData") {
        if (!_removeUserData.HasSubscribers()) return;
        _removeUserData.Raise(
            [] { AndroidInvoker::CallStatic(AndroidModule::Consent, "DeleteUserDataFinished", Tag); });
    }
    // "WrapperApplicationStateChanged" and every other name: nothing.
}

std::int32_t QuillAppControllerAndroid::SessionNumber() {
    return AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::Lifecycle, "GetCurrentSessionId", Tag);
}
std::int32_t QuillAppControllerAndroid::SessionNs() {
    return AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::Lifecycle, "GetCurrentSessionNs", Tag);
}
std::string QuillAppControllerAndroid::Qaid() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::Id, "GetQuillAppId", Tag);
}
std::string QuillAppControllerAndroid::InstallationId() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::Id, "GetInstallationId", Tag);
}
std::string QuillAppControllerAndroid::AdvertisingId() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::Id, "GetAdvertisingId", Tag);
}
std::string QuillAppControllerAndroid::Quid() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::Id, "GetQuid", Tag);
}
void QuillAppControllerAndroid::SetQuid(const std::string& quid) {
    AndroidInvoker::CallStatic(AndroidModule::Id, "SetQuid", Tag, quid);
}
bool QuillAppControllerAndroid::IsConsentAccepted() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Consent, "HasConsent", Tag);
}
void QuillAppControllerAndroid::ShowPrivacyRights() {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "ShowPrivacySettings", Tag);
}
void QuillAppControllerAndroid::ShowPrivacyPreferences() {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "ShowPrivacyPreferences", Tag);
}
bool QuillAppControllerAndroid::IsPrivacyPreferencesAvailable() {
    // An older consent module without the query: available.
    if (!AndroidInvoker::IsMethodAvailable(AndroidModule::Consent, "IsPrivacyPreferencesAvailable", Tag)) return true;
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Consent, "IsPrivacyPreferencesAvailable", Tag);
}
QuillRegion QuillAppControllerAndroid::GetRegion() {
    const auto applies = AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::Consent, "GetApplies", Tag);
    return applies == 1 ? QuillRegion::EU : applies == 2 ? QuillRegion::US_CA : QuillRegion::Other;
}
void QuillAppControllerAndroid::ShowPrivacyPolicy() {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "ShowPrivacyPolicy", Tag);
}
void QuillAppControllerAndroid::ShowTerms() {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "ShowTerms", Tag);
}
void QuillAppControllerAndroid::SendEventWithConsentParams(const std::string& eventId) {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "SendEventWithConsentParams", Tag, eventId);
}
void QuillAppControllerAndroid::AppSettingsPressed() {
    QuillFernAnalytics::Create("app_settings_click").Send(true, "AppSettingsPressed");
}
void QuillAppControllerAndroid::AppSettingsAboutPressed() {
    QuillFernAnalytics::Create("app_settings_about_click").Send(true, "AppSettingsAboutPressed");
}

}  // namespace Quillfern::Native
