#pragma once
// LeaderboardPrizesElement: one place of the prizes podium above a
// leaderboard (gold, silver or bronze): the user's avatar over its
// background disc, the name (two lines, auto-fitted), the score in bare
// digits with the optional star icon, the gift box when the place wins the
// board's avatar, and the border and flare of the player's own place.
//
// Parts (by name): the element's own object carries the canvas group and is
// scaled by the animations; "AvatarBackground" (image) holding "Avatar"
// (image); "Name" and "Score" (labels); "SpecialIconParent" (rect) and
// "SpecialIconTemplate" (an inactive child: the star icon); "GiftBox";
// "Border"; "Flare" (inside a clipping rect).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/tournaments/ui/avatars/i_tournaments_avatar_subscriber.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class LeaderboardPrizesElement final : public Engine::Behaviour, public ITournamentsAvatarSubscriber {
public:
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    LeaderboardPrizesElement() = default;
    LeaderboardPrizesElement(const LeaderboardPrizesElement& other)
        : Behaviour(other), ITournamentsAvatarSubscriber(other) {}
    LeaderboardPrizesElement& operator=(const LeaderboardPrizesElement&) = delete;

    void Init(bool useSpecialIcon, const SpritePtr& defaultAvatar);
    void SetSpecialIconState(bool on);
    // `empty`: the picture is the default avatar (the empty colours: theme keys
    // "tn_player_empty_avatar" and its "_inner_background", else "tn_player_avatar" and its).
    void SetAvatar(const SpritePtr& sprite, bool empty);
    void SetColors(bool empty);
    void OnShow();
    void OnHide();
    // Height 117 for the first place, 106 for the others, 4 less with avatars off.
    void ConfigureView(bool avatarsEnabled, bool firstPlace);
    void SetAvatarEnabled(bool on);
    void SetName(const std::string& text);
    // Bare decimal digits, no grouping.
    void SetScore(std::int32_t score);
    void SetGiftBoxState(bool on);
    void SetIsPlayer(bool isPlayer);
    void SetScale(float scale);
    // The player's element: its name's largest size; another: the size that
    // auto-fitting picks for its name now.
    [[nodiscard]] float GetFontSize();
    void SetFontSize(float size);

    [[nodiscard]] Engine::Anim::Tween CreateFadeAnimation();
    // The comeback: from half size back to full in 0.3 s, after `delay`.
    [[nodiscard]] Engine::Anim::Sequence CreateUnFadeAndScaleAnimation(float delay);
    [[nodiscard]] Engine::Anim::Sequence CreateFlareAnimation();

    // A new user's avatar load: answers for an earlier user are dropped.
    [[nodiscard]] std::uint64_t NextAvatarGeneration() { return ++_avatarGeneration; }
    [[nodiscard]] bool IsAvatarGeneration(std::uint64_t generation) const { return generation == _avatarGeneration; }

    [[nodiscard]] bool IsEmpty() const { return _isEmpty; }
    [[nodiscard]] bool IsPlayer() const { return _isPlayer; }
    [[nodiscard]] Engine::UI::RectTransform* Root();
    [[nodiscard]] Engine::UI::CanvasGroup* CanvasGroup();
    [[nodiscard]] Engine::UI::Image* Avatar();
    [[nodiscard]] Engine::UI::Image* AvatarBackground();
    [[nodiscard]] Engine::UI::Text* Name();
    [[nodiscard]] Engine::UI::Text* Score();
    [[nodiscard]] Engine::GameObject* GiftBox();
    [[nodiscard]] Engine::GameObject* Border();
    [[nodiscard]] Engine::UI::RectTransform* Flare();
    [[nodiscard]] Engine::UI::RectTransform* SpecialIcon() const { return _specialIcon; }
    [[nodiscard]] Engine::UI::RectTransform* SpecialIconParent();
    [[nodiscard]] bool WasDestroyed() const override { return _wasDestroyed; }

protected:
    void OnDestroy() override { _wasDestroyed = true; }

private:
    void Bind();

    bool _bound = false;
    Engine::UI::RectTransform* _root = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::GameObject* _giftBox = nullptr;
    Engine::UI::Image* _avatar = nullptr;
    Engine::UI::Image* _avatarBackground = nullptr;
    Engine::UI::Text* _name = nullptr;
    Engine::UI::Text* _score = nullptr;
    Engine::UI::RectTransform* _specialIconParent = nullptr;
    Engine::UI::RectTransform* _specialIconTemplate = nullptr;
    Engine::GameObject* _borderImage = nullptr;
    Engine::UI::RectTransform* _flare = nullptr;
    Engine::UI::RectTransform* _specialIcon = nullptr;
    std::uint64_t _avatarGeneration = 0;
    bool _isEmpty = true;
    bool _isPlayer = false;
    bool _wasDestroyed = false;
};

}  // namespace Quillfern::Tournaments
