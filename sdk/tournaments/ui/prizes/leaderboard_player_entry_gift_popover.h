#pragma once
// The popover of a leaderboard gift: a box above the gift with the avatar the
// place wins and, on medal places, the medal. It opens with a short rise and
// fade (0.3 s), closes itself 5 s later, and a full-screen catcher closes it on the
// next tap anywhere while passing the tap on to the control under it (but
// not to the modal leaderboards window's close button).
//
// Parts (by name, below the popover): "Box" (the box), "Arrow" (below the
// box), "CloseCatcher" (full-screen), "Avatar" with "AvatarImageParent"
// (holding "AvatarImage") and "Loader", "Medal" with "MedalImageParent"
// (holding "MedalImage") and "Loader". The popover's object carries the
// canvas (own sorting) and the canvas group.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"
#include "sdk/tournaments/ui/avatars/i_tournaments_avatar_subscriber.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class TournamentsAvatarController;
class TournamentsAwardsController;

// Marks the modal leaderboards window's close button: a tap that closes a
// popover does not press it.
class TournamentsLeaderboardsModalWindowCloseButtonTag final : public Engine::Behaviour {};

class LeaderboardPlayerEntryGiftPopoverCloseButton final : public Engine::Behaviour,
                                                           public Engine::UI::IPointerDownHandler,
                                                           public Engine::UI::IPointerUpHandler {
public:
    LeaderboardPlayerEntryGiftPopoverCloseButton() = default;
    LeaderboardPlayerEntryGiftPopoverCloseButton(const LeaderboardPlayerEntryGiftPopoverCloseButton& other)
        : Behaviour(other) {}

    void Subscribe(std::function<void()> action) { _onClick = std::move(action); }
    void Unsubscribe() { _onClick = nullptr; }
    [[nodiscard]] bool IsSubscribed() const { return static_cast<bool>(_onClick); }

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) override {}

private:
    std::vector<Engine::UI::RaycastResult> _raycastResults;
    std::function<void()> _onClick;
};

class LeaderboardPlayerEntryGiftPopoverAvatar final : public Engine::Behaviour, public ITournamentsAvatarSubscriber {
public:
    LeaderboardPlayerEntryGiftPopoverAvatar() = default;
    LeaderboardPlayerEntryGiftPopoverAvatar(const LeaderboardPlayerEntryGiftPopoverAvatar& other)
        : Behaviour(other), ITournamentsAvatarSubscriber(other) {}

    void Initialize(TournamentsAvatarController* avatarController) { _avatarController = avatarController; }
    void SetAvatarId(std::uint32_t id);
    void SetLoaderState(bool loading);
    void OnHide();
    [[nodiscard]] bool WasDestroyed() const override { return _wasDestroyed; }
    [[nodiscard]] Engine::UI::RectTransform* Rect();
    [[nodiscard]] Engine::UI::Image* AvatarImage();

protected:
    void OnDestroy() override { _wasDestroyed = true; }

private:
    void Bind();

    Engine::UI::RectTransform* _rectTransform = nullptr;
    Engine::UI::Image* _avatarImage = nullptr;
    Engine::GameObject* _avatarImageParent = nullptr;
    Engine::GameObject* _loader = nullptr;
    bool _wasDestroyed = false;
    TournamentsAvatarController* _avatarController = nullptr;
};

class LeaderboardPlayerEntryGiftPopoverMedal final : public Engine::Behaviour {
public:
    LeaderboardPlayerEntryGiftPopoverMedal() = default;
    LeaderboardPlayerEntryGiftPopoverMedal(const LeaderboardPlayerEntryGiftPopoverMedal& other) : Behaviour(other) {}

    void Initialize(TournamentsAwardsController* awardsController) { _awardsController = awardsController; }
    void SetActive(bool hasMedal);
    void SetMedalId(std::uint32_t id);
    void SetLoaderState(bool loading);
    [[nodiscard]] Engine::UI::RectTransform* Rect();

private:
    void Bind();

    Engine::UI::RectTransform* _rectTransform = nullptr;
    Engine::UI::Image* _medalImage = nullptr;
    Engine::GameObject* _medalImageParent = nullptr;
    Engine::GameObject* _loader = nullptr;
    TournamentsAwardsController* _awardsController = nullptr;
};

class LeaderboardPlayerEntryGiftPopover final : public Engine::Behaviour {
public:
    // Overshoots and settles.
    static constexpr Engine::Anim::CubicBezier Curve{0.23f, 1.56f, 0.57f, 1.24f};

    float paddingAvatar = 12;
    float paddingMedal = 15;
    float arrowPositionXWithMedal = 34.45f;
    float arrowPositionXWithoutMedal = 0;
    float popupPositionXWithMedal = -33.8f;
    float popupPositionXWithoutMedal = 0;
    float popupPositionY = 64.1f;

    LeaderboardPlayerEntryGiftPopover() = default;
    LeaderboardPlayerEntryGiftPopover(const LeaderboardPlayerEntryGiftPopover& other);

    void Initialize(bool overrideSorting, int sortingOrder, TournamentsAvatarController* avatarController,
                    TournamentsAwardsController* awardsController);
    // While open the popover stands under `layer` (outside the list's
    // clipping), where it was over its gift; it goes back under `home` when
    // hidden. A null layer keeps it under its gift.
    void SetLayer(Engine::Transform* layer, Engine::Transform* home);
    [[nodiscard]] bool IsAwayFromHome() const;
    void Show(std::uint32_t medalId, std::uint32_t avatarId);
    void Hide(bool animated);
    [[nodiscard]] float GetPositionX() const {
        return _hasMedal ? popupPositionXWithMedal : popupPositionXWithoutMedal;
    }
    void OnHide();

    [[nodiscard]] bool HasMedal() const { return _hasMedal; }
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] Engine::UI::RectTransform* Box();
    [[nodiscard]] Engine::UI::RectTransform* Arrow();
    [[nodiscard]] float Alpha() const;

protected:
    void OnDestroy() override;

private:
    void Bind();
    void PlayShowAnimation();
    void PlayHideAnimation();
    void AfterHideAnimation();
    void ConfigureLayout();
    void KillSequence();

    Engine::UI::Canvas* _canvas = nullptr;
    Engine::UI::RectTransform* _rectTransform = nullptr;
    LeaderboardPlayerEntryGiftPopoverCloseButton* _closeButton = nullptr;
    LeaderboardPlayerEntryGiftPopoverAvatar* _avatar = nullptr;
    LeaderboardPlayerEntryGiftPopoverMedal* _medal = nullptr;
    Engine::UI::RectTransform* _arrowRt = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::Transform* _layer = nullptr;
    Engine::Transform* _home = nullptr;
    bool _bound = false;
    bool _hasMedal = false;
    std::optional<Engine::Anim::Sequence> _sequence;
};

}  // namespace Quillfern::Tournaments
