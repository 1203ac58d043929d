#pragma once
// QuillUtils: the device facts and small device actions of the native
// utilities (status bar, the store's rate dialog, notification permission,
// crash and freeze intervals, storage, languages, audio streams). It
// forwards to a platform implementation (CreateImplementation, by default
// QuillUtilsAndroid, log tag "[utils]"). The rate-dialog and permission
// events are raised on the native thread.

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/i_q_initialize.h"
#include "sdk/core/status_bar_style.h"
#include "sdk/native/bridge/quill_dispatcher.h"

namespace Quillfern::Native {

using Core::StatusBarStyle;
enum class RateDialogState : std::int32_t { shown = 0, closed = 1, rated = 2, canceled = 3 };
enum class HapticType : std::int32_t {
    Notification_Success = 1,
    Notification_Warning = 2,
    Notification_Failure = 3,
    Impact_Light = 4,
    Impact_Medium = 5,
    Impact_Heavy = 6,
    Selection = 7,
};

struct Language {
    std::string Code, Country, Variant, Script;
    // Code_Country, then _Script only when there is one.
    [[nodiscard]] std::string ToString() const;
};

class IQuillUtils : public Core::IQInitialize {
    QF_TYPE(IQuillUtils, Core::IQInitialize);
    [[nodiscard]] virtual bool IsStatusBarShowLastInvoke() const = 0;
    [[nodiscard]] virtual StatusBarStyle StatusBar() const = 0;
    // Light and Dark reach the device; Default is ignored.
    virtual void SetStatusBar(StatusBarStyle style) = 0;
    virtual Core::Event<RateDialogState>& RateDialogStateChanged() = 0;
    virtual Core::Event<bool>& RequestForNotificationsResult() = 0;
    virtual Core::Event<const std::string&>& AdidUpdated() = 0;
    virtual Core::Event<const std::string&>& RemoteNotificationsTokenUpdated() = 0;
    // Not available on this platform: throws std::logic_error.
    virtual std::string GetRemoteNotificationsToken() = 0;
    virtual bool ShowRateDialog(std::int32_t delayMs) = 0;
    virtual void ShowStatusBar() = 0;
    virtual void HideStatusBar() = 0;
    virtual void SetActiveScreenToModule(const std::string& screenId, bool toLowerCase) = 0;
    virtual bool IsHapticSupported() = 0;
    virtual void Haptic(HapticType type) = 0;
    virtual std::int64_t SecondsFromLastAnr() = 0;
    virtual std::int64_t SecondsFromLastFreezing() = 0;
    virtual std::int64_t SecondsFromLastCrash() = 0;
    virtual std::vector<Language> GetDevicePreferredLanguages() = 0;
    virtual void RequestPermissionForNotifications() = 0;
    virtual void RegisterForRemoteNotifications() = 0;
    virtual std::pair<std::int32_t, std::int32_t> GetScreenSizePoints() = 0;
    virtual void ShareImage(const std::string& imagePath, std::pair<float, float> topLeft,
                            std::pair<float, float> size) = 0;
    virtual std::int64_t GetAvailableDiskMemoryBytes() = 0;
    virtual std::int64_t GetAvailableDiskCapacityBytes() = 0;
    virtual bool IsStreamMute(std::int32_t streamType) = 0;
    virtual std::int32_t GetStreamVolume(std::int32_t streamType) = 0;
    virtual std::string GetAdjustDeeplink() = 0;
    virtual std::string GetAdjustId() = 0;
};

// The Android side: native calls and the two utility messages.
class QuillUtilsAndroid : public IQuillUtils, public std::enable_shared_from_this<QuillUtilsAndroid> {
    QF_TYPE(QuillUtilsAndroid, IQuillUtils);
    static constexpr const char* Tag = "[utils]";

    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    Core::InitializedEvent& Initialized() override { return _initializedEvent; }
    void Initialize() override;

    [[nodiscard]] bool IsStatusBarShowLastInvoke() const override { return _statusBarShown; }
    [[nodiscard]] StatusBarStyle StatusBar() const override { return _style; }
    void SetStatusBar(StatusBarStyle style) override;
    Core::Event<RateDialogState>& RateDialogStateChanged() override { return _rateDialogStateChanged; }
    Core::Event<bool>& RequestForNotificationsResult() override { return _notificationsResult; }
    Core::Event<const std::string&>& AdidUpdated() override { return _adidUpdated; }
    Core::Event<const std::string&>& RemoteNotificationsTokenUpdated() override { return _tokenUpdated; }
    std::string GetRemoteNotificationsToken() override;
    bool ShowRateDialog(std::int32_t delayMs) override;
    void ShowStatusBar() override;
    void HideStatusBar() override;
    void SetActiveScreenToModule(const std::string& screenId, bool toLowerCase) override;
    bool IsHapticSupported() override { return false; }
    void Haptic(HapticType) override {}
    std::int64_t SecondsFromLastAnr() override;
    std::int64_t SecondsFromLastFreezing() override { return -1; }
    std::int64_t SecondsFromLastCrash() override;
    std::vector<Language> GetDevicePreferredLanguages() override;
    void RequestPermissionForNotifications() override;
    void RegisterForRemoteNotifications() override {}
    std::pair<std::int32_t, std::int32_t> GetScreenSizePoints() override;
    void ShareImage(const std::string&, std::pair<float, float>, std::pair<float, float>) override {}
    std::int64_t GetAvailableDiskMemoryBytes() override;
    std::int64_t GetAvailableDiskCapacityBytes() override { return GetAvailableDiskMemoryBytes(); }
    bool IsStreamMute(std::int32_t streamType) override;
    std::int32_t GetStreamVolume(std::int32_t streamType) override;
    std::string GetAdjustDeeplink() override { return {}; }
    std::string GetAdjustId() override { return {}; }

private:
    void OnMessage(const std::string& message, const std::string& data);

