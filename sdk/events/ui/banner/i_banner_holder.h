#pragma once
// IBannerHolder: one slot of the game's banner carousel that holds the banner
// view of one live event. The game implements it for its carousel; the
// framework's SimpleBannerHolder implements it on its own for screens
// without one. The banner view is created under ContentParent and goes with
// the slot when the slot is destroyed.

#include <functional>

#include "sdk/core/event.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Events::Core {

class IBannerHolder {
public:
    virtual ~IBannerHolder() = default;
    // The rectangle under which the banner view is created.
    [[nodiscard]] virtual Engine::UI::RectTransform* ContentParent() const = 0;
    // Whether the slot is the carousel's focused page.
    [[nodiscard]] virtual bool IsFocus() const = 0;
    // Raised with the new focus.
    virtual Quillfern::Core::Event<bool>& OnFocusChanged() = 0;
    // Plays the slot's show (animated on a first show, as the slot decides)
    // and calls `done` when it ends.
    virtual void DoAnimationShow(bool isFirstShow, std::function<void()> done) = 0;
    virtual void DoAnimationHide(std::function<void()> done) = 0;
    // Removes the slot and everything in it.
    virtual void DoDestroy() = 0;
};

}  // namespace Quillfern::Events::Core
