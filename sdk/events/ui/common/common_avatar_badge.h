#pragma once
// CommonAvatarBadge: the player's avatar with a progress ring, a lock and a
// shine, for event screens. Show sets the ring's progress; DoAnimateClick
// pulses the badge (calling its action at the peak); DoPromoAnimation plays
// its arrival from the right with the lock and avatar popping in and the
// shine sweeping across, drawn above its neighbours (the canvas overrides
// sorting with the given index) until it completes. Animations are bound to
// the badge's life. Avatars are not loaded: the id is not used.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Engine::UI {
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Events::Core {

class BadgeProgressBar;

class CommonAvatarBadge : public Engine::Behaviour {
public:
    // Template parts.
    std::shared_ptr<BadgeProgressBar> _progressBar;
    std::shared_ptr<Engine::UI::Button> _button;
    Engine::UI::RectTransform* _animationRootRt = nullptr;
    Engine::UI::RectTransform* _avatarRootRt = nullptr;
    std::shared_ptr<Engine::UI::CanvasGroup> _avatarCg;
    std::shared_ptr<Engine::UI::CanvasGroup> _noInternetCg;
    Engine::UI::RectTransform* _lockerRt = nullptr;
    Engine::UI::RectTransform* _shineRt = nullptr;
    std::shared_ptr<Engine::UI::Canvas> _canvas;
    std::shared_ptr<Engine::UI::Graphic> _avatarShadow;

    void Init();
    void Show(const std::string& avatarId, float progress);
    void TryLoadAvatar(const std::string& /*avatarId*/) {}
    void Subscribe(std::function<void()> onClick);
    // Removes every click handler of the button.
    void Unsubscribe();
    void DoFinalize();
    void DoAnimateClick(std::function<void()> onComplete);
    void DoPromoAnimation(int sortingIndex);

    [[nodiscard]] bool Interactable() const;
    void SetInteractable(bool value);
    [[nodiscard]] Engine::UI::RectTransform* AvatarRootRt() const { return _avatarRootRt; }
    [[nodiscard]] bool IsAnimating() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override { DoFinalize(); }

private:
    Engine::Anim::Tween _sequence;
};

}  // namespace Quillfern::Events::Core
