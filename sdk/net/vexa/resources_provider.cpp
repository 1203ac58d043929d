/*
 * Answers requests for named resources from the disk cache and passes what the cache lacks to
 * _resourceRequests. The bytes and path forms run the same course: look in the cache, hand over
 * what is held, then either schedule a background check or build a RequestResourceModel. The
 * single-id forms wrap the batch forms and pick their one id out of the result. Background checks
 * gather in _resourcesToUpdate, which one frame routine empties into a request without callbacks.
 */
#include "sdk/net/vexa/resources_provider.h"

#include <algorithm>

#include "sdk/net/queue/url_reachability.h"

namespace Quillfern::VEXA {

namespace {
// Keeps the first occurrence of each id, in the given order. Cache results are maps and hold an id
// once, so a full hit shows only against this list: {x, x, y} gives a map of 2, which equals the 2
// distinct ids but not the 3 given.
std::vector<std::string> Distinct(const std::vector<std::string>& ids) {
    std::vector<std::string> distinct;
    for (const auto& id : ids) {
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) {
            distinct.push_back(id);
        }
    }
    return distinct;
}
}  // namespace

// The parts are handed those built before them, so the order is fixed: analytics needs the helper,
// the cache needs both, the coord controller needs the cache and _internet, and the requests come
// last.
ResourcesProvider::ResourcesProvider(Setup setup, Network::IQNetworkConfigController* config,
                                     const VEXAServerLink& serverLink, const IRequestsHeadersProvider& headers,
                                     Network::QNetwork& network, Engine::HttpClient& client, int requestsQueueSize)
    : _helper(std::make_unique<RequestHelper>(client)), _serverLink(serverLink), _requestsQueueSize(requestsQueueSize) {
    _analytics = std::make_unique<Analytics>(*_helper, setup.AnalyticsSender, setup.AppVersion);
    _analytics->Init(config);
    // The service's own link decides: a server on loopback is reached without any other network.
    _internet = setup.HasInternet ? setup.HasInternet : [this] { return Network::CanReach(_serverLink.GetLink()); };
    _cacheController = std::make_unique<CacheController>(setup.CacheFolder, *_analytics, *_helper, setup.Clock);
    _coordController = std::make_unique<CoordController>(network, _serverLink, *_cacheController, _internet, *_helper,
                                                         headers, *_analytics);
    _resourceRequests = std::make_unique<ResourceRequests>(
        ResourceRequests::InitData{_serverLink, *_cacheController, headers, network, *_helper, *_coordController,
                                   _internet, _requestsQueueSize, *_analytics});
}

// Takes the parts down from the user to the used: the requests were given the coord controller and
// the cache, and the coord controller was given the cache. The helper they all share ends after
// them.
ResourcesProvider::~ResourcesProvider() {
    _resourceRequests.reset();
    _coordController.reset();
    _cacheController.reset();  // joins the cache's workers
    _helper->Destroy();
}

std::shared_ptr<VEXARequest> ResourcesProvider::GenerateResourceRequest() {
    return std::make_shared<VEXARequest>(++_lastResourceRequestId);
}

bool ResourcesProvider::IsResourceCached(const std::string& id) const {
    return _cacheController->IsResourceCached(id);
}

// Can deliver in two steps. With x held and y not, onSuccess first gets {x}, then {x, y} once y is
// downloaded, so a caller must accept a second call whose map repeats the ids of the first.
std::shared_ptr<VEXARequest> ResourcesProvider::GetResourcesAsBytesArrays(const std::vector<std::string>& ids,
                                                                          BytesMapCallback onSuccess,
                                                                          IdsCallback onFailure,
                                                                          BytesMapCallback onRetrySuccess,
                                                                          int priority) {
    auto handle = GenerateResourceRequest();
    const auto distinct = Distinct(ids);
    _cacheController->ProvideResourcesAsDictionary(
        distinct, _serverLink.GetTimeout(),
        [this, handle, distinct, ids, onSuccess, onFailure, onRetrySuccess,
         priority](std::map<std::string, Bytes> cached) {
            if (cached.size() == distinct.size()) {
                handle->OnFinished();
                if (onSuccess) onSuccess(cached);
                ScheduleUpdate(distinct);
                return;
            }
            if (!cached.empty() && onSuccess) {
                onSuccess(cached);
            }
            RequestResourceModel request;
            request.ResourcesId = ids;
            request.Priority = priority;
            request.VexaRequest = handle;
            // ResourcesId still names the held ids beside the missing ones, so a partial hit needs
            // no separate ScheduleUpdate; HeldIds marks which of them the caller already has.
            for (const auto& [id, bytes] : cached) {
                request.HeldIds.insert(id);
            }
            request.OnFailed = onFailure;
            request.OnRetrySuccess = onRetrySuccess;
            request.OnSuccess = [cached, onSuccess](const ResourceBytes& downloaded) {
                ResourceBytes all = downloaded;
                // emplace leaves an existing key alone, so where an id was both held and
                // downloaded, the new bytes win over the cached ones.
                for (const auto& [id, bytes] : cached) {
                    all.emplace(id, bytes);
                }
                if (onSuccess) onSuccess(all);
            };
            _resourceRequests->RequestResource(std::move(request));
        });
    return handle;
}

