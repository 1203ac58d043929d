#include "sdk/native/utils/quill_utils.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/platform/screen.h"
#include "sdk/native/bridge/android_invoker.h"
#include "sdk/native/bridge/wrapper_context.h"

namespace Quillfern::Native {

std::string Language::ToString() const {
    return Code + "_" + Country + (Script.empty() ? "" : "_" + Script);
}

void QuillUtilsAndroid::Initialize() {
    if (_initialized) return;
    std::weak_ptr<QuillUtilsAndroid> weak = weak_from_this();
    _listener = QuillDispatcher::MakeListener([weak](const std::string& message, const std::string& data) {
        if (auto self = weak.lock()) self->OnMessage(message, data);
    });
    QuillDispatcher::RegisterListener(_listener);
    AndroidInvoker::CallStatic(AndroidModule::Rate, "RateInit", Tag);
    _initialized = true;
    _initializedEvent.Raise(*this);
}

void QuillUtilsAndroid::OnMessage(const std::string& message, const std::string& data) {
    if (message == "QRDialogStateChanged") {
        if (!_rateDialogStateChanged.HasSubscribers()) return;
        const auto record = nlohmann::json::parse(data, nullptr, false);
        if (!record.is_object() || !record.contains("state") || !record["state"].is_string()) return;
        static constexpr const char* States[] = {"shown", "closed", "rated", "canceled"};
        const auto state = record["state"].get<std::string>();
        for (int i = 0; i < 4; ++i) {
            if (state == States[i]) _rateDialogStateChanged.Raise(static_cast<RateDialogState>(i));
        }
    } else if (message == "QPermissionRequestResult") {
        const auto record = nlohmann::json::parse(data, nullptr, false);
        if (!record.is_object()) return;
        const auto permission = record.value("permission", std::string());
        const auto result = record.find("result");
        if (permission != "android.permission.POST_NOTIFICATIONS" || result == record.end() || !result->is_boolean()) {
            return;
        }
        _notificationsResult.Raise(result->get<bool>());
    }
}

void QuillUtilsAndroid::SetStatusBar(StatusBarStyle style) {
    _style = style;
    if (style == StatusBarStyle::Default) return;
    AndroidInvoker::CallStatic(AndroidModule::QuillUtils, "SetStatusBarStyle", Tag, style == StatusBarStyle::Light);
}

std::string QuillUtilsAndroid::GetRemoteNotificationsToken() {
    throw std::logic_error("Method GetRemoteNotificationsToken is not implemented for current platform.");
}

bool QuillUtilsAndroid::ShowRateDialog(std::int32_t delayMs) {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Rate, "RateDialogShow", Tag,
                                            "{\"show_delay_ms\":" + std::to_string(delayMs) + "}");
}

void QuillUtilsAndroid::ShowStatusBar() {
    AndroidInvoker::CallStatic(AndroidModule::EnginePlugin, "ShowStatusBar", Tag);
    _statusBarShown = true;
    SetStatusBar(_style);
}

void QuillUtilsAndroid::HideStatusBar() {
    AndroidInvoker::CallStatic(AndroidModule::EnginePlugin, "HideStatusBar", Tag);
    _statusBarShown = false;
}

void QuillUtilsAndroid::SetActiveScreenToModule(const std::string& screenId, bool toLowerCase) {
    std::string id = screenId;
    if (toLowerCase) {
        std::transform(id.begin(), id.end(), id.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    }
    AndroidInvoker::CallStatic(AndroidModule::Ads, "SetAppScreen", Tag, id);
}

std::int64_t QuillUtilsAndroid::SecondsFromLastAnr() {
    return AndroidInvoker::CallStatic<std::int64_t>(AndroidModule::Ads, "GetLastAnrTimeInterval", Tag);
}

std::int64_t QuillUtilsAndroid::SecondsFromLastCrash() {
    return AndroidInvoker::CallStatic<std::int64_t>(AndroidModule::Ads, "GetLastCrashTimeInterval", Tag);
}

std::vector<Language> QuillUtilsAndroid::GetDevicePreferredLanguages() {
    const auto text = AndroidInvoker::CallStatic<std::string>(AndroidModule::QuillUtils, "GetPreferredLanguages", Tag);
    std::vector<Language> languages;
    const auto record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object() || !record.contains("Languages") || !record["Languages"].is_array()) return languages;
    for (const auto& item : record["Languages"]) {
        if (!item.is_object()) continue;
        languages.push_back({Engine::JsonTextField(item, "Code"), Engine::JsonTextField(item, "Country"),
                             Engine::JsonTextField(item, "Variant"), Engine::JsonTextField(item, "Script")});
    }
    return languages;
}

void QuillUtilsAndroid::RequestPermissionForNotifications() {
    AndroidInvoker::CallStatic(AndroidModule::QuillUtils, "RequestNotificationPermission", Tag);
}

std::pair<std::int32_t, std::int32_t> QuillUtilsAndroid::GetScreenSizePoints() {
    return {Engine::Screen::Width(), Engine::Screen::Height()};
}

std::int64_t QuillUtilsAndroid::GetAvailableDiskMemoryBytes() {
    return AndroidInvoker::CallStatic<std::int64_t>(AndroidModule::Stability, "GetAvailableDiskMemoryBytes", Tag);
}

bool QuillUtilsAndroid::IsStreamMute(std::int32_t streamType) {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::EnginePlugin, "isStreamMute", Tag, streamType);
}

std::int32_t QuillUtilsAndroid::GetStreamVolume(std::int32_t streamType) {
    return AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::EnginePlugin, "getStreamVolume", Tag, streamType);
}

void QuillUtils::BindInWrapperContext() {
    WrapperContext::Bind<IQuillUtils>(shared_from_this());
}

void QuillUtils::Initialize() {
    if (IsInitialized()) return;
    _implementation = CreateImplementation();
    std::weak_ptr<QuillUtils> weak = weak_from_this();
    _subscriptions.push_back(_implementation->RateDialogStateChanged().Subscribe([weak](RateDialogState state) {
        if (auto self = weak.lock()) self->_rateDialogStateChanged.Raise(state);
    }));
    _subscriptions.push_back(_implementation->RequestForNotificationsResult().Subscribe([weak](bool granted) {
        if (auto self = weak.lock()) self->_notificationsResult.Raise(granted);
    }));
    _subscriptions.push_back(_implementation->AdidUpdated().Subscribe([weak](const std::string& id) {
        if (auto self = weak.lock()) self->_adidUpdated.Raise(id);
    }));
    _subscriptions.push_back(
        _implementation->RemoteNotificationsTokenUpdated().Subscribe([weak](const std::string& token) {
            if (auto self = weak.lock()) self->_tokenUpdated.Raise(token);
        }));
    auto token = std::make_shared<Core::Subscription>();
    *token = _implementation->Initialized().Subscribe([weak, token](Core::IQInitialize&) {
        auto self = weak.lock();
        if (!self) return;
        token->Reset();
        self->_initializedEvent.Raise(*self);
    });
    _implementation->Initialize();
}

std::vector<std::string> QuillUtilsObsoleteExtensions::GetPreferredLanguages(IQuillUtils& utils) {
    std::vector<std::string> codes;
    for (const auto& l : utils.GetDevicePreferredLanguages())
        codes.push_back(l.Code + "_" + l.Country + "_" + l.Script);
    return codes;
}

std::string QuillUtilsObsoleteExtensions::GetLocalizationCode(IQuillUtils& utils) {
    auto codes = GetPreferredLanguages(utils);
    return codes.empty() ? std::string() : codes.front();
}

}  // namespace Quillfern::Native
