#pragma once
// InnerScrollRect: the scroll rectangle of a page's list inside the
// horizontal page scroll. Once nested (InitOuterScroll), a drag that starts
// more sideways than upright goes to the page scroll (and so to its snap)
// and the list does not move; any other drag scrolls the list. The
// direction is decided when the gesture begins and holds until it ends.

#include "engine/ui/scroll_rect.h"

namespace Quillfern::Tournaments {

class InnerScrollRect final : public Engine::UI::ScrollRect {
public:
    void InitOuterScroll(Engine::UI::ScrollRect& parentScroll);
    [[nodiscard]] bool IsNested() const { return _parentScroll != nullptr; }
    // The gesture under way goes to the page scroll.
    [[nodiscard]] bool IsHorizontal() const { return _isHorizontal; }

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

private:
    Engine::UI::ScrollRect* _parentScroll = nullptr;
    bool _isHorizontal = false;
};

}  // namespace Quillfern::Tournaments
