#pragma once
// The handler interfaces UI components implement to receive events. The
// event system finds a handler on the hit object or, for most events, the
// nearest parent that has one.

#include "engine/ui/event_data.h"

namespace Engine::UI {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define HD_UI_HANDLER(Name, Method)                           \
    class Name : public virtual IEventSystemHandler {         \
    public:                                                   \
        virtual void Method(PointerEventData& eventData) = 0; \
    };

HD_UI_HANDLER(IPointerEnterHandler, OnPointerEnter)
HD_UI_HANDLER(IPointerExitHandler, OnPointerExit)
HD_UI_HANDLER(IPointerDownHandler, OnPointerDown)
HD_UI_HANDLER(IPointerUpHandler, OnPointerUp)
HD_UI_HANDLER(IPointerClickHandler, OnPointerClick)
HD_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag)
HD_UI_HANDLER(IBeginDragHandler, OnBeginDrag)
HD_UI_HANDLER(IDragHandler, OnDrag)
HD_UI_HANDLER(IEndDragHandler, OnEndDrag)
HD_UI_HANDLER(IDropHandler, OnDrop)
HD_UI_HANDLER(IScrollHandler, OnScroll)
HD_UI_HANDLER(ISelectHandler, OnSelect)
HD_UI_HANDLER(IDeselectHandler, OnDeselect)
// Called every frame on the selected object (keyboard for input fields).
HD_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected)
#undef HD_UI_HANDLER

}  // namespace Engine::UI
