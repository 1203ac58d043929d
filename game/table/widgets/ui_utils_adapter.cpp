/*
 * Forwards the status-bar style to the platform utilities; without them the style reads as Default
 * and setting it does nothing.
 */
#include "game/table/widgets/ui_utils_adapter.h"

#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Utils::UI {

Quillfern::Core::StatusBarStyle UiUtilsAdapter::StatusBarStyle() const {
    return _utils ? _utils->StatusBar() : Quillfern::Core::StatusBarStyle::Default;
}

void UiUtilsAdapter::SetStatusBarStyle(Quillfern::Core::StatusBarStyle style) {
    if (_utils) _utils->SetStatusBar(style);
}

}  // namespace Harrowdeck::Utils::UI
