/*
 * Keeps one current master configuration and feeds it from the cache file and from the network.
 * Both sources pass through TryDecode, but a network answer must also pass the validity check, the
 * service's success flag and a comparison with the current configuration before it replaces
 * anything. An accepted change goes to memory first, then to the file, then to the listeners. A
 * failed read or fetch is reported and ends there, while a failed cache write is reported and the
 * change is still raised.
 */
#include "sdk/events/core/config/sub_controller_master_config.h"

#include <utility>

#include "engine/platform/file_system.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/config/master_config_ext.h"
#include "sdk/events/core/config/service_errors.h"
#include "sdk/events/core/packages/path_files_utils.h"
#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::Events::Core {

namespace {

// "cached_config" marks reports about reading the cache file, "config" those about a fetched
// answer, including saving it to that same file.
constexpr const char* CachedObject = "cached_config";
constexpr const char* ConfigObject = "config";
constexpr const char* BackendReason = "Backend";

}  // namespace

SubControllerMasterConfig::SubControllerMasterConfig(SubControllerNetwork& network) : _network(network) {}

void SubControllerMasterConfig::Initialize(Native::IQuillAppController& appController) {
    _onSessionStateChanged = appController.SessionStateChanged().Subscribe([this](Native::QuillSessionState state) {
        if (state == Native::QuillSessionState::started) RequestMasterConfig();
    });
}

void SubControllerMasterConfig::RemoveCachedMasterConfig() {
    std::string error;
    (void)PathFilesUtils::TryRemoveFileDownloadable(CacheFile, error);
}

// True means that the bytes decoded, not that there is a configuration: config can still be empty,
// and both callers check for that before using it. Success also clears error, so an older message
// does not linger.
bool SubControllerMasterConfig::TryDecode(const std::vector<std::uint8_t>& bytes, std::optional<MasterConfig>& config,
                                          std::string& error) {
    Serializer::SerializerError failure;
    if (MasterConfigGeneratedContainer::DeserializeContainerSafe(bytes, config, failure)) {
        error.clear();
        return true;
    }
    error = failure.Message;
    return false;
}

void SubControllerMasterConfig::ReadCachedMasterConfig() {
    // A save cut short by a killed process leaves only its temporary file.
    Engine::FileSystem::DeleteStaleTemporaries(PathFilesUtils::GetRootDirectoryDownloadable(), CacheFile);
    // No file is normal on a first start, so this returns without a report, unlike the unreadable,
    // empty and undecodable files below.
    if (!PathFilesUtils::IsFileExistsDownloadable(CacheFile)) return;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!PathFilesUtils::TryGetFileBytesDownloadable(CacheFile, bytes, error)) {
        EventsCoreAnalytics::GameHandledExceptionInternal(CacheFile, ExceptionReason::read_exception, CachedObject,
                                                          error);
        return;
    }
    // An empty file is told apart from a damaged one before decoding, as no_data instead of
    // parse_error.
    if (bytes.empty()) {
        EventsCoreAnalytics::GameHandledExceptionInternal(CacheFile, ExceptionReason::no_data, CachedObject,
                                                          "file bytes are null");
        return;
    }
    std::optional<MasterConfig> config;
    if (!TryDecode(bytes, config, error)) {
        EventsCoreAnalytics::GameHandledExceptionInternal(CacheFile, ExceptionReason::parse_error, CachedObject, error);
        return;
    }
    // Bytes that decode to nothing leave the current configuration as it was.
    if (config) _masterConfig = std::move(config);
}

void SubControllerMasterConfig::RequestCachedMasterConfig() {
    if (_masterConfig && _masterConfigReceived.HasSubscribers())
        _masterConfigReceived.Raise(*_masterConfig, true, false);
}

void SubControllerMasterConfig::RequestMasterConfig() {
    // The answer comes later and the callback uses this, so it is wrapped by _lifetime's guard,
    // which ties it to this object's life.
    _network.RequestMasterConfig(
        _lifetime.Guard([this](bool success, const std::vector<std::uint8_t>& bytes, const OptionalText& reason,
                               const OptionalText& message, const std::string& url) {
            OnMasterConfigReceived(success, bytes, reason, message, url);
        }));
}

void SubControllerMasterConfig::OnMasterConfigReceived(bool success, const std::vector<std::uint8_t>& bytes,
                                                       const OptionalText& reason, const OptionalText& message,
                                                       const std::string& url) {
    if (!success) {
        EventsCoreAnalytics::DownloadError(ConfigObject, reason, message, url);
        return;
    }
    std::optional<MasterConfig> fresh;
    std::string error;
    if (!TryDecode(bytes, fresh, error)) {
        // On a successful request message carries the response code, so the text reads, for
        // example, "response code: 200. parse exception: ..."; without a message the code stays
        // blank.
        EventsCoreAnalytics::GameHandledExceptionInternal(
            url, ExceptionReason::parse_error, ConfigObject,
            "response code: " + message.value_or("") + ". parse exception: " + error);
        return;
    }
    // An answer that decoded to nothing is passed as null and reported as "config is null". Past
    // this check fresh holds a value, which the dereferences below rely on.
    if (!MasterConfigExt::IsValid(fresh ? &*fresh : nullptr, error)) {
        EventsCoreAnalytics::GameHandledExceptionInternal(url, ExceptionReason::invalid_value, ConfigObject, error);
        return;
    }
    // The request went through but the service itself reports failure, so the reason is "Backend"
    // and the message is made of the service's own error texts.
    if (!fresh->Success) {
        EventsCoreAnalytics::DownloadError(ConfigObject, BackendReason, ServiceErrorsMessage(fresh->Errors), url);
        return;
    }
    // Without a current configuration the fresh one counts as a change. When both are equal,
    // listeners still get a raise, with the kept record and isChanged false, and the file is not
    // rewritten.
    if (_masterConfig && MasterConfigExt::IsEquals(&*_masterConfig, &*fresh)) {
        _masterConfigReceived.Raise(*_masterConfig, false, false);
        return;
    }
    // Replaced only here, in the queue's callback: a listener never sees
    // its record change during a raise.
    _masterConfig = std::move(fresh);
    // A failed write does not undo the replacement above: this run goes on with the new
    // configuration, and the raise below still says it changed.
    if (!PathFilesUtils::TrySaveFileDownloadable(CacheFile, bytes, error)) {
        EventsCoreAnalytics::GameHandledExceptionInternal(CacheFile, ExceptionReason::write_exception, ConfigObject,
                                                          error);
    }
    _masterConfigReceived.Raise(*_masterConfig, false, true);
}

}  // namespace Quillfern::Events::Core
