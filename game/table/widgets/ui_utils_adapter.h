#pragma once
// UiUtilsAdapter: the status-bar style for the game's screens, through the
// platform utilities (which ignore Default and apply Light or Dark).

#include <memory>

#include "sdk/core/status_bar_style.h"
#include "sdk/core/type_key.h"

namespace Quillfern::Native {
class IQuillUtils;
}

namespace Harrowdeck::Utils::UI {

class IUiUtilsAdapter {
    QF_TYPE(IUiUtilsAdapter);
    virtual ~IUiUtilsAdapter() = default;
    [[nodiscard]] virtual Quillfern::Core::StatusBarStyle StatusBarStyle() const = 0;
    virtual void SetStatusBarStyle(Quillfern::Core::StatusBarStyle style) = 0;
};

class UiUtilsAdapter final : public IUiUtilsAdapter {
    QF_TYPE(UiUtilsAdapter, IUiUtilsAdapter);
    explicit UiUtilsAdapter(std::shared_ptr<Quillfern::Native::IQuillUtils> utils) : _utils(std::move(utils)) {}
    [[nodiscard]] Quillfern::Core::StatusBarStyle StatusBarStyle() const override;
    void SetStatusBarStyle(Quillfern::Core::StatusBarStyle style) override;

private:
    std::shared_ptr<Quillfern::Native::IQuillUtils> _utils;
};

}  // namespace Harrowdeck::Utils::UI