std::shared_ptr<VEXARequest> ResourcesProvider::GetResourceAsBytesArray(const std::string& id, BytesCallback onSuccess,
                                                                        std::function<void()> onFailure,
                                                                        BytesCallback onRetrySuccess, int priority) {
    BytesMapCallback retry;
    if (onRetrySuccess) {
        retry = [id, onRetrySuccess](const ResourceBytes& bytes) {
            if (auto it = bytes.find(id); it != bytes.end()) onRetrySuccess(it->second);
        };
    }
    return GetResourcesAsBytesArrays(
        {id},
        [id, onSuccess](const ResourceBytes& bytes) {
            if (auto it = bytes.find(id); it != bytes.end() && onSuccess) onSuccess(it->second);
        },
        [id, onFailure](const std::vector<std::string>& failed) {
            for (const auto& f : failed) {
                if (f == id && onFailure) onFailure();
            }
        },
        retry, priority);
}

// The request made on a miss carries no callbacks, so the caller learns of the finished file only
// by asking again. Until then path is left empty.
bool ResourcesProvider::GetResourcePath(const std::string& id, std::optional<std::string>& path) {
    path = _cacheController->ProvideResourcePath(id);
    if (path) {
        ScheduleUpdate({id});
        return true;
    }
    RequestResource({id}, 0);
    return false;
}

// Looks the ids up directly, so a hit calls onSuccess before this method returns and before the
// caller holds the handle. An empty list counts as a full hit with an empty map, 0 paths against 0
// distinct ids.
std::shared_ptr<VEXARequest> ResourcesProvider::GetResourcesPaths(const std::vector<std::string>& ids,
                                                                  PathMapCallback onSuccess, IdsCallback onFailure,
                                                                  PathMapCallback onRetrySuccess, int priority) {
    auto handle = GenerateResourceRequest();
    std::map<std::string, std::string> paths;
    for (const auto& id : ids) {
        if (auto path = _cacheController->ProvideResourcePath(id)) {
            paths[id] = *path;
        }
    }
    if (paths.size() == Distinct(ids).size()) {
        handle->OnFinished();
        if (onSuccess) onSuccess(paths);
        ScheduleUpdate(ids);
        return handle;
    }
    // The files present are answered at once, as the bytes form does; the
    // request then only updates them.
    if (!paths.empty() && onSuccess) {
        onSuccess(paths);
    }
    // Resolves the paths of downloaded ids once their files are written.
    auto collect = [this](const ResourceBytes& downloaded,
                          std::function<void(std::map<std::string, std::string>, std::vector<std::string>)> done) {
        struct State {
            std::size_t ended = 0;
            std::map<std::string, std::string> paths;
            std::vector<std::string> missing;
        };
        auto state = std::make_shared<State>();
        // Counted before the loop because a wait can end at once, inside WaitForResourceExists.
        // With 3 ids, done runs when the third wait ends, whether or not the files were found.
        const std::size_t total = downloaded.size();
        for (const auto& [id, bytes] : downloaded) {
            WaitForResourceExists(id, [this, state, id = id, total, done] {
                if (auto path = _cacheController->ProvideResourcePath(id)) {
                    state->paths[id] = *path;
                } else {
                    state->missing.push_back(id);
                }
                if (++state->ended == total) {
                    done(state->paths, state->missing);
                }
            });
        }
    };
    RequestResourceModel request;
    request.ResourcesId = ids;
    request.Priority = priority;
    request.VexaRequest = handle;
    for (const auto& [id, path] : paths) {
        request.HeldIds.insert(id);
    }
    request.OnFailed = onFailure;
    request.OnSuccess = [collect, paths, onSuccess, onFailure](const ResourceBytes& downloaded) {
        collect(downloaded, [paths, onSuccess, onFailure](std::map<std::string, std::string> found,
                                                          std::vector<std::string> missing) {
            // insert keeps keys already present, so a freshly resolved path wins over the one
            // noted earlier. One batch can then use both callbacks, onSuccess for the found paths
            // and onFailure for files that did not appear in time.
            found.insert(paths.begin(), paths.end());
            if (!found.empty() && onSuccess) onSuccess(found);
            if (!missing.empty() && onFailure) onFailure(missing);
        });
    };
    request.OnRetrySuccess = [collect, onRetrySuccess](const ResourceBytes& downloaded) {
        collect(downloaded, [onRetrySuccess](std::map<std::string, std::string> found, std::vector<std::string>) {
            if (onRetrySuccess) onRetrySuccess(found);
        });
    };
    _resourceRequests->RequestResource(std::move(request));
    return handle;
}

