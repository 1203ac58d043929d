#pragma once
// LeaderboardPlayerEntryView: one leaderboard row: place badge, optional
// avatar, name ("you" on the player's row), optional gift (the avatar the
// place wins), optional star icon, and the score. Rows are reused for other
// users: everything shown is rebuilt by UpdateView, and an avatar that
// arrives after the row moved on to another user is dropped.
//
// Parts (by name): "Highlighter", "Divider", "Rank" (the place badge),
// "Name" (plain text) and "Score" (the score label, anchored at the right
// edge).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "sdk/tournaments/integration/tournaments_enums.h"
#include "sdk/tournaments/model/leaderboard_records.h"
#include "sdk/tournaments/ui/avatars/i_tournaments_avatar_subscriber.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Graphic;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class LeaderboardPlayerEntryGift;
class LeaderboardPlayerEntryViewRank;
class PlayerAvatarView;

// The graphics the row theme paints.
struct LeaderboardPlayerEntryThemed {
    Engine::UI::Text* _rank = nullptr;
    Engine::UI::Text* _rankAnimated = nullptr;
    Engine::UI::Text* _username = nullptr;
    Engine::UI::Text* _score = nullptr;
    Engine::UI::Graphic* _highlighter = nullptr;
    Engine::UI::Graphic* _divider = nullptr;
};

class LeaderboardPlayerEntryView final : public Engine::Behaviour, public ITournamentsAvatarSubscriber {
public:
    // Templates of the star icon and of the gift (either may be none).
    std::shared_ptr<Engine::GameObject> specialIconTemplate;
    std::shared_ptr<Engine::GameObject> giftTemplate;
    float giftPaddingToLeft = 6;
    float giftPaddingToRight = 8;
    float specialIconPaddingToRight = 4;
    float specialIconPaddingToLeft = 0;
    float avatarPaddingToRight = 8;
    Engine::Vector2 defaultMinOffset{68, -10};
    Engine::Vector2 defaultMaxOffset{-16, 10};

    LeaderboardPlayerEntryView() = default;
    LeaderboardPlayerEntryView(const LeaderboardPlayerEntryView& other);

    void SetConfig(const PlayerEntryConfig* config);
    void ConfigureEntryView(int index, const LeaderboardUserData& user, bool hasDivider);
    void UpdateView();
    // A medal place (ranked) while the index is below the number of medal places; highlighted
    // for the first three places and the player. The place number is bold on medal places and
    // the player's row, the score and name when highlighted.
    void SetRank(int index, bool isPlayer);
    void SetScore(std::int32_t current, std::int32_t max);
    // Score, star and gift from right to left; the name fills the rest.
    void UpdateLayout(const std::optional<std::string>& maxScoreText);
    void EnableItem(bool on);
    void OnScrollChanged() { HidePopover(); }
    void HidePopover();
    void OnHide();
    // Paints names, scores, unranked place numbers, the highlighter and the
    // divider in the config's theme colours (highlighted rows in its
    // highlighted colour).
    void ApplyThemed();

    [[nodiscard]] Engine::Anim::Sequence CreateGiftStateChangeAnimation(LeaderboardType type, int newPlace,
                                                                        bool fromZeroFade);
    [[nodiscard]] Engine::Anim::Sequence CreateMedalStateChangeAnimation(int newPlace, bool fromZeroFade);
    void AppendGiftAppearAnimation(Engine::Anim::Sequence& sequence);
    void AppendGiftScaleAnimation(Engine::Anim::Sequence& sequence);
    [[nodiscard]] bool HasGiftAvatarSprite() const;
    [[nodiscard]] std::shared_ptr<const Engine::Sprite> GetGiftAvatarSprite() const;
    // The world centre of the gift (the origin without a gift).
    [[nodiscard]] Engine::Vector3 GetGiftPosition() const;

    [[nodiscard]] bool IsRanked() const { return _isRanked; }
    [[nodiscard]] bool HasGiftToReceive() const { return _hasGiftToReceive; }
    [[nodiscard]] bool IsHighlighted() const { return _isHighlighted; }
    [[nodiscard]] Engine::UI::RectTransform* Rt();
    [[nodiscard]] const LeaderboardPlayerEntryThemed& Themed();
    [[nodiscard]] bool WasDestroyed() const override { return _wasDestroyed; }
    [[nodiscard]] const std::optional<LeaderboardUserData>& UserInfo() const { return _userInfo; }
    [[nodiscard]] LeaderboardPlayerEntryGift* Gift() const { return _gift; }
    [[nodiscard]] PlayerAvatarView* AvatarView() const { return _avatarView; }
    [[nodiscard]] Engine::UI::RectTransform* SpecialIcon() const { return _specialIcon; }
    [[nodiscard]] LeaderboardPlayerEntryViewRank* Rank();
    [[nodiscard]] Engine::UI::Text* Username();
    [[nodiscard]] Engine::UI::Text* Score();

    // The index of the data item the row shows (set by the list).
    int Position = -1;

protected:
    void Start() override;
    void OnDestroy() override { _wasDestroyed = true; }

private:
    void Bind();
    void ConfigureSpecialIcon();
    void ApplyEntryDecorator();
    void DestroyAvatarView();
    void CreateGift();
    void InitializeGift(const TournamentsAvatarInfo& avatar);
    void ApplyRichTextFont(bool isPlayer);
    [[nodiscard]] bool HasAvatars() const;

    bool _bound = false;
    Engine::UI::Text* _username = nullptr;
    Engine::UI::Text* _score = nullptr;
    Engine::GameObject* _highligher = nullptr;
    Engine::GameObject* _divider = nullptr;
    LeaderboardPlayerEntryThemed _themed;
    LeaderboardPlayerEntryViewRank* _rank = nullptr;
    Engine::UI::RectTransform* _rt = nullptr;

    const PlayerEntryConfig* _config = nullptr;
    Engine::UI::RectTransform* _specialIcon = nullptr;
    PlayerAvatarView* _avatarView = nullptr;
    LeaderboardPlayerEntryGift* _gift = nullptr;
    int _index = 0;
    bool _isManualScore = false;
    std::int32_t _score_ = 0;
    std::int32_t _scoreMax = 0;
    bool _hasDivider = false;
    std::optional<LeaderboardUserData> _userInfo;
    // Bumped for each user shown, so that late avatar loads are dropped.
    std::uint64_t _userGeneration = 0;
    bool _isRanked = false;
    bool _hasGiftToReceive = false;
    bool _isHighlighted = false;
    bool _wasDestroyed = false;
};

}  // namespace Quillfern::Tournaments
