#pragma once
// LiveOpsPagesViewerBase<T>: the row of pages of the reward and tutorial
// popups, on the framework's slider (pages side by side from the left, one
// page width each, the tallest page's height kept). The live-ops row keeps
// `_offset` clear above and below: its size delta is
// (count x page width, -_offset).

#include <vector>

#include "engine/ui/rect_transform.h"
#include "sdk/events/core/common/themes/common_slider_base.h"

namespace LiveOps {

template <typename T>
class LiveOpsPagesViewerBase : public Quillfern::Events::Core::CommonSliderBase<T> {
    using Base = Quillfern::Events::Core::CommonSliderBase<T>;

public:
    float _offset = 32;

    // The row that holds the pages, a part of this object's tree.
    void SetSlidesParent(Engine::UI::RectTransform* slidesParent) {
        _slidesParent = slidesParent;
        Base::SetSlidesParent(slidesParent);
    }
    void Awake() override {
        Base::Awake();
        Engine::RebindPart(*this, _slidesParent);
    }

    void PrepareViewer(int count, float pageWidth) {
        Base::PrepareViewer(count, pageWidth);
        if (_slidesParent) _slidesParent->SetSizeDelta({pageWidth * static_cast<float>(count), -_offset});
    }

    [[nodiscard]] const auto& ActivePages() const { return Base::Pages(); }

private:
    Engine::UI::RectTransform* _slidesParent = nullptr;
};

}  // namespace LiveOps
