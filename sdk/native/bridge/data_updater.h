#pragma once
// Base of the native data feeds (A/B groups, remote config): the owner
// starts it once with a data callback; the subclass registers its message
// listener and starts its native module in OnInitialize.

#include <functional>
#include <string>

namespace Quillfern::Native {

class DataUpdater {
public:
    using DataCallback = std::function<void(const std::string& data)>;
    virtual ~DataUpdater() = default;

    void Initialize(DataCallback onDataUpdated) {
        _onDataUpdated = std::move(onDataUpdated);
        OnInitialize();
    }

protected:
    virtual void OnInitialize() = 0;
    void OnDataReceived(const std::string& data) {
        if (_onDataUpdated) _onDataUpdated(data);
    }

private:
    DataCallback _onDataUpdated;
};

}  // namespace Quillfern::Native