    std::atomic<StatusBarStyle> _style{StatusBarStyle::Default};
    std::atomic<bool> _statusBarShown{false};
    std::atomic<bool> _initialized{false};
    QuillMessageListenerPtr _listener;
    Core::InitializedEvent _initializedEvent;
    Core::Event<RateDialogState> _rateDialogStateChanged;
    Core::Event<bool> _notificationsResult;
    Core::Event<const std::string&> _adidUpdated;
    Core::Event<const std::string&> _tokenUpdated;
};

// The facade bound in the containers.
class QuillUtils : public IQuillUtils, public std::enable_shared_from_this<QuillUtils> {
    QF_TYPE(QuillUtils, IQuillUtils);

    // Makes the facade and binds it in the wrapper context as IQuillUtils.
    template <typename T = QuillUtils, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args);

    [[nodiscard]] bool IsInitialized() const override { return _implementation && _implementation->IsInitialized(); }
    Core::InitializedEvent& Initialized() override { return _initializedEvent; }
    void Initialize() override;

    [[nodiscard]] bool IsStatusBarShowLastInvoke() const override {
        return _implementation->IsStatusBarShowLastInvoke();
    }
    [[nodiscard]] StatusBarStyle StatusBar() const override { return _implementation->StatusBar(); }
    void SetStatusBar(StatusBarStyle style) override {
        if (style != StatusBarStyle::Default) _implementation->SetStatusBar(style);
    }
    Core::Event<RateDialogState>& RateDialogStateChanged() override { return _rateDialogStateChanged; }
    Core::Event<bool>& RequestForNotificationsResult() override { return _notificationsResult; }
    Core::Event<const std::string&>& AdidUpdated() override { return _adidUpdated; }
    Core::Event<const std::string&>& RemoteNotificationsTokenUpdated() override { return _tokenUpdated; }
    std::string GetRemoteNotificationsToken() override { return _implementation->GetRemoteNotificationsToken(); }
    bool ShowRateDialog(std::int32_t delayMs) override { return _implementation->ShowRateDialog(delayMs); }
    void ShowStatusBar() override { _implementation->ShowStatusBar(); }
    void HideStatusBar() override { _implementation->HideStatusBar(); }
    void SetActiveScreenToModule(const std::string& screenId, bool toLowerCase) override {
        _implementation->SetActiveScreenToModule(screenId, toLowerCase);
    }
    bool IsHapticSupported() override { return _implementation->IsHapticSupported(); }
    void Haptic(HapticType type) override { _implementation->Haptic(type); }
    std::int64_t SecondsFromLastAnr() override { return _implementation->SecondsFromLastAnr(); }
    std::int64_t SecondsFromLastFreezing() override { return _implementation->SecondsFromLastFreezing(); }
    std::int64_t SecondsFromLastCrash() override { return _implementation->SecondsFromLastCrash(); }
    std::vector<Language> GetDevicePreferredLanguages() override {
        return _implementation->GetDevicePreferredLanguages();
    }
    void RequestPermissionForNotifications() override { _implementation->RequestPermissionForNotifications(); }
    void RegisterForRemoteNotifications() override { _implementation->RegisterForRemoteNotifications(); }
    std::pair<std::int32_t, std::int32_t> GetScreenSizePoints() override {
        return _implementation->GetScreenSizePoints();
    }
    void ShareImage(const std::string& path, std::pair<float, float> topLeft, std::pair<float, float> size) override {
        _implementation->ShareImage(path, topLeft, size);
    }
    std::int64_t GetAvailableDiskMemoryBytes() override { return _implementation->GetAvailableDiskMemoryBytes(); }
    std::int64_t GetAvailableDiskCapacityBytes() override { return _implementation->GetAvailableDiskCapacityBytes(); }
    bool IsStreamMute(std::int32_t streamType) override { return _implementation->IsStreamMute(streamType); }
    std::int32_t GetStreamVolume(std::int32_t streamType) override {
        return _implementation->GetStreamVolume(streamType);
    }
    std::string GetAdjustDeeplink() override { return _implementation->GetAdjustDeeplink(); }
    std::string GetAdjustId() override { return _implementation->GetAdjustId(); }

protected:
    virtual std::shared_ptr<IQuillUtils> CreateImplementation() { return std::make_shared<QuillUtilsAndroid>(); }

private:
    void BindInWrapperContext();

    std::shared_ptr<IQuillUtils> _implementation;
    Core::InitializedEvent _initializedEvent;
    Core::Event<RateDialogState> _rateDialogStateChanged;
    Core::Event<bool> _notificationsResult;
    Core::Event<const std::string&> _adidUpdated;
    Core::Event<const std::string&> _tokenUpdated;
    std::vector<Core::Subscription> _subscriptions;
};

template <typename T, typename... Args>
std::shared_ptr<T> QuillUtils::Create(Args&&... args) {
    auto utils = std::make_shared<T>(std::forward<Args>(args)...);
    utils->BindInWrapperContext();
    return utils;
}

// Obsolete forms kept for callers: Code_Country_Script (both separators
// always written).
namespace QuillUtilsObsoleteExtensions {
std::vector<std::string> GetPreferredLanguages(IQuillUtils& utils);
// The first preferred language's form; empty when the device lists none.
std::string GetLocalizationCode(IQuillUtils& utils);
}  // namespace QuillUtilsObsoleteExtensions

}  // namespace Quillfern::Native
