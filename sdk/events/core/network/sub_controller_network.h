#pragma once
// SubControllerNetwork: the framework's only gateway to the outside. Builds
// its three requests (the master configuration of events, the CDN list, one
// package file), hands them to the shared request queue and turns the
// queue's results into the framework's callbacks. Keeps no state beyond the
// id of the configuration request in flight: a newer configuration request
// aborts the older one, which then never calls back.
//
//   SubControllerNetwork network(registeredTypes, appVersion);
//   network.Initialize(queue, settings, app, ab, bannerType);
//   network.RequestMasterConfig([](bool ok, const auto& body, ...) { ... });
//
// Main thread only; callbacks come from the queue's per-frame host.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/lifetime.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/events/core/event/i_events_adapters.h"
#include "sdk/events/core/network/event_core_settings_network.h"
#include "sdk/net/queue/qnetwork.h"

namespace Quillfern::Native {
class IQuillAppController;
class IQuillAbController;
}  // namespace Quillfern::Native

namespace Quillfern::Events::Core {

enum class PackageCallbackReason { Success = 0, NoInternet = 1, NoSpace = 2, BadFile = 3, Error = 4 };

// The registered event types in registration order; an entry may be null.
// The configuration request names the enabled ones with their versions and
// cached events.
using RegisteredEventTypes = std::function<std::vector<IEventTypeController*>()>;

using OptionalText = std::optional<std::string>;
// (success, body, failure reason name, error text, URL). On success of the
// configuration request the error text is the HTTP response code.
using MaterConfigRequestCallbackDelegate =
    std::function<void(bool success, const std::vector<std::uint8_t>& data, const OptionalText& reason,
                       const OptionalText& error, const std::string& url)>;
using CdnRequestCallbackDelegate = MaterConfigRequestCallbackDelegate;
// (package reason, failure reason name, error text, URL).
using PackageRequestCallbackDelegate =
    std::function<void(PackageCallbackReason packageReason, const OptionalText& reason, const OptionalText& error,
                       const std::string& url)>;

class SubControllerNetwork final : public ISubControllerNetwork {
public:
    // appVersion: the application's version text, sent with the ids.
    SubControllerNetwork(RegisteredEventTypes eventTypes, std::string appVersion);
    SubControllerNetwork(const SubControllerNetwork&) = delete;
    SubControllerNetwork& operator=(const SubControllerNetwork&) = delete;

    // Once, before any request. The collaborators must outlive this object.
    void Initialize(Network::QNetwork& queue, const EventCoreSettingsNetworkScriptable& settings,
                    Native::IQuillAppController& app, Native::IQuillAbController& ab,
                    IEventsAdapterBannerType& bannerType) override;

    // Sends nothing, and never calls back, when no registered type is enabled.
    void RequestMasterConfig(MaterConfigRequestCallbackDelegate callback);
    void RequestCdn(CdnRequestCallbackDelegate callback);
    // Downloads cdn joined with packageUrl straight into savePath, stopping a
    // body once it passes sizeBytes (the size the configuration announced);
    // every failed attempt calls onAttemptFailed, and the outcome
    // onPackageReceived. Returns the queue's id.
    std::uint64_t RequestPackage(const std::string& packageUrl, const std::string& cdn, const std::string& savePath,
                                 std::uint64_t sizeBytes, PackageRequestCallbackDelegate onPackageReceived,
                                 PackageRequestCallbackDelegate onAttemptFailed);
    void ForceRunLastAttempt(std::uint64_t id);
    void Abort(std::uint64_t id);

    // The configuration request in flight; 0 when none.
    [[nodiscard]] std::uint64_t ConfigRequestId() const { return _configRequestId; }

    // The CDN base and a relative URL joined with one "/".
    static std::string JoinUrl(const std::string& base, const std::string& relative);

private:
    [[nodiscard]] std::vector<IEventTypeController*> EnabledTypes() const;
    [[nodiscard]] Network::QNetworkHeadersMap ConfigHeaders(const std::vector<IEventTypeController*>& types) const;
    [[nodiscard]] Network::QNetworkRequestModel BufferModel(const std::string& url) const;

    RegisteredEventTypes _eventTypes;
    std::string _appVersion;
    Network::QNetwork* _queue = nullptr;
    const EventCoreSettingsNetworkScriptable* _settings = nullptr;
    Native::IQuillAppController* _app = nullptr;
    Native::IQuillAbController* _ab = nullptr;
    IEventsAdapterBannerType* _bannerType = nullptr;
    std::uint64_t _configRequestId = 0;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Events::Core
