#pragma once
// SelfHidingToast: a toast of the standard template under a parent, shown
// with a title and a description, that hides itself after a showing time or
// by its close button. A Show while it is up shows the newer texts and
// starts the time again. The toast is made at the first Show and goes with
// the parent.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/tween.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::UI {

class ToastController;

class SelfHidingToast {
public:
    // `parent` holds the toast, its top at `y` below the parent's top.
    SelfHidingToast(Engine::UI::RectTransform& parent, float y, float showingDuration);
    ~SelfHidingToast();
    SelfHidingToast(const SelfHidingToast&) = delete;
    SelfHidingToast& operator=(const SelfHidingToast&) = delete;

    // `onClose` runs when the close button is pressed, before the toast hides.
    void Show(std::string title, std::string description, std::function<void()> onClose = {});
    void Hide();
    // The toast once shown (null before).
    [[nodiscard]] ToastController* Toast() const;

private:
    Engine::UI::RectTransform* _parent;
    float _y;
    float _showingDuration;
    std::weak_ptr<ToastController> _toast;
    std::optional<Engine::Anim::Tween> _autoHide;
};

}  // namespace Quillfern::UI
