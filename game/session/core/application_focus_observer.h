#pragma once
// Fans the application's focus changes out to its listeners, the one
// registered last first. The walk runs over a copy of the list, so a
// listener may add or remove listeners while it is called.

#include <string>
#include <vector>

#include "sdk/core/status_bar_style.h"

namespace Harrowdeck::Session {

class IApplicationFocusListener {
public:
    virtual ~IApplicationFocusListener() = default;
    virtual void OnApplicationFocusChanged(bool hasFocus) = 0;
};

class IApplicationFocusObserver {
public:
    virtual ~IApplicationFocusObserver() = default;
    virtual void AddListener(IApplicationFocusListener& listener) = 0;
    virtual void RemoveListener(IApplicationFocusListener& listener) = 0;
};

class ApplicationFocusObserver final : public IApplicationFocusObserver {
public:
    // Appends the listener unless it is already registered.
    void AddListener(IApplicationFocusListener& listener) override;
    // Removes the listener's first occurrence, if any.
    void RemoveListener(IApplicationFocusListener& listener) override;
    // The engine's focus callback.
    void OnApplicationFocus(bool hasFocus);

private:
    std::vector<IApplicationFocusListener*> _listeners;
};

using Quillfern::Core::StatusBarStyle;

// The platform utilities' status bar, as the UI adapter uses it.
class IStatusBar {
public:
    virtual ~IStatusBar() = default;
    [[nodiscard]] virtual StatusBarStyle GetStatusBar() const = 0;
    virtual void SetStatusBar(StatusBarStyle style) = 0;
};

// Re-applies the status-bar style when the app regains focus.
class ApplicationFocusListenerUiAdapter final : public IApplicationFocusListener {
public:
    explicit ApplicationFocusListenerUiAdapter(IStatusBar& utils) : _utils(utils) {}
    void OnApplicationFocusChanged(bool hasFocus) override {
        if (hasFocus) _utils.SetStatusBar(_utils.GetStatusBar());
    }

private:
    IStatusBar& _utils;
};

class IWindowsInfoProvider {
public:
    virtual ~IWindowsInfoProvider() = default;
    [[nodiscard]] virtual std::string CurrentScreenId() const = 0;
    // Keeps the id of the screen shown now and reports it.
    virtual void SetCurrentScreenId(const std::string& screenId) = 0;
    virtual void SetActiveScreenToModule() = 0;
};

// Reports the current screen to the maker's utilities module on return.
class ApplicationFocusWindowsAnalyticsAdapter final : public IApplicationFocusListener {
public:
    explicit ApplicationFocusWindowsAnalyticsAdapter(IWindowsInfoProvider& windows) : _windows(windows) {}
    void OnApplicationFocusChanged(bool hasFocus) override {
        if (hasFocus && !_windows.CurrentScreenId().empty()) _windows.SetActiveScreenToModule();
    }

private:
    IWindowsInfoProvider& _windows;
};

}  // namespace Harrowdeck::Session
