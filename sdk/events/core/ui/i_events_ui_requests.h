#pragma once
// JOIN: what the UI sub-controller passes on to the public UI API
// (EventsPublicApiUi of the public API module, which implements it): an
// event type's popup wants showing at the game's next opportunity, and a
// win-screen widget must end.

#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::Events::Core {

class IEventsUiRequests {
public:
    virtual ~IEventsUiRequests() = default;
    virtual void RequestShowPopup() const = 0;
    virtual void OnTerminateWidgetRequest(const Ui::Widgets::QuillWidgetId& widgetId) const = 0;
};

}  // namespace Quillfern::Events::Core
