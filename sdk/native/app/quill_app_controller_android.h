#pragma once
// The Android side of the app controller: native calls on the lifecycle,
// consent and identification modules, and their messages. Initialised by
// the first "QConsent" message.

#include <atomic>
#include <memory>

#include "sdk/core/q_initialize_base.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/app/install_date_holder.h"
#include "sdk/native/bridge/quill_dispatcher.h"

namespace Quillfern::Native {

class QuillAppControllerAndroid : public Core::QInitializeBase,
                                  public IQuillAppControllerImpl,
                                  public std::enable_shared_from_this<QuillAppControllerAndroid> {
    QF_TYPE(QuillAppControllerAndroid, Core::QInitializeBase, IQuillAppControllerImpl);
    static constexpr const char* Tag = "[qapp]";

    explicit QuillAppControllerAndroid(std::filesystem::path persistentFolder = {});

    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    Core::InitializedEvent& Initialized() override { return QInitializeBase::Initialized(); }
    void Initialize() override { QInitializeBase::Initialize(); }

    std::int32_t SessionNumber() override;
    std::int32_t SessionNs() override;
    std::string Qaid() override;
    std::string InstallationId() override;
    std::string AdvertisingId() override;
    Engine::DateTime InstallDate() override { return _installDate.Value(); }
    QuillSessionStateEvent& SessionStateChanged() override { return _sessionStateChanged; }
    std::string Quid() override;
    void SetQuid(const std::string& quid) override;
    QuillConsentStateEvent& ConsentAccepted() override { return _consentAccepted; }
    Core::Event<>& ConsentShown() override { return _consentShown; }
    QuillAppStateEvent& AppStateChanged() override { return _appStateChanged; }
    QuillUpdateUserIdEvent& QuidUpdated() override { return _quidUpdated; }
    Core::Event<>& ContactSupport() override { return _contactSupport; }
    RemoveUserDataEvent& RemoveUserData() override { return _removeUserData; }
    bool IsConsentAccepted() override;
    void ShowPrivacyRights() override;
    void ShowPrivacyPreferences() override;
    bool IsPrivacyPreferencesAvailable() override;
    QuillRegion GetRegion() override;
    void ShowPrivacyPolicy() override;
    void ShowTerms() override;
    void SendEventWithConsentParams(const std::string& eventId) override;
    void AppSettingsPressed() override;
    void AppSettingsAboutPressed() override;
    QuillTrackingStatus GetTrackingStatus() override { return QuillTrackingStatus::not_determined; }

protected:
    void OnInitialize() override;

private:
    void OnMessage(const std::string& message, const std::string& data);

    InstallDateHolder _installDate;
    QuillMessageListenerPtr _listener;
    std::atomic<bool> _initialized{false};
    QuillAppStateEvent _appStateChanged;
    QuillSessionStateEvent _sessionStateChanged;
    QuillConsentStateEvent _consentAccepted;
    Core::Event<> _contactSupport;
    RemoveUserDataEvent _removeUserData;
    Core::Event<> _consentShown;
    QuillUpdateUserIdEvent _quidUpdated;
};

}  // namespace Quillfern::Native