std::shared_ptr<VEXARequest> ResourcesProvider::GetResourcePathAsync(const std::string& id, PathCallback onSuccess,
                                                                     std::function<void()> onFailure,
                                                                     PathCallback onRetrySuccess, int priority) {
    // Builds the handler for the first result and for a retry, which differ in message and
    // callback. A map without the id is reported as invalid_value and turned into onFailure.
    auto pick = [this, id](const char* message, const PathCallback& success, const std::function<void()>& failure) {
        return [this, id, message, success, failure](const std::map<std::string, std::string>& paths) {
            if (auto it = paths.find(id); it != paths.end()) {
                if (success) success(it->second);
                return;
            }
            _analytics->SendGameHandledExceptionMainTread(GameHandledException::invalid_value, id, message);
            if (failure) failure();
        };
    };
    return GetResourcesPaths(
        {id}, pick("(OnSuccessBatch) Not path for resource", onSuccess, onFailure),
        [id, onFailure](const std::vector<std::string>& failed) {
            for (const auto& f : failed) {
                if (f == id && onFailure) onFailure();
            }
        },
        pick("(OnRetrySuccessBatch) Not path for resource", onRetrySuccess, onFailure), priority);
}

void ResourcesProvider::InvalidateResource(const std::string& id) {
    _cacheController->ClearCachedResource(id);
}

// The first call starts the wait; later ones add to the set without extending it. With frames of
// 0.05 s the batch leaves on the second tick, since 0.05 is below the 0.1 interval and 0.1 is not.
void ResourcesProvider::ScheduleUpdate(const std::vector<std::string>& ids) {
    _resourcesToUpdate.insert(ids.begin(), ids.end());
    if (_updateRoutine != 0) {
        return;
    }
    auto waited = std::make_shared<float>(0.0f);
    _updateRoutine = _helper->StartRoutine([this, waited](float delta) {
        *waited += delta;
        if (*waited < AccumulatingUpdateRequestsInterval) {
            return true;
        }
        // Reset, like the set below, before the request is made, so ids scheduled during that call
        // start a new batch instead of counting on a routine that is ending.
        _updateRoutine = 0;
        std::vector<std::string> ids(_resourcesToUpdate.begin(), _resourcesToUpdate.end());
        _resourcesToUpdate.clear();
        RequestResource(ids, 0);
        return false;
    });
}

void ResourcesProvider::RequestResource(const std::vector<std::string>& ids, int priority) {
    RequestResourceModel request;
    request.ResourcesId = ids;
    request.NeedCallCallbacks = false;
    request.Priority = priority;
    _resourceRequests->RequestResource(std::move(request));
}

// Runs action once, either when the file is ready or when FileExistsTimeoutSeconds have passed.
// The action is not told which, so it has to look the path up again.
void ResourcesProvider::WaitForResourceExists(const std::string& id, std::function<void()> action) {
    auto waited = std::make_shared<float>(0.0f);
    auto check = [this, id, waited, action](float delta) {
        *waited += delta;
        // Both conditions are needed: an older file can be present while a newer copy is still
        // being written.
        const bool ready = _cacheController->IsResourceCached(id) && !_cacheController->IsCachingResource(id);
        if (ready || *waited >= FileExistsTimeoutSeconds) {
            action();
            return false;
        }
        return true;
    };
    // Tries once with no time added, so a file that is already there runs action before this
    // method returns, and no routine starts.
    if (check(0.0f)) {
        _helper->StartRoutine(std::move(check));
    }
}

}  // namespace Quillfern::VEXA
