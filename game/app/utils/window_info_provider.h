#pragma once
// WindowInfoProvider: the id of the screen shown now. Each new id is handed
// to the SDK utilities (lower-cased), which pass it to the native ads module
// as the app's current screen; a return to the app hands it over again.

#include <memory>
#include <string>

#include "game/session/core/application_focus_observer.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::App {

class WindowInfoProvider final : public Session::IWindowsInfoProvider {
public:
    explicit WindowInfoProvider(std::shared_ptr<Quillfern::Native::IQuillUtils> utils) : _utils(std::move(utils)) {}

    [[nodiscard]] std::string CurrentScreenId() const override { return _currentScreenId; }
    void SetCurrentScreenId(const std::string& screenId) override {
        _currentScreenId = screenId;
        SetActiveScreenToModule();
    }
    void SetActiveScreenToModule() override {
        if (_utils) _utils->SetActiveScreenToModule(_currentScreenId, true);
    }

private:
    std::shared_ptr<Quillfern::Native::IQuillUtils> _utils;
    std::string _currentScreenId;
};

}  // namespace Harrowdeck::App
