#pragma once
// TournamentsLeaderboardsPrizesContainer: the prizes podium above a
// leaderboard: the first three places (gold, silver, bronze) with avatar,
// name, score, the player's border and the gift box of places that win the
// board's avatar. The leaderboards screen initialises it once, lays it out
// with its content, shows and hides it with the screen, refills it from the
// open board and animates it when the player's place changes among the
// three.
//
// Parts (by name): "Gold", "Silver" and "Bronze" (LeaderboardPrizesElement);
// a LeaderboardsPrizesLayoutConfigurator on the same object, and there,
// optional, the decorative images' lazy setters: a
// LazyImageSetterControllerStated (a sprite for avatars on and one for
// avatars off) and a LazyImageSetterController. They show with the podium
// and give their sprites back when it hides.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/tournaments/model/leaderboard_records.h"

namespace Engine {
class Sprite;
}

namespace Quillfern::Tournaments {

class LazyImageSetterController;
class LazyImageSetterControllerStated;
class LeaderboardPrizesElement;
class LeaderboardsPrizesLayoutConfigurator;
class TournamentsAvatarController;

class TournamentsLeaderboardsPrizesContainer final : public Engine::Behaviour {
public:
    // The text of a key, shaped for display (empty when missing).
    using TextLookup = std::function<std::string(const std::string&)>;
    static constexpr int Count = 3;

    TournamentsLeaderboardsPrizesContainer() = default;
    TournamentsLeaderboardsPrizesContainer(const TournamentsLeaderboardsPrizesContainer& other) : Behaviour(other) {}
    TournamentsLeaderboardsPrizesContainer& operator=(const TournamentsLeaderboardsPrizesContainer&) = delete;

    // `avatarController` may be null (avatars off).
    void Init(TournamentsAvatarController* avatarController, TextLookup text, bool useSpecialIcon);
    void OnShow();
    void OnHide();
    void ConfigureView();
    // Fills the podium from the first entries of a board; places beyond the
    // entries keep what they showed. The player's name reads
    // "tournaments_leaderboards_you_pointer", the others' names take two lines
    // and share the smallest size among them.
    void SetLeaderboard(const std::vector<LeaderboardUserData>& entries);
    // Fades the podium out (0.3 s), refills it from `entries` at half size and
    // brings it back bronze first, silver 0.14 s and gold 0.28 s later (0.3 s
    // each), then (with `withFlare`) sweeps the flare over the player's place
    // when it is one of the three.
    [[nodiscard]] Engine::Anim::Sequence CreatePrizesAnimation(const std::vector<LeaderboardUserData>& entries,
                                                               bool withFlare);

    // Place index `place` (0 gold, 1 silver, 2 bronze), or null.
    [[nodiscard]] LeaderboardPrizesElement* Element(int place);

private:
    void Bind();
    [[nodiscard]] bool HasAvatars() const;

    LeaderboardPrizesElement* _prizeElementGold = nullptr;
    LeaderboardPrizesElement* _prizeElementSilver = nullptr;
    LeaderboardPrizesElement* _prizeElementBronze = nullptr;
    // Gold, silver, bronze: item k shows place index k.
    std::array<LeaderboardPrizesElement*, Count> _prizesElements{};
    LeaderboardsPrizesLayoutConfigurator* _prizesLayoutConfigurator = nullptr;
    LazyImageSetterControllerStated* _lazyImageSetterAvatars = nullptr;
    LazyImageSetterController* _lazyImageSetter = nullptr;
    TournamentsAvatarController* _avatarController = nullptr;
    TextLookup _text;
    std::shared_ptr<Engine::Sprite> _defaultAvatarSprite;
    bool _bound = false;
};

}  // namespace Quillfern::Tournaments
