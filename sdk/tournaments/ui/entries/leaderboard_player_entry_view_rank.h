#pragma once
// LeaderboardPlayerEntryViewRank: a row's place badge. A static set (shown
// at rest) and an animated set of the same parts cross-fade to a new place.
// Medal places show their badge and number colour; other places the number.
//
// Parts (by name): "Static" and "Animated" (each with a canvas group), and
// below them "RankImage"/"RankText" and "RankImageAnimated"/"RankTextAnimated".

#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class LeaderboardPlayerEntryViewRank final : public Engine::Behaviour {
public:
    static constexpr float AlphaChangeDuration = 0.4f;

    LeaderboardPlayerEntryViewRank() = default;
    LeaderboardPlayerEntryViewRank(const LeaderboardPlayerEntryViewRank& other) : Behaviour(other) {}

    void SetState(bool isRanked, int index, const std::vector<PlayerEntryRankData>& ranksData);
    void SetStateAnimated(bool isRanked, int index, const std::vector<PlayerEntryRankData>& ranksData);
    [[nodiscard]] Engine::Anim::Sequence CreateRankAlphaChangeAnimation(bool fromZeroFade);

    [[nodiscard]] Engine::UI::Text* RankText();
    [[nodiscard]] Engine::UI::Text* RankTextAnimated();
    [[nodiscard]] Engine::UI::Image* RankImage();
    [[nodiscard]] float StaticAlpha() const;
    [[nodiscard]] float AnimatedAlpha() const;

private:
    void Bind();
    void SetState(Engine::UI::Image* image, Engine::UI::Text* label, bool isRanked, int index,
                  const std::vector<PlayerEntryRankData>& ranksData);

    bool _bound = false;
    Engine::UI::Image* _rankImage = nullptr;
    Engine::UI::Text* _rankText = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::UI::Image* _rankImageAnimated = nullptr;
    Engine::UI::Text* _rankTextAnimated = nullptr;
    Engine::UI::CanvasGroup* _canvasGroupAnimated = nullptr;
};

}  // namespace Quillfern::Tournaments
