#pragma once
// AwardsBackendController: the awards module's only network client.
//   - awards service: the catalog (POST "awards", with the held ETag and the
//     current language) and the migration of legacy ids (POST "migrate");
//   - user-profile service: the pull of the player's awards (GET, after the
//     stored time stamp) and the pushes of claimed awards (POST), one at a
//     time, oldest first.
// Every request goes through the shared queue with the module's headers and
// a binary container as body. The first server error (500-599) that a
// service answers to a catalog or migrate request, or to a pull that reached
// the success path, closes that service until the app restarts: later calls
// fail at once with that code (pushes are dropped). A language change asks
// for a new catalog, after the running catalog request when there is one.
// Main thread only.
//
//   AwardsBackendController backend(queue, localization, data, app, ab, services, "1.4.0");
//   backend.GetUserAwards(onAwards, onFailed, onNotModified);

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "sdk/awards/core/backend/awards_requests.h"
#include "sdk/awards/core/data/awards_data_manager.h"
#include "sdk/awards/core/settings/awards_services.h"
#include "sdk/awards/formats/containers/awards_migration_models.h"
#include "sdk/awards/formats/containers/user_awards_models.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/native/config/i_quill_ab_controller.h"
#include "sdk/net/queue/qnetwork.h"
#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::Awards::AwardsSystem {

// One push waiting to be sent.
struct UserProfilePostRequestData {
    std::vector<RequestsModels::UserClaimedAwardModel> UserAwards;
    // Receives the awards the service acknowledged.
    std::function<void(const std::vector<RequestsModels::UserClaimedAwardModel>&)> OnSuccess;
};

class AwardsBackendController {
public:
    using CatalogSucceeded = std::function<void(const Network::QNetworkRequestSucceedResult&)>;
    using RequestFailed = std::function<void(const Network::QNetworkRequestFailedResult&)>;
    using Migrated = std::function<void(const std::vector<RequestsModels::AwardsMigrationResponseAwardModel>&)>;
    using Pulled = std::function<void(const std::vector<UserAwardsResponseAwardModel>&)>;
    using Pushed = std::function<void(const std::vector<RequestsModels::UserClaimedAwardModel>&)>;

    static constexpr int RequestTimeoutSeconds = 0;

    AwardsBackendController(Network::QNetwork& network, Localization::LocalizationControllerBase& localization,
                            AwardsDataManager& dataManager, Native::IQuillAppController& appController,
                            Native::IQuillAbController& abController, const AwardsServicesSettings& services,
                            std::string appVersion);
    AwardsBackendController(const AwardsBackendController&) = delete;
    AwardsBackendController& operator=(const AwardsBackendController&) = delete;

    // The catalog: the queue's raw result goes to the matching callback (a
    // 304 and an unusable body arrive on the success path; the caller reads
    // and releases the body).
    void GetAwardMetas(const std::string& etag, CatalogSucceeded onSuccess, RequestFailed onFailed);
    // The running catalog request's current attempt becomes its last.
    void ForceLastAttemptGetAwardMetas();
    // Legacy text ids to award ids; onFailed also for an empty or unreadable answer.
    void Migrate(const std::vector<std::string>& legacyIds, Migrated onSuccess, std::function<void()> onFailed);
    // The pull; an empty or unreadable answer fails with reason Undefined.
    void GetUserAwards(Pulled onSuccess, RequestFailed onFailed, std::function<void()> notModified);
    // Queues a push; onSuccess only for a readable answer.
    void PostUserClaimedAwards(std::vector<RequestsModels::UserClaimedAwardModel> awards, Pushed onSuccess);

    // Raised when the language differs from the last catalog request's.
    Core::Event<>& OnNeedUpdateCatalog() { return _onNeedUpdateCatalog; }

    [[nodiscard]] bool RequestsIsAllowedToAwards() const { return _requestsIsAllowedToAwards; }
    [[nodiscard]] std::int64_t ErrorCodeToAwards() const { return _errorCodeToAwards; }
    [[nodiscard]] bool RequestsIsAllowedToUp() const { return _requestsIsAllowedToUp; }
    [[nodiscard]] std::int64_t ErrorCodeToUp() const { return _errorCodeToUp; }
    [[nodiscard]] bool IsCatalogRequestInProgress() const { return _catalogRequestInProgress; }
    [[nodiscard]] bool IsPushInProgress() const { return _userProfilePostInProgress; }

private:
    // Closes the service at the first code from 500 to 599.
    static void ApplyClosingRule(bool& allowed, std::int64_t& closingCode, std::int64_t responseCode);
    // A failure of a closed service, as its callers receive it.
    static Network::QNetworkRequestFailedResult Closed(std::int64_t code);
    Network::QNetworkRequestModel Model(const std::string& url, Network::QNetworkHeadersMap headers,
                                        std::vector<std::uint8_t> body) const;
    void OnLanguageChanged();
    void CheckLanguage();
    void StartNextPush();

    std::uint64_t _getAwardMetasRequestId = 0;
    Network::QNetwork& _network;
    AwardsRequests _upRequests;
    AwardsRequests _awardsRequests;
    Localization::LocalizationControllerBase& _localizationController;
    AwardsDataManager& _dataManager;
    Native::IQuillAbController& _abController;
    std::string _actualLocalizationCode;
    bool _catalogRequestInProgress = false;
    bool _catalogRequestInQueue = false;
    bool _requestsIsAllowedToAwards = true;
    std::int64_t _errorCodeToAwards = 0;
    bool _requestsIsAllowedToUp = true;
    std::int64_t _errorCodeToUp = 0;
    Core::Event<> _onNeedUpdateCatalog;
    std::deque<UserProfilePostRequestData> _requestsList;
    bool _userProfilePostInProgress = false;
    Core::Lifetime _lifetime;
    Core::Subscription _languageChanged;
};

}  // namespace Quillfern::Awards::AwardsSystem
