#pragma once
// The application's view of the native lifecycle, consent and
// identification modules.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/core/i_q_initialize.h"
#include "sdk/core/type_key.h"
#include "sdk/native/app/quill_app_types.h"

namespace Quillfern::Native {

using QuillAppStateEvent = Core::Event<QuillAppState>;
using QuillSessionStateEvent = Core::Event<QuillSessionState>;
using QuillConsentStateEvent = Core::Event<bool>;
using QuillUpdateUserIdEvent = Core::Event<const std::string&>;
// The user-data removal event: each listener receives a confirmation,
// deletes its data and calls it once.
class RemoveUserDataEvent {
public:
    using Confirmation = std::function<void()>;
    using Handler = std::function<void(const Confirmation&)>;

    [[nodiscard]] Core::Subscription Subscribe(Handler handler);
    [[nodiscard]] bool HasSubscribers() const { return _event.HasSubscribers(); }

    // Every listener receives the same confirmation.
    void Raise(const Confirmation& confirmation) const;
    // Every listener receives its own confirmation; `completion` runs once,
    // when each listener called by the raise has confirmed (a second call
    // of one confirmation counts once), or at once without listeners.
    // Confirmations may come from any thread.
    void RaiseCounting(Confirmation completion) const;

private:
    // Hands each listener called by a raise its confirmation.
    using Issuer = std::function<Confirmation()>;
    Core::Event<const Issuer&> _event;
};

class IQuillAppInfo {
    QF_TYPE(IQuillAppInfo);
    virtual ~IQuillAppInfo() = default;
    virtual std::int32_t SessionNumber() = 0;
    virtual std::int32_t SessionNs() = 0;
    virtual std::string Qaid() = 0;
    virtual std::string InstallationId() = 0;
    virtual std::string AdvertisingId() = 0;
    virtual Engine::DateTime InstallDate() = 0;
    // started and merged arrive on the main thread, may_stop and stopped on
    // the native thread.
    virtual QuillSessionStateEvent& SessionStateChanged() = 0;
};

class IQuillAppControllerImpl : public IQuillAppInfo {
    QF_TYPE(IQuillAppControllerImpl, IQuillAppInfo);
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual Core::InitializedEvent& Initialized() = 0;
    virtual void Initialize() = 0;

    virtual std::string Quid() = 0;
    virtual void SetQuid(const std::string& quid) = 0;
    virtual QuillConsentStateEvent& ConsentAccepted() = 0;
    virtual Core::Event<>& ConsentShown() = 0;
    // foreground arrives on the main thread, background on the native thread.
    virtual QuillAppStateEvent& AppStateChanged() = 0;
    virtual QuillUpdateUserIdEvent& QuidUpdated() = 0;
    virtual Core::Event<>& ContactSupport() = 0;
    virtual RemoveUserDataEvent& RemoveUserData() = 0;
    virtual bool IsConsentAccepted() = 0;
    virtual void ShowPrivacyRights() = 0;
    virtual void ShowPrivacyPreferences() = 0;
    virtual bool IsPrivacyPreferencesAvailable() = 0;
    virtual QuillRegion GetRegion() = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowTerms() = 0;
    virtual void SendEventWithConsentParams(const std::string& eventId) = 0;
    virtual void AppSettingsPressed() = 0;
    virtual void AppSettingsAboutPressed() = 0;
    virtual QuillTrackingStatus GetTrackingStatus() = 0;
};

class IQuillAppController : public IQuillAppControllerImpl {
    QF_TYPE(IQuillAppController, IQuillAppControllerImpl);
    // True when the application regains focus; main thread.
    virtual Core::Event<bool>& EngineFocusChanged() = 0;
};

}  // namespace Quillfern::Native
