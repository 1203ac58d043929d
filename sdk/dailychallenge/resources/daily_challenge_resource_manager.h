#pragma once
// DailyChallengeResourceManager: keeps the daily challenge supplied with
// content. It asks the content service for the month window's content list
// when it starts, when a play session starts and when the date changes,
// stores the answer, brings the cache record up to date, deletes packs
// nothing refers to and downloads missing or newer packs from every CDN
// base. Before the first answer, or without a network, it fills the cache
// from the packs that ship with the app (once per run). Failures reach the
// screens as error records with the popup to show. Main thread only; its
// routines run on the shared routine host.
//
// Each request is a routine one frame later. A 304 keeps the stored answer;
// the list is sorted with the current month first; a newer month whose pack
// is not here waits in CachedContentToUpdate while the old pack serves. The
// CDN bases are asked one after the other: the next only when the one
// before failed or sent damaged bytes, so a pack is saved once and an error
// (the last base's) is reported only when every base failed. The packaged
// packs are copied again after a pack fails its CRC.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "sdk/core/event.h"
#include "sdk/core/fallback_data.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/content/daily_challenge_backend_api.h"
#include "sdk/dailychallenge/core/daily_challenge_settings.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"
#include "sdk/dailychallenge/opening/daily_challenge_quill_popup_data.h"
#include "sdk/dailychallenge/packs/daily_challenge_cache_manager.h"
#include "sdk/dailychallenge/resources/daily_challenge_local_content.h"
#include "sdk/dailychallenge/resources/package_fallback_data.h"

namespace Quillfern::Native {
class IQuillAppController;
}

namespace Quillfern::DailyChallenge {

using DailyChallengeErrorEvent = Core::Event<const std::shared_ptr<const DailyChallengeQuillPopupData>&,
                                             const std::shared_ptr<Core::IFallbackData>&>;

class DailyChallengeResourceManager {
public:
    // All given objects must outlive this one; the app controller and the
    // local content may be null.
    DailyChallengeResourceManager(std::shared_ptr<const DailyChallengeSettings> settings,
                                  std::shared_ptr<const DailyChallengeLocalContentSettings> localContent,
                                  DailyChallengeDataController& dataController,
                                  DailyChallengeCacheManager& cacheManager, DailyChallengeBackendApi& backendApi,
                                  Native::IQuillAppController* appController, Core::Event<>& onDateChanged,
                                  std::string appVersion);
    ~DailyChallengeResourceManager();
    DailyChallengeResourceManager(const DailyChallengeResourceManager&) = delete;
    DailyChallengeResourceManager& operator=(const DailyChallengeResourceManager&) = delete;

    // Listens to session starts and date changes, then starts the first
    // round (packaged content, then the content request) on the next frame.
    void Initialize();
    // One content request for the current window unless one is in flight.
    void DownloadContent();
    // Downloads the pack of the date's month again, whatever the cache says.
    void ForceUpdateContentForMonth(const Engine::DateTime& date);
    // A cached pack went bad: read packaged content again and ask anew.
    void OnFileInvalidated();

    // The popup of a failure that is not the network's: no internet without
    // a network, the time error when the device's month is not the
    // service's, else something went wrong.
    [[nodiscard]] std::shared_ptr<const DailyChallengeQuillPopupData> DefineErrorPopupData() const;
    [[nodiscard]] const std::shared_ptr<const DailyChallengeQuillPopupData>& LastErrorPopupData() const {
        return _lastErrorPopupData;
    }
    [[nodiscard]] const std::shared_ptr<Core::IFallbackData>& LastErrorFallbackData() const {
        return _lastErrorFallbackData;
    }
    // The content window: the first calendar month's first day to today (or
    // to the same day next month from the 20th on), in signed seconds since
    // 1970. A clock before the first month gives an end before the start: a
    // window with no month in it.
    [[nodiscard]] std::pair<int64_t, int64_t> GetDatesForContentPacks() const;
    // True while the stored server time lies in another month than today.
    [[nodiscard]] bool CheckForServerTimeError() const;

