#pragma once
// LeaderboardPlayerEntryGift: the small avatar on a leaderboard row whose
// place wins the board's avatar. A tap opens its popover (closing the other
// popovers of the board first). A failed load keeps the loader and retries
// every 5 s while the gift is active.
//
// Parts (by name): the gift's object carries the Button and the canvas group;
// "AvatarContainer" holds "AvatarImage"; "Loader"; "Popover" (the popover).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "sdk/tournaments/ui/avatars/i_tournaments_avatar_subscriber.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift_popover.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class TournamentsAvatarController;
class TournamentsAwardsController;

class LeaderboardPlayerEntryGift final : public Engine::Behaviour, public ITournamentsAvatarSubscriber {
public:
    LeaderboardPlayerEntryGift() = default;
    LeaderboardPlayerEntryGift(const LeaderboardPlayerEntryGift& other)
        : Behaviour(other), ITournamentsAvatarSubscriber(other) {}

    // `hidePopovers` closes every popover of the gift's leaderboard.
    // `popoverLayer`: where the open popover stands (see the popover).
    void Initialize(bool overrideSorting, int sortingOrder, TournamentsAvatarController* avatarController,
                    TournamentsAwardsController* awardsController, std::function<void()> hidePopovers,
                    Engine::Transform* popoverLayer = nullptr);
    void SetState(bool on);
    void ShowPopover();
    void SetMedalId(std::uint32_t id) { _medalId = id; }
    void SetAvatarId(std::uint32_t id);
    bool TrySetAvatarSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void StartRetryAvatarLoad();
    void StopRetryAvatarLoad();
    void SetLoaderState(bool loading);
    void SetAlpha(float alpha);
    [[nodiscard]] float Alpha() const;
    void AppendGiftStateAnimation(bool newState, bool fromZeroFade, Engine::Anim::Sequence& sequence,
                                  std::function<void()> afterActivation);
    void AppendGiftScaleAnimation(Engine::Anim::Sequence& sequence);
    [[nodiscard]] bool HasAvatarSprite() const { return _hasAvatarSprite; }
    [[nodiscard]] std::shared_ptr<const Engine::Sprite> GetAvatarSprite();
    void OnScrollChanged() { HidePopover(); }
    void HidePopover();
    void OnHide();

    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] Engine::UI::RectTransform* RectTransform();
    [[nodiscard]] LeaderboardPlayerEntryGiftPopover* Popover();
    [[nodiscard]] std::uint32_t AvatarId() const { return _avatarId; }
    [[nodiscard]] std::uint32_t MedalId() const { return _medalId; }
    [[nodiscard]] bool IsRetrying() const { return _loadAvatarRoutine.has_value() && _loadAvatarRoutine->IsRunning(); }
    [[nodiscard]] bool WasDestroyed() const override { return _wasDestroyed; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind();
    static Engine::Routine RetryAvatarLoadRoutine(Engine::Handle<LeaderboardPlayerEntryGift> self);

    Engine::UI::Button* _button = nullptr;
    Engine::UI::RectTransform* _rectTransform = nullptr;
    Engine::UI::Image* _avatarImage = nullptr;
    Engine::GameObject* _avatarImageContainer = nullptr;
    Engine::GameObject* _loader = nullptr;
    LeaderboardPlayerEntryGiftPopover* _popover = nullptr;
    Engine::Handle<LeaderboardPlayerEntryGiftPopover> _popoverHandle;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    bool _wasDestroyed = false;
    TournamentsAvatarController* _avatarController = nullptr;
    std::function<void()> _hidePopovers;
    std::uint32_t _medalId = 0;
    std::uint32_t _avatarId = 0;
    bool _hasAvatarSprite = false;
    std::optional<Engine::RoutineHandle> _loadAvatarRoutine;
};

}  // namespace Quillfern::Tournaments
