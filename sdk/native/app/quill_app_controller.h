#pragma once
// QuillAppController: the application's single view of the native
// lifecycle, consent and identification modules, and the relay of the
// engine's focus changes. Queries forward to the platform implementation
// (GetImplementation, by default QuillAppControllerAndroid); its events are
// relayed on the thread they arrive on. Initialised with the implementation,
// at the first consent message.
//
// User-data removal: "QDeleteUserData" raises RemoveUserData with a
// confirmation; when every listener has confirmed once, the native module
// hears "DeleteUserDataFinished" exactly once. A listener that confirms
// twice counts once.

#include <atomic>
#include <memory>
#include <mutex>

#include "sdk/core/q_initialize_base.h"
#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::Native {

class QuillAppController : public Core::QInitializeBase,
                           public IQuillAppController,
                           public std::enable_shared_from_this<QuillAppController> {
    QF_TYPE(QuillAppController, Core::QInitializeBase, IQuillAppController);
    static constexpr const char* Tag = "[qapp]";

    // Makes the controller and binds it in the wrapper context as
    // IQuillAppController.
    template <typename T = QuillAppController, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto controller = std::make_shared<T>(std::forward<Args>(args)...);
        controller->BindInWrapperContext();
        return controller;
    }
    // The bound controller when it is an M, else null.
    template <typename M>
    static std::shared_ptr<M> GetInstance();

    QuillAppController() = default;

    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    Core::InitializedEvent& Initialized() override { return QInitializeBase::Initialized(); }
    void Initialize() override { QInitializeBase::Initialize(); }

    Core::Event<bool>& EngineFocusChanged() override { return _engineFocusChanged; }
    // Where the engine's focus notification arrives (main thread).
    void NotifyEngineFocus(bool hasFocus) { _engineFocusChanged.Raise(hasFocus); }

    // Until the platform implementation exists (or when making it failed)
    // the queries answer empty values and the requests do nothing.
    std::int32_t SessionNumber() override { return _appInfo ? _appInfo->SessionNumber() : 0; }
    std::int32_t SessionNs() override { return _appInfo ? _appInfo->SessionNs() : 0; }
    std::string Qaid() override { return _appInfo ? _appInfo->Qaid() : std::string(); }
    std::string InstallationId() override { return _appInfo ? _appInfo->InstallationId() : std::string(); }
    std::string AdvertisingId() override { return _appInfo ? _appInfo->AdvertisingId() : std::string(); }
    Engine::DateTime InstallDate() override { return _appInfo ? _appInfo->InstallDate() : Engine::DateTime(); }
    QuillSessionStateEvent& SessionStateChanged() override { return _sessionStateChanged; }
    std::string Quid() override { return _implementation ? _implementation->Quid() : std::string(); }
    void SetQuid(const std::string& quid) override {
        if (_implementation) _implementation->SetQuid(quid);
    }
    QuillConsentStateEvent& ConsentAccepted() override { return _consentAccepted; }
    Core::Event<>& ConsentShown() override { return _consentShown; }
    QuillAppStateEvent& AppStateChanged() override { return _appStateChanged; }
    QuillUpdateUserIdEvent& QuidUpdated() override { return _quidUpdated; }
    Core::Event<>& ContactSupport() override { return _contactSupport; }
    RemoveUserDataEvent& RemoveUserData() override { return _removeUserData; }
    bool IsConsentAccepted() override { return _implementation && _implementation->IsConsentAccepted(); }
    void ShowPrivacyRights() override {
        if (_implementation) _implementation->ShowPrivacyRights();
    }
    void ShowPrivacyPreferences() override {
        if (_implementation) _implementation->ShowPrivacyPreferences();
    }
    bool IsPrivacyPreferencesAvailable() override {
        return _implementation && _implementation->IsPrivacyPreferencesAvailable();
    }
    QuillRegion GetRegion() override { return _implementation ? _implementation->GetRegion() : QuillRegion{}; }
    void ShowPrivacyPolicy() override {
        if (_implementation) _implementation->ShowPrivacyPolicy();
    }
    void ShowTerms() override {
        if (_implementation) _implementation->ShowTerms();
    }
    void SendEventWithConsentParams(const std::string& eventId) override {
        if (_implementation) _implementation->SendEventWithConsentParams(eventId);
    }
    void AppSettingsPressed() override {
        if (_implementation) _implementation->AppSettingsPressed();
    }
    void AppSettingsAboutPressed() override {
        if (_implementation) _implementation->AppSettingsAboutPressed();
    }
    QuillTrackingStatus GetTrackingStatus() override {
        return _implementation ? _implementation->GetTrackingStatus() : QuillTrackingStatus{};
    }

    [[nodiscard]] const std::shared_ptr<IQuillAppControllerImpl>& Implementation() const { return _implementation; }

protected:
    void OnInitialize() override;
    // The platform implementation; by default a QuillAppControllerAndroid.
    virtual std::shared_ptr<IQuillAppControllerImpl> GetImplementation();

    // Relays; a derived controller may override them.
    virtual void OnContactSupport() { _contactSupport.Raise(); }
    virtual void OnAppStateChanged(QuillAppState state) { _appStateChanged.Raise(state); }
    virtual void OnSessionStateChanged(QuillSessionState state) { _sessionStateChanged.Raise(state); }
    virtual void OnRemoveUserData(const std::function<void()>& completion);
    virtual void OnConsentAccepted(bool accepted) { _consentAccepted.Raise(accepted); }
    virtual void OnConsentShown() { _consentShown.Raise(); }
    virtual void OnQuidUpdated(const std::string& quid) { _quidUpdated.Raise(quid); }

private:
    void BindInWrapperContext();

    std::shared_ptr<IQuillAppControllerImpl> _implementation;
    IQuillAppInfo* _appInfo = nullptr;
    std::atomic<bool> _initialized{false};
    Core::Event<bool> _engineFocusChanged;
    QuillSessionStateEvent _sessionStateChanged;
    QuillConsentStateEvent _consentAccepted;
    Core::Event<> _consentShown;
    QuillAppStateEvent _appStateChanged;
    QuillUpdateUserIdEvent _quidUpdated;
    Core::Event<> _contactSupport;
    RemoveUserDataEvent _removeUserData;
    std::vector<Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::Native

#include "sdk/native/bridge/wrapper_context.h"

namespace Quillfern::Native {

template <typename M>
std::shared_ptr<M> QuillAppController::GetInstance() {
    return std::dynamic_pointer_cast<M>(WrapperContext::GetInstance<IQuillAppController>());
}

}  // namespace Quillfern::Native