    Core::Event<> OnContentUpdated;
    Core::Event<const DailyChallengeBackendFileModel&, bool> OnQfrDownloaded;
    DailyChallengeErrorEvent OnDownloadError;
    DailyChallengeErrorEvent OnDownloadAttemptError;

private:
    using FileCallback = std::function<void(const DailyChallengeBackendFileModel&)>;
    using FileErrorCallback =
        std::function<void(const DailyChallengeBackendFileModel&, const std::shared_ptr<Core::IFallbackData>&)>;

    void StartInitialDownload();
    Engine::Routine InitialDownloadContentRoutine();
    Engine::Routine LoadLocalContent();
    Engine::Routine LoadLocalPacks(const DailyChallengeLocalContentSettings& settings,
                                   std::vector<DailyChallengeBackendContentModel> entries);
    [[nodiscard]] const DailyChallengeLocalContentSettings* GetLocalContent() const;
    [[nodiscard]] std::vector<DailyChallengeBackendContentModel> SelectLocalContentToLoad(
        DailyChallengeLocalContentSettings& settings) const;
    [[nodiscard]] static bool IsContentBetweenDates(int64_t from, int64_t to,
                                                    const DailyChallengeBackendContentModel& entry);

    void OnContentSequenceDownloaded(std::optional<DailyChallengeBackendResponseModel> response, uint32_t serverTime,
                                     const std::string& hash);
    void OnContentSequenceDownloadedFailed(const std::shared_ptr<Core::IFallbackData>& error);
    void OnContentSequenceDownloadedFailedAttemt(const std::shared_ptr<Core::IFallbackData>& error);
    void SortContent();
    void CacheContent(const DailyChallengeBackendResponseModel& response);
    void RemovedUnusedFiles();
    void DownloadQfrPacks(const DailyChallengeBackendResponseModel& response);
    [[nodiscard]] std::map<uint32_t, DailyChallengeBackendFileModel> GetFilesToDownloadFromContentDictionary(
        const DailyChallengeBackendResponseModel& response,
        const std::map<uint32_t, DailyChallengeBackendContentModel>& content) const;
    // One pack from the stored answer's bases, one base after the other: the
    // next is asked only when the one before failed or gave damaged bytes, so
    // a pack is saved once and fails only when every base failed (with the
    // last base's error).
    void DownloadContent(const DailyChallengeBackendFileModel& file, FileCallback onSuccess,
                         FileErrorCallback onFailure);
    void DownloadContentFromBase(std::shared_ptr<const std::vector<std::string>> bases, std::size_t index,
                                 const DailyChallengeBackendFileModel& file, FileCallback onSuccess,
                                 FileErrorCallback onFailure);
    void OnFallback(const std::shared_ptr<Core::IFallbackData>& error, bool attempt);

    std::shared_ptr<const DailyChallengeSettings> _settings;
    std::shared_ptr<const DailyChallengeLocalContentSettings> _localContent;
    DailyChallengeDataController& _dataController;
    DailyChallengeCacheManager& _cacheManager;
    DailyChallengeBackendApi& _backendApi;
    Native::IQuillAppController* _appController;
    Core::Event<>& _onDateChanged;
    std::string _appVersion;

    bool _downloadingContent = false;
    bool _isLocalContentLoading = false;
    std::shared_ptr<const DailyChallengeQuillPopupData> _lastErrorPopupData;
    std::shared_ptr<Core::IFallbackData> _lastErrorFallbackData;
    std::vector<Core::Subscription> _subscriptions;
    std::vector<Engine::RoutineHandle> _routines;
    // Queue callbacks that arrive after this object is gone find it expired.
    std::shared_ptr<DailyChallengeResourceManager*> _self;
};

}  // namespace Quillfern::DailyChallenge
