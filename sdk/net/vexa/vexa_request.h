#pragma once
// The caller's handle of one resource request, and the client's own
// description of a request.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/core/event.h"

namespace Quillfern::VEXA {

using ResourceBytes = std::map<std::string, std::vector<std::uint8_t>>;

class VEXARequest {
public:
    explicit VEXARequest(std::uint64_t id) : _id(id) {}

    [[nodiscard]] std::uint64_t Id() const { return _id; }
    [[nodiscard]] bool IsFinished() const { return _isFinished; }
    void OnCachedStateChanged(bool cached) { CachedStateChanged.Raise(cached); }
    // Finishes the handle once; later calls do nothing.
    void OnFinished() {
        if (_isFinished) {
            return;
        }
        _isFinished = true;
        Finished.Raise();
    }

    Core::Event<bool> CachedStateChanged;
    Core::Event<> Finished;

private:
    std::uint64_t _id;
    bool _isFinished = false;
};

struct RequestResourceModel {
    std::vector<std::string> ResourcesId;
    std::function<void(const ResourceBytes&)> OnSuccess;
    std::function<void(const std::vector<std::string>&)> OnFailed;
    std::function<void(const ResourceBytes&)> OnRetrySuccess;
    bool NeedCallCallbacks = true;
    int Priority = 0;
    bool IsSilent = false;
    std::shared_ptr<VEXARequest> VexaRequest;
    // Ids whose cached copies the caller was already given: a download of
    // one of them only updates the cache, and no failure is reported for it.
    std::set<std::string> HeldIds;

    [[nodiscard]] RequestResourceModel Clone() const { return *this; }
    // The ids joined with "_": the key of the request's retries.
    [[nodiscard]] std::string Key() const {
        std::string key;
        for (std::size_t i = 0; i < ResourcesId.size(); ++i) {
            key += (i == 0 ? "" : "_") + ResourcesId[i];
        }
        return key;
    }
};

}  // namespace Quillfern::VEXA
