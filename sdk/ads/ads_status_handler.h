#pragma once
// The requested and the native enable flag of one ad kind. A request is
// passed on only when it changes the requested flag; a native change is
// reported only when it changes the native flag.

#include <functional>

namespace Quillfern::Ads {

class AdsStatusHandler {
public:
    AdsStatusHandler(std::function<void(bool)> setStatus, std::function<bool()> getNativeStatus,
                     std::function<void(bool)> statusChanged)
        : _setStatus(std::move(setStatus)),
          _getNativeStatus(std::move(getNativeStatus)),
          _statusChanged(std::move(statusChanged)) {}

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] bool IsNativeEnabled() const { return _isNativeEnabled; }

    void SetEnabled(bool value) {
        if (value == _isEnabled) return;
        _isEnabled = value;
        _setStatus(value);
    }

    void OnNativeStatusChanged() {
        const bool native = _getNativeStatus();
        if (native == _isNativeEnabled) return;
        _isNativeEnabled = native;
        _statusChanged(native);
    }

private:
    bool _isEnabled = false;
    bool _isNativeEnabled = false;
    std::function<void(bool)> _setStatus;
    std::function<bool()> _getNativeStatus;
    std::function<void(bool)> _statusChanged;
};

}  // namespace Quillfern::Ads
