#include "sdk/awards/core/backend/awards_backend_controller.h"

#include <exception>
#include <optional>

#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/core/settings/awards_logs.h"
#include "sdk/awards/formats/containers/awards_system_serializer.h"

namespace Quillfern::Awards::AwardsSystem {

namespace {

using Network::QNetworkRequestFailedReason;
using Network::QNetworkRequestFailedResult;
using Network::QNetworkRequestSucceedResult;
using Requests::AwardsSystemSerializer;

// The answer's body; the buffer is released.
std::vector<std::uint8_t> TakeBody(const Network::DownloadHandlerPtr& handler) {
    if (!handler) return {};
    std::vector<std::uint8_t> bytes = handler->Data();
    handler->Dispose();
    return bytes;
}

// The record of a non-empty body that reads as its container.
template <typename Model>
std::optional<Model> ReadBody(const std::vector<std::uint8_t>& bytes) {
    std::optional<Model> record;
    if (bytes.empty() || !AwardsSystemSerializer::TryDeserialize(bytes, record)) return std::nullopt;
    return record;
}

template <typename T>
std::vector<T> ToVector(const std::optional<Serializer::Array<T>>& array) {
    return array ? std::vector<T>(array->begin(), array->end()) : std::vector<T>();
}

// A failure of the client's own, for a request the queue never took.
QNetworkRequestFailedResult Undefined() {
    return QNetworkRequestFailedResult(QNetworkRequestFailedReason::Undefined);
}

}  // namespace

AwardsBackendController::AwardsBackendController(Network::QNetwork& network,
                                                 Localization::LocalizationControllerBase& localization,
                                                 AwardsDataManager& dataManager,
                                                 Native::IQuillAppController& appController,
                                                 Native::IQuillAbController& abController,
                                                 const AwardsServicesSettings& services, std::string appVersion)
    : _network(network),
      _upRequests(services.UpServerUrl(), appController, appVersion),
      _awardsRequests(services.AwardsServerUrl(), appController, appVersion),
      _localizationController(localization),
      _dataManager(dataManager),
      _abController(abController),
      _languageChanged(localization.OnLanguageChange().Subscribe([this] { OnLanguageChanged(); })) {}

void AwardsBackendController::ApplyClosingRule(bool& allowed, std::int64_t& closingCode, std::int64_t responseCode) {
    if (allowed && responseCode >= 500 && responseCode <= 599) {
        allowed = false;
        closingCode = responseCode;
        Logs::LogW(Logs::Backend, "service closed after " + std::to_string(responseCode));
    }
}

QNetworkRequestFailedResult AwardsBackendController::Closed(std::int64_t code) {
    return QNetworkRequestFailedResult(QNetworkRequestFailedReason::ResponseCode, code);
}

Network::QNetworkRequestModel AwardsBackendController::Model(const std::string& url,
                                                             Network::QNetworkHeadersMap headers,
                                                             std::vector<std::uint8_t> body) const {
    Network::QNetworkRequestModel model(url);
    model.DownloadHandlerProvider = Network::QNetworkDownloadHandlerProviders::BufferHandlerProvider();
    model.Priority = 0;
    model.Headers = std::move(headers);
    model.Data = std::move(body);
    model.TimeOutSeconds = RequestTimeoutSeconds;
    model.InternetCheck = true;
    model.DisposeDownloadHandlerAfterSuccess = false;
    model.DisposeDownloadHandlerAfterFailByProtocol = true;
    return model;
}

void AwardsBackendController::GetAwardMetas(const std::string& etag, CatalogSucceeded onSuccess,
                                            RequestFailed onFailed) {
    if (!_requestsIsAllowedToAwards) {
        onFailed(Closed(_errorCodeToAwards));
        return;
    }
    RequestsModels::AwardsCatalogRequestModel request;
    const auto groups = _abController.ActualGroups();
    request.Ab().assign(groups.begin(), groups.end());
    std::vector<std::uint8_t> body;
    try {
        body = AwardsSystemSerializer::Serialize(request);
    } catch (const std::exception& error) {
        Logs::LogE(Logs::BackendApi, error.what());
        onFailed(Undefined());
        return;
    }
    _catalogRequestInProgress = true;
    auto headers = _awardsRequests.GetHeaders(etag);
    _actualLocalizationCode = _localizationController.GetActualFileCode();
    headers.emplace_back(Constants::LanguageHeader, _actualLocalizationCode);

    auto finish = [this](std::int64_t code) {
        ApplyClosingRule(_requestsIsAllowedToAwards, _errorCodeToAwards, code);
        _catalogRequestInProgress = false;
        _getAwardMetasRequestId = 0;
    };
    auto deferredCheck = [this] {
        if (!_catalogRequestInQueue) return;
        _catalogRequestInQueue = false;
        CheckLanguage();
    };
    auto model = Model(_awardsRequests.ServerUrl + Constants::AwardMetaCall, std::move(headers), std::move(body));
    model.OnSuccess = _lifetime.Guard([finish, deferredCheck, onSuccess](const QNetworkRequestSucceedResult& result) {
        finish(result.ResponseCode);
        onSuccess(result);
        deferredCheck();
    });
    model.OnFailed = _lifetime.Guard([finish, deferredCheck, onFailed](const QNetworkRequestFailedResult& result) {
        finish(result.ResponseCode);
        onFailed(result);
        deferredCheck();
    });
    const std::uint64_t id = _network.Post(std::move(model));
    // The answer may have come during the call.
    if (!_catalogRequestInProgress) return;
    if (id == 0) {
        // The queue took nothing, so no answer will come.
        _catalogRequestInProgress = false;
        onFailed(Undefined());
        deferredCheck();
        return;
    }
    _getAwardMetasRequestId = id;
}

void AwardsBackendController::ForceLastAttemptGetAwardMetas() {
    if (_catalogRequestInProgress && _getAwardMetasRequestId != 0)
        _network.ForceRunLastAttempt(_getAwardMetasRequestId);
}

void AwardsBackendController::OnLanguageChanged() {
    if (!_catalogRequestInProgress || _catalogRequestInQueue) {
        CheckLanguage();
    } else {
        _catalogRequestInQueue = true;
    }
}

void AwardsBackendController::CheckLanguage() {
    if (_localizationController.GetActualFileCode() != _actualLocalizationCode) _onNeedUpdateCatalog.Raise();
}

void AwardsBackendController::Migrate(const std::vector<std::string>& legacyIds, Migrated onSuccess,
                                      std::function<void()> onFailed) {
    if (!_requestsIsAllowedToAwards) {
        onFailed();
        return;
    }
    RequestsModels::AwardsMigrationRequestModel request;
    request.legacy_awards_ids.emplace(legacyIds.begin(), legacyIds.end());
    std::vector<std::uint8_t> body;
    try {
        body = AwardsSystemSerializer::Serialize(request);
    } catch (const std::exception& error) {
        Logs::LogE(Logs::BackendApi, error.what());
        onFailed();
        return;
    }
    auto model =
        Model(_awardsRequests.ServerUrl + Constants::MigrateCall, _awardsRequests.GetHeaders(), std::move(body));
    model.OnSuccess = _lifetime.Guard([this, onSuccess, onFailed](const QNetworkRequestSucceedResult& result) {
        ApplyClosingRule(_requestsIsAllowedToAwards, _errorCodeToAwards, result.ResponseCode);
        const auto answer = ReadBody<RequestsModels::AwardsMigrationResponseModel>(TakeBody(result.DownloadHandler));
        if (answer) {
            onSuccess(ToVector(answer->awards));
        } else {
            onFailed();
        }
    });
    model.OnFailed = _lifetime.Guard([this, onFailed](const QNetworkRequestFailedResult& result) {
        ApplyClosingRule(_requestsIsAllowedToAwards, _errorCodeToAwards, result.ResponseCode);
        onFailed();
    });
    if (_network.Post(std::move(model)) == 0) onFailed();
}

void AwardsBackendController::GetUserAwards(Pulled onSuccess, RequestFailed onFailed,
                                            std::function<void()> notModified) {
    if (!_requestsIsAllowedToUp) {
        onFailed(Closed(_errorCodeToUp));
        return;
    }
    auto headers = _upRequests.GetHeaders();
    if (const std::int64_t from = _dataManager.GetUserAwardsRequestTimestamp(); from > 0) {
        headers.emplace_back(Constants::FromHeader, std::to_string(from));
    }
    auto model = Model(_upRequests.ServerUrl, std::move(headers), {});
    model.OnSuccess =
        _lifetime.Guard([this, onSuccess, onFailed, notModified](const QNetworkRequestSucceedResult& result) {
            if (result.ResponseCode == Constants::NotModified) {
                TakeBody(result.DownloadHandler);
                notModified();
                return;
            }
            ApplyClosingRule(_requestsIsAllowedToUp, _errorCodeToUp, result.ResponseCode);
            const auto answer = ReadBody<RequestsModels::UserAwardsResponseModel>(TakeBody(result.DownloadHandler));
            if (!answer) {
                onFailed(Undefined());
                return;
            }
            _dataManager.SetUserAwardsRequestTimestamp(answer->timestamp);
            onSuccess(ToVector(answer->awards));
        });
    model.OnFailed = _lifetime.Guard([onFailed](const QNetworkRequestFailedResult& result) { onFailed(result); });
    if (_network.Get(std::move(model)) == 0) onFailed(Undefined());
}

void AwardsBackendController::PostUserClaimedAwards(std::vector<RequestsModels::UserClaimedAwardModel> awards,
                                                    Pushed onSuccess) {
    if (!_requestsIsAllowedToUp) return;
    _requestsList.push_back({std::move(awards), std::move(onSuccess)});
    StartNextPush();
}

void AwardsBackendController::StartNextPush() {
    if (_userProfilePostInProgress || _requestsList.empty() || !_requestsIsAllowedToUp) return;
    UserProfilePostRequestData push = std::move(_requestsList.front());
    _requestsList.pop_front();
    _userProfilePostInProgress = true;

    RequestsModels::UserClaimedAwardsModel request;
    request.awards.emplace(push.UserAwards.begin(), push.UserAwards.end());
    std::vector<std::uint8_t> body;
    try {
        body = AwardsSystemSerializer::Serialize(request);
    } catch (const std::exception& error) {
        Logs::LogE(Logs::BackendApi, error.what());
        _userProfilePostInProgress = false;
        StartNextPush();
        return;
    }
    auto done = [this] {
        _userProfilePostInProgress = false;
        StartNextPush();
    };
    auto model = Model(_upRequests.ServerUrl, _upRequests.GetHeaders(), std::move(body));
    model.OnSuccess =
        _lifetime.Guard([done, onSuccess = std::move(push.OnSuccess)](const QNetworkRequestSucceedResult& result) {
            const auto answer = ReadBody<RequestsModels::UserClaimedAwardsModel>(TakeBody(result.DownloadHandler));
            if (answer && onSuccess) onSuccess(ToVector(answer->awards));
            done();
        });
    model.OnFailed = _lifetime.Guard([done](const QNetworkRequestFailedResult&) { done(); });
    if (_network.Post(std::move(model)) == 0 && _userProfilePostInProgress) done();
}

}  // namespace Quillfern::Awards::AwardsSystem
