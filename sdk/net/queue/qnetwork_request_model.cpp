/*
 * Supplies the fixed pieces behind a request model: printable failure names, the default retry
 * delays and ready-made download handler providers. The providers are factories, so a handler is
 * made when one is called and not when it is chosen.
 */
#include "sdk/net/queue/qnetwork_request_model.h"

namespace Quillfern::Network {

const char* QNetworkRequestFailedReasonName(QNetworkRequestFailedReason reason) {
    switch (reason) {
        case QNetworkRequestFailedReason::Undefined:
            return "Undefined";
        case QNetworkRequestFailedReason::DownloadHandlerDisposed:
            return "DownloadHandlerDisposed";
        case QNetworkRequestFailedReason::TimeOut:
            return "TimeOut";
        case QNetworkRequestFailedReason::NoInternet:
            return "NoInternet";
        case QNetworkRequestFailedReason::ResponseCode:
            return "ResponseCode";
        case QNetworkRequestFailedReason::MaxRetryAttemptsAchieved:
            return "MaxRetryAttemptsAchieved";
        case QNetworkRequestFailedReason::ConnectionError:
            return "ConnectionError";
        case QNetworkRequestFailedReason::DataProcessingError:
            return "DataProcessingError";
        case QNetworkRequestFailedReason::InvalidHeaders:
            return "InvalidHeaders";
    }
    // Reached only by a value outside the listed ones, since the switch has no default.
    return "Undefined";
}

const std::vector<int>& QNetworkRequestModel::DefaultDelays() {
    // Built once on first use and kept, so the returned reference stays valid. Four delays allow
    // five attempts, as the first attempt needs none.
    static const std::vector<int> delays{60, 120, 240, 300};
    return delays;
}

const DownloadHandlerProvider& QNetworkDownloadHandlerProviders::BufferHandlerProvider() {
    // The provider is shared, but each call makes a new buffer, so attempts do not mix their data.
    static const DownloadHandlerProvider provider = [] { return std::make_shared<::Engine::DownloadHandlerBuffer>(); };
    return provider;
}

DownloadHandlerProvider QNetworkDownloadHandlerProviders::FileHandlerProvider(std::string path,
                                                                              std::uint64_t maxBytes) {
    // The path is kept inside the lambda, so the provider can outlive the caller's string and be
    // called repeatedly.
    return [path = std::move(path), maxBytes] {
        auto file = std::make_shared<::Engine::DownloadHandlerFile>(path, maxBytes);
        file->SetRemoveFileOnAbort(true);
        return file;
    };
}

}  // namespace Quillfern::Network
